#include "links/realtimenotice.h"

#include "base/siteconfig.h"
#include "links/linkaddress.h"
#include "links/linkcatalogue.h"

namespace {
QString accountMessage(const QString &service) {
    return "To use " + service +
           ", you need to setup an account with their service.  If you need to setup an "
           "account, click Yes.";
}
} // namespace

std::optional<RealtimeNotice> RealtimeNoticeFor(int index) {
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    const QString service = entry ? entry->notice : QString();
    if (service == QLatin1String("realtimeQuotes"))
        return RealtimeNotice{
            Setting::FRT(),
            accountMessage(SiteConfig::instance().value("RealtimeQuoteServiceAddress")),
            LinkHost(index)};
    if (service == QLatin1String("ragingBullRealtime"))
        return RealtimeNotice{Setting::RBRT(), accountMessage("Raging Bull's Realtime quotes"),
                              LinkHost(index)};
    return std::nullopt;
}
