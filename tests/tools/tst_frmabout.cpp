#include "desktopcatcher.h"
#include "uitestmain.h"
#include "whenopen.h"

#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "tools/frmabout.h"
#include "tools/frmuser.h"
#include "web/activeedges.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QtWebEngineCore/qtwebenginecoreglobal.h>
#include <memory>

/// "About Ferncastle", opened from Browser Setup: the versions and the program's two places.
class tst_FrmAbout : public QObject {
    Q_OBJECT
private slots:
    void init();
    void showsTheVersions();
    void pathsOpenTheirFolders_data();
    void pathsOpenTheirFolders();
    void browserSetupOpensIt();
};

void tst_FrmAbout::init() {
    TestSupport::freshHome();
    QCoreApplication::setApplicationVersion("9.8.7");
}

void tst_FrmAbout::showsTheVersions() {
    frmAbout about;
    QCOMPARE(about.windowTitle(), "About Ferncastle");
    const QString versions = about.lblVersions->text();
    QVERIFY2(versions.contains("Ferncastle 9.8.7"), qPrintable(versions));
    QVERIFY2(versions.contains(QString("Qt ") + qVersion()), qPrintable(versions));
    QVERIFY2(versions.contains(QString("Qt WebEngine ") + qWebEngineVersion()),
             qPrintable(versions));
    QVERIFY2(versions.contains(QString("Chromium ") + qWebEngineChromiumVersion()),
             qPrintable(versions));
}

void tst_FrmAbout::pathsOpenTheirFolders_data() {
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("settingsFile");
    QTest::newRow("ProgramFolder") << "lblProgramFolder" << false;
    QTest::newRow("SettingsFile") << "lblSettingsFile" << true;
}

void tst_FrmAbout::pathsOpenTheirFolders() {
    QFETCH(QString, label);
    QFETCH(bool, settingsFile);
    const QString shown = settingsFile ? settings().fileName() : AppPaths::programFolder();
    const QString folder = settingsFile ? QFileInfo(shown).absolutePath() : shown;
    DesktopCatcher desktop({"file"});
    frmAbout about;
    about.show();
    QVERIFY(QTest::qWaitForWindowExposed(&about));
    auto *path = about.findChild<ClickLabel *>(label);
    QVERIFY(path);
    QCOMPARE(path->text(), QDir::toNativeSeparators(shown));
    QTest::mouseClick(path, Qt::LeftButton, Qt::NoModifier, path->rect().center());
    QCOMPARE(desktop.opened, QList<QUrl>{QUrl::fromLocalFile(folder)});
}

void tst_FrmAbout::browserSetupOpensIt() {
    QWidget window;
    ActiveEdges edges({new QWidget(&window)}, {new QWidget(&window)});
    frmUser setup(edges, false, &window);
    setup.show();
    QVERIFY(QTest::qWaitForWindowExposed(&setup));
    auto *cmdAbout = TestSupport::named<QPushButton>(&setup, "cmdAbout");
    QCOMPARE(cmdAbout->text(), "&About...");
    QString title;
    TestSupport::whenOpen([&title] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (!about)
            return false;
        title = about->windowTitle();
        about->accept();
        return true;
    });
    QTest::mouseClick(cmdAbout, Qt::LeftButton);
    QCOMPARE(title, "About Ferncastle");
    // Browser Setup stays open behind it.
    QVERIFY(setup.isVisible());
}

TALLYGLASS_UI_TEST_MAIN(tst_FrmAbout)
#include "tst_frmabout.moc"
