#pragma once

#include "testmain.h"

#include <QMap>
#include <QPushButton>
#include <QRegularExpression>

/// Browser Setup's numbered buttons ("cmdOK" n) as a test finds them by their objectNames.
namespace SetupControls {

inline QPushButton *cmdOK(const QWidget *setup, int index) {
    return TestSupport::named<QPushButton>(setup, QString("cmdOK%1").arg(index));
}

/// Every numbered button by its number.
inline QMap<int, QPushButton *> commandButtons(const QWidget *setup) {
    static const QRegularExpression numbered("^cmdOK(\\d+)$");
    QMap<int, QPushButton *> buttons;
    const QList<QPushButton *> found = setup->findChildren<QPushButton *>(numbered);
    for (QPushButton *button : found)
        buttons.insert(numbered.match(button->objectName()).captured(1).toInt(), button);
    return buttons;
}

} // namespace SetupControls
