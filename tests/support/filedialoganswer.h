#pragma once

#include "whenopen.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>

namespace TestSupport {

/// Answers the next file dialog named `name` as the user would: types `path` into its name box
/// and accepts, or cancels it when `path` is empty.
inline void answerFileDialog(const QString &name, const QString &path) {
    whenOpen([name, path] {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!dialog || dialog->objectName() != name)
            return false;
        if (path.isEmpty()) {
            dialog->reject();
            return true;
        }
        // Typed, not selectFile(): that leaves the name box alone once it has the focus.
        auto *nameBox = dialog->findChild<QLineEdit *>("fileNameEdit");
        if (!nameBox)
            return false;
        nameBox->setText(path);
        static_cast<QDialog *>(dialog)->accept();
        return true;
    });
}

} // namespace TestSupport
