#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>

class QNetworkReply;

/// A page as fetched: the address it came from in the end (after redirects) and the
/// `<body ...>...</body>` part of its markup as the server sent it. Both are empty when the
/// fetch failed or ran out of time.
struct FetchedPage {
    QUrl url;
    QString body;
};

/// Fetches a page over the network (redirects followed, none to a less safe scheme) without
/// blocking: the result comes by `fetched`, always after `fetch` has returned and at most the
/// time limit later. An error status (404, 500...) is a failure: its error page is not the page
/// asked for. One fetch at a time: starting another, `abort` or deleting the fetcher drops the
/// one under way, whose result then never comes.
class PageFetcher : public QObject {
    Q_OBJECT
public:
    explicit PageFetcher(QObject *parent = nullptr);
    ~PageFetcher() override;

    /// An address as the program builds it (no scheme means http; a path is a local file).
    void fetch(const QString &address, int timeoutMs = DefaultTimeoutMs);
    void abort();
    bool busy() const { return deadline_.isActive(); }

    static constexpr int DefaultTimeoutMs = 30000;

signals:
    void fetched(const FetchedPage &page);

private:
    void finish();

    QPointer<QNetworkReply> reply_;
    QTimer deadline_;
};

/// The body part of a page, waiting for it: for the start-up sequence, which needs the page
/// before it goes on. User input is held back meanwhile, so no click runs inside the wait; it
/// is handled once the page is in. Empty text on any failure or time-out, and at once when the
/// program is closing.
QString FetchPageHtml(const QString &address, int timeoutMs = PageFetcher::DefaultTimeoutMs);

/// The `<body ...>...</body>` part of `markup` (tag names in any case), or all of it.
QString BodyPart(const QString &markup);
