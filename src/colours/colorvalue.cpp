#include "colours/colorvalue.h"

#include <QGuiApplication>
#include <QPalette>

QColor ColorFromValue(qint32 value) {
    const quint32 bits = quint32(value);
    if (bits & 0x80000000u) {
        // Only the window-text system colour is ever stored; others fall back to it too.
        return QGuiApplication::palette().color(QPalette::WindowText);
    }
    return QColor(int(bits & 0xFF), int((bits >> 8) & 0xFF), int((bits >> 16) & 0xFF));
}

qint32 ValueFromColor(const QColor &color) {
    return qint32(quint32(color.red()) | quint32(color.green()) << 8 | quint32(color.blue()) << 16);
}
