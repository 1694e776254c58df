#pragma once

#include "base/programstate.h"

#include <QDialog>

class QComboBox;
class QPushButton;

/// Smart Navigate: the user types an address or a bare site name, or picks one typed before.
/// GO leaves the address in `NavigateTarget` for the opener and remembers it first in the list.
class frmNav : public QDialog {
    Q_OBJECT
public:
    explicit frmNav(ProgramState &state, QWidget *parent = nullptr);

    QComboBox *Combo1;
    QPushButton *Command1;

    void Command1_Click();

signals:
    /// GO: the broker browser should go behind the tabs, for the tab to show the address.
    void brokerBehindRequested();

private:
    ProgramState &state;
};
