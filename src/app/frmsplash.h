#pragma once

#include <QWidget>

class QLabel;

/// The start-up window: a picture, the name, and a bar that grows in ten steps of 300 twips
/// while the main window loads.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    explicit frmSplash(QWidget *parent = nullptr);

    /// Sets the progress bar's width in twips (300 to 3000) and repaints at once.
    void setProgress(int twips);
    int progress() const { return progress_; }

private:
    QLabel *Picture1;
    QLabel *sr;
    QLabel *status;
    int progress_ = 0;
};
