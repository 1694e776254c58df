#include "links/linklabelrow.h"

#include "links/captionwidths.h"

#include <QLabel>

namespace {
constexpr int Gap = 1;
constexpr double SmallestPointSize = 6;

int neededWidth(const QList<QLabel *> &labels, CaptionWidths &widths) {
    int used = Gap * (int(labels.size()) - 1);
    for (QLabel *label : labels)
        used += widths.of(label);
    return used;
}

/// A row whose captions are wider than its room gets a smaller type, never clipped captions.
void fitFont(const QList<QLabel *> &labels, CaptionWidths &widths, int width) {
    while (neededWidth(labels, widths) > width) {
        QFont font = labels.first()->font();
        if (font.pointSizeF() - 0.5 < SmallestPointSize)
            return;
        font.setPointSizeF(font.pointSizeF() - 0.5);
        for (QLabel *label : labels)
            label->setFont(font);
    }
}
} // namespace

void SpreadRow(const QList<QLabel *> &labels, CaptionWidths &widths, int left, int top, int width,
               int height) {
    if (labels.isEmpty())
        return;
    fitFont(labels, widths, width);
    const int used = neededWidth(labels, widths);
    const int spare = qMax(0, width - used);
    int x = left;
    for (int i = 0; i < labels.size(); ++i) {
        const int extra = spare / int(labels.size()) + (i < spare % labels.size() ? 1 : 0);
        const int labelWidth =
            i == labels.size() - 1 ? qMax(1, left + width - x) : widths.of(labels[i]) + extra;
        labels[i]->setGeometry(x, top, labelWidth, height);
        x += labelWidth + Gap;
    }
}
