/*
 * Runs DisplayCheck::lacksDisplay over a table of made-up sessions and compares its answer with
 * the row's last column. A row gives the platform and display arguments plus the environment as
 * "NAME=value" entries. The test function turns these entries into a QProcessEnvironment of its
 * own, so a row does not depend on the session the test is started from.
 */
#include "testmain.h"

#include "app/displaycheck.h"

#include <QFile>
#include <QTemporaryDir>

class tst_DisplayCheck : public QObject {
    Q_OBJECT
private slots:
    // True in the last column means that no display can be reached.
    void lacksDisplay_data() {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::addColumn<QStringList>("variables");
        QTest::addColumn<bool>("lacking");

        QTest::newRow("NothingSet") << QString() << QString() << QStringList() << true;
        QTest::newRow("X11Display") << QString() << QString() << QStringList{"DISPLAY=:0"}
                                    << false;
        QTest::newRow("DisplayOption") << QString() << ":1" << QStringList() << false;
        QTest::newRow("OffscreenVariable")
            << QString() << QString() << QStringList{"QT_QPA_PLATFORM=offscreen"} << false;
        QTest::newRow("OffscreenOption") << "offscreen" << QString() << QStringList() << false;
        // The platform argument wins over the variable: "xcb" needs a display and none is given,
        // although the variable alone would pass.
        QTest::newRow("OptionBeforeVariable")
            << "xcb" << QString() << QStringList{"QT_QPA_PLATFORM=offscreen"} << true;
        QTest::newRow("X11VariableWithoutDisplay")
            << QString() << QString() << QStringList{"QT_QPA_PLATFORM=xcb"} << true;
        QTest::newRow("X11WithItsOptions")
            << QString() << QString() << QStringList{"QT_QPA_PLATFORM=xcb:nograb"} << true;
        QTest::newRow("OffscreenWithItsOptions")
            << QString() << QString()
            << QStringList{"QT_QPA_PLATFORM=offscreen:fontengine=freetype"} << false;
        // One usable entry in the semicolon list is enough, here the second.
        QTest::newRow("FallBackToOffscreen")
            << QString() << QString() << QStringList{"QT_QPA_PLATFORM=xcb;offscreen"} << false;
        QTest::newRow("WaylandDisplay")
            << QString() << QString()
            << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=wayland-1"} << false;
        QTest::newRow("WaylandWithoutDisplay")
            << QString() << QString() << QStringList{"QT_QPA_PLATFORM=wayland"} << true;
        QTest::newRow("WaylandSessionWithoutDisplay")
            << QString() << QString() << QStringList{"XDG_SESSION_TYPE=wayland"} << true;
        QTest::newRow("WaylandSessionUsualSocket")
            << QString() << QString()
            << QStringList{"XDG_SESSION_TYPE=wayland", "XDG_RUNTIME_DIR=@socket"} << false;
        QTest::newRow("WaylandSessionFallsBackToX11")
            << QString() << QString() << QStringList{"XDG_SESSION_TYPE=wayland", "DISPLAY=:0"}
            << false;
        // The socket is there as in WaylandSessionUsualSocket, but without XDG_SESSION_TYPE it
        // does not count as a display.
        QTest::newRow("X11SessionIgnoresWaylandSocket")
            << QString() << QString() << QStringList{"XDG_RUNTIME_DIR=@socket"} << true;
        QTest::newRow("EmptyVariableIsUnset")
            << QString() << QString() << QStringList{"QT_QPA_PLATFORM=", "DISPLAY=:0"} << false;
    }

    void lacksDisplay() {
        QFETCH(QString, platform);
        QFETCH(QString, display);
        QFETCH(QStringList, variables);
        QFETCH(bool, lacking);

        // "@socket" stands for a runtime folder that holds the usual Wayland socket's name.
        QTemporaryDir runtime;
        // Opening for writing creates an empty plain file, and the temporary QFile closes it at
        // once.
        QFile(runtime.filePath("wayland-0")).open(QIODevice::WriteOnly);
        QProcessEnvironment environment;
        // The split is at the first '=' alone, so "QT_QPA_PLATFORM=offscreen:fontengine=freetype"
        // keeps "offscreen:fontengine=freetype" as its value.
        for (const QString &variable : variables)
            environment.insert(variable.section('=', 0, 0),
                               variable.section('=', 1).replace("@socket", runtime.path()));
        QCOMPARE(DisplayCheck::lacksDisplay(platform, display, environment), lacking);
    }
};

TALLYGLASS_CORE_TEST_MAIN(tst_DisplayCheck)
#include "tst_displaycheck.moc"
