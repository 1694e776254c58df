#pragma once

#include <QAccessibleWidget>

class ClickLabel;

/// What a screen reader hears of a click label that acts as a link: the role of a link, its
/// caption as its name, and a press action that clicks it as the left mouse button does.
class ClickLabelAccessible : public QAccessibleWidget {
public:
    explicit ClickLabelAccessible(ClickLabel *label);

    QString text(QAccessible::Text type) const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

    /// Makes the toolkit describe every click label announced as a link by this interface.
    static void install();

private:
    ClickLabel *label() const;
};
