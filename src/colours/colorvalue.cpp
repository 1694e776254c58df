#include "colours/colorvalue.h"

#include "colours/storedcolour.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColorFromValue(qint32 value) {
    // Only the window-text system colour is ever stored; others fall back to it too.
    if (const std::optional<quint32> rgb = StoredColour::rgb(value))
        return QColor::fromRgb(QRgb(*rgb));
    return QGuiApplication::palette().color(QPalette::WindowText);
}

qint32 ValueFromColor(const QColor &color) {
    return StoredColour::fromRgb(color.rgb() & 0xFFFFFFu);
}
