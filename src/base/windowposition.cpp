#include "base/windowposition.h"

#include "base/settingsstore.h"
#include "base/twips.h"

#include <QWidget>

void RestoreWindowPosition(QWidget *window, const QString &section) {
    const SettingsStore &store = settings();
    const int top = Twips::toPixels(store.real(Setting::WindowTop(section)));
    const int left = Twips::toPixels(store.real(Setting::WindowLeft(section)));
    const int height = Twips::toPixels(store.real(Setting::WindowHeight(section)));
    const int width = Twips::toPixels(store.real(Setting::WindowWidth(section)));
    window->move(left, top);
    window->resize(qMax(1, width), qMax(1, height));
}

void SaveWindowPosition(QWidget *window, const QString &section) {
    if (window->isMinimized())
        return;
    SettingsStore &store = settings();
    // A pixel holds 15 twips: a measure still at the pixel its stored value gave keeps that
    // value, so an unmoved window does not drift by rounding from one run to the next.
    const auto storeMeasure = [&store](const NumberKey &key, int pixels) {
        const double stored = store.real(key);
        store.setNumber(key,
                        Twips::toPixels(stored) == pixels ? stored : Twips::fromPixels(pixels));
    };
    const QPoint place = window->pos();
    storeMeasure(Setting::WindowTop(section), place.y());
    storeMeasure(Setting::WindowLeft(section), place.x());
    storeMeasure(Setting::WindowHeight(section), window->height());
    storeMeasure(Setting::WindowWidth(section), window->width());
}
