#include "links/captionwidths.h"

#include <QLabel>

int CaptionWidths::of(QLabel *label) {
    // An empty label keeps the room of one character, which only its size hint knows.
    if (label->text().isEmpty())
        return label->sizeHint().width();
    // Polished first, as for the size hint: the style may set the label's type.
    label->ensurePolished();
    const QString key = label->font().key() + QLatin1Char('\n') + label->text();
    const auto known = widths_.constFind(key);
    if (known != widths_.constEnd())
        return *known;
    // The one measure of the size hint that a one-line caption needs; the hint measures the
    // caption wrapped twice more.
    const int width =
        label->fontMetrics().boundingRect(QRect(0, 0, 2000, 2000), 0, label->text()).width();
    widths_.insert(key, width);
    return width;
}
