#include "tools/setuprequests.h"

#include "base/siteconfig.h"

QString SetupRequests::pageAddress(const SiteConfig &sites) const {
    if (help)
        return sites.value("OwnSiteBase") + "help.html";
    if (problemReport)
        return "mailto:" + sites.value("SupportMailbox");
    if (tellFriend)
        return sites.value("OwnSiteBase") + "cgi-bin/tellfriend.cgi";
    return QString();
}
