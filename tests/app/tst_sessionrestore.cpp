/*
 * Puts a session file in place, starts the main window in the test's own process and checks which
 * addresses its tabs end up with. prepare() has to run first, because it sets up the program
 * folder and the settings that the start will find; the window is made only after the session file
 * is written. One test goes the other way and reads the file that a closed window leaves behind.
 * Questions and messages go to the scripted prompts, which prepare() empties.
 */
#include "mainwindowrun.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "app/sessionkeeper.h"
#include "base/apppaths.h"
#include "base/settingsstore.h"
#include "web/sessionfile.h"
#include "web/webkeys.h"

#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QUrl>

namespace {
using TestSupport::named;
constexpr int WaitMs = 20000;
} // namespace

/// What a start makes of the session file it finds: only what the navigation rule still shows
/// comes back, and a damaged file gives the default start with a copy kept.
class tst_SessionRestore : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void storedPage_data();
    void storedPage();
    void damagedFileGivesTheDefaultStart();
    void cleanCloseMarksTheFileEnded();

private:
    /// A program folder that has started before, with "RestoreSession" on and a default page
    /// for tab 1, and `session` as its session file.
    void prepare(const QByteArray &session);

    FixtureServer server_;
    std::unique_ptr<MainWindowRun> run_;
    ScriptedPrompts prompts_;
};

void tst_SessionRestore::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/q", "<html><body>Indices</body></html>");
    server_.setPage("/stored", "<html><body>stored</body></html>");
    server_.setPage("/default1", "<html><body>default</body></html>");
}

// The new MainWindowRun comes first, since the settings and the file below belong to the program
// folder in use from then on. The file is closed on return, so a window made afterwards finds it
// complete. A failed check leaves only this function, not the calling test.
void tst_SessionRestore::prepare(const QByteArray &session) {
    run_ = std::make_unique<MainWindowRun>(server_, QList<int>{});
    prompts_.clear();
    settings().setText(Setting::First(), "OK");
    settings().setFlag(Setting::RestoreSession(), true);
    settings().setText(Setting::DefaultWeb(1), server_.base() + "/default1");
    QFile file(AppPaths::programFile(SessionFile::FileName));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(session);
}

// Tab 1 either shows what was stored or falls back to its default page. An address of a local file
// is accepted for multiweb.html in the program folder while that file exists, but not for a file
// elsewhere.
void tst_SessionRestore::storedPage_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("generatedPage");
    QTest::addColumn<QString>("shown");
    // "@server" and "@home" stand for the fixture server and the program folder's address.
    QTest::newRow("WebPage") << "@server/stored" << false << "@server/stored";
    QTest::newRow("GeneratedPageThere") << "@home/multiweb.html" << true << "@home/multiweb.html";
    QTest::newRow("GeneratedPageGone") << "@home/multiweb.html" << false << "@server/default1";
    QTest::newRow("ScriptRefused") << "javascript:document.title='x'" << false << "@server/default1";
    QTest::newRow("OtherFileRefused") << "file:///etc/hostname" << false << "@server/default1";
    QTest::newRow("DataRefused") << "data:text/html,<b>x</b>" << false << "@server/default1";
}

void tst_SessionRestore::storedPage() {
    QFETCH(QString, stored);
    QFETCH(bool, generatedPage);
    QFETCH(QString, shown);
    SessionState session;
    session.tabs[1].address = stored;
    // Tab 1 becomes the current one. The session counts as properly ended, so no question is due
    // and the setting alone brings the page back.
    session.tabs[1].front = true;
    session.ended = true;
    // Called with empty content at first, because "@home" can be expanded only once the program
    // folder is settled. The real session is written over it below.
    prepare(QByteArray());
    const QString home = QUrl::fromLocalFile(AppPaths::programFolder()).toString();
    // Takes its text by value, so the row's strings stay as they are: "@server/stored" becomes the
    // server's address followed by "/stored".
    const auto expand = [&](QString text) {
        return text.replace("@server", server_.base()).replace("@home", home);
    };
    session.tabs[1].address = expand(stored);
    QFile file(AppPaths::programFile(SessionFile::FileName));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(session.toJson());
    file.close();
    // GeneratedPageGone stores the same address as GeneratedPageThere but gets no file, and so
    // must end at the default page.
    if (generatedPage) {
        QFile page(AppPaths::programFile("multiweb.html"));
        QVERIFY(page.open(QIODevice::WriteOnly));
        page.write("<html><body>frames</body></html>");
    }

    run_->window = std::make_unique<frmMain>();
    frmMain &window = *run_->window;
    // Ending the process is turned into a no-op, so that the window cannot take the test program
    // with it.
    window.setProcessEnder([] {});
    window.Form_Load();
    QCOMPARE(named<QTabWidget>(&window, "TabWeb")->currentIndex(), 1);
    Browser *TWeb1 = named<Browser>(&window, "TWeb1");
    QVERIFY(TWeb1->waitUntilComplete(WaitMs));
    QCOMPARE(TWeb1->currentAddress(), expand(shown));
    // Tab 0, no longer current, stays blank; nothing is asked.
    QCOMPARE(named<Browser>(&window, "TWeb0")->readyState(), Browser::Uninitialized);
    QVERIFY(prompts_.asked().isEmpty());
}

void tst_SessionRestore::damagedFileGivesTheDefaultStart() {
    // Cut off inside the list of tabs, so the JSON is never closed. The address in it looks
    // complete, yet neither tab checked below may show it.
    const QByteArray damaged = R"({"ended": false, "tabs": [{"address": "http://127.0.0.1:9/x")";
    prepare(damaged);
    run_->window = std::make_unique<frmMain>();
    frmMain &window = *run_->window;
    window.setProcessEnder([] {});
    window.Form_Load();
    QCOMPARE(named<QTabWidget>(&window, "TabWeb")->currentIndex(), 0);
    Browser *TWeb0 = named<Browser>(&window, "TWeb0");
    QVERIFY(TWeb0->waitUntilComplete(WaitMs));
    // The quotes page carries a query, so only the part before the question mark is compared.
    QCOMPARE(TWeb0->currentAddress().section('?', 0, 0), server_.base() + "/q");
    Browser *TWeb1 = named<Browser>(&window, "TWeb1");
    QVERIFY(TWeb1->waitUntilComplete(WaitMs));
    QCOMPARE(TWeb1->currentAddress(), server_.base() + "/default1");
    const QStringList copies = QDir(AppPaths::programFolder())
                                   .entryList({SessionFile::FileName + ".damaged-*"}, QDir::Files);
    QCOMPARE(copies.size(), 1);
    QFile copy(AppPaths::programFile(copies.first()));
    QVERIFY(copy.open(QIODevice::ReadOnly));
    // The copy has to match byte for byte, including the missing end.
    QCOMPARE(copy.readAll(), damaged);
    // No question; the user is told where the copy is, once the start is over.
    QTRY_COMPARE_WITH_TIMEOUT(prompts_.asked().size(), 1, WaitMs);
    QCOMPARE(prompts_.asked().first().kind, ScriptedPrompts::Kind::Message);
    QVERIFY2(prompts_.asked().first().text.contains(AppPaths::programFile(copies.first())),
             qPrintable(prompts_.asked().first().text));
}

void tst_SessionRestore::cleanCloseMarksTheFileEnded() {
    prepare(QByteArray());
    // prepare() has written an empty file. With that gone, whatever is read at the end was written
    // by this window.
    QFile::remove(AppPaths::programFile(SessionFile::FileName));
    run_->window = std::make_unique<frmMain>();
    frmMain &window = *run_->window;
    window.setProcessEnder([] {});
    window.Form_Load();
    Browser *TWeb2 = named<Browser>(&window, "TWeb2");
    // Tab 2 is loaded without being brought to the front, so the saved state must hold its address
    // and still name tab 0 as the front one.
    TWeb2->navigate(server_.base() + "/stored");
    QVERIFY(TWeb2->waitUntilComplete(WaitMs));
    window.close();
    // Read straight after close(), so the file must be written by the time that call returns.
    const SessionFile::Found found =
        SessionFile::read(AppPaths::programFile(SessionFile::FileName), {});
    QCOMPARE(found.status, SessionFile::Found::Status::Read);
    QVERIFY(found.state.ended);
    QCOMPARE(found.state.tabs[2].address, server_.base() + "/stored");
    QVERIFY(found.state.tabs[0].front);
}

TALLYGLASS_UI_TEST_MAIN(tst_SessionRestore)
#include "tst_sessionrestore.moc"
