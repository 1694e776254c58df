#include "fixtureserver.h"
#include "uitestmain.h"

#include "app/indexquotebar.h"
#include "app/statuspanelbar.h"
#include "base/twips.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QSignalSpy>

namespace {
constexpr int WaitMs = 15000;
const QString BarQuery = QStringLiteral("s=%5Enya+%5Espc+%5Eoex+%5Etyx+%5Edji+%5Eixic");
const QStringList Quotes = {
    "NYSE : 650.12 +1.35",  "S&P 500 : 1,420.33 -2.10", "S&P 100 : 701.55 +0.40",
    "30Y-TSY : 5.87 -0.03", "DJIA : 10,021.57 +12.04",  "NAS/NMS : 4,069.31 -15.88",
};
} // namespace

/// The index quote bar against the fixture server: what its panels show after each page the
/// quote server gives, and a quote server that never answers.
class tst_IndexQuoteBar : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void panelsFollowThePages_data();
    void panelsFollowThePages();
    void panelsAreReadByScreenReaders();
    void panelsShareTheWidthByTheirTexts();
    void silentServerEndsAtTheTimeLimit();
    void barAsksForItsHintAndFullPage();

private:
    static QByteArray fixture(const QString &name);
    void createBar(const IndexQuoteTimings &timings);
    /// Lets the bar tick until one more fetch has ended.
    bool fetchOnce();
    QStringList panelTexts() const;

    FixtureServer server;
    std::unique_ptr<QWidget> window;
    StatusPanelBar *panels = nullptr;
    IndexQuoteBar *bar = nullptr;
    std::unique_ptr<QSignalSpy> ended;
};

QByteArray tst_IndexQuoteBar::fixture(const QString &name) {
    QFile file(QFINDTESTDATA("../web/data/indexquotes/" + name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void tst_IndexQuoteBar::initTestCase() {
    QVERIFY(server.start());
}

void tst_IndexQuoteBar::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(
        QString(R"({"QuoteServiceBase": "%1"})").arg(server.base()).toUtf8());
    server.clearRequests();
    window = std::make_unique<QWidget>();
    window->resize(900, 60);
    panels = new StatusPanelBar(window.get());
    panels->setGeometry(0, 30, 900, 16);
    new QLineEdit(window.get());
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void tst_IndexQuoteBar::cleanup() {
    ended.reset();
    window.reset();
}

void tst_IndexQuoteBar::createBar(const IndexQuoteTimings &timings) {
    bar = new IndexQuoteBar(panels, timings, window.get());
    ended = std::make_unique<QSignalSpy>(bar, &IndexQuoteBar::fetchEnded);
}

bool tst_IndexQuoteBar::fetchOnce() {
    const qsizetype before = ended->count();
    bar->start();
    return QTest::qWaitFor([&] { return ended->count() > before; }, WaitMs);
}

QStringList tst_IndexQuoteBar::panelTexts() const {
    QStringList texts;
    for (int number = 1; number <= StatusPanelBar::TextPanels; ++number)
        texts << panels->panel(number)->text();
    return texts;
}

void tst_IndexQuoteBar::panelsFollowThePages_data() {
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("ChangeInFontThenPlain") << "fontwrapped.html"
                                           << "plain.html" << Quotes;
    QTest::newRow("PlainThenChangeInFont") << "plain.html"
                                           << "fontwrapped.html" << Quotes;
    QStringList emptyValue = Quotes;
    emptyValue[1] = "S&P 500 :  -2.10";
    QTest::newRow("EmptyValueCell") << "plain.html"
                                    << "emptyvalue.html" << emptyValue;
    QTest::newRow("NoAnchorsKeepsEveryPanel") << "fontwrapped.html"
                                              << "noanchors.html" << Quotes;
    QTest::newRow("ErrorStatusKeepsEveryPanel") << "fontwrapped.html"
                                                << "@500" << Quotes;
    QStringList bare = Quotes;
    bare[0] = "NYSE : 777.77 +3.21";
    QTest::newRow("BareAmpersandsInAnchors") << "fontwrapped.html"
                                             << "bareampersand.html" << bare;
    QTest::newRow("CutHalfwayKeepsTheLaterPanels") << "fontwrapped.html"
                                                   << "cutinfourthrow.html"
                                                   << QStringList{"NYSE : 651.00 +2.23",
                                                                  "S&P 500 : 1,421.10 -1.33",
                                                                  "S&P 100 : 702.01 +0.86",
                                                                  Quotes[3],
                                                                  Quotes[4],
                                                                  Quotes[5]};
}

void tst_IndexQuoteBar::panelsFollowThePages() {
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, shown);
    // Every tick may fetch; the bar is stopped after each fetch, so each page is fetched once.
    createBar({20, 0, WaitMs});
    connect(bar, &IndexQuoteBar::fetchEnded, bar, [this] { bar->timer()->stop(); });

    server.setPage("/q", fixture(first));
    QVERIFY(fetchOnce());
    QCOMPARE(panelTexts(), Quotes);

    FixtureServer::Page page;
    if (second.startsWith('@'))
        page.status = second.mid(1).toInt();
    else
        page.body = fixture(second);
    server.setPage("/q", page);
    QVERIFY(fetchOnce());
    QCOMPARE(panelTexts(), shown);
    QCOMPARE(server.requestsFor("/q").size(), 2);
    for (const FixtureServer::Request &request : server.requestsFor("/q"))
        QCOMPARE(request.query, BarQuery);
}

void tst_IndexQuoteBar::panelsAreReadByScreenReaders() {
    createBar({});
    server.setPage("/q", fixture("fontwrapped.html"));
    QVERIFY(fetchOnce());
    for (int number = 1; number <= StatusPanelBar::TextPanels; ++number) {
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(panels->panel(number));
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), Quotes[number - 1]);
    }
    QAccessibleInterface *whole = QAccessible::queryAccessibleInterface(panels);
    QVERIFY(whole);
    QCOMPARE(whole->text(QAccessible::Name), QString("Index quote bar"));
}

void tst_IndexQuoteBar::panelsShareTheWidthByTheirTexts() {
    // The main window's default width.
    panels->setGeometry(0, 30, Twips::toPixels(10000), 16);
    createBar({});
    server.setPage("/q", fixture("fontwrapped.html"));
    QVERIFY(fetchOnce());
    panels->layout()->activate();
    for (int number = 1; number <= StatusPanelBar::TextPanels; ++number) {
        QLabel *panel = panels->panel(number);
        QCOMPARE(panel->text(), Quotes[number - 1]);
        QCOMPARE(panel->toolTip(), Quotes[number - 1]);
        QAccessibleInterface *reader = QAccessible::queryAccessibleInterface(panel);
        QVERIFY(reader);
        QCOMPARE(reader->text(QAccessible::Name), Quotes[number - 1]);
    }
    // Each panel's share of the width follows its text's, within a few pixels of rounding.
    const auto textWidth = [this](int number) {
        return panels->panel(number)->fontMetrics().horizontalAdvance(Quotes[number - 1]);
    };
    for (int number = 2; number <= StatusPanelBar::TextPanels; ++number) {
        const double expected = double(textWidth(number)) / textWidth(1) *
                                panels->panel(1)->width();
        QVERIFY2(qAbs(panels->panel(number)->width() - expected) <= 4,
                 qPrintable(QString("panel %1: %2 wide, %3 expected")
                                .arg(number)
                                .arg(panels->panel(number)->width())
                                .arg(expected)));
    }
}

void tst_IndexQuoteBar::silentServerEndsAtTheTimeLimit() {
    constexpr int LimitMs = 800;
    FixtureServer::Page silent;
    silent.noAnswer = true;
    server.setPage("/q", silent);
    server.setPage("/other", "<html><body>other</body></html>");
    createBar({20, 100, LimitMs});
    // What the server has seen when the silent fetch gives up; the next fetch gets a page.
    qint64 waitedAtEnd = -1;
    qsizetype requestsAtEnd = -1;
    QStringList panelsAtEnd;
    QElapsedTimer waited;
    connect(bar, &IndexQuoteBar::fetchEnded, this, [&] {
        if (requestsAtEnd >= 0)
            return;
        waitedAtEnd = waited.elapsed();
        requestsAtEnd = server.requestsFor("/q").size();
        panelsAtEnd = panelTexts();
        server.setPage("/q", fixture("fontwrapped.html"));
    });
    bar->start();
    QVERIFY(server.waitForRequest("/q", WaitMs));
    waited.start();
    QVERIFY(bar->fetching());

    // The window goes on working while the quote server keeps silent.
    QSignalSpy opened(bar, &IndexQuoteBar::fullQuoteRequested);
    QTest::mouseClick(panels, Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    QCOMPARE(opened.count(), 1);
    auto *typed = window->findChild<QLineEdit *>();
    typed->setFocus();
    QTest::keyClicks(typed, "msft");
    QCOMPARE(typed->text(), QString("msft"));
    QVERIFY(bar->fetching());

    QTRY_VERIFY_WITH_TIMEOUT(requestsAtEnd >= 0, WaitMs);
    QVERIFY2(waitedAtEnd >= LimitMs * 9 / 10, qPrintable(QString::number(waitedAtEnd)));
    // No other fetch started while the first one waited, and it wrote nothing.
    QCOMPARE(requestsAtEnd, 1);
    QCOMPARE(panelsAtEnd, QStringList(StatusPanelBar::TextPanels, QString()));

    // The next fetch starts as usual and fills the panels.
    QTRY_COMPARE_WITH_TIMEOUT(panelTexts(), Quotes, WaitMs);
    QCOMPARE(server.requestsFor("/q").size(), 2);
}

void tst_IndexQuoteBar::barAsksForItsHintAndFullPage() {
    createBar({});
    QSignalSpy hints(bar, &IndexQuoteBar::hintRequested);
    QSignalSpy opened(bar, &IndexQuoteBar::fullQuoteRequested);
    QTest::mouseMove(panels, QPoint(40, 5));
    QTRY_VERIFY(!hints.isEmpty());
    QCOMPARE(hints.last().first().toString(),
             QString("Index Quote Bar : Click for full quote & charts"));
    QTest::mouseClick(panels, Qt::LeftButton, Qt::NoModifier,
                      panels->panel(4)->geometry().center());
    QCOMPARE(opened.count(), 1);
    QCOMPARE(opened.first().first().toString(),
             server.base() + "/q?s=^nya+^spc+^oex+^tyx+^dji+^ixic&d=t");
    QVERIFY(!bar->fetching());
}

TALLYGLASS_UI_TEST_MAIN(tst_IndexQuoteBar)
#include "tst_indexquotebar.moc"
