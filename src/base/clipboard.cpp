#include "base/clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void CopyToClipboard(const QString &text) {
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}
