#include "scriptedprompts.h"

ScriptedPrompts::ScriptedPrompts() {
    PromptService::install(this);
}

ScriptedPrompts::~ScriptedPrompts() {
    PromptService::install(nullptr);
}

QStringList ScriptedPrompts::messages() const {
    QStringList texts;
    for (const Asked &question : asked_)
        if (question.kind == Kind::Message)
            texts.append(question.text);
    return texts;
}

void ScriptedPrompts::message(const QString &text, Icon icon, const QString &title) {
    asked_.append({Kind::Message, text, title, QString(), icon});
}

bool ScriptedPrompts::askYesNo(const QString &text, const QString &title, Icon icon,
                               Default defaultButton) {
    asked_.append({Kind::YesNo, text, title, QString(), icon, defaultButton});
    return yesNo_.isEmpty() ? false : yesNo_.dequeue();
}

QString ScriptedPrompts::inputText(const QString &prompt, const QString &title,
                                   const QString &defaultText) {
    asked_.append({Kind::Input, prompt, title, defaultText, Icon::None});
    return inputs_.isEmpty() ? QString() : inputs_.dequeue();
}
