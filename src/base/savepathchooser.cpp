/*
 * Routes each request for a save path through one slot shared by the program, built empty on first
 * use; a function installed there never receives `parent`.
 */
#include "base/savepathchooser.h"

#include <QFileDialog>

namespace SavePathChooser {

namespace {
Chooser &installed() {
    static Chooser chooser;
    return chooser;
}
} // namespace

QString choose(QWidget *parent, const QString &title, const QString &offered) {
    if (installed())
        return installed()(title, offered);
    return QFileDialog::getSaveFileName(parent, title, offered);
}

void install(Chooser chooser) {
    installed() = std::move(chooser);
}

} // namespace SavePathChooser
