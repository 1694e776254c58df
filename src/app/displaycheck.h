#pragma once

#include <QProcessEnvironment>
#include <QString>

/// Whether the window system the program would start on has a display to connect to. Qt ends
/// the process with an abort when none of the window systems it tries can start; the program
/// finds this out first and says so. Only X11 and Wayland need a display: "offscreen" and the
/// other window systems start without one.
namespace DisplayCheck {

/// The line printed when there is no display.
inline constexpr char NoDisplayMessage[] =
    "tallyglass: no display to show the window on (DISPLAY or WAYLAND_DISPLAY)\n";

/// True when every window system Qt would try needs a display and finds none. `platform` and
/// `display` are the -platform and -display options (empty when not given).
bool lacksDisplay(const QString &platform, const QString &display,
                  const QProcessEnvironment &environment);

} // namespace DisplayCheck
