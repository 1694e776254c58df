#pragma once

#include "base/clicklabel.h"

#include <QString>
#include <QWidget>

namespace TestSupport {
/// The label of link `index` under `root`, found by its name "lbllink<index>"; null if none.
inline ClickLabel *linkLabel(const QWidget *root, int index) {
    return root->findChild<ClickLabel *>(QString("lbllink%1").arg(index));
}
} // namespace TestSupport
