/*
 * Drives the real main window against two local servers, home_ for the addresses the links start
 * with and moved_ for the site one of them redirects to. init() prepares sites.json before each
 * test, and the test then starts the window and goes through Browser Setup into the Link Check
 * window with checkLinks(). What has to happen inside a dialog is registered with onModal() before
 * the click that opens it, so the code nests in the order the dialogs open. Findings made inside
 * are carried out in a CheckSeen and compared once the dialogs are closed.
 */
#include "fixtureserver.h"
#include "localsites.h"
#include "mainwindowrun.h"
#include "scriptedprompts.h"
#include "setupcontrols.h"
#include "testfiles.h"
#include "uitestmain.h"
#include "whenopen.h"

#include "app/frmmain.h"
#include "base/apppaths.h"
#include "base/jsonresource.h"
#include "links/linkcatalogue.h"
#include "links/linkpanelwidget.h"
#include "tools/frmlinkcheck.h"
#include "tools/frmuser.h"
#include "tools/linkcheckmodel.h"
#include "tools/linkcheckrecord.h"

#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <functional>
#include <memory>

namespace {
constexpr int WaitMs = MainWindowRun::WaitMs;
constexpr int MovedLink = 3;   // "Y!", opened in the current tab
constexpr int MissingLink = 1; // "YH"
constexpr int WorkingLink = 2;
constexpr int SetupLink = 66;
using TestSupport::named;

/// Acts on the modal dialog of type T the next step opens, once `ready` holds for it.
template <typename T>
void onModal(
    std::function<void(T *)> work, std::function<bool(T *)> ready = [](T *) { return true; }) {
    // Has to be called before the step that opens the dialog, as that step doesn't come back until
    // the dialog is closed. The callback answers false for "not yet" and true once the work is
    // done.
    TestSupport::whenOpen([work, ready] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        // The cast gives null both when no modal dialog is up and when the one in front is of
        // another type. With T as QDialog it accepts every dialog, so such a caller must tell its
        // own apart in `ready`.
        if (!dialog || !ready(dialog))
            return false;
        work(dialog);
        return true;
    });
}

/// What the Link Check window showed and was answered while it was open.
struct CheckSeen {
    // Captions of the rows left in the results table under the "Moved" filter.
    QStringList movedCaptions;
    // The address the repoint dialog proposes, read before anything in it is clicked.
    QString offered;
    QString tested;
};
} // namespace

/// Link Check in the real main window, reached from Browser Setup over a sites.json whose
/// links lie on two local servers: a moved link repointed with the address offered, which
/// the next click follows for another ticker, and a failed link whose status-line tip says so.
class LinkCheckWindowTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void repointedLinkOpensTheNewAddressForAnyTicker();
    void failedLinksTipNamesTheCheck();

private:
    /// Browser Setup, "Check Links...", and `inCheck` once every address is checked; then Close
    /// and OK.
    void checkLinks(const std::function<void(frmLinkCheck *)> &inCheck);
    QString tipShownFor(int index);

    // Both servers serve the whole run, while the window and its prompts are made anew for each
    // test.
    FixtureServer home_;
    FixtureServer moved_;
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<MainWindowRun> run_;
};

void LinkCheckWindowTest::initTestCase() {
    QVERIFY(home_.start());
    QVERIFY(moved_.start());
    for (const char *path : {"/q", "/ok", "/thankyou.html"})
        home_.setPage(path, FixtureServer::statusPage(200));
    home_.setPage("/upd.html", QByteArray("<html><body>LASTUPD:01/02/24</body></html>"));
    // The old site sends every ticker's page to the new site's home.
    home_.setPage("/old/quote",
                  FixtureServer::statusPage(302, moved_.base().toUtf8() + "/new/MSFT/summary"));
    // One page per ticker: the check reaches the MSFT page through the redirect, the click after
    // the repoint asks for the AOL page.
    for (const char *path : {"/new/MSFT/summary", "/new/AOL/summary"})
        moved_.setPage(path, FixtureServer::statusPage(200));
}

void LinkCheckWindowTest::init() {
    // The window isn't started here. Each test calls run_->start() itself, when the addresses
    // below are already in sites.json.
    run_ = std::make_unique<MainWindowRun>(home_, QList<int>{});
    prompts_ = std::make_unique<ScriptedPrompts>();
    QJsonObject sites =
        parseJsonObject(TestSupport::fileBytes(AppPaths::programFile("sites.json")));
    // UCASETICK is a placeholder for the ticker in capitals, so with MSFT selected the redirect to
    // MSFT's new page fits the request.
    sites.insert("LinkAddress." + QString::number(MovedLink),
                 home_.base() + "/old/quote?s=UCASETICK");
    // No page is set under /gone, which makes this the link that fails the check.
    sites.insert("LinkAddress." + QString::number(MissingLink), home_.base() + "/gone?s=LCASETICK");
    // An override that no test changes, there to show that storing a repointed link keeps the
    // others.
    sites.insert("MenuItem.mnuBBell.2", home_.base() + "/gone/menu");
    TestSupport::writeSitesJson(QJsonDocument(sites).toJson());
    // Comes after the three addresses are written, so that they stay and what is left goes to /ok.
    // Any entry in the returned list fails the set-up and is printed.
    const QStringList leaving = LocalSites::sendTheRestTo(home_, "/ok");
    QVERIFY2(leaving.isEmpty(), qPrintable(leaving.join('\n')));
}

void LinkCheckWindowTest::cleanup() {
    // The window goes first, while the prompts it may still use exist.
    run_.reset();
    prompts_.reset();
}

void LinkCheckWindowTest::checkLinks(const std::function<void(frmLinkCheck *)> &inCheck) {
    // The order at run time: the click on the setup link opens Browser Setup, this work registers
    // the inner one, cmdCheckLinks opens Link Check, `inCheck` runs, Close ends that dialog, and
    // then the OK click ends Browser Setup.
    onModal<frmUser>([inCheck](frmUser *setup) {
        onModal<frmLinkCheck>(
            [inCheck](frmLinkCheck *check) {
                inCheck(check);
                named<QPushButton>(check, "cmdClose")->click();
            },
            [](frmLinkCheck *check) {
                // A disabled cmdCancel is the sign that the check has finished; before that the
                // results would be incomplete.
                return !named<QPushButton>(check, "cmdCancel")->isEnabled();
            });
        named<QPushButton>(setup, "cmdCheckLinks")->click();
        SetupControls::cmdOK(setup, 0)->click();
    });
    ClickLabel *setup = run_->link(SetupLink);
    QVERIFY(setup && setup->isVisible());
    QTest::mouseClick(setup, Qt::LeftButton, Qt::NoModifier, setup->rect().center());
    // The mouse click returns after both dialogs have been worked through, so none may be left
    // open.
    QVERIFY(!QApplication::activeModalWidget());
}

QString LinkCheckWindowTest::tipShownFor(int index) {
    frmMain &window = *run_->window;
    QLabel *lblStat = named<QLabel>(&window, "lblStat");
    // The status line takes a link's tip only while the progress bar lblStat is narrow, so it is
    // shrunk to nothing.
    lblStat->resize(0, lblStat->height());
    QLabel *WebStatus = named<QLabel>(&window, "WebStatus");
    // Cleared so that a tip left from an earlier link can't pass for this one's.
    WebStatus->clear();
    ClickLabel *label = run_->link(index);
    // Two moves one pixel apart: if the pointer already rests at the centre, a single move there
    // would not be seen.
    QTest::mouseMove(label, label->rect().center() + QPoint(1, 0));
    QTest::mouseMove(label, label->rect().center());
    return WebStatus->text();
}

void LinkCheckWindowTest::repointedLinkOpensTheNewAddressForAnyTicker() {
    run_->start();
    run_->selectRow("MSFT");
    CheckSeen seen;
    checkLinks(
        [&seen](frmLinkCheck *check) {
            auto *filter = named<QComboBox>(check, "cboResult");
            // Chosen by the item's data, which doesn't depend on the text the box displays.
            filter->setCurrentIndex(filter->findData("Moved"));
            auto *table = named<QTableView>(check, "tblResults");
            // Reads the table's own model, so the filter set above decides which rows are counted.
            for (int row = 0; row < table->model()->rowCount(); ++row)
                seen.movedCaptions
                    << table->model()->index(row, LinkCheckModel::Caption).data().toString();
            // cmdRepoint works on the selected row; the moved link is expected to be the single
            // row, row 0.
            table->selectRow(0);
            onModal<QDialog>(
                [&seen](QDialog *ask) {
                    // Taken before cmdTest, to record the proposal itself.
                    seen.offered = named<QLineEdit>(ask, "txtAddress")->text();
                    named<QPushButton>(ask, "cmdTest")->click();
                    seen.tested = named<QLabel>(ask, "lblTest")->text();
                    named<QDialogButtonBox>(ask, QString())->button(QDialogButtonBox::Ok)->click();
                },
                [](QDialog *ask) { return ask->objectName() == "dlgRepoint"; });
            named<QPushButton>(check, "cmdRepoint")->click();
        });
    QCOMPARE(seen.movedCaptions, QStringList{LinkCatalogue::instance().entry(MovedLink)->caption});
    // The redirect led to /new/MSFT/summary while MSFT was selected. The offer must have the
    // placeholder back in MSFT's place, or the link would open MSFT's page for every ticker.
    const QString offered = moved_.base() + "/new/UCASETICK/summary";
    QCOMPARE(seen.offered, offered);
    QCOMPARE(seen.tested, QString("Works: 200"));
    const QJsonObject stored =
        parseJsonObject(TestSupport::fileBytes(AppPaths::programFile("sites.json")));
    QCOMPARE(stored.value("LinkAddress." + QString::number(MovedLink)).toString(), offered);
    // The other overrides stay.
    QCOMPARE(stored.value("MenuItem.mnuBBell.2").toString(), home_.base() + "/gone/menu");

    // Forgets the requests made during the check, so those found below come from the click for
    // AOL.
    home_.clearRequests();
    moved_.clearRequests();
    run_->selectRow("AOL");
    run_->click(MovedLink);
    QVERIFY(moved_.waitForRequest("/new/AOL/summary", WaitMs));
    QVERIFY(home_.requestsFor("/old/quote").isEmpty());
}

void LinkCheckWindowTest::failedLinksTipNamesTheCheck() {
    run_->start();
    // Taken before the check so that a run that passes midnight still fits between the two dates.
    const QDate before = QDate::currentDate();
    checkLinks([](frmLinkCheck *) {});
    const QDate checked = LinkCheckRecord::read().date();
    QVERIFY(checked >= before && checked <= QDate::currentDate());
    const LinkCatalogue &links = LinkCatalogue::instance();
    QCOMPARE(tipShownFor(MissingLink), links.entry(MissingLink)->tip +
                                           " \u2014 no answer at the last link check, " +
                                           checked.toString("MM/dd/yyyy"));
    QCOMPARE(tipShownFor(WorkingLink), links.entry(WorkingLink)->tip);
    // The remark about the failed check is added for the status line and the accessible
    // description; the panel's own tip stays as the catalogue has it.
    QCOMPARE(run_->window->linkPanel().tip(MissingLink), links.entry(MissingLink)->tip);
    QCOMPARE(run_->link(MissingLink)->accessibleDescription(), tipShownFor(MissingLink));
}

TALLYGLASS_UI_TEST_MAIN(LinkCheckWindowTest)
#include "tst_linkcheckwindow.moc"
