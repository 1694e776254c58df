#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;

/// The panel bar along the window's foot: six text panels for the index quotes and a seventh
/// holding a padlock, shown only while the page in front came over an encrypted connection.
/// The text panels share the width by their texts' widths; one without room for its text shows
/// it cut short with "…" and carries it whole as its tip and its accessible name.
class StatusPanelBar : public QWidget {
    Q_OBJECT
public:
    static constexpr int TextPanels = 6;

    explicit StatusPanelBar(QWidget *parent = nullptr);

    /// Panels are numbered 1 to 7; panel 7 is the padlock.
    QLabel *panel(int number) const;
    QLabel *padlock() const { return panel(7); }
    /// Shows `text` in text panel `number` (1 to 6).
    void setQuote(int number, const QString &text);

signals:
    void clicked();
    void mouseMoved();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    QList<QLabel *> panels_;
    QHBoxLayout *layout_;
};
