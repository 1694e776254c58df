#include "fixtureserver.h"
#include "uitestmain.h"

#include "base/settingsstore.h"
#include "base/twips.h"
#include "base/windowposition.h"
#include "web/browser.h"
#include "wizard/frmwiz.h"
#include "wizard/wizardinterval.h"

#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

namespace {
constexpr int WaitMs = 20000;
/// A second of the refresh interval in these tests: 30 seconds pass in 0.3 s.
constexpr int SecondMs = 10;
/// The wait after a reload for a box holding `seconds`, with the test's short second.
int waitFor(int seconds) {
    return (seconds + 1) * SecondMs;
}
} // namespace

/// Watch Wizard windows against the fixture server: their captions, their reloads counted by
/// the requests the server gets, the seconds box, Go and Enter, closing, place and size.
class tst_frmWiz : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void loadShowsTickerAndPage();
    void wizardsReloadOnTheirOwnIntervals();
    void secondsBoxLeftUnderLeast_data();
    void secondsBoxLeftUnderLeast();
    void goKeepsTheIntervalAndTakesTheAddress_data();
    void goKeepsTheIntervalAndTakesTheAddress();
    void firstReloadWaitsOneInterval();
    void closingDuringAWaitStopsAtOnce();
    void placeAndSizeSharedUnderFrmWiz();
    void resizeKeepsTheLeastSizeAndFillsTheWindow();

private:
    frmWiz *open(const QString &ticker, const QString &path);
    /// Arrival times (ms since the test began) of the requests for `path`.
    QList<qint64> arrivals(const QString &path) const { return arrivals_.value(path); }
    static void verifyGaps(const QList<qint64> &times, int leastMs);

    FixtureServer server;
    QElapsedTimer clock;
    QHash<QString, QList<qint64>> arrivals_;
    QList<QPointer<frmWiz>> wizards;
};

void tst_frmWiz::initTestCase() {
    QVERIFY(server.start());
    for (const char *path : {"/a", "/b", "/c"})
        server.setPage(path, QByteArray("<html><body>page ") + path + "</body></html>");
    connect(&server, &FixtureServer::requestReceived, this,
            [this](const FixtureServer::Request &request) {
                arrivals_[request.path] << clock.elapsed();
            });
}

void tst_frmWiz::init() {
    TestSupport::freshHome();
    server.clearRequests();
    arrivals_.clear();
    clock.start();
}

void tst_frmWiz::cleanup() {
    for (const QPointer<frmWiz> &wizard : std::as_const(wizards))
        delete wizard.data();
    wizards.clear();
}

frmWiz *tst_frmWiz::open(const QString &ticker, const QString &path) {
    auto *wizard = new frmWiz(SecondMs);
    wizards << wizard;
    wizard->Form_Load(ticker + "|" + server.base() + path);
    return wizard;
}

void tst_frmWiz::verifyGaps(const QList<qint64> &times, int leastMs) {
    // Timers never fire early, but a request may reach the server late when the machine is busy,
    // which shortens the gap after it by as much as it lengthened the one before. The span of the
    // gaps together does not move with that; a little is left for the way through the network.
    QVERIFY(times.size() >= 2);
    const qint64 span = times.last() - times.first();
    const qint64 gaps = times.size() - 1;
    QVERIFY2(span >= gaps * leastMs * 9 / 10,
             qPrintable(QString("%1 gaps in %2 ms, wait %3 ms").arg(gaps).arg(span).arg(leastMs)));
}

void tst_frmWiz::loadShowsTickerAndPage() {
    frmWiz *wizard = open("MSFT", "/a");
    QVERIFY(wizard->isVisible());
    QCOMPARE(wizard->windowTitle(), QString("MSFT - Watch Wizard"));
    QCOMPARE(wizard->Text1->text(), server.base() + "/a");
    QCOMPARE(wizard->txtsecs->text(), QString("60"));
    QCOMPARE(wizard->Label1->text(), QString("Refresh (Secs)"));
    QCOMPARE(wizard->cmdSubmit->text(), QString("&Go"));
    QVERIFY(server.waitForRequest("/a", WaitMs));
    QVERIFY(wizard->Web->waitUntilComplete(WaitMs));
    QCOMPARE(wizard->Web->currentAddress(), server.base() + "/a");
    QVERIFY(wizard->Timer1->isActive());
}

void tst_frmWiz::wizardsReloadOnTheirOwnIntervals() {
    frmWiz *fast = open("AAA", "/a");
    frmWiz *slow = open("BBB", "/b");
    fast->txtsecs->setText("30");
    slow->txtsecs->setText("300");
    QCOMPARE(fast->windowTitle(), QString("AAA - Watch Wizard"));
    QCOMPARE(slow->windowTitle(), QString("BBB - Watch Wizard"));

    // The first reload follows the interval the load began with (60), later ones their own.
    QTRY_VERIFY_WITH_TIMEOUT(arrivals("/a").size() >= 5, WaitMs);
    QVERIFY2(arrivals("/b").size() <= 2, qPrintable(QString::number(arrivals("/b").size())));
    QTRY_VERIFY_WITH_TIMEOUT(arrivals("/b").size() >= 3, WaitMs);
    QVERIFY(arrivals("/a").size() >= 8);

    verifyGaps(arrivals("/a").mid(1), waitFor(30));
    verifyGaps(arrivals("/b").mid(1), waitFor(300));
    QCOMPARE(fast->windowTitle(), QString("AAA - Watch Wizard"));
    QCOMPARE(slow->windowTitle(), QString("BBB - Watch Wizard"));
    QCOMPARE(fast->txtsecs->text(), QString("30"));
    QCOMPARE(slow->txtsecs->text(), QString("300"));
}

void tst_frmWiz::secondsBoxLeftUnderLeast_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("leftAs");
    QTest::newRow("Five") << "5"
                          << "5"
                          << "30";
    QTest::newRow("JustUnder") << "29"
                               << "29"
                               << "30";
    QTest::newRow("Least") << "30"
                           << "30"
                           << "30";
    QTest::newRow("Longer") << "300"
                            << "300"
                            << "300";
    QTest::newRow("LettersDiscarded") << "4x5 s"
                                      << "45"
                                      << "45";
    QTest::newRow("OnlyLetters") << "abc"
                                 << ""
                                 << "30";
}

void tst_frmWiz::secondsBoxLeftUnderLeast() {
    QFETCH(QString, typed);
    QFETCH(QString, held);
    QFETCH(QString, leftAs);
    frmWiz *wizard = open("MSFT", "/a");
    wizard->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(wizard));
    wizard->txtsecs->setFocus();
    QTRY_VERIFY(wizard->txtsecs->hasFocus());
    wizard->txtsecs->selectAll();
    QTest::keyClick(wizard->txtsecs, Qt::Key_Backspace);
    QTest::keyClicks(wizard->txtsecs, typed);
    QCOMPARE(wizard->txtsecs->text(), held);
    QTest::keyClick(wizard->txtsecs, Qt::Key_Tab);
    QTRY_VERIFY(!wizard->txtsecs->hasFocus());
    QCOMPARE(wizard->txtsecs->text(), leftAs);
}

void tst_frmWiz::goKeepsTheIntervalAndTakesTheAddress_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("GoButton") << "click";
    QTest::newRow("EnterInAddressBox") << "address";
    QTest::newRow("EnterOnGoButton") << "button";
}

void tst_frmWiz::goKeepsTheIntervalAndTakesTheAddress() {
    QFETCH(QString, how);
    frmWiz *wizard = open("MSFT", "/a");
    wizard->txtsecs->setText("45");
    QVERIFY(server.waitForRequest("/a", WaitMs));
    const QString address = server.hostPort() + "/c";
    wizard->Text1->setText(address + "  ");
    if (how == "address") {
        QTest::keyClick(wizard->Text1, Qt::Key_Return);
        QCOMPARE(wizard->Text1->selectedText(), address);
    } else if (how == "button") {
        wizard->cmdSubmit->setFocus(Qt::TabFocusReason);
        QTest::keyClick(wizard->cmdSubmit, Qt::Key_Return);
    } else {
        QTest::mouseClick(wizard->cmdSubmit, Qt::LeftButton);
    }
    QCOMPARE(wizard->windowTitle(), address + "  ");
    QVERIFY(server.waitForRequest("/c", WaitMs));
    const qsizetype before = arrivals("/a").size();

    // The reloads go on, on the new page and at the same interval.
    QTRY_VERIFY_WITH_TIMEOUT(arrivals("/c").size() >= 3, WaitMs);
    QCOMPARE(arrivals("/a").size(), before);
    verifyGaps(arrivals("/c").mid(1), waitFor(45));
    QCOMPARE(wizard->txtsecs->text(), QString("45"));
    QCOMPARE(wizard->windowTitle(), address + "  ");
}

void tst_frmWiz::firstReloadWaitsOneInterval() {
    // A longer second than the others use, so a reload at once and one after the interval lie
    // far apart whatever the first load costs.
    constexpr int LongSecondMs = 30;
    auto *wizard = new frmWiz(LongSecondMs);
    wizards << wizard;
    const qint64 loaded = clock.elapsed();
    wizard->Form_Load("MSFT|" + server.base() + "/a");
    const int interval = (WizardInterval::DefaultSeconds + 1) * LongSecondMs;
    // A reload while the first load is still under way would not reach the server, so the
    // wait ahead is checked too.
    // On a busy machine the load itself may take a good part of the interval.
    const qint64 spent = clock.elapsed() - loaded;
    constexpr int SlackMs = 100;
    QVERIFY2(wizard->Timer1->remainingTime() + spent >= interval - SlackMs,
             qPrintable(QString("next reload in %1 ms, %2 ms after the load began")
                            .arg(wizard->Timer1->remainingTime())
                            .arg(spent)));
    QTRY_VERIFY_WITH_TIMEOUT(arrivals("/a").size() >= 2, WaitMs);
    const qint64 firstReload = arrivals("/a").at(1) - loaded;
    QVERIFY2(firstReload >= interval,
             qPrintable(QString("first reload %1 ms after the load").arg(firstReload)));
}

void tst_frmWiz::closingDuringAWaitStopsAtOnce() {
    QPointer<frmWiz> closed = open("AAA", "/a");
    frmWiz *other = open("BBB", "/b");
    closed->txtsecs->setText("30");
    other->txtsecs->setText("30");
    QTRY_VERIFY_WITH_TIMEOUT(arrivals("/a").size() >= 2, WaitMs);
    QVERIFY(closed->Timer1->isActive());
    closed->move(40, 60);
    closed->resize(500, 300);
    closed->close();
    QTRY_VERIFY(closed.isNull());
    const qsizetype requestsWhenClosed = arrivals("/a").size();

    // The other wizard reloads three more times; the closed one never again.
    const qsizetype otherBefore = arrivals("/b").size();
    QTRY_VERIFY_WITH_TIMEOUT(arrivals("/b").size() >= otherBefore + 3, WaitMs);
    QCOMPARE(arrivals("/a").size(), requestsWhenClosed);

    // Its place and size are stored for the next wizard.
    QCOMPARE(settings().number(Setting::WindowLeft("frmWiz")), Twips::fromPixels(40));
    QCOMPARE(settings().number(Setting::WindowTop("frmWiz")), Twips::fromPixels(60));
    // Sizes are stored as outer sizes, with the frame the windows were designed with.
    QCOMPARE(settings().number(Setting::WindowWidth("frmWiz")),
             Twips::fromPixels(500) + DesignedFrameWidth);
    QCOMPARE(settings().number(Setting::WindowHeight("frmWiz")),
             Twips::fromPixels(300) + DesignedFrameHeight);
}

void tst_frmWiz::placeAndSizeSharedUnderFrmWiz() {
    frmWiz *first = open("AAA", "/a");
    // 50 twips from the top and left, 10000 wide and 8500 high by default.
    QCOMPARE(first->pos(), QPoint(3, 3));
    QCOMPARE(OuterSize(first), QSizeF(10000, 8500));

    settings().setNumber(Setting::WindowLeft("frmWiz"), 1500);
    settings().setNumber(Setting::WindowTop("frmWiz"), 750);
    settings().setNumber(Setting::WindowWidth("frmWiz"), 6000);
    settings().setNumber(Setting::WindowHeight("frmWiz"), 4500);
    frmWiz *second = open("BBB", "/b");
    frmWiz *third = open("CCC", "/c");
    for (frmWiz *wizard : {second, third}) {
        QCOMPARE(wizard->pos(), QPoint(100, 50));
        QCOMPARE(OuterSize(wizard), QSizeF(6000, 4500));
        QCOMPARE(wizard->size(), QSize(392, 273));
    }
    // The main window's place is its own.
    QCOMPARE(settings().number(Setting::WindowWidth("frmMain")), 10000);
}

void tst_frmWiz::resizeKeepsTheLeastSizeAndFillsTheWindow() {
    frmWiz *wizard = open("MSFT", "/a");
    // The controls take the top 435 twips; the browser has the rest of the window's inside.
    const int controls = Twips::toPixels(435);
    for (const QSize &asked : {QSize(900, 600), QSize(50, 20), QSize(300, 81)}) {
        wizard->resize(asked);
        // 4400 by 1600 twips at least, outer measures with the designed frame.
        const QSize least(Twips::toPixels(4400 - DesignedFrameWidth),
                          Twips::toPixels(1600 - DesignedFrameHeight));
        QCOMPARE(wizard->size(), asked.expandedTo(least));
        QTRY_COMPARE(wizard->Web->geometry(),
                     QRect(0, controls, wizard->width(), wizard->height() - controls));
        const QPoint addressEnd = wizard->Text1->mapTo(wizard, QPoint(wizard->Text1->width(), 0));
        QCOMPARE(addressEnd.x(), wizard->width());
    }
}

TALLYGLASS_UI_TEST_MAIN(tst_frmWiz)
#include "tst_frmwiz.moc"
