#pragma once

#include <QString>

class QWidget;

/// Window places are stored in twips (15 to a logical pixel) in the section named after the
/// window ("frmMain", "frmWiz").
void RestoreWindowPosition(QWidget *window, const QString &section);
/// Stores nothing for a minimised window; a maximised one stores its maximised size.
void SaveWindowPosition(QWidget *window, const QString &section);
