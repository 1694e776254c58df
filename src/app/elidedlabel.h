#pragma once

#include <QLabel>

/// A one-line plain-text label that fits any width: where its text has no room it shows the
/// text cut short with "…", while text() (and so what a screen reader is told) stays whole.
class ElidedLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};
