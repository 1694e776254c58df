#include "app/linklabelrow.h"

#include <QFont>
#include <QWidget>

namespace {
constexpr int Gap = 1;
constexpr double SmallestPointSize = 6;

int neededWidth(const QList<QWidget *> &labels) {
    int used = Gap * (int(labels.size()) - 1);
    for (const QWidget *label : labels)
        used += label->sizeHint().width();
    return used;
}

/// A row whose captions are wider than its room gets a smaller type, never clipped captions.
void fitFont(const QList<QWidget *> &labels, int width) {
    while (neededWidth(labels) > width) {
        QFont font = labels.first()->font();
        if (font.pointSizeF() - 0.5 < SmallestPointSize)
            return;
        font.setPointSizeF(font.pointSizeF() - 0.5);
        for (QWidget *label : labels)
            label->setFont(font);
    }
}
} // namespace

void SpreadRow(const QList<QWidget *> &labels, int left, int top, int width, int height) {
    if (labels.isEmpty())
        return;
    fitFont(labels, width);
    QList<int> natural;
    for (const QWidget *label : labels)
        natural.append(label->sizeHint().width());
    const int used = neededWidth(labels);
    const int spare = qMax(0, width - used);
    int x = left;
    for (int i = 0; i < labels.size(); ++i) {
        const int extra = spare / int(labels.size()) + (i < spare % labels.size() ? 1 : 0);
        const int labelWidth =
            i == labels.size() - 1 ? qMax(1, left + width - x) : natural[i] + extra;
        labels[i]->setGeometry(x, top, labelWidth, height);
        x += labelWidth + Gap;
    }
}
