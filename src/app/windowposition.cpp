#include "app/windowposition.h"

#include "app/settingsstore.h"
#include "app/twips.h"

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
    const QPoint place = window->pos();
    store.setNumber(Setting::WindowTop(section), Twips::fromPixels(place.y()));
    store.setNumber(Setting::WindowLeft(section), Twips::fromPixels(place.x()));
    store.setNumber(Setting::WindowHeight(section), Twips::fromPixels(window->height()));
    store.setNumber(Setting::WindowWidth(section), Twips::fromPixels(window->width()));
}
