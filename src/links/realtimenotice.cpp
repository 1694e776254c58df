#include "links/realtimenotice.h"

#include "base/siteconfig.h"
#include "links/linkaddress.h"

namespace {
QString accountMessage(const QString &service) {
    return "To use " + service +
           ", you need to setup an account with their service.  If you need to setup an "
           "account, click Yes.";
}
} // namespace

std::optional<RealtimeNotice> RealtimeNoticeFor(int index) {
    switch (index) {
    case 30:
    case 79:
        return RealtimeNotice{
            Setting::FRT(),
            accountMessage(SiteConfig::instance().value("RealtimeQuoteServiceAddress")),
            LinkHost(index)};
    case 59:
        return RealtimeNotice{Setting::RBRT(), accountMessage("Raging Bull's Realtime quotes"),
                              LinkHost(index)};
    default:
        return std::nullopt;
    }
}
