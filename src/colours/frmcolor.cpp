#include "colours/frmcolor.h"

#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "colours/colourchooser.h"
#include "colours/colourgroups.h"
#include "colours/colourkeys.h"

#include <QGridLayout>
#include <QListWidget>
#include <QPushButton>

namespace {
constexpr int Fore = 0;
constexpr int Back = 1;
} // namespace

frmColor::frmColor(QWidget *parent)
    : QDialog(parent)
    , List1(new QListWidget(this))
    , cmdFore{new QPushButton("&Fore", this), new QPushButton("&Back", this)}
    , Label1(new ClickLabel("Sample", this))
    , cmdOK(new QPushButton("&OK", this)) {
    setObjectName("frmColor");
    setWindowTitle("Color Settings");
    setModal(true);
    List1->setObjectName("List1");
    List1->setAccessibleName("Colour groups");
    for (const ColourGroups::Group &group : ColourGroups::all())
        List1->addItem(group.caption);
    const int rowHeight = List1->sizeHintForRow(0);
    List1->setMinimumHeight(rowHeight * List1->count() + 2 * List1->frameWidth());
    List1->setMinimumWidth(List1->sizeHintForColumn(0) + 2 * List1->frameWidth() + rowHeight);
    for (int index = 0; index < cmdFore.size(); ++index) {
        cmdFore[index]->setObjectName(QString("cmdFore%1").arg(index));
        connect(cmdFore[index], &QPushButton::clicked, this,
                [this, index] { cmdFore_Click(index); });
    }
    Label1->setObjectName("Label1");
    Label1->setAlignment(Qt::AlignCenter);
    Label1->setFrameShape(QFrame::Box);
    Label1->setMinimumSize(cmdOK->sizeHint().width(), 3 * cmdOK->sizeHint().height());
    cmdOK->setObjectName("cmdOK");
    cmdOK->setDefault(true);

    auto *layout = new QGridLayout(this);
    layout->addWidget(List1, 0, 0, 5, 1);
    layout->addWidget(cmdFore[Fore], 0, 1);
    layout->addWidget(cmdFore[Back], 1, 1);
    layout->addWidget(Label1, 2, 1);
    layout->setRowStretch(3, 1);
    layout->addWidget(cmdOK, 4, 1);

    connect(List1, &QListWidget::itemSelectionChanged, this, &frmColor::List1_Click);
    connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);
    // The row framed as current is the one chosen, so "&Fore" and Down act on what is shown.
    List1->setCurrentRow(0);
    List1->setFocus();
}

QString frmColor::selectedGroup() const {
    const QList<QListWidgetItem *> selected = List1->selectedItems();
    return selected.isEmpty() ? QString()
                              : ColourGroups::all().at(List1->row(selected.first())).code;
}

void frmColor::List1_Click() {
    const QString code = selectedGroup();
    if (code.isEmpty())
        return;
    const SettingsStore &store = settings();
    fore_ = store.number(Setting::ColorFore(code));
    back_ = store.number(Setting::ColorBack(code));
    showSample();
}

void frmColor::cmdFore_Click(int index) {
    qint32 &colour = index == Fore ? fore_ : back_;
    const std::optional<QColor> chosen = ColourChooser::choose(ColorFromValue(colour), this);
    if (!chosen)
        return;
    colour = ValueFromColor(*chosen);
    showSample();
    const QString code = selectedGroup();
    if (code.isEmpty())
        return;
    SettingsStore &store = settings();
    store.setNumber(Setting::ColorFore(code), fore_);
    store.setNumber(Setting::ColorBack(code), back_);
}

void frmColor::showSample() {
    const DrawnColours drawn = ColoursFromValues(fore_, back_);
    Label1->setColors(drawn.fore, drawn.back);
}
