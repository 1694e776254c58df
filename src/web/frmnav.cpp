#include "web/frmnav.h"

#include "base/cursors.h"
#include "base/settingsstore.h"
#include "web/navhistory.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

frmNav::frmNav(QWidget *parent)
    : QDialog(parent)
    , Combo1(new QComboBox(this))
    , Command1(new QPushButton("&GO", this)) {
    setObjectName("frmNav");
    setWindowTitle("Smart Navigate - Enter a URL or Site Name");
    setModal(true);
    Combo1->setObjectName("Combo1");
    Combo1->setEditable(true);
    // GO writes the list itself; Enter must not add entries behind its back.
    Combo1->setInsertPolicy(QComboBox::NoInsert);
    Combo1->setMinimumWidth(320);
    Command1->setObjectName("Command1");
    Command1->setDefault(true);

    auto *layout = new QHBoxLayout(this);
    layout->addWidget(new QLabel("URL :", this));
    layout->addWidget(Combo1, 1);
    layout->addWidget(Command1);
    connect(Command1, &QPushButton::clicked, this, &frmNav::Command1_Click);

    ShowNormalCursor();
    Combo1->addItems(NavHistory::load(settings()));
    if (Combo1->count() > 0)
        Combo1->setCurrentIndex(0);
    // Typing replaces the address offered, rather than running on from its end.
    Combo1->lineEdit()->selectAll();
}

void frmNav::Command1_Click() {
    const QString trimmed = Combo1->currentText().trimmed();
    Combo1->setEditText(trimmed);
    if (trimmed.isEmpty()) {
        reject();
        return;
    }
    const QString address = NavHistory::expandSiteName(trimmed);
    Combo1->setEditText(address);
    QStringList earlier;
    for (int k = 0; k < Combo1->count(); ++k)
        earlier << Combo1->itemText(k);
    NavHistory::save(settings(), address, earlier);
    emit brokerBehindRequested();
    target_ = address;
    accept();
}
