#include "links/frmcustom.h"

#include "base/clicklabel.h"
#include "base/cursors.h"
#include "base/promptservice.h"
#include "colours/colorvalue.h"
#include "colours/colourchooser.h"
#include "links/customlink.h"
#include "links/multilinkfile.h"
#include "web/browser.h"

#include <QCheckBox>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int TitleLength = 12;
const QString CustomLinkTitle = QStringLiteral("Custom Link");

const char *const TitleHelp =
    "Enter a Title for the link (up to 12 char in length).  Enter the full URL for the link.  "
    "Where the stock symbol belongs in the address, type UCASETICK for the upper-case symbol or "
    "LCASETICK for the lower-case one; the link puts the selected symbol in when it is clicked.";
const char *const MultiLinkHelp =
    "To create a 'Multi Link',  enter a title for the link and then click the Multi Link button "
    "to begin selecting the links you wish to include in your Multi Link.  Once you have "
    "selected the links, click the blinking ML button to to finish.  See the Help page for "
    "further detail on MultiLinks.";

QLabel *helpText(const char *text, QWidget *parent) {
    auto *label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    return label;
}

} // namespace

frmCustom::frmCustom(int slot, ClickLabel *slotLabel, Browser *currentTab, bool collecting,
                     QWidget *parent)
    : QDialog(parent)
    , txtTitle(new QLineEdit(this))
    , txtURL(new QLineEdit(this))
    , lblExamp(new ClickLabel(QString(), this))
    , chkBroker(new QCheckBox("Bro&ker Link", this))
    , chkEWin(new QCheckBox("New &Window", this))
    , chkEXE(new QCheckBox("E&xecutable File", this))
    , Command1(new QPushButton("&Reset", this))
    , Command2(new QPushButton("&Save", this))
    , Command3(new QPushButton("&Cancel", this))
    , Command4(new QPushButton("Current &Page", this))
    , Command5(new QPushButton("&Text Color", this))
    , Command6(new QPushButton("&Background Color", this))
    , cmdMulti(new QPushButton("&Multi Link", this))
    , slot_(slot)
    , slotLabel_(slotLabel)
    , currentTab_(currentTab)
    , collecting_(collecting) {
    setObjectName("frmCustom");
    setWindowTitle("Custom Link Properties");
    setModal(true);
    buildControls();
    Form_Load();
}

void frmCustom::buildControls() {
    const QList<QPair<QWidget *, const char *>> named = {
        {txtTitle, "txtTitle"},   {txtURL, "txtURL"},     {lblExamp, "lblExamp"},
        {chkBroker, "chkBroker"}, {chkEWin, "chkEWin"},   {chkEXE, "chkEXE"},
        {Command1, "Command1"},   {Command2, "Command2"}, {Command3, "Command3"},
        {Command4, "Command4"},   {Command5, "Command5"}, {Command6, "Command6"},
        {cmdMulti, "cmdMulti"}};
    for (const auto &[widget, name] : named)
        widget->setObjectName(name);
    txtTitle->setMaxLength(TitleLength);
    txtURL->setMinimumWidth(360);
    lblExamp->setTextFormat(Qt::PlainText);
    lblExamp->setAlignment(Qt::AlignCenter);
    lblExamp->setAccessibleDescription("Sample of the link");
    if (slotLabel_) {
        lblExamp->setFont(slotLabel_->font());
        lblExamp->setMinimumSize(slotLabel_->size());
    }
    lblExamp->setMinimumWidth(qMax(lblExamp->minimumWidth(), 90));
    chkBroker->setToolTip(
        "Check this box if this is a link to your Broker's web site.  This will cause the browser "
        "to create a dedicated window for your Broker's page so that you can use other links and "
        "return to your Broker's page where you left it.");
    chkEWin->setToolTip("Check this box to open a new browser window when this link is used.");
    chkEXE->setToolTip("Check this box if this is a link to an executable file");
    Command2->setDefault(true);
    // Tab goes through the controls as they are laid out.
    const QList<QWidget *> order = {txtTitle, txtURL,   Command4, chkBroker, chkEWin,  chkEXE,
                                    Command5, Command6, cmdMulti, Command1,  Command2, Command3};
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);

    auto *titleLabel = new QLabel("Link Title", this);
    titleLabel->setBuddy(txtTitle);
    auto *urlLabel = new QLabel("URL or File Path", this);
    urlLabel->setBuddy(txtURL);
    auto *fields = new QGridLayout;
    fields->addWidget(titleLabel, 0, 0);
    fields->addWidget(txtTitle, 0, 1);
    auto *sample = new QHBoxLayout;
    sample->addWidget(new QLabel("Sample :", this));
    sample->addWidget(lblExamp);
    sample->addStretch();
    fields->addLayout(sample, 0, 2);
    fields->addWidget(urlLabel, 1, 0);
    fields->addWidget(txtURL, 1, 1, 1, 2);
    fields->addWidget(Command4, 1, 3);

    auto *kinds = new QHBoxLayout;
    for (QCheckBox *box : {chkBroker, chkEWin, chkEXE})
        kinds->addWidget(box);
    kinds->addStretch();
    auto *colours = new QHBoxLayout;
    colours->addWidget(Command5);
    colours->addWidget(Command6);
    colours->addStretch();
    auto *multi = new QHBoxLayout;
    multi->addWidget(helpText(MultiLinkHelp, this), 1);
    multi->addWidget(cmdMulti, 0, Qt::AlignTop);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command1);
    buttons->addStretch();
    buttons->addWidget(Command2);
    buttons->addWidget(Command3);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(fields);
    layout->addLayout(kinds);
    layout->addWidget(helpText(TitleHelp, this));
    layout->addLayout(colours);
    layout->addLayout(multi);
    layout->addLayout(buttons);

    connect(txtTitle, &QLineEdit::textChanged, lblExamp, &QLabel::setText);
    // The box also loses its focus while the dialog is being destroyed, after this class is
    // gone: the trim touches only the box.
    connect(txtTitle, &QLineEdit::editingFinished, txtTitle,
            [title = txtTitle] { title->setText(title->text().trimmed()); });
    for (QCheckBox *box : {chkBroker, chkEWin, chkEXE})
        connect(box, &QCheckBox::toggled, this,
                [this, box](bool checked) { chkBox_Click(box, checked); });
    connect(Command1, &QPushButton::clicked, this, &frmCustom::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmCustom::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &frmCustom::reject);
    connect(Command4, &QPushButton::clicked, this, &frmCustom::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, [this] { chooseSampleColour(true); });
    connect(Command6, &QPushButton::clicked, this, [this] { chooseSampleColour(false); });
    connect(cmdMulti, &QPushButton::clicked, this, &frmCustom::cmdMulti_Click);
}

void frmCustom::Form_Load() {
    const CustomLink link = CustomLink::load(slot_);
    txtTitle->setText(link.title);
    txtURL->setText(link.address);
    chkBroker->setChecked(link.broker);
    chkEWin->setChecked(link.newWindow);
    chkEXE->setChecked(link.executable);
    const CustomLink unused = CustomLink::emptied();
    if (link.isEmpty())
        setSample(unused.fore, unused.back);
    else
        setSample(link.fore ? link.fore : unused.fore, link.back ? link.back : unused.back);
    // Typing replaces the title, "< Custom >" of an empty slot included.
    txtTitle->selectAll();
    ShowNormalCursor();
}

void frmCustom::chkBox_Click(QCheckBox *box, bool checked) {
    if (!box->isEnabled())
        return;
    for (QCheckBox *other : {chkBroker, chkEWin, chkEXE})
        if (other != box)
            other->setEnabled(!checked);
}

void frmCustom::Command1_Click() {
    if (txtURL->text().contains(QLatin1String("MULTILINK:")))
        PendingMultiLinkFile = MultiLinkFile::referencedPath(txtURL->text());
    txtTitle->setText(CustomLink::emptyTitle());
    txtURL->clear();
    const CustomLink unused = CustomLink::emptied();
    setSample(unused.fore, unused.back);
    for (QCheckBox *box : {chkBroker, chkEWin, chkEXE})
        box->setChecked(false);
}

void frmCustom::Command2_Click() {
    const QString title = txtTitle->text().trimmed();
    txtTitle->setText(title);
    const QString address = txtURL->text().trimmed();
    if (chkEXE->isChecked() && !QFileInfo(address).isFile()) {
        prompts().message("The executable file you have specified does not exist.  Please Verify "
                          "your settings.",
                          PromptService::Icon::Information);
        return;
    }
    if (chkBroker->isChecked() && txtURL->text().contains(QLatin1String("CASETICK"))) {
        prompts().message("Broker links cannot contain stock symbols.  Please remove the "
                          "UCASETICK or LCASETICK from the URL to continue.",
                          PromptService::Icon::None);
        return;
    }
    if (title.isEmpty() || (title == CustomLink::emptyTitle() && !address.isEmpty())) {
        prompts().message("Enter a title before saving.", PromptService::Icon::None,
                          CustomLinkTitle);
        return;
    }
    CustomLink link;
    link.address = txtURL->text();
    link.title = title;
    link.fore = CustomLink::storedColor(sampleFore_);
    link.back = CustomLink::storedColor(sampleBack_);
    link.broker = chkBroker->isChecked();
    link.newWindow = chkEWin->isChecked();
    link.executable = chkEXE->isChecked();
    link.store(slot_);
    showOnSlot(link);
    if (!PendingMultiLinkFile.isEmpty())
        QFile::remove(PendingMultiLinkFile);
    accept();
}

void frmCustom::Command4_Click() {
    if (currentTab_)
        txtURL->setText(currentTab_->currentAddress());
}

void frmCustom::chooseSampleColour(bool fore) {
    const std::optional<QColor> chosen =
        ColourChooser::choose(ColorFromValue(fore ? sampleFore_ : sampleBack_), this);
    if (!chosen)
        return;
    const qint32 value = ValueFromColor(*chosen);
    if (fore)
        setSample(value, sampleBack_);
    else
        setSample(sampleFore_, value);
}

void frmCustom::cmdMulti_Click() {
    // The dialog can be opened from an empty slot while links are collected; a recording
    // started now would end in the collection that runs.
    if (collecting_) {
        prompts().message("Finish the Multi Link being collected first.", PromptService::Icon::None,
                          CustomLinkTitle);
        return;
    }
    const QString title = txtTitle->text().trimmed();
    txtTitle->setText(title);
    switch (MultiLinkFile::checkNewTitle(title)) {
    case MultiLinkFile::TitleCheck::NoTitle:
        prompts().message("Enter a title before using the Multi-Link feature.",
                          PromptService::Icon::None, CustomLinkTitle);
        return;
    case MultiLinkFile::TitleCheck::Exists:
        prompts().message("A custom Multi-Link with the title '" + title +
                              " ' already exists, please enter another title.",
                          PromptService::Icon::None, CustomLinkTitle);
        return;
    case MultiLinkFile::TitleCheck::Invalid:
        prompts().message("You have entered an invald Title for a Multi-Link.  Please enter a new "
                          "title using only alphanumeric characters.",
                          PromptService::Icon::None, CustomLinkTitle);
        return;
    case MultiLinkFile::TitleCheck::Accepted:
        break;
    }
    CustomLink link;
    link.title = title;
    link.fore = CustomLink::storedColor(sampleFore_);
    link.back = CustomLink::storedColor(sampleBack_);
    link.address = MultiLinkFile::reference(title);
    link.newWindow = chkEWin->isChecked();
    link.store(slot_);
    showOnSlot(link);
    multiLinkPrepared_ = true;
    accept();
}

void frmCustom::setSample(qint32 fore, qint32 back) {
    sampleFore_ = fore;
    sampleBack_ = back;
    lblExamp->setColors(ColorFromValue(fore), ColorFromValue(back));
}

void frmCustom::showOnSlot(const CustomLink &link) {
    if (!slotLabel_)
        return;
    slotLabel_->setText(link.title);
    slotLabel_->setColors(ColorFromValue(link.fore), ColorFromValue(link.back));
}
