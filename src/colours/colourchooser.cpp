#include "colours/colourchooser.h"

#include <QColorDialog>

namespace ColourChooser {

namespace {
Chooser &installed() {
    static Chooser chooser;
    return chooser;
}
} // namespace

std::optional<QColor> choose(const QColor &initial, QWidget *parent) {
    if (installed())
        return installed()(initial);
    const QColor chosen = QColorDialog::getColor(initial, parent);
    if (!chosen.isValid())
        return std::nullopt;
    return chosen;
}

void install(Chooser chooser) {
    installed() = std::move(chooser);
}

} // namespace ColourChooser
