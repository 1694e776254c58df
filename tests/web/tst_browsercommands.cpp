#include "uitestmain.h"

#include "webworkspacefixture.h"

#include "base/settingsstore.h"
#include "web/frmnav.h"
#include "web/navbuttonicon.h"
#include "web/webkeys.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

class TestBrowserCommands : public QObject {
    Q_OBJECT
private:
    FixtureServer server;
    std::unique_ptr<WebWorkspaceFixture> fx;

    void press(int button) { QTest::mouseClick(fx->picNav->button(button), Qt::LeftButton); }
    /// Runs `answer` on the Smart Navigate dialog once it is up.
    void whenDialogOpens(std::function<void(frmNav *)> answer) {
        QTimer::singleShot(0, this, [answer] {
            auto *dialog = qobject_cast<frmNav *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            answer(dialog);
        });
    }

private slots:
    void initTestCase() {
        QVERIFY(server.start());
        for (const char *name : {"/a", "/b", "/help.html"})
            server.setPage(name, fixturePage(name));
        FixtureServer::Page hanging;
        hanging.noAnswer = true;
        server.setPage("/hang", hanging);
    }
    void init() {
        server.clearRequests();
        fx = std::make_unique<WebWorkspaceFixture>(server);
        QVERIFY(fx->exposed);
        fx->tabs().restore();
        fx->tabs().sendBrokerBehind();
        fx->window.setWindowTitle("MSFT - Y!");
    }
    void cleanup() { fx.reset(); }

    void buttonsCarryPictureAndHint_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("hint");
        QTest::addColumn<int>("link");
        QTest::newRow("Refresh") << 0 << "Refresh" << 0;
        QTest::newRow("Back") << 1 << "Navigate Backward" << 19;
        QTest::newRow("Forward") << 2 << "Navigate Foreward" << 20;
        QTest::newRow("Stop") << 3 << "Stop Navigation" << 100;
        QTest::newRow("CopyAddress") << 4 << "Copy the URL of this web page" << 43;
        QTest::newRow("Help") << 5 << "Browser Help" << 222;
    }
    void buttonsCarryPictureAndHint() {
        QFETCH(int, button);
        QFETCH(QString, hint);
        QFETCH(int, link);
        QToolButton *picNav = fx->window.findChild<QToolButton *>(QString("picNav%1").arg(button));
        QVERIFY(picNav);
        const QImage picture = NavButtonIcon(button).pixmap(QSize(16, 15)).toImage();
        QCOMPARE(picture.size(), QSize(16, 15));
        int inked = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                inked += qAlpha(picture.pixel(x, y)) > 128;
        QVERIFY2(inked > 20, "the picture is all but empty");
        QCOMPARE(NavButtonBar::hint(button), hint);
        QCOMPARE(BrowserCommands::linkIndexOfButton(button), link);

        QStringList hints;
        connect(fx->picNav, &NavButtonBar::hintRequested, this,
                [&](const QString &h) { hints << h; });
        QMouseEvent move(QEvent::MouseMove, QPointF(4, 4), picNav->mapToGlobal(QPointF(4, 4)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(picNav, &move);
        QVERIFY(!hints.isEmpty());
        QCOMPARE(hints.last(), hint);
    }

    void picturesDiffer() {
        QSet<QByteArray> pictures;
        for (int button = 0; button < NavButtonBar::Count; ++button) {
            const QImage image = NavButtonIcon(button).pixmap(QSize(16, 15)).toImage();
            pictures << QByteArray(reinterpret_cast<const char *>(image.constBits()),
                                   image.sizeInBytes());
        }
        QCOMPARE(pictures.size(), int(NavButtonBar::Count));
    }

    void buttonsRunTheLinkClickOperation() {
        QSignalSpy clicks(&fx->commands(), &BrowserCommands::linkClickRequested);
        for (int button = 0; button < NavButtonBar::Count; ++button)
            press(button);
        QList<int> links;
        for (const QList<QVariant> &click : std::as_const(clicks))
            links << click.first().toInt();
        QCOMPARE(links, QList<int>({0, 19, 20, 100, 43, 222}));
        QVERIFY(!QApplication::overrideCursor());
    }

    void backForwardRefreshOnTheCurrentTab() {
        Browser *current = fx->TWeb[0];
        QVERIFY(fx->open(current, "/a"));
        QVERIFY(fx->open(current, "/b"));
        press(1);
        QTRY_VERIFY(current->currentAddress().endsWith("/a"));
        QVERIFY(current->waitUntilComplete());
        press(2);
        QTRY_VERIFY(current->currentAddress().endsWith("/b"));
        QVERIFY(current->waitUntilComplete());
        server.clearRequests();
        press(0);
        QVERIFY(server.waitForRequest("/b"));
        QCOMPARE(fx->window.windowTitle(), "MSFT - Y!");
    }

    void stopEndsALoadThatNeverAnswers_data() {
        QTest::addColumn<bool>("broker");
        QTest::newRow("CurrentTab") << false;
        QTest::newRow("BrokerInFront") << true;
    }
    void stopEndsALoadThatNeverAnswers() {
        QFETCH(bool, broker);
        if (broker)
            fx->tabs().bringBrokerToFront();
        Browser *front = fx->tabs().frontBrowser();
        front->navigate(fx->address("/hang"));
        QVERIFY(server.waitForRequest("/hang"));
        QVERIFY(front->busy());
        QVERIFY(fx->commands().runBrowserCommand(100));
        QVERIFY(!front->busy());
    }

    void copyAddressOfThePageInFront_data() {
        QTest::addColumn<bool>("broker");
        QTest::newRow("CurrentTab") << false;
        QTest::newRow("BrokerInFront") << true;
    }
    void copyAddressOfThePageInFront() {
        QFETCH(bool, broker);
        QVERIFY(fx->open(fx->TWeb[0], "/a"));
        QVERIFY(fx->open(fx->WebB, "/b"));
        if (broker)
            fx->tabs().bringBrokerToFront();
        QApplication::clipboard()->setText("old");
        press(4);
        QCOMPARE(QApplication::clipboard()->text(),
                 (broker ? fx->WebB : fx->TWeb[0])->currentAddress());
        QVERIFY(QApplication::clipboard()->text().endsWith(broker ? "/b" : "/a"));
    }

    void helpOpensOwnSiteInCurrentTab() {
        fx->TabWeb->setCurrentIndex(2);
        fx->tabs().bringBrokerToFront();
        press(5);
        QCOMPARE(fx->window.windowTitle(), "Ferncastle Help");
        QVERIFY(!fx->tabs().brokerInFront());
        QVERIFY(!fx->WebB->isVisible());
        QVERIFY(server.waitForRequest("/help.html"));
        QVERIFY(fx->TWeb[2]->waitUntilComplete());
        QVERIFY(fx->TWeb[2]->currentAddress().endsWith("/help.html"));
    }

    void otherIndicesAreNoCommands() { QVERIFY(!fx->commands().runBrowserCommand(3)); }

    void navigateOpensTypedAddress() {
        fx->tabs().bringBrokerToFront();
        const QString typed = fx->address("/a");
        whenDialogOpens([typed](frmNav *dialog) {
            dialog->Combo1->setEditText("  " + typed + " ");
            dialog->Command1->click();
        });
        QCOMPARE(fx->commands().navigateLink(), typed);
        QVERIFY(!fx->tabs().brokerInFront());
        QVERIFY(server.waitForRequest("/a"));
        QCOMPARE(fx->window.windowTitle(), typed);
        QCOMPARE(settings().text(Setting::NAV(1)), typed);
    }

    void navigateClosedWithoutGoOpensNothing() {
        whenDialogOpens([](frmNav *dialog) { dialog->reject(); });
        QVERIFY(fx->commands().navigateLink().isEmpty());
        QVERIFY(!fx->TWeb[0]->busy());
        QCOMPARE(fx->window.windowTitle(), "MSFT - Y!");
    }
};

TALLYGLASS_UI_TEST_MAIN(TestBrowserCommands)
#include "tst_browsercommands.moc"
