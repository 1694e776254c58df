#pragma once

#include <QRect>
#include <QSizeF>
#include <QString>

class QWidget;

/// Window places are stored in twips (15 to a logical pixel) in the section named after the
/// window ("frmMain", "frmWiz"). A window's size, stored and laid out, is its outer size: the
/// client area with the frame the windows were designed with, 120 twips wide and 405 high, so
/// the numbers mean the same under every window manager (and under none).
inline constexpr int DesignedFrameWidth = 120;
inline constexpr int DesignedFrameHeight = 405;

/// Applies the stored place and size. A place that lies off every screen comes back onto the
/// primary screen, and no window is made larger than the screens hold.
void RestoreWindowPosition(QWidget *window, const QString &section);
/// The window's place and outer size in twips, as stored.
QRect WindowPlace(const QWidget *window);
/// Applies a place and outer size in twips as RestoreWindowPosition applies the stored one; an
/// unreachable place gives way to the default place of `section`.
void PlaceWindow(QWidget *window, const QRect &twips, const QString &section);
/// Stores nothing for a minimised window; a maximised one stores its maximised size.
void SaveWindowPosition(QWidget *window, const QString &section);

/// The window's outer size in twips: the one last given by SetOuterSize while the window keeps
/// the pixel size that gave, else its client area plus the designed frame.
QSizeF OuterSize(const QWidget *window);
/// Sizes the client area for an outer size in twips, to the nearest pixel.
void SetOuterSize(QWidget *window, const QSizeF &twips);
