#include "portfolio/portfoliocontroller.h"

#include "base/clicklabel.h"
#include "base/clipboard.h"
#include "base/minportsize.h"
#include "base/promptservice.h"
#include "base/recordfile.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "base/twips.h"
#include "colours/groupcolours.h"
#include "portfolio/fontsizeanswer.h"
#include "portfolio/portfolioclipboard.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/rowheight.h"
#include "portfolio/stockcolumnwidget.h"
#include "portfolio/stocklistmenu.h"
#include "portfolio/stocklistorder.h"
#include "portfolio/stockrowdelegate.h"
#include "portfolio/tickerentry.h"
#include "portfolio/tickernotes.h"

#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

namespace {
const QString SelectorColours = QStringLiteral("PN");
}

PortfolioController::PortfolioController(StockColumnWidget &column, QObject *parent)
    : QObject(parent)
    , c_{column.txtStock(), column.List1(), column.lblPort(), column.lblListNum(), column.Label1()}
    , list_(column.List1())
    , listMenu_(new StockListMenu(column.List1()))
    , rowDelegate_(new StockRowDelegate(this)) {
    c_.List1->setItemDelegate(rowDelegate_);
    applyRowHeight();
    createPortOptions();
    connectSelectors();
    connectEntryAndList();
    connectStockListMenu();
}

void PortfolioController::restore() {
    const SettingsStore &store = settings();
    setPortLabels(store.flag(Setting::PortLabels()));
    SetPorts();
    applyListFont(store.real(Setting::FontSize()), store.flag(Setting::FontBold()));
    setCurrentPortfolio(qBound(1, store.number(Setting::TickerList()), PortfolioStore::Count));
}

void PortfolioController::storeCurrentPortfolio() const {
    settings().setNumber(Setting::TickerList(), CurrentPortfolio);
}

void PortfolioController::addFirstStartTickers() {
    const QStringList tickers = {"AOL", "YHOO", "MSFT"};
    addTickers(tickers);
    // They belong to portfolio #1 whichever portfolio the list shows.
    PortfolioStore::setStockText(1, PortfolioStore::format(tickers));
}

int PortfolioController::minPortSize() {
    return MinPortSize::orDefault(settings().number(Setting::MinPortSize()));
}

void PortfolioController::createPortOptions() {
    mnuPortOptions_ = new QMenu(c_.lblPort);
    mnuPortOptions_->setObjectName("mnuPortOptions");
    QAction *rename = mnuPortOptions_->addAction("Rename Portfolio");
    rename->setObjectName("mnuPortOpt");
    rename->setData(1);
    mnuPortOptions_->addSeparator();
    mnuPortLabels_ = mnuPortOptions_->addAction("View Portfolio Labels");
    mnuPortLabels_->setObjectName("mnuPortOpt");
    mnuPortLabels_->setData(3);
    mnuPortLabels_->setCheckable(true);
    mnuPortLabels_->setChecked(PortLabels);
    connect(rename, &QAction::triggered, this, &PortfolioController::mnuRenamePortfolio_Click);
    connect(mnuPortLabels_, &QAction::triggered, this, &PortfolioController::mnuPortLabels_Click);
}

void PortfolioController::connectSelectors() {
    auto offerOptions = [this](ClickLabel *label) {
        label->setContextMenuPolicy(Qt::PreventContextMenu);
        connect(label, &ClickLabel::mousePressed, this,
                [this, label](Qt::MouseButton button, const QPoint &position) {
                    if (button == Qt::RightButton)
                        popupPortOptions(label->mapToGlobal(position));
                });
    };
    for (int index = 0; index < c_.lblListNum.size(); ++index) {
        ClickLabel *selector = c_.lblListNum[index];
        offerOptions(selector);
        connect(selector, &ClickLabel::clicked, this, [this, index](Qt::MouseButton button) {
            if (button == Qt::LeftButton)
                lblListNum_Click(index);
        });
        connect(selector, &ClickLabel::mouseMoved, this,
                [this, index] { emit hintRequested("Portfolio #" + QString::number(index + 1)); });
        connect(selector, &ClickLabel::doubleClicked, this, &PortfolioController::lblPort_DblClick);
    }
    offerOptions(c_.lblPort);
    connect(c_.lblPort, &ClickLabel::doubleClicked, this, &PortfolioController::lblPort_DblClick);
    connect(c_.lblPort, &ClickLabel::mouseMoved, this,
            [this] { emit hintRequested("Selected Portfolio"); });

    connect(c_.Label1, &ClickLabel::clicked, this, [this](Qt::MouseButton button) {
        if (button == Qt::LeftButton)
            Label1_Click();
    });
    connect(c_.Label1, &ClickLabel::doubleClicked, this, &PortfolioController::Label1_DblClick);
    connect(c_.Label1, &ClickLabel::mouseMoved, this,
            [this] { emit hintRequested("Remove the selected stock from the portfolio."); });
}

void PortfolioController::connectEntryAndList() {
    connect(c_.txtStock, &QLineEdit::textChanged, this, &PortfolioController::upperCaseEntry);
    c_.txtStock->setMouseTracking(true);
    c_.txtStock->installEventFilter(this);

    c_.List1->setContextMenuPolicy(Qt::PreventContextMenu);
    c_.List1->setMouseTracking(true);
    listViewport_ = c_.List1->viewport();
    listViewport_->setMouseTracking(true);
    c_.List1->installEventFilter(this);
    listViewport_->installEventFilter(this);
}

void PortfolioController::connectStockListMenu() {
    StockListMenu *menu = listMenu_;
    connect(menu, &StockListMenu::noteChosen, this, &PortfolioController::mnuTickNotes_Click);
    connect(menu, &StockListMenu::deleteChosen, this, &PortfolioController::Label1_Click);
    connect(menu, &StockListMenu::copyToChosen, this, &PortfolioController::mnuCopyPort_Click);
    connect(menu, &StockListMenu::moveToChosen, this, &PortfolioController::mnuMovePort_Click);
    connect(menu, &StockListMenu::moveAllToChosen, this,
            &PortfolioController::mnuMoveAllPort_Click);
    connect(menu, &StockListMenu::copyAllToChosen, this,
            &PortfolioController::mnuCopyAllPort_Click);
    connect(menu, &StockListMenu::copyPortfolioChosen, this, &PortfolioController::mnuCopyIt_Click);
    connect(menu, &StockListMenu::copyAllPortfoliosChosen, this,
            &PortfolioController::mnuCopyAll_Click);
    connect(menu, &StockListMenu::fontSizeChosen, this, &PortfolioController::mnuFontSize_Click);
    connect(menu, &StockListMenu::fontBoldToggled, this, &PortfolioController::mnuFontBold_Click);
}

// Only compares pointers before it knows the event is input: the viewport's last events come
// while the list around it is already half destroyed, so no call into the list may come first.
bool PortfolioController::eventFilter(QObject *watched, QEvent *event) {
    if (watched == c_.txtStock) {
        if (event->type() == QEvent::MouseMove) {
            emit hintRequested("Enter your stock symbols here.");
        } else if (event->type() == QEvent::KeyPress) {
            const int key = static_cast<QKeyEvent *>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                txtStock_Enter();
                return true;
            }
        }
    } else if (watched == c_.List1) {
        if (event->type() == QEvent::KeyPress)
            return listKeyPressed(static_cast<QKeyEvent *>(event)->key());
    } else if (watched == listViewport_) {
        switch (event->type()) {
        case QEvent::MouseMove:
            List1_MouseMove(int(static_cast<QMouseEvent *>(event)->position().y()));
            break;
        case QEvent::MouseButtonPress: {
            auto *mouse = static_cast<QMouseEvent *>(event);
            if (mouse->button() == Qt::RightButton) {
                // The popup acts on the row selected before, so the press must not select.
                popupStockListMenu(mouse->globalPosition().toPoint());
                return true;
            }
            break;
        }
        case QEvent::MouseButtonDblClick:
            if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
                List1_DblClick();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}

bool PortfolioController::listKeyPressed(int key) {
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        List1_DblClick();
        return true;
    }
    if (key == Qt::Key_Delete && list_.selectedRow() >= 0) {
        Label1_Click();
        return true;
    }
    return false;
}

// Portfolio switch, names and labels

void PortfolioController::lblListNum_Click(int index) {
    const int chosen = index + 1;
    const int leaving = CurrentPortfolio;
    if (list_.count() > 0)
        storeList();
    SavedListIndex[leaving] = list_.selectedRow();
    CurrentPortfolio = chosen;
    showSelectorColours();

    list_.load(PortfolioStore::parse(PortfolioStore::stockText(chosen)));
    hovered_ = {};
    list_.selectRow(SavedListIndex[chosen]);
    c_.lblPort->setText(PortfolioStore::name(chosen));
}

void PortfolioController::showSelectorColours() {
    const DrawnColours normal = GroupColours(settings()).of(SelectorColours);
    for (int k = 0; k < c_.lblListNum.size(); ++k) {
        if (k + 1 == CurrentPortfolio)
            c_.lblListNum[k]->setColors(normal.back, normal.fore);
        else
            c_.lblListNum[k]->setColors(normal.fore, normal.back);
    }
}

void PortfolioController::lblPort_DblClick() {
    emit portViewRepeatRequested(list_.rows());
}

void PortfolioController::SetPorts() {
    QStringList names;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
        names.append(PortfolioStore::name(portfolio));
    listMenu_->setPortNames(names);
}

void PortfolioController::popupPortOptions(const QPoint &globalPosition) {
    mnuPortOptions_->exec(globalPosition);
}

void PortfolioController::mnuRenamePortfolio_Click() {
    const int current = CurrentPortfolio;
    const QString answer =
        prompts().inputText("Enter a new name for portfolio #" + QString::number(current),
                            "Rename Portfolio", QString());
    if (answer.trimmed().isEmpty())
        return;
    c_.lblPort->setText(answer);
    PortfolioStore::setName(current, answer);
    SetPorts();
}

void PortfolioController::setPortLabels(bool shown) {
    PortLabels = shown;
    mnuPortLabels_->setChecked(shown);
    c_.lblPort->setVisible(shown);
}

void PortfolioController::mnuPortLabels_Click() {
    setPortLabels(!PortLabels);
    settings().setFlag(Setting::PortLabels(), PortLabels);
    emit relayoutRequested();
}

// Entry box

void PortfolioController::upperCaseEntry() {
    const QString upper = c_.txtStock->text().toUpper();
    if (upper == c_.txtStock->text())
        return;
    const int caret = c_.txtStock->cursorPosition();
    c_.txtStock->setText(upper);
    c_.txtStock->setCursorPosition(caret);
}

void PortfolioController::addTickers(const QStringList &tickers) {
    const int selected = list_.selectedRow();
    const QString selectedTicker = selected >= 0 ? list_.row(selected) : QString();
    const QStringList rows = list_.rows();
    const QStringList added = StockListOrder::missing(rows, tickers);
    // One load puts them all in order; adding row by row would move the rows below each one.
    list_.load(rows + added);
    if (selected >= 0)
        list_.selectRow(int(list_.rows().indexOf(selectedTicker)));
    hovered_ = {};
    if (TickerNotes::stampsNewTickers())
        TickerNotes::stampDates(added, QDate::currentDate());
    storeList();
}

void PortfolioController::txtStock_Enter() {
    addTickers(TickerEntry::parse(c_.txtStock->text()));
    c_.txtStock->clear();
}

void PortfolioController::storeList() {
    PortfolioStore::setStockText(CurrentPortfolio, list_.storedText());
}

// Stock list

void PortfolioController::List1_DblClick() {
    if (list_.selectedRow() < 0)
        return;
    emit lastTickerLinkRequested();
}

void PortfolioController::List1_MouseMove(int y) {
    // The edges belong to the web area, out of this side's reach; their switch is stored.
    if (settings().flag(Setting::ActiveEdge()))
        emit userActive();
    // The window's status line holds hints back while a load shows its progress.
    if (ListRowHeight <= 0)
        return;
    const int row = Twips::fromPixels(y) / ListRowHeight + list_.topRow();
    if (row < 0 || row >= list_.count()) {
        emit hintRequested(QString());
        return;
    }
    const QString ticker = list_.row(row);
    // Every move within a row would find the same note.
    const bool sameRow = hovered_.row == row && hovered_.ticker == ticker;
    if (!sameRow)
        hovered_ = {row, ticker, TickerNotes::note(ticker), QString()};
    const QString &note = hovered_.note;
    QString status = "( Link : " + lastTickerLinkName_ + " )   " + ticker;
    if (!note.trimmed().isEmpty())
        status += " : " + note;
    if (status != hovered_.described) {
        list_.describeRow(row, status);
        hovered_.described = status;
    }
    emit hintRequested(status);
}

int PortfolioController::selectedRow() const {
    return list_.selectedRow();
}

QStringList PortfolioController::rows() const {
    return list_.rows();
}

QMenu *PortfolioController::prepareStockListMenu() {
    const int selected = list_.selectedRow();
    const QString ticker = selected >= 0 ? list_.row(selected) : QString();
    const QString note = selected >= 0 ? TickerNotes::note(ticker) : QString();
    listMenu_->prepare(CurrentPortfolio, list_.count() > 0, selected >= 0, ticker, note);
    return listMenu_->menu();
}

void PortfolioController::popupStockListMenu(const QPoint &globalPosition) {
    prepareStockListMenu()->exec(globalPosition);
}

// List font

void PortfolioController::applyRowHeight() {
    rowDelegate_->setRowHeight(Twips::toPixels(ListRowHeight));
    c_.List1->doItemsLayout();
}

void PortfolioController::applyListFont(double pointSize, bool bold) {
    // A stored size the font command would refuse (a hand-edited or imported file) gives the
    // default, so the list stays usable.
    if (pointSize < FontSizeAnswer::Smallest || pointSize > FontSizeAnswer::Largest)
        pointSize = Setting::FontSize().defaultValue;
    QFont font = c_.List1->font();
    font.setPointSizeF(pointSize);
    font.setBold(bold);
    c_.List1->setFont(font);
    listMenu_->fontBoldItem()->setChecked(bold);
    ListRowHeight = RowHeightFor(c_.List1->font().pointSizeF(), bold, ListRowHeight);
    applyRowHeight();
}

void PortfolioController::CalcListSize() {
    const QFont font = c_.List1->font();
    ListRowHeight = RowHeightFor(font.pointSizeF(), font.bold(), ListRowHeight);
    applyRowHeight();
    emit relayoutRequested();
}

void PortfolioController::mnuFontSize_Click() {
    const QString answer = prompts().inputText("Enter a new font size (6-12)", "Ticker Font Size",
                                               QString::number(c_.List1->font().pointSizeF()));
    const int size = FontSizeAnswer::size(answer);
    if (size == 0)
        return;
    if (!FontSizeAnswer::allowed(size)) {
        prompts().message("Invalid Font Size", PromptService::Icon::Information);
    } else {
        QFont font = c_.List1->font();
        font.setPointSize(size);
        c_.List1->setFont(font);
        settings().setNumber(Setting::FontSize(), size);
    }
    CalcListSize();
}

void PortfolioController::mnuFontBold_Click(bool bold) {
    settings().setFlag(Setting::FontBold(), bold);
    QFont font = c_.List1->font();
    font.setBold(bold);
    c_.List1->setFont(font);
    CalcListSize();
}

// Notes

void PortfolioController::mnuTickNotes_Click() {
    const int selected = list_.selectedRow();
    if (selected < 0)
        return;
    const QString ticker = list_.row(selected);
    const QString answer = prompts().inputText("Enter a personal note on " + ticker +
                                                   "\nClicking 'Cancel' will remove the note",
                                               "Ticker Notes", TickerNotes::note(ticker));
    if (!StorableValue(answer)) {
        prompts().message(TickerNotes::refusedMessage(), PromptService::Icon::Warning);
        return;
    }
    TickerNotes::replace(ticker, answer);
    hovered_ = {};
    if (!answer.isEmpty())
        listMenu_->setNoteCaption(answer);
}

// Removing and clearing

void PortfolioController::Label1_Click() {
    const int removed = list_.selectedRow();
    const QString ticker = removed >= 0 ? list_.row(removed) : QString();
    if (removed >= 0)
        list_.removeRow(removed);
    list_.selectRow(StockListOrder::rowAfterRemoval(removed, list_.count()));
    storeList();
    hovered_ = {};
    if (!PortfolioStore::onlyIn(CurrentPortfolio, {ticker}).isEmpty())
        TickerNotes::remove(ticker);
}

void PortfolioController::Label1_DblClick() {
    if (!prompts().askYesNo("Clear Stock List?", "Clear Stocks"))
        return;
    TickerNotes::remove(PortfolioStore::onlyIn(CurrentPortfolio, list_.rows()));
    hovered_ = {};
    list_.clear();
    PortfolioStore::setStockText(CurrentPortfolio, QString());
}

// Moving and copying

void PortfolioController::mnuCopyPort_Click(int portfolio) {
    const int selected = list_.selectedRow();
    if (selected >= 0)
        PortfolioStore::appendStockText(portfolio, list_.row(selected).trimmed() + '|');
}

void PortfolioController::mnuMovePort_Click(int portfolio) {
    const int selected = list_.selectedRow();
    if (selected < 0)
        return;
    const QString ticker = list_.row(selected).trimmed();
    list_.removeRow(selected);
    list_.selectRow(-1);
    storeList();
    PortfolioStore::appendStockText(portfolio, ticker + '|');
}

void PortfolioController::mnuMoveAllPort_Click(int portfolio) {
    const QString taken = PortfolioStore::stockText(CurrentPortfolio);
    list_.clear();
    PortfolioStore::setStockText(CurrentPortfolio, QString());
    PortfolioStore::appendStockText(portfolio, taken);
}

void PortfolioController::mnuCopyAllPort_Click(int portfolio) {
    PortfolioStore::appendStockText(portfolio, PortfolioStore::stockText(CurrentPortfolio));
}

// Clipboard

void PortfolioController::mnuCopyIt_Click() {
    CopyToClipboard(PortfolioClipboard::tickersText(PortfolioStore::stockText(CurrentPortfolio)));
}

void PortfolioController::mnuCopyAll_Click() {
    CopyToClipboard(PortfolioClipboard::allPortfoliosText());
}
