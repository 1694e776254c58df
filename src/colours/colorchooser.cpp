#include "colours/colorchooser.h"

#include <QColorDialog>

namespace {

class DialogChooser : public ColorChooser {
public:
    QColor choose(const QColor &initial, QWidget *parent) override {
        return QColorDialog::getColor(initial, parent);
    }
};

ColorChooser *&installed() {
    static ColorChooser *chooser = nullptr;
    return chooser;
}

} // namespace

ColorChooser &ColorChooser::instance() {
    static DialogChooser dialog;
    return installed() ? *installed() : dialog;
}

void ColorChooser::install(ColorChooser *chooser) {
    installed() = chooser;
}
