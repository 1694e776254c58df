#pragma once

#include <QString>

class QWidget;

/// The one place that asks the user something: message boxes, yes/no questions and input
/// boxes. Tests install a scripted service to answer and to read what was asked.
class PromptService {
public:
    enum class Icon { None, Information, Warning, Critical, Question };
    /// The button that Enter presses in a yes/no question.
    enum class Default { Yes, No };

    virtual ~PromptService() = default;

    virtual void message(const QString &text, Icon icon = Icon::Information,
                         const QString &title = DefaultTitle) = 0;
    virtual bool askYesNo(const QString &text, const QString &title = DefaultTitle,
                          Icon icon = Icon::Question, Default defaultButton = Default::Yes) = 0;
    /// The answer as typed; Cancel gives empty text.
    virtual QString inputText(const QString &prompt, const QString &title,
                              const QString &defaultText) = 0;

    /// The service in use; the dialog-based one unless another was installed.
    static PromptService &instance();
    /// Installs `service` (not owned); nullptr goes back to the dialogs.
    static void install(PromptService *service);
    /// Parent window for the dialogs.
    static void setParentWindow(QWidget *window);

    static inline const QString DefaultTitle = QStringLiteral("Ferncastle");
};

inline PromptService &prompts() {
    return PromptService::instance();
}
