#pragma once

#include <QDialog>

class QComboBox;
class QPushButton;

/// Smart Navigate: the user types an address or a bare site name, or picks one typed before.
/// GO accepts with the address as `target()` and remembers it first in the list.
class frmNav : public QDialog {
    Q_OBJECT
public:
    explicit frmNav(QWidget *parent = nullptr);

    /// The address GO accepted; empty until then.
    QString target() const { return target_; }

    QComboBox *Combo1;
    QPushButton *Command1;

    void Command1_Click();

signals:
    /// GO: the broker browser should go behind the tabs, for the tab to show the address.
    void brokerBehindRequested();

private:
    QString target_;
};
