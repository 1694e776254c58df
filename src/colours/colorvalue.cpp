#include "colours/colorvalue.h"

#include "colours/contrast.h"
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

DrawnColours ColoursFromValues(qint32 fore, qint32 back) {
    const QColor drawnBack = ColorFromValue(back);
    return {ForeColorOn(fore, drawnBack), drawnBack};
}

QColor ForeColorOn(qint32 fore, const QColor &back) {
    const QColor text = ColorFromValue(fore);
    return StoredColour::rgb(fore) ? text : ReadableOn(text, back);
}

QColor ReadableOn(const QColor &text, const QColor &back) {
    return QColor::fromRgb(
        QRgb(Contrast::readableText(text.rgb() & 0xFFFFFFu, back.rgb() & 0xFFFFFFu)));
}
