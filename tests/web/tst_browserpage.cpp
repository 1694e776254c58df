#include "fixtureserver.h"
#include "uitestmain.h"

#include "base/apppaths.h"
#include "web/browser.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSignalSpy>
#include <memory>

namespace {
constexpr int LoadWaitMs = 20000;

/// What a frame's document says once it runs: its kind, told to the page above it.
QString reporting(const QString &kind) {
    return QString("<html><body><script>parent.postMessage('%1', '*');</script></body></html>")
        .arg(kind);
}

/// A page that adds a frame for each of `frames` (kind, address or "srcdoc:" markup) and tells
/// the server what each frame reported. Once loaded it ticks a while, then says it has settled:
/// a frame that has not reported by then never loaded.
QByteArray framingPage(const QString &base, const QList<QPair<QString, QString>> &frames) {
    QString adds;
    for (const auto &[kind, source] : frames) {
        // Written into a script element, which the first "</" would close.
        const QString literal = QString::fromUtf8(
            QJsonDocument(QJsonArray{source}).toJson(QJsonDocument::Compact).replace("</", "<\\/"));
        adds += QString("addFrame(%1[0]);\n").arg(literal);
    }
    return QString(R"(<html><body><script>
var base = '%1';
window.addEventListener('message', function (event) {
    new Image().src = base + '/beacon?' + event.data;
});
function addFrame(source) {
    var frame = document.createElement('iframe');
    if (source.startsWith('srcdoc:'))
        frame.srcdoc = source.substring(7);
    else if (source.startsWith('blob:'))
        frame.src = URL.createObjectURL(new Blob([source.substring(5)], {type: 'text/html'}));
    else
        frame.src = source;
    document.body.appendChild(frame);
}
%2
window.addEventListener('load', function () {
    var ticks = 0;
    var clock = setInterval(function () {
        new Image().src = base + '/tick?' + ticks;
        if (++ticks === 30) {
            clearInterval(clock);
            new Image().src = base + '/settled';
        }
    }, 20);
});
</script></body></html>)")
        .arg(base, adds)
        .toUtf8();
}
} // namespace

/// The frames inside a page: which addresses they may load, in a page of the web and in a
/// page of the program's own.
class tst_BrowserPage : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void refusedFramesNeverLoad_data();
    void refusedFramesNeverLoad();
    void allowedFramesLoad_data();
    void allowedFramesLoad();

private:
    /// Shows a page framing `frames`, served (`local` false) or written into the program
    /// folder, and waits until it has settled; the kinds that reported.
    QStringList reportedKinds(bool local, const QList<QPair<QString, QString>> &frames);
    QString expand(QString source) const;

    FixtureServer server_;
    std::unique_ptr<Browser> browser_;
};

void tst_BrowserPage::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/framed.html", reporting("http").toUtf8());
}

void tst_BrowserPage::init() {
    server_.clearRequests();
    browser_ = std::make_unique<Browser>();
    browser_->resize(400, 300);
    browser_->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser_.get()));
}

void tst_BrowserPage::cleanup() {
    browser_.reset();
}

QString tst_BrowserPage::expand(QString source) const {
    return source.replace("@base", server_.base());
}

QStringList tst_BrowserPage::reportedKinds(bool local,
                                            const QList<QPair<QString, QString>> &frames) {
    QList<QPair<QString, QString>> expanded;
    for (const auto &[kind, source] : frames)
        expanded.append({kind, expand(source)});
    const QByteArray markup = framingPage(server_.base(), expanded);
    QString address = server_.base() + "/framing.html";
    if (local) {
        QFile page(AppPaths::programFile("framing.html"));
        if (!page.open(QIODevice::WriteOnly) || page.write(markup) != markup.size())
            return {"unwritten"};
        address = page.fileName();
    } else {
        server_.setPage("/framing.html", markup);
    }
    browser_->navigate(address);
    if (!server_.waitForRequest("/settled", LoadWaitMs))
        return {"unsettled"};
    QStringList kinds;
    for (const FixtureServer::Request &request : server_.requestsFor("/beacon"))
        kinds << request.query;
    kinds.sort();
    return kinds;
}

void tst_BrowserPage::refusedFramesNeverLoad_data() {
    QTest::addColumn<bool>("local");
    QTest::addColumn<QString>("source");
    const QString data = "data:text/html;base64," + reporting("data").toUtf8().toBase64();
    const QString qrc = "qrc:/tests/reporting.html";
    QTest::newRow("DataInWebPage") << false << data;
    QTest::newRow("DataInOwnPage") << true << data;
    QTest::newRow("QrcInWebPage") << false << qrc;
    QTest::newRow("QrcInOwnPage") << true << qrc;
    QTest::newRow("BlobOfOwnPage") << true << "blob:" + reporting("blob");
}

void tst_BrowserPage::refusedFramesNeverLoad() {
    QFETCH(bool, local);
    QFETCH(QString, source);
    // A frame the page is free to have reports beside the refused one.
    const QStringList kinds =
        reportedKinds(local, {{"refused", source}, {"http", "@base/framed.html"}});
    QCOMPARE(kinds, QStringList{"http"});
}

void tst_BrowserPage::allowedFramesLoad_data() {
    QTest::addColumn<bool>("local");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("WebPage") << false << QStringList{"blob", "http", "srcdoc"};
    QTest::newRow("OwnPage") << true << QStringList{"http", "srcdoc"};
}

void tst_BrowserPage::allowedFramesLoad() {
    QFETCH(bool, local);
    QFETCH(QStringList, expected);
    QList<QPair<QString, QString>> frames = {{"http", "@base/framed.html"},
                                             {"srcdoc", "srcdoc:" + reporting("srcdoc")}};
    if (!local)
        frames.append(qMakePair(QString("blob"), "blob:" + reporting("blob")));
    QCOMPARE(reportedKinds(local, frames), expected);
}

TALLYGLASS_UI_TEST_MAIN(tst_BrowserPage)
#include "tst_browserpage.moc"
