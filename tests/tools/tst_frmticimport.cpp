#include "fixtureserver.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "tools/frmticimport.h"
#include "web/browser.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <memory>

namespace {
constexpr int LoadWaitMs = 20000;
const QString TickerAtFront =
    QStringLiteral("The ticker can not be in the front of the link. Select the ticker within "
                   "the link.");
} // namespace

/// Ticker Scan on fixture pages whose tickers are spread over the page, a frame of its own site
/// and a frame of another site, as the user works the dialog: paste a sample, mark its ticker,
/// Scan, Send.
class TestFrmTicImport : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void captionsAndFocus();
    void scan_data();
    void scan();
    void sampleTickerAtTheFrontScansNothing_data();
    void sampleTickerAtTheFrontScansNothing();
    void sendHandsOnEveryTickerInOrder();
    void tabReachesScanBeforeTheList();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();

private:
    void open(const QString &path);
    /// Pastes `sample` into the box, marks `ticker` in it as with the mouse and clicks Scan.
    void scanFor(const QString &sample, const QString &ticker);
    QStringList listed() const;

    FixtureServer server;
    FixtureServer otherSite;
    std::unique_ptr<Browser> browser;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmTicImport> dialog;
};

void TestFrmTicImport::initTestCase() {
    QVERIFY(server.start());
    QVERIFY(otherSite.start());
    const QByteArray quote = server.base().toUtf8() + "/q?s=";
    // The page's own links, then its frames: the order the scan lists them in.
    server.setPage("/list.html",
                   "<html><body><h1>Most active</h1>"
                   "<a href=\"/q?s=msft\">Microsoft</a> <a href=\"/news?id=7\">News</a>"
                   "<a href=\"/q?s=AOL\">AOL</a> <a href=\"/q?s=T3\">digits</a>"
                   "<a href=\"/q?s=ABCDEFGH\">long</a> <a href=\"/q?s=Msft\">again</a>"
                   "<a href=\"/c?t=ge&amp;d=t\">GE chart</a>"
                   "<a href=\"/q?s=%3Cb%3E\">markup</a>"
                   "<iframe src=\"/frame.html\"></iframe>"
                   "<iframe src=\"" +
                       otherSite.base().toUtf8() +
                       "/frame.html\"></iframe>"
                       "</body></html>");
    server.setPage("/frame.html", "<html><body><a href=\"/q?s=IBM\">IBM</a>"
                                  "<a href=\"/q?s=aol\">aol</a><a href=\"/c?t=KO&amp;d=t\">KO</a>"
                                  "<a href=\"/c?t=F&amp;d=1y\">F</a></body></html>");
    otherSite.setPage("/frame.html", "<html><body><a href=\"" + quote +
                                         "YHOO\">Yahoo</a><a href=\"" + quote +
                                         "BRK.B\">Berkshire</a><a href=\"" + quote +
                                         "MSFT\">Microsoft</a></body></html>");
    server.setPage("/frameset.html", "<html><frameset cols=\"50%,50%\"><frame src=\"" +
                                         otherSite.base().toUtf8() +
                                         "/frame.html\"><frame src=\"/frame.html\"></frameset>"
                                         "</html>");
    server.setPage("/symbols.html", "<html><body><a href=\"/s/ES=F\">E-mini</a>"
                                    "<a href=\"/s/BRK/B\">Berkshire</a>"
                                    "<a href=\"/s/a_b\">underscore</a>"
                                    "<a href=\"/s/A%20B\">blank</a></body></html>");
    server.setPage("/empty.html", "<html><body><p>No links here</p></body></html>");
}

void TestFrmTicImport::init() {
    TestSupport::freshHome();
    prompts = std::make_unique<ScriptedPrompts>();
    browser = std::make_unique<Browser>();
    browser->resize(400, 300);
    browser->show();
}

void TestFrmTicImport::cleanup() {
    dialog.reset();
    browser.reset();
    prompts.reset();
}

void TestFrmTicImport::open(const QString &path) {
    QSignalSpy ended(browser.get(), &Browser::loadEnded);
    browser->navigate(server.base() + path);
    QVERIFY(ended.wait(LoadWaitMs));
    QVERIFY(ended.last().value(0).toBool());
    dialog = std::make_unique<frmTicImport>(browser.get(), 3);
    dialog->show();
    QApplication::setActiveWindow(dialog.get());
    QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
}

void TestFrmTicImport::scanFor(const QString &sample, const QString &ticker) {
    dialog->txtFind->setFocus();
    dialog->txtFind->selectAll();
    QTest::keyClicks(dialog->txtFind, sample);
    const int at = ticker.isEmpty() ? -1 : int(sample.lastIndexOf(ticker));
    if (at >= 0)
        dialog->txtFind->setSelection(at, int(ticker.size()));
    else
        dialog->txtFind->deselect();
    // The box loses the focus, and with it its selection, to the button.
    QTest::mouseClick(dialog->Command1, Qt::LeftButton);
}

QStringList TestFrmTicImport::listed() const {
    QStringList tickers;
    for (int row = 0; row < dialog->List1->count(); ++row)
        tickers << dialog->List1->item(row)->text();
    return tickers;
}

void TestFrmTicImport::captionsAndFocus() {
    open("/list.html");
    QCOMPARE(dialog->windowTitle(), QString("Ticker Scan"));
    QCOMPARE(
        (QStringList{dialog->Label3->text(), dialog->Label1[0]->text(), dialog->Label1[1]->text(),
                     dialog->Command1->text(), dialog->Command2->text(), dialog->Command3->text()}),
        (QStringList{"Usage", "Sample Link (Highlight Ticker)", "Tickers", "Scan",
                     "Send Tickers to Portfolio #3", "E&xit"}));
    QVERIFY(dialog->Label2->text().startsWith("Ticker Scan is used to quickly import lists of "
                                              "tickers on a web page into one of your "
                                              "portfolios.  The tickers on the web page"));
    QVERIFY(dialog->Label2->text().endsWith("click the Send Tickers button to add them to your "
                                            "current portfolio."));
    QCOMPARE(QApplication::focusWidget(), dialog->txtFind);
    QCOMPARE(dialog->List1->accessibleName(), QString("Tickers"));

    QTest::mouseClick(dialog->Command3, Qt::LeftButton);
    QVERIFY(!dialog->isVisible());
}

void TestFrmTicImport::scan_data() {
    QTest::addColumn<QString>("page");
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("ticker");
    QTest::addColumn<QStringList>("tickers");
    QTest::addColumn<QStringList>("messages");

    const QString base = server.base();
    QTest::newRow("TickerEndsTheLink")
        << "/list.html" << base + "/q?s=DELL"
        << "DELL" << QStringList{"MSFT", "AOL", "IBM", "YHOO", "BRK.B"} << QStringList{};
    QTest::newRow("TickerWithinTheLink") << "/list.html" << base + "/c?t=DELL&d=t"
                                         << "DELL" << QStringList{"GE", "KO"} << QStringList{};
    QTest::newRow("FramesetFramesInOrder")
        << "/frameset.html" << base + "/q?s=DELL"
        << "DELL" << QStringList{"YHOO", "BRK.B", "MSFT", "IBM", "AOL"} << QStringList{};
    // A sample from another site finds the page's tickers once its front is cut back.
    QTest::newRow("SampleOfAnotherHost") << "/list.html"
                                         << "http://quotes.elsewhere.example/c?t=DELL&d=t"
                                         << "DELL" << QStringList{"GE", "KO"} << QStringList{};
    QTest::newRow("NoLinkLikeTheSample") << "/list.html"
                                         << "http://quotes.elsewhere.example/zz?x=DELL"
                                         << "DELL" << QStringList{} << QStringList{"None Found"};
    QTest::newRow("AsTheEntryBoxTakesThem") << "/symbols.html" << base + "/s/DELL"
                                            << "DELL" << QStringList{"ES=F", "BRK/B", "A_B"}
                                            << QStringList{};
    QTest::newRow("LinksLikeTheSampleWithoutTickers")
        << "/list.html" << base + "/news?id=DELL"
        << "DELL" << QStringList{} << QStringList{"None Found"};
    QTest::newRow("PageWithoutLinks") << "/empty.html" << base + "/q?s=DELL"
                                      << "DELL" << QStringList{} << QStringList{"None Found"};
}

void TestFrmTicImport::scan() {
    QFETCH(QString, page);
    QFETCH(QString, sample);
    QFETCH(QString, ticker);
    open(page);
    const QString before = browser->currentAddress();

    scanFor(sample, ticker);

    QTEST(listed(), "tickers");
    QTEST(prompts->messages(), "messages");
    for (const ScriptedPrompts::Asked &asked : prompts->asked()) {
        QCOMPARE(asked.title, QString("Ferncastle"));
        QCOMPARE(asked.icon, PromptService::Icon::Information);
    }
    QCOMPARE(browser->currentAddress(), before);
    QVERIFY(!browser->busy());
    QVERIFY(!QApplication::overrideCursor());
}

void TestFrmTicImport::sampleTickerAtTheFrontScansNothing_data() {
    QTest::addColumn<QString>("sample");
    QTest::addColumn<QString>("ticker");
    QTest::newRow("TickerFirst") << "MSFT.html"
                                 << "MSFT";
    QTest::newRow("NothingMarked") << server.base() + "/q?s=DELL"
                                   << "";
}

void TestFrmTicImport::sampleTickerAtTheFrontScansNothing() {
    QFETCH(QString, sample);
    QFETCH(QString, ticker);
    open("/list.html");
    scanFor(server.base() + "/q?s=DELL", "DELL");
    QVERIFY(dialog->List1->count() > 0);

    scanFor(sample, ticker);
    QCOMPARE(prompts->messages(), QStringList{TickerAtFront});
    QCOMPARE(dialog->List1->count(), 0);
}

void TestFrmTicImport::sendHandsOnEveryTickerInOrder() {
    open("/list.html");
    QStringList sent;
    connect(dialog.get(), &frmTicImport::tickersSent, this,
            [&sent](const QStringList &tickers) { sent << tickers; });
    scanFor(server.base() + "/q?s=DELL", "DELL");

    QTest::mouseClick(dialog->Command2, Qt::LeftButton);
    QCOMPARE(sent, (QStringList{"MSFT", "AOL", "IBM", "YHOO", "BRK.B"}));
    QVERIFY(!QApplication::overrideCursor());
    QVERIFY(dialog->isVisible());
}

void TestFrmTicImport::tabReachesScanBeforeTheList() {
    open("/list.html");
    QList<QWidget *> reached;
    for (int step = 0; step < 4; ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        reached << QApplication::focusWidget();
    }
    QCOMPARE(reached, (QList<QWidget *>{dialog->Command1, dialog->List1, dialog->Command2,
                                        dialog->Command3}));
}

void TestFrmTicImport::enterPressesTheFocusedButton_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("sent");
    QTest::addColumn<bool>("open");
    QTest::newRow("Send") << "Command2" << QStringList{"MSFT", "AOL", "IBM", "YHOO", "BRK.B"}
                          << true;
    QTest::newRow("Exit") << "Command3" << QStringList{} << false;
}

void TestFrmTicImport::enterPressesTheFocusedButton() {
    QFETCH(QString, button);
    open("/list.html");
    QStringList sent;
    connect(dialog.get(), &frmTicImport::tickersSent, this,
            [&sent](const QStringList &tickers) { sent << tickers; });
    scanFor(server.base() + "/q?s=DELL", "DELL");
    const QStringList found = listed();
    // A scan now would find nothing: the sample marks no ticker.
    dialog->txtFind->setText(server.base() + "/q?s=DELL");

    auto *pressed = TestSupport::named<QPushButton>(dialog.get(), button);
    pressed->setFocus();
    QTest::keyClick(pressed, Qt::Key_Return);
    QTEST(sent, "sent");
    QTEST(dialog->isVisible(), "open");
    QCOMPARE(listed(), found);
    QVERIFY(prompts->asked().isEmpty());
}

TALLYGLASS_UI_TEST_MAIN(TestFrmTicImport)
#include "tst_frmticimport.moc"
