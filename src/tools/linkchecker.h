#pragma once

#include "tools/linkresult.h"

#include <QHash>
#include <QList>
#include <QNetworkAccessManager>
#include <QObject>
#include <QStringList>
#include <QUrl>

class QNetworkReply;

/// Asks every address of a list whether it still answers, without a web page: a GET whose
/// status and headers are read and whose body is dropped unread, redirects followed by hand
/// (at most MostRedirects, each to http or https only), no cookie kept and nothing cached. An
/// address that ends on another host (or port) has Moved.
/// At most MostAtOnce requests run at once and MostPerHost for one host and port, so a slow
/// site neither holds the run up nor is flooded. An address gets TimeoutMs in all.
///
/// The program's own pages (files in its folders) are checked for existence; a mailto: address
/// and an empty one are not checked.
class LinkChecker : public QObject {
    Q_OBJECT
public:
    static constexpr int MostAtOnce = 8;
    static constexpr int MostPerHost = 2;
    static constexpr int MostRedirects = 5;
    static constexpr int TimeoutMs = 10000;

    explicit LinkChecker(QObject *parent = nullptr);
    ~LinkChecker() override;

    /// Starts checking `addresses` (as the program builds them, scheme or none); each result
    /// comes by `checked` with the address's position in the list, then `finished`.
    void check(const QStringList &addresses);
    /// Stops every request at once; no result follows, `finished` does.
    void cancel();
    bool isRunning() const { return !queue_.isEmpty() || !running_.isEmpty(); }

    /// The User-Agent the requests carry: the program's name and version.
    static QByteArray userAgent();

signals:
    void checked(int index, const LinkResult &result);
    void finished();

private:
    struct Job {
        int index = 0;
        QUrl url;
        QString firstHost; ///< host and port; Moved when the final one differs
        int redirects = 0;
        qint64 deadline = 0; ///< ms since epoch
        /// A result known without a request, reported in its turn.
        bool known = false;
        LinkResult result;
    };

    /// The result known without a request; NotChecked with an empty detail when one is needed.
    static LinkResult without(const QUrl &url, const QString &address);
    static QString hostKey(const QUrl &url);
    void pump();
    void start(const Job &job);
    void headersIn(QNetworkReply *reply);
    void ended(QNetworkReply *reply);
    void timedOut(QNetworkReply *reply);
    /// Ends the reply's request and frees its places.
    void release(QNetworkReply *reply);
    void report(int index, const LinkResult &result);
    void finishIfDone();

    QNetworkAccessManager network_;
    QList<Job> queue_;
    QHash<QNetworkReply *, Job> running_;
    QHash<QString, int> perHost_;
    bool reporting_ = false;
};
