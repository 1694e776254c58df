#pragma once

#include "base/promptservice.h"

#include <QList>
#include <QQueue>
#include <QString>

/// A prompt service for tests: answers from a script and records everything that was asked.
/// Installs itself on construction and restores the dialogs when destroyed.
class ScriptedPrompts : public PromptService {
public:
    enum class Kind { Message, YesNo, Input };
    struct Asked {
        Kind kind;
        QString text;
        QString title;
        QString defaultText;
        Icon icon;
        /// The default button of a yes/no question.
        Default defaultButton = Default::Yes;
    };

    ScriptedPrompts();
    ~ScriptedPrompts() override;

    /// Next yes/no answers, in order; an unscripted question answers No.
    void answerYesNo(bool yes) { yesNo_.enqueue(yes); }
    /// Next input box answers, in order; an unscripted input box answers as Cancel (empty).
    void answerInput(const QString &text) { inputs_.enqueue(text); }

    QList<Asked> asked() const { return asked_; }
    QStringList messages() const; ///< texts of the message boxes shown
    void clear() { asked_.clear(); }

    void message(const QString &text, Icon icon, const QString &title) override;
    bool askYesNo(const QString &text, const QString &title, Icon icon,
                  Default defaultButton) override;
    QString inputText(const QString &prompt, const QString &title,
                      const QString &defaultText) override;

private:
    QQueue<bool> yesNo_;
    QQueue<QString> inputs_;
    QList<Asked> asked_;
};
