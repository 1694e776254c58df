#pragma once

#include <QCoreApplication>
#include <QtTest>

/// Test entry points: every test program runs with a fresh TALLYGLASS_HOME, the offscreen
/// platform, and (only when run as root) Chromium's sandbox off.
namespace TestSupport {
/// Sets the environment before the application object exists.
void prepareEnvironment();
/// All a web test or benchmark sets before its QApplication: the environment, the web engine's
/// shared GL contexts and the program's name.
void prepareWebApplication();
/// Points TALLYGLASS_HOME at a new empty folder and drops the cached settings and
/// configuration, as a fresh install would have them.
QString freshHome();
/// Writes `json` as the program folder's sites.json and reloads the configuration.
void writeSitesJson(const QByteArray &json);
/// A sites.json that sends every outside http(s) base of the defaults to `base` and leaves the
/// program's own shipped pages where they are, so a whole program run stays on this machine.
QByteArray outsideSitesOn(const QString &base);
/// Releases the program-wide web profile after the tests' windows are gone (UI tests only).
void releaseWebProfile();

/// The child of `parent` with that objectName, as a test finds a control; a missing one ends
/// the test program, since nothing after it could run.
template <typename T> T *named(const QObject *parent, const QString &objectName) {
    T *found = parent->findChild<T *>(objectName);
    if (!found)
        qFatal("No %s named %s", T::staticMetaObject.className(), qPrintable(objectName));
    return found;
}
/// The children of `parent` named `prefix` and a number, in the order they were made, as a test
/// finds a row of controls.
template <typename T> QList<T *> numbered(const QObject *parent, const QString &prefix) {
    return parent->findChildren<T *>(QRegularExpression('^' + prefix + "\\d+$"));
}
} // namespace TestSupport

#define TALLYGLASS_CORE_TEST_MAIN(TestObject)                                                      \
    int main(int argc, char **argv) {                                                              \
        TestSupport::prepareEnvironment();                                                         \
        QCoreApplication app(argc, argv);                                                          \
        app.setApplicationName("Tallyglass");                                                      \
        TestObject test;                                                                           \
        return QTest::qExec(&test, argc, argv);                                                    \
    }
