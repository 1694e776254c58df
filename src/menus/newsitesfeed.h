#pragma once

#include "menus/newsiteparser.h"
#include "web/pagefetcher.h"

#include <QDate>
#include <QList>
#include <QObject>
#include <QString>

/// The list of recommended sites that the program's own web site posts as "newsites.html":
/// downloaded at most once a day and kept as a local copy in the program folder, read from
/// the copy on other starts. The download does not hold start-up up: the sites come by
/// `sitesRead`, once the page is in. The feed comes over the network, so only its http and
/// https addresses are taken (a relative one resolved against the feed's own address).
class NewSitesFeed : public QObject {
    Q_OBJECT
public:
    static constexpr const char *FileName = "newsites.html";

    explicit NewSitesFeed(QObject *parent = nullptr);

    /// `source` "Server" downloads the feed unless "NewLinks" says it was downloaded `today`;
    /// "Local", or a download already made today, reads the local copy.
    void GetNewSites(const QString &source, QDate today);

signals:
    void sitesRead(const QList<NewSite> &sites);

private:
    void downloaded(const FetchedPage &page);
    void publish(const QString &text);

    PageFetcher fetcher_;
    QDate today_;
};
