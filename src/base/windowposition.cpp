#include "base/windowposition.h"

#include "base/settingsstore.h"
#include "base/twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace {
constexpr char GivenSize[] = "tallyglassOuterSize";

/// Stored measures may be anything a file holds; in pixels they stay within what a widget can
/// take, so the conversion never overflows.
int boundedPixels(double twips) {
    constexpr double Largest = double(QWIDGETSIZE_MAX) * Twips::PerPixel;
    return Twips::toPixels(qBound(-Largest, twips, Largest));
}

int clientPixels(double outerTwips, int frameTwips) {
    return qMax(1, boundedPixels(outerTwips - frameTwips));
}

QSize clientPixels(const QSizeF &outer) {
    return {clientPixels(outer.width(), DesignedFrameWidth),
            clientPixels(outer.height(), DesignedFrameHeight)};
}

/// True when enough of the window lies on a screen to be seen and taken by its frame.
bool reachable(const QRect &window) {
    const int grip = Twips::toPixels(DesignedFrameHeight);
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QRect shown = window.intersected(screen->availableGeometry());
        if (shown.width() >= qMin(grip, window.width()) &&
            shown.height() >= qMin(grip, window.height()))
            return true;
    }
    return false;
}

QSize desktopSize() {
    QRect desktop;
    for (const QScreen *screen : QGuiApplication::screens())
        desktop |= screen->availableGeometry();
    return desktop.size();
}

} // namespace

QSizeF OuterSize(const QWidget *window) {
    const QSizeF given = window->property(GivenSize).toSizeF();
    const QSize client = window->size();
    const QSize givenClient = clientPixels(given);
    return {given.width() > 0 && givenClient.width() == client.width()
                ? given.width()
                : double(Twips::fromPixels(client.width()) + DesignedFrameWidth),
            given.height() > 0 && givenClient.height() == client.height()
                ? given.height()
                : double(Twips::fromPixels(client.height()) + DesignedFrameHeight)};
}

void SetOuterSize(QWidget *window, const QSizeF &twips) {
    window->setProperty(GivenSize, twips);
    window->resize(clientPixels(twips));
}

namespace {
void placeWindow(QWidget *window, double left, double top, QSizeF outer, const QString &section) {
    const QSize room = desktopSize();
    if (!room.isEmpty()) {
        const QSizeF largest(Twips::fromPixels(room.width()) + DesignedFrameWidth,
                             Twips::fromPixels(room.height()) + DesignedFrameHeight);
        outer = outer.boundedTo(largest);
    }
    window->move(boundedPixels(left), boundedPixels(top));
    SetOuterSize(window, outer);
    const QScreen *primary = QGuiApplication::primaryScreen();
    if (primary && !reachable(window->geometry())) {
        // Where a first start puts the window, on the primary screen.
        const auto byDefault = [](const NumberKey &key) {
            return Twips::toPixels(key.defaultValue);
        };
        window->move(primary->availableGeometry().topLeft() +
                     QPoint(byDefault(Setting::WindowLeft(section)),
                            byDefault(Setting::WindowTop(section))));
    }
}
} // namespace

void RestoreWindowPosition(QWidget *window, const QString &section) {
    const SettingsStore &store = settings();
    placeWindow(window, store.real(Setting::WindowLeft(section)),
                store.real(Setting::WindowTop(section)),
                QSizeF(store.real(Setting::WindowWidth(section)),
                       store.real(Setting::WindowHeight(section))),
                section);
}

QRect WindowPlace(const QWidget *window) {
    const QSizeF outer = OuterSize(window);
    return QRect(Twips::fromPixels(window->x()), Twips::fromPixels(window->y()),
                 qRound(outer.width()), qRound(outer.height()));
}

void PlaceWindow(QWidget *window, const QRect &twips, const QString &section) {
    placeWindow(window, twips.x(), twips.y(), QSizeF(twips.size()), section);
}

void SaveWindowPosition(QWidget *window, const QString &section) {
    if (window->isMinimized())
        return;
    SettingsStore &store = settings();
    // A pixel holds 15 twips: a place still at the pixel its stored value gave keeps that
    // value, so an unmoved window does not drift by rounding from one run to the next.
    const auto storePlace = [&store](const NumberKey &key, int pixels) {
        const double stored = store.real(key);
        store.setNumber(key, boundedPixels(stored) == pixels ? stored : Twips::fromPixels(pixels));
    };
    const QPoint place = window->pos();
    storePlace(Setting::WindowTop(section), place.y());
    storePlace(Setting::WindowLeft(section), place.x());
    const QSizeF outer = OuterSize(window);
    store.setNumber(Setting::WindowHeight(section), outer.height());
    store.setNumber(Setting::WindowWidth(section), outer.width());
}
