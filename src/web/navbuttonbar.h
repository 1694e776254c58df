#pragma once

#include <QVector>
#include <QWidget>

class QToolButton;

/// The six picture buttons `picNav` above the web area: refresh, back, forward, stop, copy
/// the address and help. Reports clicks and the hint of the button under the mouse.
class NavButtonBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int Count = 6;

    explicit NavButtonBar(QWidget *parent = nullptr);

    QToolButton *button(int index) const { return picNav.value(index); }
    static QString hint(int index);

signals:
    void clicked(int index);
    /// The mouse moved over a button: its hint for the status line.
    void hintRequested(const QString &hint);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QVector<QToolButton *> picNav;
};
