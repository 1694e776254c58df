#pragma once

#include "base/programstate.h"

#include <QDialog>
#include <functional>

class QComboBox;
class QPushButton;

/// Smart Navigate: the user types an address or a bare site name, or picks one typed before.
/// GO leaves the address in `NavigateTarget` for the opener and remembers it first in the list.
class frmNav : public QDialog {
    Q_OBJECT
public:
    frmNav(ProgramState &state, std::function<void()> sendBrokerBehind, QWidget *parent = nullptr);

    QComboBox *Combo1;
    QPushButton *Command1;

    void Command1_Click();

private:
    ProgramState &state;
    std::function<void()> sendBrokerBehind_;
};
