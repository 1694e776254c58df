/*
 * Checks what the main window stores about its size and state when closed, and what its
 * accessibility tree offers to screen readers. Each test gets its window from start() and owns it
 * in a local, after init() has prepared a new home and local site addresses. The state test runs
 * two windows one after the other over the same settings; the others inspect a single window
 * through QAccessible.
 */
#include "accessibletree.h"
#include "fixtureserver.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "base/settingsstore.h"
#include "base/twips.h"
#include "base/windowposition.h"
#include "web/navbuttonbar.h"

#include <QAccessible>
#include <QLineEdit>
#include <QScreen>
#include <memory>

/// How the main window meets the desktop: the state it keeps across starts, and what screen
/// readers see of it.
using TestSupport::named;

class tst_MainWindowDesktop : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();

    void maximisedStateOpensAgain_data();
    void maximisedStateOpensAgain();
    void screenReadersSeeAFrameNamedByTheTitle();
    void navigationCommandsAreReadOnce_data();
    void navigationCommandsAreReadOnce();

private:
    std::unique_ptr<frmMain> start();
    // Reads the stored text itself, so the tests compare exactly what was written, such as "1" for
    // the flag.
    static QString stored(const SettingKey &key) {
        return settings().read(key.section, key.name, QString());
    }

    FixtureServer server_;
};

std::unique_ptr<frmMain> tst_MainWindowDesktop::start() {
    auto window = std::make_unique<frmMain>();
    window->setProcessEnder([] {});
    window->Form_Load();
    return window;
}

void tst_MainWindowDesktop::initTestCase() {
    QVERIFY(server_.start());
    server_.setPage("/q", "<html><body>Indices</body></html>");
}

// Runs before each data row as well, so a size or flag stored by one row is not there for the
// next.
void tst_MainWindowDesktop::init() {
    TestSupport::freshHome();
    TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server_.base()));
    // Not a first start: the tabs stay on the local quote page.
    settings().setText(Setting::First(), "OK");
}

void tst_MainWindowDesktop::maximisedStateOpensAgain_data() {
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<QString>("storedFlag");
    QTest::newRow("Maximised") << true << "1";
    QTest::newRow("Normal") << false << "0";
}

void tst_MainWindowDesktop::maximisedStateOpensAgain() {
    QFETCH(bool, maximised);
    QFETCH(QString, storedFlag);
    {
        // This window lives in a block of its own, so it is destroyed before the second one reads
        // the settings.
        auto window = start();
        if (maximised) {
            window->showMaximized();
            // The window system may maximise later than the call returns; waiting here keeps the
            // size measured below from being a passing one.
            QTRY_COMPARE(window->frameGeometry().size(),
                         window->screen()->availableGeometry().size());
        }
        // Taken before close(), since it is the expected value for what closing stores.
        const QSizeF closingSize = OuterSize(window.get());
        window->close();
        QCOMPARE(stored(Setting::WindowMaximized("frmMain")), storedFlag);
        // The size stored is the one the window had, maximised or not.
        QCOMPARE(stored(Setting::WindowWidth("frmMain")), QString::number(closingSize.width()));
        QCOMPARE(stored(Setting::WindowHeight("frmMain")), QString::number(closingSize.height()));
    }
    auto reopened = start();
    QTRY_COMPARE(reopened->isMaximized(), maximised);
}

void tst_MainWindowDesktop::screenReadersSeeAFrameNamedByTheTitle() {
    auto window = start();
    QAccessibleInterface *frame = QAccessible::queryAccessibleInterface(window.get());
    QVERIFY(frame);
    QCOMPARE(frame->role(), QAccessible::Window);
    // With an empty title the next comparison could pass on two empty strings.
    QVERIFY(!window->windowTitle().isEmpty());
    QCOMPARE(frame->text(QAccessible::Name), window->windowTitle());
    // Its controls are still found under it.
    QVERIFY(TestSupport::accessibleTree(window.get())
                .contains(QAccessible::queryAccessibleInterface(
                    named<QLineEdit>(window.get(), "txtStock"))));
}

void tst_MainWindowDesktop::navigationCommandsAreReadOnce_data() {
    QTest::addColumn<QString>("name");
    // The hint serves both as the row's tag and as the accessible name searched for.
    for (int button = 0; button < NavButtonBar::Count; ++button)
        QTest::newRow(qPrintable(NavButtonBar::hint(button))) << NavButtonBar::hint(button);
}

void tst_MainWindowDesktop::navigationCommandsAreReadOnce() {
    QFETCH(QString, name);
    auto window = start();
    QStringList names;
    // Names are gathered over the whole tree and then compared in full, so a longer name that
    // merely contains the hint is not counted.
    for (QAccessibleInterface *node : TestSupport::accessibleTree(window.get()))
        names << node->text(QAccessible::Name);
    // The navigation button; the caption-less command label behind it is not read again.
    QCOMPARE(names.count(name), 1);
}

TALLYGLASS_UI_TEST_MAIN(tst_MainWindowDesktop)
#include "tst_mainwindowdesktop.moc"
