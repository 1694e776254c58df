#include "tools/frmuser.h"

#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/cursors.h"
#include "base/minportsize.h"
#include "base/promptservice.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "colours/frmcolor.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/tickernotes.h"
#include "tools/frmabout.h"
#include "tools/importmessages.h"
#include "tools/settingstransfer.h"
#include "web/activeedges.h"
#include "web/webkeys.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDir>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
constexpr int OK = 0;
constexpr int ChangeColors = 1;
constexpr int Help = 2;
constexpr int ClearStockNotes = 4;
constexpr int ExportSettings = 5;
constexpr int ImportSettings = 6;

const QString Notice = QStringLiteral(
    "All data displayed originates from the respective website.  You are responsible for any "
    "investment decisions you make based on web pages viewed with this program.  All data is the "
    "property of the respective website and shall not be used outside of the limits imposed by "
    "that web sites policies. If you find a link or feature that no-longer works, please let us "
    "know so that it can be fixed or replaced.");

QString exportFile() {
    return AppPaths::programFile(SettingsTransfer::FileName);
}

// Why the import file at `shown` holds no text to read; empty when it does.
QString fileProblem(const SettingsTransfer::FileText &file, const QString &shown) {
    const QString named = "The Ferncastle Import file \"" + shown + "\" ";
    switch (file.status) {
    case SettingsTransfer::FileText::Status::Folder:
        return named + "is a folder, not a file.";
    case SettingsTransfer::FileText::Status::Unreadable:
        return named + "could not be read: " + file.error;
    case SettingsTransfer::FileText::Status::Empty:
        return named + "is empty.";
    case SettingsTransfer::FileText::Status::Missing:
    case SettingsTransfer::FileText::Status::Text:
        break;
    }
    return QString();
}
} // namespace

frmUser::frmUser(ActiveEdges &edges, bool linksLocked, QWidget *parent)
    : QDialog(parent)
    , edges(edges) {
    setObjectName("frmUser");
    setWindowTitle("Browser Setup");
    setModal(true);
    createControls();
    layOut();
    load(linksLocked);
}

void frmUser::createControls() {
    chkActive = new QCheckBox("Active Edges", this);
    chkActive->setObjectName("chkActive");
    connect(chkActive, &QCheckBox::clicked, this, &frmUser::chkActive_Click);
    auto *modes = new QButtonGroup(this);
    for (const char *caption : {"Auto", "Click"}) {
        auto *option = new QRadioButton(caption, this);
        option->setObjectName(QString("optAEMode%1").arg(optAEMode.size()));
        modes->addButton(option);
        optAEMode.append(option);
    }

    txtMinPort = new QLineEdit(this);
    txtMinPort->setObjectName("txtMinPort");
    txtMinPort->setMaximumWidth(txtMinPort->fontMetrics().horizontalAdvance("0000") * 2);
    txtMinPort->installEventFilter(this);
    Label1 = new QLabel("Minimum Portfolio Size", this);
    Label1->setObjectName("Label1");
    Label1->setBuddy(txtMinPort);
    chkTDS = new QCheckBox("Stock Date Stamp", this);
    chkTDS->setObjectName("chkTDS");
    chkRestore = new QCheckBox("Reopen the last pages at start", this);
    chkRestore->setObjectName("chkRestore");
    connect(chkRestore, &QCheckBox::clicked, this,
            [](bool on) { settings().setFlag(Setting::RestoreSession(), on); });

    const QMap<int, QString> captions = {{OK, "&OK"},
                                         {ChangeColors, "Change &Colors"},
                                         {Help, "&Help"},
                                         {ClearStockNotes, "&Clear Stock Notes"},
                                         {ExportSettings, "&Export Settings"},
                                         {ImportSettings, "&Import Settings"}};
    for (auto it = captions.begin(); it != captions.end(); ++it) {
        auto *button = new QPushButton(it.value(), this);
        button->setObjectName(QString("cmdOK%1").arg(it.key()));
        connect(button, &QPushButton::clicked, this,
                [this, index = it.key()] { cmdOK_Click(index); });
        cmdOK.insert(it.key(), button);
    }
    cmdOK[OK]->setDefault(true);
    cmdCheckLinks = new QPushButton("Check &Links...", this);
    cmdCheckLinks->setObjectName("cmdCheckLinks");
    connect(cmdCheckLinks, &QPushButton::clicked, this, &frmUser::checkLinksRequested);
    cmdAbout = new QPushButton("&About...", this);
    cmdAbout->setObjectName("cmdAbout");
    connect(cmdAbout, &QPushButton::clicked, this, [this] {
        frmAbout about(this);
        about.exec();
    });

    // The two requests read as links and take the keyboard like buttons.
    Label5 = new ClickLabel(
        "Click here to report any problems, concerns, suggestions or invalid links.", this);
    Label5->setObjectName("Label5");
    Label6 = new ClickLabel("Click here to tell others about this browser", this);
    Label6->setObjectName("Label6");
    for (ClickLabel *label : {Label5, Label6}) {
        label->setForeColor(palette().color(QPalette::Link));
        label->setBackColor(palette().color(QPalette::Window));
        QFont underlined = label->font();
        underlined.setUnderline(true);
        label->setFont(underlined);
        label->setCursor(Qt::PointingHandCursor);
        label->setFocusPolicy(Qt::TabFocus);
        label->announceAsLink();
        label->setStyleSheet("ClickLabel:focus { border: 1px dotted palette(window-text); }");
        label->installEventFilter(this);
    }
    connect(Label5, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            closeAsking(requests_.problemReport);
    });
    connect(Label6, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            closeAsking(requests_.tellFriend);
    });

    Label2 = new QLabel(Notice, this);
    Label2->setObjectName("Label2");
    Label2->setWordWrap(true);
    Label2->setFrameShape(QFrame::StyledPanel);
    Label2->setMargin(6);
}

void frmUser::layOut() {
    auto *edgesBox = new QGroupBox(this);
    auto *edgesLayout = new QVBoxLayout(edgesBox);
    edgesLayout->addWidget(chkActive);
    auto *modeLayout = new QHBoxLayout;
    for (QRadioButton *option : std::as_const(optAEMode))
        modeLayout->addWidget(option);
    modeLayout->addStretch();
    edgesLayout->addLayout(modeLayout);

    auto *options = new QVBoxLayout;
    options->addWidget(edgesBox);
    auto *rows = new QHBoxLayout;
    rows->addWidget(txtMinPort);
    rows->addWidget(Label1, 1);
    options->addLayout(rows);
    options->addWidget(chkTDS);
    options->addWidget(chkRestore);
    options->addStretch();

    auto *buttons = new QVBoxLayout;
    for (QPushButton *button : std::as_const(cmdOK))
        buttons->addWidget(button);
    buttons->addWidget(cmdCheckLinks);
    buttons->addWidget(cmdAbout);

    auto *layout = new QGridLayout(this);
    layout->addLayout(options, 0, 0);
    layout->addLayout(buttons, 0, 1);
    layout->addWidget(Label5, 1, 0, 1, 2);
    layout->addWidget(Label6, 2, 0, 1, 2);
    layout->addWidget(Label2, 3, 0, 1, 2);
    layout->setColumnStretch(0, 1);
}

void frmUser::load(bool linksLocked) {
    requests_ = SetupRequests();
    showFields();
    chkActive->setChecked(ActiveEdges::isOn());
    chkRestore->setChecked(settings().flag(Setting::RestoreSession()));
    for (int index : {ChangeColors, ClearStockNotes, ExportSettings, ImportSettings})
        cmdOK[index]->setEnabled(!linksLocked);
    // The keyboard starts at the top; Enter still means OK.
    chkActive->setFocus();
}

void frmUser::showFields() {
    chkTDS->setChecked(TickerNotes::stampsNewTickers());
    txtMinPort->setText(QString::number(PortfolioController::minPortSize()));
    optAEMode[ActiveEdges::mode() == "Auto" ? 0 : 1]->setChecked(true);
}

void frmUser::chkActive_Click() {
    // Turned on, the edges start their own countdown.
    settings().setFlag(Setting::ActiveEdge(), chkActive->isChecked());
    if (!chkActive->isChecked())
        requests_.layout = true;
}

void frmUser::txtMinPort_LostFocus() {
    txtMinPort->setText(MinPortSize::boxText(txtMinPort->text()));
}

void frmUser::cmdOK_Click(int index) {
    switch (index) {
    case OK:
        accept();
        break;
    case ChangeColors: {
        frmColor colours(this);
        colours.exec();
        closeAsking(requests_.colours);
        break;
    }
    case Help:
        closeAsking(requests_.help);
        break;
    case ClearStockNotes:
        clearStockNotes();
        break;
    case ExportSettings:
        exportSettings();
        break;
    case ImportSettings:
        importSettings();
        break;
    default:
        break;
    }
}

void frmUser::closeAsking(bool &request) {
    request = true;
    accept();
}

void frmUser::clearStockNotes() {
    // One stray Enter must not wipe every note.
    if (prompts().askYesNo("Are you sure you want to delete all of your Ticker Notes ?",
                           "Purge Ticker Notes", PromptService::Icon::Question,
                           PromptService::Default::No))
        RecordFile(TickerNotes::FileName, "KILL", QString(), QString());
}

void frmUser::exportSettings() {
    const QString path = exportFile();
    // The file holds what the dialog shows now, not what it showed when it opened.
    storeFields();
    ShowBusyCursor();
    QString error;
    const bool written = SettingsTransfer::exportFile(settings(), path, &error);
    ShowNormalCursor();
    // The folder as this system writes it, so the user can find the file.
    const QString shown = QDir::toNativeSeparators(path);
    if (!written) {
        prompts().message(
            QString("Your Ferncastle Browser settings could not be saved to \"%1\": %2")
                .arg(shown, error),
            PromptService::Icon::Warning);
        return;
    }
    prompts().message(
        "Your Ferncastle Browser settings have been saved to \"" + shown +
            "\".  To load the settings on another computer, copy the \"" +
            SettingsTransfer::FileName +
            "\" file to the the folder on that computer where you have the Ferncastle Browser "
            "installed, start the browser on that machine and use the Import Settings button on "
            "the Setup window.",
        PromptService::Icon::Information);
}

void frmUser::importSettings() {
    const QString path = exportFile();
    const QString shown = QDir::toNativeSeparators(path);
    const SettingsTransfer::FileText file = SettingsTransfer::readFile(path);
    if (file.status == SettingsTransfer::FileText::Status::Missing) {
        prompts().message("No Ferncastle Import file was found.", PromptService::Icon::Information);
        return;
    }
    const QString problem = fileProblem(file, shown);
    if (!problem.isEmpty()) {
        prompts().message(problem, PromptService::Icon::Warning);
        return;
    }
    SettingsTransfer::Plan plan = SettingsTransfer::plan(file.text, settings());
    if (plan.values.isEmpty()) {
        prompts().message(ImportMessages::noSettings(plan), PromptService::Icon::Warning);
        return;
    }
    if (!plan.programs.isEmpty() &&
        !prompts().askYesNo(ImportMessages::programsQuestion(plan.programs),
                            PromptService::DefaultTitle, PromptService::Icon::Warning,
                            PromptService::Default::No))
        plan.leaveProgramsOut();
    ShowBusyCursor();
    SettingsTransfer::importPlan(settings(), plan);
    ShowNormalCursor();
    prompts().message(ImportMessages::restored(plan), ImportMessages::leftSomethingOut(plan)
                                                          ? PromptService::Icon::Warning
                                                          : PromptService::Icon::Information);
    imported_ = true;
    // Closing stores the fields: they show what was imported, so it is not written over.
    showFields();
    accept();
}

void frmUser::storeFields() {
    SettingsStore &store = settings();
    if (!imported_)
        store.setNumber(Setting::TickDate(), chkTDS->isChecked() ? 1 : 0);
    store.setNumber(Setting::MinPortSize(), MinPortSize::fromBoxText(txtMinPort->text()));
    store.setText(Setting::AEMode(), optAEMode[0]->isChecked() ? "Auto" : "Click");
}

void frmUser::done(int result) {
    storeFields();
    if (!chkActive->isChecked())
        edges.showAll();
    QDialog::done(result);
}

bool frmUser::eventFilter(QObject *watched, QEvent *event) {
    if (watched == txtMinPort && event->type() == QEvent::FocusOut)
        txtMinPort_LostFocus();
    if ((watched == Label5 || watched == Label6) && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            closeAsking(watched == Label5 ? requests_.problemReport : requests_.tellFriend);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
