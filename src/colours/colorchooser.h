#pragma once

#include <QColor>

class QWidget;

/// The platform's colour chooser, opened with a colour chosen at first. Tests install a
/// scripted one, as they do for the prompt service.
class ColorChooser {
public:
    virtual ~ColorChooser() = default;

    /// The colour the user chose, starting from `initial`; an invalid colour when cancelled.
    virtual QColor choose(const QColor &initial, QWidget *parent) = 0;

    /// The chooser in use; the platform's colour dialog unless another was installed.
    static ColorChooser &instance();
    /// Installs `chooser` (not owned); nullptr goes back to the colour dialog.
    static void install(ColorChooser *chooser);
};
