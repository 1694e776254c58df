#include "base/promptservice.h"

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPointer>

namespace {

QPointer<QWidget> &parentWindow() {
    static QPointer<QWidget> window;
    return window;
}

QMessageBox::Icon boxIcon(PromptService::Icon icon) {
    switch (icon) {
    case PromptService::Icon::Information:
        return QMessageBox::Information;
    case PromptService::Icon::Warning:
        return QMessageBox::Warning;
    case PromptService::Icon::Critical:
        return QMessageBox::Critical;
    case PromptService::Icon::Question:
        return QMessageBox::Question;
    case PromptService::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

/// Prompts through the toolkit's own dialogs, with the normal pointer while one is open. Texts
/// carry names from files and pages, so they are shown as plain text, never as markup.
class DialogPrompts : public PromptService {
public:
    void message(const QString &text, Icon icon, const QString &title) override {
        PointerGuard guard;
        QMessageBox box(boxIcon(icon), title, text, QMessageBox::Ok, parentWindow());
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }
    bool askYesNo(const QString &text, const QString &title, Icon icon,
                  Default defaultButton) override {
        PointerGuard guard;
        QMessageBox box(boxIcon(icon), title, text, QMessageBox::Yes | QMessageBox::No,
                        parentWindow());
        box.setDefaultButton(defaultButton == Default::Yes ? QMessageBox::Yes : QMessageBox::No);
        box.setTextFormat(Qt::PlainText);
        return box.exec() == QMessageBox::Yes;
    }
    QString inputText(const QString &prompt, const QString &title,
                      const QString &defaultText) override {
        PointerGuard guard;
        bool ok = false;
        const QString answer = QInputDialog::getText(parentWindow(), title, prompt,
                                                     QLineEdit::Normal, defaultText, &ok);
        return ok ? answer : QString();
    }

private:
    struct PointerGuard {
        PointerGuard() { QApplication::setOverrideCursor(Qt::ArrowCursor); }
        ~PointerGuard() { QApplication::restoreOverrideCursor(); }
    };
};

PromptService *&installed() {
    static PromptService *service = nullptr;
    return service;
}

} // namespace

PromptService &PromptService::instance() {
    static DialogPrompts dialogs;
    return installed() ? *installed() : dialogs;
}

void PromptService::install(PromptService *service) {
    installed() = service;
}

void PromptService::setParentWindow(QWidget *window) {
    parentWindow() = window;
}
