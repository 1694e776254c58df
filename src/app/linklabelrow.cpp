#include "app/linklabelrow.h"

#include <QLabel>

void SpreadRow(const QList<QWidget *> &labels, int left, int top, int width, int height) {
    if (labels.isEmpty())
        return;
    constexpr int Gap = 1;
    QList<int> natural;
    int used = Gap * (int(labels.size()) - 1);
    for (QWidget *label : labels) {
        const int need = label->sizeHint().width();
        natural.append(need);
        used += need;
    }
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
