#include "menus/newsitesfeed.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "base/siteconfig.h"
#include "base/textcodec.h"
#include "web/address.h"

#include <QSaveFile>

namespace {
QString feedAddress() {
    return SiteConfig::instance().value("OwnSiteBase") + QLatin1String(NewSitesFeed::FileName);
}
} // namespace

NewSitesFeed::NewSitesFeed(QObject *parent)
    : QObject(parent) {
    connect(&fetcher_, &PageFetcher::fetched, this, &NewSitesFeed::downloaded);
}

void NewSitesFeed::GetNewSites(const QString &source, QDate today) {
    today_ = today;
    const QString stored = settings().text(Setting::NewLinks());
    const QDate last = stored.isEmpty() ? today.addDays(-1) : SettingText::toDate(stored);
    if (last != today && source == QLatin1String("Server"))
        fetcher_.fetch(feedAddress());
    else
        publish(ReadWholeFile(AppPaths::programFile(FileName)));
}

void NewSitesFeed::downloaded(const FetchedPage &page) {
    // A download that failed leaves the copy of the last good one in place.
    if (page.url.isValid()) {
        QSaveFile copy(AppPaths::programFile(FileName));
        if (copy.open(QIODevice::WriteOnly)) {
            copy.write(TextCodec::encode(page.body + QStringLiteral("\r\n")));
            copy.commit();
        }
    }
    settings().setText(Setting::NewLinks(), SettingText::of(today_));
    publish(page.url.isValid() ? page.body : ReadWholeFile(AppPaths::programFile(FileName)));
}

void NewSitesFeed::publish(const QString &text) {
    const QUrl feed = AddressToUrl(feedAddress());
    QList<NewSite> sites;
    for (const NewSite &site : ParseNewSites(text)) {
        const QUrl url = FollowableUrl(site.address, feed);
        if (!url.isEmpty())
            sites.append({url.toString(QUrl::FullyEncoded), site.caption});
    }
    emit sitesRead(sites);
}
