#include "tools/frmticimport.h"

#include "base/cursors.h"
#include "base/promptservice.h"
#include "tools/tickerscan.h"
#include "web/browser.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {
const QString Usage = QStringLiteral(
    "Ticker Scan is used to quickly import lists of tickers on a web page into one of your "
    "portfolios.  The tickers on the web page must be in the form of a 'Link'  that when "
    "clicked, it navigates to another website or more information.  Before opening this window, "
    "you need to copy the Link or 'Shortcut' of one of the ticker symbols on the page by "
    "right-clicking  the ticker and selecting 'Copy Shortcut'.  Paste the shortcut into the "
    "Sample Link box below.  Find the ticker symbol in the shortcut and highlight it with your "
    "mouse.  Click the Scan button.  Once the tickers that are found are listed in the Tickers "
    "box, click the Send Tickers button to add them to your current portfolio.");
} // namespace

frmTicImport::frmTicImport(Browser *page, int portfolio, QWidget *parent)
    : QDialog(parent)
    , Label3(new QLabel("Usage", this))
    , Label2(new QLabel(Usage, this))
    , txtFind(new QLineEdit(this))
    , List1(new QListWidget(this))
    , Command1(new QPushButton("Scan", this))
    , Command2(new QPushButton("Send Tickers to Portfolio #" + QString::number(portfolio), this))
    , Command3(new QPushButton("E&xit", this))
    , page_(page) {
    setObjectName("frmTicImport");
    setWindowTitle("Ticker Scan");
    setModal(true);

    Label3->setObjectName("Label3");
    QFont heading = Label3->font();
    heading.setBold(true);
    Label3->setFont(heading);
    Label2->setObjectName("Label2");
    Label2->setTextFormat(Qt::PlainText);
    Label2->setWordWrap(true);
    Label2->setMinimumWidth(440);
    const QStringList captions = {"Sample Link (Highlight Ticker)", "Tickers"};
    for (int index = 0; index < captions.size(); ++index) {
        auto *label = new QLabel(captions[index], this);
        label->setObjectName(QString("Label1%1").arg(index));
        Label1.append(label);
    }
    Label1[0]->setBuddy(txtFind);
    Label1[1]->setBuddy(List1);
    txtFind->setObjectName("txtFind");
    txtFind->installEventFilter(this);
    connect(txtFind, &QLineEdit::textChanged, this, [this] {
        if (!txtFind->hasFocus())
            leftSelection_ = {-1, 0};
    });
    List1->setObjectName("List1");
    List1->setAccessibleName(captions[1]);
    Command1->setObjectName("Command1");
    Command2->setObjectName("Command2");
    Command3->setObjectName("Command3");
    // Enter in the sample box or the list scans; on a button that has the focus, Enter presses
    // that button.
    Command1->setDefault(true);
    // Tab reaches Scan before the tickers it lists.
    const QList<QWidget *> order = {txtFind, Command1, List1, Command2, Command3};
    for (int k = 1; k < order.size(); ++k)
        setTabOrder(order[k - 1], order[k]);

    auto *layout = new QGridLayout(this);
    layout->addWidget(Label3, 0, 0, 1, 2);
    layout->addWidget(Label2, 1, 0, 1, 2);
    layout->addWidget(Label1[0], 2, 0, 1, 2);
    layout->addWidget(txtFind, 3, 0);
    layout->addWidget(Command1, 3, 1);
    layout->addWidget(Label1[1], 4, 0, 1, 2);
    layout->addWidget(List1, 5, 0, 1, 2);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(Command2);
    buttons->addStretch();
    buttons->addWidget(Command3);
    layout->addLayout(buttons, 6, 0, 1, 2);

    connect(Command1, &QPushButton::clicked, this, &frmTicImport::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &frmTicImport::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &QDialog::close);
    txtFind->setFocus();
}

bool frmTicImport::eventFilter(QObject *watched, QEvent *event) {
    // Seen before the box drops its selection.
    if (watched == txtFind && event->type() == QEvent::FocusOut)
        leftSelection_ = {txtFind->selectionStart(), int(txtFind->selectedText().size())};
    return QDialog::eventFilter(watched, event);
}

QPair<int, int> frmTicImport::sampleSelection() const {
    if (txtFind->hasFocus() || txtFind->hasSelectedText())
        return {txtFind->selectionStart(), int(txtFind->selectedText().size())};
    return leftSelection_;
}

void frmTicImport::Command1_Click() {
    List1->clear();
    const QPair<int, int> selection = sampleSelection();
    const std::optional<TickerScan::Sample> sample =
        TickerScan::sample(txtFind->text(), selection.first, selection.second);
    if (!sample) {
        prompts().message("The ticker can not be in the front of the link. Select the ticker "
                          "within the link.",
                          PromptService::Icon::Information);
        return;
    }
    ShowBusyCursor();
    const QStringList links = page_ ? page_->links() : QStringList();
    const QStringList found = TickerScan::scan(TickerScan::linkText(links), *sample);
    List1->addItems(found);
    ShowNormalCursor();
    if (found.isEmpty())
        prompts().message("None Found", PromptService::Icon::Information);
}

void frmTicImport::Command2_Click() {
    ShowBusyCursor();
    QStringList tickers;
    for (int row = 0; row < List1->count(); ++row)
        tickers << List1->item(row)->text();
    emit tickersSent(tickers);
    ShowNormalCursor();
}
