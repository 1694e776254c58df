#include "app/displaycheck.h"

#include <QFileInfo>
#include <QStringList>

namespace DisplayCheck {

namespace {
/// The window systems Qt tries, in order, as it chooses them: the -platform option, else
/// QT_QPA_PLATFORM, else Wayland in a Wayland session, else X11.
QStringList candidates(const QString &platform, const QProcessEnvironment &environment) {
    QString chosen = platform;
    if (chosen.isEmpty())
        chosen = environment.value("QT_QPA_PLATFORM");
    if (chosen.isEmpty()) {
        // A Wayland session is tried first, with X11 to fall back on.
        const bool wayland = !environment.value("WAYLAND_DISPLAY").isEmpty() ||
                             environment.value("XDG_SESSION_TYPE") == "wayland";
        chosen = wayland ? QStringLiteral("wayland;xcb") : QStringLiteral("xcb");
    }
    QStringList names;
    for (const QString &candidate : chosen.split(';', Qt::SkipEmptyParts))
        names << candidate.section(':', 0, 0).trimmed();
    return names;
}

bool waylandReachable(const QProcessEnvironment &environment) {
    if (!environment.value("WAYLAND_DISPLAY").isEmpty())
        return true;
    // Without the variable a Wayland client tries the compositor's usual socket.
    const QString runtime = environment.value("XDG_RUNTIME_DIR");
    return !runtime.isEmpty() && QFileInfo::exists(runtime + "/wayland-0");
}

bool canStart(const QString &name, const QString &display,
                          const QProcessEnvironment &environment) {
    if (name == "xcb")
        return !display.isEmpty() || !environment.value("DISPLAY").isEmpty();
    if (name.startsWith("wayland"))
        return waylandReachable(environment);
    return true;
}
} // namespace

bool lacksDisplay(const QString &platform, const QString &display,
                  const QProcessEnvironment &environment) {
    const QStringList names = candidates(platform, environment);
    for (const QString &name : names)
        if (canStart(name, display, environment))
            return false;
    return !names.isEmpty();
}

} // namespace DisplayCheck
