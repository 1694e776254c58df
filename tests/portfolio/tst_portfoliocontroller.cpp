#include "uitestmain.h"

#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/progressbar.h"
#include "base/recordfile.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "colours/colourkeys.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/rowheight.h"
#include "portfolio/stockcolumnwidget.h"
#include "portfolio/stocklistmenu.h"
#include "scriptedprompts.h"

#include <QClipboard>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSignalSpy>

namespace {

const QString Notes = QStringLiteral("\\TickNotes.txt");

QString stored(int portfolio) {
    return settings().text(Setting::Stocks(portfolio));
}
void store(int portfolio, const QString &text) {
    settings().setText(Setting::Stocks(portfolio), text);
}
QString note(const QString &ticker) {
    return RecordFile(Notes, "GET", ticker, QString());
}
void setNote(const QString &ticker, const QString &text) {
    RecordFile(Notes, "SET", ticker, text);
}

/// The real stock column at the window's top left corner, laid out as the window lays it out
/// at its first-start size, with the status line its hints go to.
struct StockColumn {
    QWidget window;
    StockColumnWidget *part = nullptr;
    QLineEdit *txtStock = nullptr;
    QListWidget *List1 = nullptr;
    ClickLabel *lblPort = nullptr;
    QVector<ClickLabel *> lblListNum;
    ClickLabel *Label1 = nullptr;
    QLabel *WebStatus = new QLabel(&window);
    QWidget *lblStat = new QWidget(&window);
    PortfolioController *controller = nullptr;
    /// The last ticker link as the link panel would name it.
    int lastLink = 185;
    QList<int> linksClicked;
    QStringList tips;
    int relayouts = 0;
    int edgeRestarts = 0;

    explicit StockColumn(int current = 1) {
        part = new StockColumnWidget(&window);
        txtStock = TestSupport::named<QLineEdit>(part, "txtStock");
        List1 = TestSupport::named<QListWidget>(part, "List1");
        lblPort = TestSupport::named<ClickLabel>(part, "lblPort");
        for (int index = 0; index < 10; ++index)
            lblListNum << TestSupport::named<ClickLabel>(part, QString("lblListNum%1").arg(index));
        Label1 = TestSupport::named<ClickLabel>(part, "Label1");
        controller = part->portfolios();
        controller->setCurrentPortfolio(current);
        part->enableControls();
        part->arrange(QRect(-15, 240, 1125, 880), 1120, 1330);
        WebStatus->setGeometry(0, 120, 200, 14);
        lblStat->setGeometry(0, 140, 1, 16);
        window.resize(200, 700);
        setLastLink(lastLink);
        QObject::connect(controller, &PortfolioController::lastTickerLinkRequested, &window,
                         [this] { linksClicked.append(lastLink); });
        QObject::connect(controller, &PortfolioController::hintRequested, &window,
                         [this](const QString &tip) {
                             tips.append(tip);
                             if (!ProgressBarShowing(lblStat))
                                 WebStatus->setText(tip);
                         });
        QObject::connect(controller, &PortfolioController::relayoutRequested, &window,
                         [this] { ++relayouts; });
        QObject::connect(controller, &PortfolioController::userActive, &window,
                         [this] { ++edgeRestarts; });
        controller->SetPorts();
        controller->applyListFont(8, false);
        controller->lblListNum_Click(current - 1);
    }

    /// The last ticker link, named to the controller as the link panel would name it.
    void setLastLink(int link) {
        lastLink = link;
        controller->setLastTickerLinkName(link == 185 ? "LYC" : "Y!");
    }

    QStringList rows() const {
        QStringList texts;
        for (int row = 0; row < List1->count(); ++row)
            texts.append(List1->item(row)->text());
        return texts;
    }
    int selectedRow() const {
        const auto selected = List1->selectedItems();
        return selected.isEmpty() ? -1 : List1->row(selected.first());
    }
    void select(int row) { List1->setCurrentRow(row); }
    void type(const QString &text) {
        QTest::keyClicks(txtStock, text);
        QTest::keyClick(txtStock, Qt::Key_Return);
    }
    void show() {
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
    }
    QMenu *popup() const { return controller->prepareStockListMenu(); }
    QAction *item(const QString &name) const {
        QMenu *menu = popup();
        if (auto *submenu = menu->findChild<QMenu *>(name))
            return submenu->menuAction();
        return menu->findChild<QAction *>(name);
    }
    QList<QAction *> portItems(const QString &submenu) const {
        return popup()->findChild<QMenu *>(submenu)->actions();
    }
    void choosePort(const QString &submenu, int portfolio) const {
        portItems(submenu).at(portfolio - 1)->trigger();
    }
    QAction *portOption(int item) const {
        for (QAction *action : controller->portOptionsMenu()->actions())
            if (action->objectName() == "mnuPortOpt" && action->data().toInt() == item)
                return action;
        return nullptr;
    }
};

/// A double click as the platform delivers it: a click, then the double-click press and release.
void doubleClick(QWidget *widget, const QPoint &position = QPoint()) {
    QTest::mouseClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, position);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, position);
}

/// Sees whether a key the entry box should swallow reaches the window.
struct KeySpy : QObject {
    QList<int> keys;
    bool eventFilter(QObject *, QEvent *event) override {
        if (event->type() == QEvent::KeyPress)
            keys.append(static_cast<QKeyEvent *>(event)->key());
        return false;
    }
};

} // namespace

class TestPortfolioController : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void entryAddsInOrderAndStores_data();
    void entryAddsInOrderAndStores();
    void entryUpperCasesKeepingCaret();
    void entrySwallowsEnter();
    void entryDateNote_data();
    void entryDateNote();

    void switchLoadsStoredList_data();
    void switchLoadsStoredList();
    void switchRestoresSelectedRow_data();
    void switchRestoresSelectedRow();
    void switchSwapsSelectorColours();
    void switchFromEmptyListKeepsStoredText();

    void renamePortfolio_data();
    void renamePortfolio();
    void viewPortfolioLabels();
    void selectorHints();
    void doubleClicksAskForTheLastView();

    void fontSize_data();
    void fontSize();
    void fontBold();

    void popupStates_data();
    void popupStates();
    void userTextShowsLiterally_data();
    void userTextShowsLiterally();
    void rightButtonKeepsSelection();

    void removeSelected_data();
    void removeSelected();
    void clearList_data();
    void clearList();
    void clearLongListKeepsOtherNotesExactly();

    void copyTo_data();
    void copyTo();
    void moveTo();
    void moveAndCopyAllTickers_data();
    void moveAndCopyAllTickers();
    void clipboardTexts();

    void noteEditor_data();
    void noteEditor();

    void hoverStatus_data();
    void hoverStatus();
    void openLastLink_data();
    void openLastLink();
};

void TestPortfolioController::entryAddsInOrderAndStores_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("after");

    QTest::newRow("CommasAndBlanks")
        << ""
        << "aol, yhoo,,msft" << QStringList{"AOL", "MSFT", "YHOO"} << "AOL|MSFT|YHOO|";
    QTest::newRow("AmongExisting") << "AOL|ZZ|"
                                   << "IBM AOL" << QStringList{"AOL", "IBM", "ZZ"} << "AOL|IBM|ZZ|";
    QTest::newRow("TickerTwiceInOneEntry") << ""
                                           << "ibm  ibm" << QStringList{"IBM"} << "IBM|";
    QTest::newRow("AlreadyPresent") << "AOL|"
                                    << "aol" << QStringList{"AOL"} << "AOL|";
    QTest::newRow("OnlySeparators") << "MSFT|AOL|"
                                    << " ,, , " << QStringList{"AOL", "MSFT"} << "AOL|MSFT|";
}

void TestPortfolioController::entryAddsInOrderAndStores() {
    QFETCH(QString, before);
    QFETCH(QString, typed);
    store(1, before);
    StockColumn column;

    column.type(typed);

    QTEST(column.rows(), "rows");
    QTEST(stored(1), "after");
    QVERIFY(column.txtStock->text().isEmpty());
}

void TestPortfolioController::entryUpperCasesKeepingCaret() {
    StockColumn column;
    column.txtStock->setText("MT");
    column.txtStock->setCursorPosition(1);

    QTest::keyClicks(column.txtStock, "sf");

    QCOMPARE(column.txtStock->text(), QString("MSFT"));
    QCOMPARE(column.txtStock->cursorPosition(), 3);
}

void TestPortfolioController::entrySwallowsEnter() {
    StockColumn column;
    KeySpy spy;
    column.window.installEventFilter(&spy);

    column.type("ibm");

    QVERIFY(!spy.keys.contains(Qt::Key_Return));
    QCOMPARE(column.rows(), QStringList{"IBM"});
}

void TestPortfolioController::entryDateNote_data() {
    QTest::addColumn<bool>("stamp");
    QTest::addColumn<QString>("existing");
    QTest::addColumn<QString>("expected");

    const QString today = QDate::currentDate().toString("MM/dd/yyyy");
    QTest::newRow("StampOn") << true << "" << today;
    QTest::newRow("StampOnExistingNote") << true << "hold"
                                         << "hold";
    QTest::newRow("StampOff") << false << ""
                              << "";
}

void TestPortfolioController::entryDateNote() {
    QFETCH(bool, stamp);
    QFETCH(QString, existing);
    if (!existing.isEmpty())
        setNote("IBM", existing);
    StockColumn column;
    settings().setNumber(Setting::TickDate(), stamp ? 1 : 0);

    column.type("ibm");

    QTEST(note("IBM"), "expected");
}

void TestPortfolioController::switchLoadsStoredList_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("WithFinalBar") << "AOL|YHOO|MSFT|" << QStringList{"AOL", "MSFT", "YHOO"};
    QTest::newRow("ImportedWithoutFinalBar")
        << "YHOO|AOL|MSFT" << QStringList{"AOL", "MSFT", "YHOO"};
    QTest::newRow("OneWithoutBar") << "IBM" << QStringList{"IBM"};
    QTest::newRow("Empty") << "" << QStringList{};
}

void TestPortfolioController::switchLoadsStoredList() {
    QFETCH(QString, text);
    store(2, text);
    settings().setText(Setting::PortName(2), "Tech");
    StockColumn column;

    QTest::mouseClick(column.lblListNum[1], Qt::LeftButton);

    QCOMPARE(column.controller->currentPortfolio(), 2);
    QTEST(column.rows(), "rows");
    QCOMPARE(column.lblPort->text(), QString("Tech"));
}

void TestPortfolioController::switchRestoresSelectedRow_data() {
    QTest::addColumn<QString>("textOnReturn");
    QTest::addColumn<int>("selected");

    QTest::newRow("SameList") << "" << 2;
    QTest::newRow("RowNowPastTheEnd") << "AOL|IBM|" << -1;
}

void TestPortfolioController::switchRestoresSelectedRow() {
    QFETCH(QString, textOnReturn);
    store(2, "AOL|IBM|MSFT|");
    StockColumn column(2);
    column.select(2);

    QTest::mouseClick(column.lblListNum[0], Qt::LeftButton);
    QCOMPARE(column.selectedRow(), -1);
    QCOMPARE(stored(2), QString("AOL|IBM|MSFT|"));
    if (!textOnReturn.isEmpty())
        store(2, textOnReturn);
    QTest::mouseClick(column.lblListNum[1], Qt::LeftButton);

    QTEST(column.selectedRow(), "selected");
}

void TestPortfolioController::switchSwapsSelectorColours() {
    settings().setNumber(Setting::ColorFore("PN"), 255);
    settings().setNumber(Setting::ColorBack("PN"), 65280);
    StockColumn column(1);

    QTest::mouseClick(column.lblListNum[9], Qt::LeftButton);

    QCOMPARE(column.controller->currentPortfolio(), 10);
    QCOMPARE(column.lblListNum[0]->foreColor(), ColorFromValue(255));
    QCOMPARE(column.lblListNum[0]->backColor(), ColorFromValue(65280));
    QCOMPARE(column.lblListNum[9]->foreColor(), ColorFromValue(65280));
    QCOMPARE(column.lblListNum[9]->backColor(), ColorFromValue(255));
    QCOMPARE(column.lblPort->text(), QString("Portfolio #10"));
}

void TestPortfolioController::switchFromEmptyListKeepsStoredText() {
    store(4, "IBM|");
    StockColumn column(1);
    // Start-up selects the stored portfolio while the list is still empty.
    column.controller->setCurrentPortfolio(4);

    QTest::mouseClick(column.lblListNum[3], Qt::LeftButton);

    QCOMPARE(stored(4), QString("IBM|"));
    QCOMPARE(column.rows(), QStringList{"IBM"});
}

void TestPortfolioController::renamePortfolio_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("name");

    QTest::newRow("Name") << "Growth"
                          << "Growth";
    QTest::newRow("LeadingBlanksKept") << "  Growth"
                                       << "  Growth";
    QTest::newRow("OnlyBlanks") << "   "
                                << "Portfolio #3";
    QTest::newRow("Cancel") << ""
                            << "Portfolio #3";
}

void TestPortfolioController::renamePortfolio() {
    QFETCH(QString, answer);
    QFETCH(QString, name);
    ScriptedPrompts prompts;
    prompts.answerInput(answer);
    StockColumn column(3);

    column.portOption(1)->trigger();

    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked().first().text, QString("Enter a new name for portfolio #3"));
    QCOMPARE(prompts.asked().first().title, QString("Rename Portfolio"));
    QCOMPARE(column.lblPort->text(), name);
    QCOMPARE(settings().text(Setting::PortName(3)), name);
    QCOMPARE(column.portItems("mnuCopyTo").at(2)->text(), name);
    QCOMPARE(column.portItems("mnuCopyAllPorts").at(2)->text(), name);
}

void TestPortfolioController::viewPortfolioLabels() {
    StockColumn column;
    column.controller->setPortLabels(true);
    column.show();
    QAction *labels = column.portOption(3);
    QVERIFY(labels->isChecked());

    labels->trigger();
    QVERIFY(!labels->isChecked());
    QVERIFY(!column.lblPort->isVisible());
    QCOMPARE(settings().read(Setting::PortLabels()), QString("False"));
    QCOMPARE(column.relayouts, 1);

    labels->trigger();
    QVERIFY(column.lblPort->isVisible());
    QCOMPARE(settings().read(Setting::PortLabels()), QString("True"));
}

void TestPortfolioController::selectorHints() {
    StockColumn column;
    column.show();

    QTest::mouseMove(column.lblListNum[9]);
    QTest::mouseMove(column.lblPort);
    QTest::mouseMove(column.Label1);
    QTest::mouseMove(column.txtStock);

    QTRY_COMPARE(column.tips.size(), 4);
    QCOMPARE(column.tips, (QStringList{"Portfolio #10", "Selected Portfolio",
                                       "Remove the selected stock from the portfolio.",
                                       "Enter your stock symbols here."}));
}

void TestPortfolioController::doubleClicksAskForTheLastView() {
    store(2, "AOL|MSFT|");
    StockColumn column(2);
    column.show();
    QSignalSpy asked(column.controller, &PortfolioController::portViewRepeatRequested);

    QTest::mouseDClick(column.lblPort, Qt::LeftButton);
    QTest::mouseDClick(column.lblListNum[1], Qt::LeftButton);

    QCOMPARE(asked.size(), 2);
    for (const QList<QVariant> &rows : asked)
        QCOMPARE(rows.first().toStringList(), (QStringList{"AOL", "MSFT"}));
    QCOMPARE(column.controller->currentPortfolio(), 2);
}

void TestPortfolioController::fontSize_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<double>("size");
    QTest::addColumn<QString>("storedSize");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<int>("relayouts");

    QTest::newRow("RoundsToNearest") << "8.6" << 9.0 << "9" << QStringList{} << 1;
    QTest::newRow("HalfToEven") << "11.5" << 12.0 << "12" << QStringList{} << 1;
    QTest::newRow("LeadingNumber") << "10pt" << 10.0 << "10" << QStringList{} << 1;
    QTest::newRow("NotANumber") << "abc" << 8.0 << "8" << QStringList{} << 0;
    QTest::newRow("Cancel") << "" << 8.0 << "8" << QStringList{} << 0;
    QTest::newRow("TooLarge") << "13" << 8.0 << "8" << QStringList{"Invalid Font Size"} << 1;
    QTest::newRow("TooSmall") << "5.4" << 8.0 << "8" << QStringList{"Invalid Font Size"} << 1;
}

void TestPortfolioController::fontSize() {
    QFETCH(QString, answer);
    QFETCH(double, size);
    ScriptedPrompts prompts;
    prompts.answerInput(answer);
    StockColumn column;

    column.item("mnuFontSize")->trigger();

    QCOMPARE(prompts.asked().first().title, QString("Ticker Font Size"));
    QCOMPARE(prompts.asked().first().text, QString("Enter a new font size (6-12)"));
    QCOMPARE(prompts.asked().first().defaultText, QString("8"));
    QCOMPARE(column.List1->font().pointSizeF(), size);
    QTEST(settings().read(Setting::FontSize()), "storedSize");
    QTEST(prompts.messages(), "messages");
    QTEST(column.relayouts, "relayouts");
    QCOMPARE(column.controller->listRowHeight(), RowHeightFor(size, false, 210));
}

void TestPortfolioController::fontBold() {
    StockColumn column;
    QAction *bold = column.item("mnuFontBold");

    bold->trigger();

    QVERIFY(bold->isChecked());
    QVERIFY(column.List1->font().bold());
    QCOMPARE(settings().read(Setting::FontBold()), QString("True"));
    QCOMPARE(column.relayouts, 1);
    bold->trigger();
    QVERIFY(!column.List1->font().bold());
    QCOMPARE(settings().read(Setting::FontBold()), QString("False"));
}

void TestPortfolioController::popupStates_data() {
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("selected");
    QTest::addColumn<bool>("listCommands");
    QTest::addColumn<bool>("tickerCommands");
    QTest::addColumn<QStringList>("captions");

    const QString none;
    QTest::newRow("EmptyList") << 1 << none << -1 << false << false
                               << QStringList{"Copy Portfolio #1", "Note",      "Delete",
                                              "Move to :",         "Copy to :", none};
    QTest::newRow("NoRowSelected")
        << 5 << "AOL|" << -1 << true << false
        << QStringList{"Copy Portfolio #5", "Note", "Delete", "Move to :", "Copy to :", none};
    QTest::newRow("Portfolio3RowSelected")
        << 3 << "AOL|MSFT|" << 1 << true << true
        << QStringList{"Copy Portfolio #3", "Notes on MSFT",  "Delete MSFT",
                       "Move MSFT to :",    "Copy MSFT to :", "watch"};
}

void TestPortfolioController::popupStates() {
    QFETCH(int, current);
    QFETCH(QString, text);
    QFETCH(bool, listCommands);
    QFETCH(bool, tickerCommands);
    QFETCH(QStringList, captions);
    store(current, text);
    setNote("MSFT", "watch");
    QFETCH(int, selected);
    StockColumn column(current);
    column.select(selected);

    QMenu *menu = column.popup();
    QCOMPARE(menu->objectName(), QString("mnuRightTick"));
    for (const char *name : {"mnuCopyIt", "mnuMoveAll", "mnuCopyAllPorts"})
        QCOMPARE(column.item(name)->isEnabled(), listCommands);
    for (const char *name : {"mnuTickNote", "mnuDeleteTick", "mnuMoveit", "mnuCopyTo"})
        QCOMPARE(column.item(name)->isEnabled(), tickerCommands);
    // The reports cover all ten portfolios, so they are offered whatever the list holds.
    for (const char *name : {"mnuViewPort", "mnuPrintPort", "mnuImptTick"})
        QVERIFY(column.item(name)->isEnabled());
    QCOMPARE((QStringList{column.item("mnuCopyIt")->text(), column.item("mnuTickNote")->text(),
                          column.item("mnuDeleteTick")->text(), column.item("mnuMoveit")->text(),
                          column.item("mnuCopyTo")->text(), column.item("mnuTickNotes")->text()}),
             captions);

    QStringList offered;
    if (listCommands)
        offered << "mnuMoveAll"
                << "mnuCopyAllPorts";
    if (tickerCommands)
        offered << "mnuMoveit"
                << "mnuCopyTo";
    for (const QString &submenu : offered)
        for (QAction *portItem : column.portItems(submenu))
            QCOMPARE(portItem->isVisible(), portItem->data().toInt() != current);
}

void TestPortfolioController::userTextShowsLiterally_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("shown");
    QTest::newRow("Note") << "mnuTickNotes"
                          << "Q&A and R&D";
    QTest::newRow("NotesEntry") << "mnuTickNote"
                                << "Notes on AT&T";
    QTest::newRow("Delete") << "mnuDeleteTick"
                            << "Delete AT&T";
    QTest::newRow("MoveTo") << "mnuMoveit"
                            << "Move AT&T to :";
    QTest::newRow("CopyTo") << "mnuCopyTo"
                            << "Copy AT&T to :";
}

void TestPortfolioController::userTextShowsLiterally() {
    QFETCH(QString, item);
    QFETCH(QString, shown);
    store(1, "AT&T|");
    setNote("AT&T", "Q&A and R&D");
    PortfolioStore::setName(4, "R&D Picks");
    StockColumn column;
    column.select(0);

    // A menu shows its text with every "&&" as one "&" and drops a single "&".
    QAction *action = column.item(item);
    QCOMPARE(action->text(), QString(shown).replace("&", "&&"));
    QCOMPARE(action->iconText(), shown);
    for (const char *submenu : {"mnuCopyTo", "mnuMoveit", "mnuMoveAll", "mnuCopyAllPorts"})
        QCOMPARE(column.portItems(submenu).at(3)->iconText(), QString("R&D Picks"));
}

void TestPortfolioController::rightButtonKeepsSelection() {
    store(1, "AOL|IBM|MSFT|");
    StockColumn column;
    column.show();
    column.select(0);
    QMenu *menu = column.popup();
    connect(menu, &QMenu::aboutToShow, menu,
            [menu] { QTimer::singleShot(0, menu, &QMenu::close); });
    bool shown = false;
    connect(menu, &QMenu::aboutToShow, menu, [&shown] { shown = true; });

    const QRect third = column.List1->visualItemRect(column.List1->item(2));
    QTest::mousePress(column.List1->viewport(), Qt::RightButton, {}, third.center());

    QVERIFY(shown);
    QCOMPARE(column.selectedRow(), 0);
    QCOMPARE(column.item("mnuDeleteTick")->text(), QString("Delete AOL"));
}

void TestPortfolioController::removeSelected_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QString>("elsewhere");
    QTest::addColumn<QString>("after");
    QTest::addColumn<int>("selectedAfter");
    QTest::addColumn<QString>("noteAfter");

    const QString three = "AOL|IBM|MSFT|";
    QTest::newRow("LastRowByLabel") << "Label1" << three << 2 << ""
                                    << "AOL|IBM|" << 1 << "";
    QTest::newRow("MiddleRowByMenu") << "mnuDeleteTick" << three << 1 << ""
                                     << "AOL|MSFT|" << 1 << "";
    QTest::newRow("FirstRowByDeleteKey") << "Delete" << three << 0 << ""
                                         << "IBM|MSFT|" << 0 << "";
    QTest::newRow("OnlyRow") << "Label1"
                             << "MSFT|" << 0 << ""
                             << "" << -1 << "";
    QTest::newRow("NoneSelected") << "Label1" << three << -1 << "" << three << -1 << "mine";
    QTest::newRow("HeldElsewhere") << "Label1" << three << 2 << "AOL|MSFT|"
                                   << "AOL|IBM|" << 1 << "mine";
    QTest::newRow("PartOfAnotherTicker") << "Label1" << three << 2 << "MSFTX|"
                                         << "AOL|IBM|" << 1 << "mine";
}

void TestPortfolioController::removeSelected() {
    QFETCH(QString, via);
    QFETCH(QString, before);
    QFETCH(int, selected);
    QFETCH(QString, elsewhere);
    QFETCH(QString, after);
    store(1, before);
    store(7, elsewhere);
    const QString removed = selected >= 0 ? QString(before).split('|').at(selected) : "MSFT";
    setNote(removed, "mine");
    StockColumn column;
    column.show();
    column.select(selected);

    if (via == "Label1")
        QTest::mouseClick(column.Label1, Qt::LeftButton);
    else if (via == "Delete")
        QTest::keyClick(column.List1, Qt::Key_Delete);
    else
        column.item(via)->trigger();

    QCOMPARE(stored(1), after);
    QCOMPARE(column.rows().join('|'), QString(after).chopped(after.isEmpty() ? 0 : 1));
    QTEST(column.selectedRow(), "selectedAfter");
    QTEST(note(removed), "noteAfter");
}

void TestPortfolioController::clearList_data() {
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("text");

    // The click that starts the double click has already removed the selected AOL.
    QTest::newRow("No") << false << QStringList{"IBM", "MSFT"} << "IBM|MSFT|";
    QTest::newRow("Yes") << true << QStringList{} << "";
}

void TestPortfolioController::clearList() {
    QFETCH(bool, yes);
    ScriptedPrompts prompts;
    prompts.answerYesNo(yes);
    store(1, "AOL|IBM|MSFT|");
    store(2, "IBM|");
    setNote("IBM", "shared");
    setNote("MSFT", "only here");
    StockColumn column;
    column.show();
    column.select(0);

    doubleClick(column.Label1);

    QCOMPARE(prompts.asked().size(), 1);
    QCOMPARE(prompts.asked().first().text, QString("Clear Stock List?"));
    QCOMPARE(prompts.asked().first().title, QString("Clear Stocks"));
    QTEST(column.rows(), "rows");
    QTEST(stored(1), "text");
    QCOMPARE(note("IBM"), QString("shared"));
    QCOMPARE(note("MSFT"), yes ? QString() : QString("only here"));
}

// The notes of the other portfolios' tickers stay byte for byte, wherever they stood among the
// 500 removed, the shared ticker's note with them.
void TestPortfolioController::clearLongListKeepsOtherNotesExactly() {
    ScriptedPrompts prompts;
    prompts.answerYesNo(true);
    QStringList rows;
    QByteArray notes;
    QByteArray kept;
    for (int n = 0; n < 500; ++n) {
        const QString ticker = QString("T%1").arg(n, 3, 10, QChar('0'));
        rows.append(ticker);
        notes += "||" + ticker.toUtf8() + "||on " + ticker.toUtf8() + "|||||\r\n";
        if (n == 250)
            kept += "||T250||on T250|||||\r\n";
        if (n % 50 == 0) {
            const QByteArray other = "||O" + QByteArray::number(n) + "||caf\xc3\xa9 ||T" +
                                     QByteArray::number(n) + "|| too|||||\r\n";
            notes += other;
            kept += other;
        }
    }
    store(1, rows.join('|') + '|');
    QString others;
    for (int n = 0; n < 500; n += 50)
        others += QString("O%1|").arg(n);
    store(2, others + "T250|");
    QFile file(AppPaths::programFile(Notes));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(notes);
    file.close();
    StockColumn column;
    column.show();

    doubleClick(column.Label1);

    QVERIFY(column.rows().isEmpty());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), kept + "\r\n");
}

void TestPortfolioController::copyTo_data() {
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("afterTwice");

    QTest::newRow("EmptyTarget") << ""
                                 << "AOL|AOL|";
    QTest::newRow("TargetHoldsIt") << "AOL|"
                                   << "AOL|AOL|AOL|";
    QTest::newRow("ImportedWithoutFinalBar") << "IBM"
                                             << "IBM|AOL|AOL|";
}

void TestPortfolioController::copyTo() {
    QFETCH(QString, target);
    store(1, "AOL|MSFT|");
    store(4, target);
    StockColumn column;
    column.select(0);

    column.choosePort("mnuCopyTo", 4);
    column.choosePort("mnuCopyTo", 4);

    QTEST(stored(4), "afterTwice");
    QCOMPARE(stored(1), QString("AOL|MSFT|"));
    QCOMPARE(column.rows(), (QStringList{"AOL", "MSFT"}));
}

void TestPortfolioController::moveTo() {
    store(1, "AOL|IBM|MSFT|");
    store(2, "YHOO|");
    setNote("IBM", "mine");
    StockColumn column;
    column.select(1);

    column.choosePort("mnuMoveit", 2);

    QCOMPARE(column.rows(), (QStringList{"AOL", "MSFT"}));
    QCOMPARE(column.selectedRow(), -1);
    QCOMPARE(stored(1), QString("AOL|MSFT|"));
    QCOMPARE(stored(2), QString("YHOO|IBM|"));
    QCOMPARE(note("IBM"), QString("mine"));
}

void TestPortfolioController::moveAndCopyAllTickers_data() {
    QTest::addColumn<QString>("submenu");
    QTest::addColumn<QStringList>("rows");
    QTest::addColumn<QString>("source");

    QTest::newRow("MoveAll") << "mnuMoveAll" << QStringList{} << "";
    QTest::newRow("CopyAll") << "mnuCopyAllPorts" << QStringList{"AOL", "MSFT"} << "AOL|MSFT|";
}

void TestPortfolioController::moveAndCopyAllTickers() {
    QFETCH(QString, submenu);
    store(1, "AOL|MSFT|");
    store(6, "AOL|YHOO|");
    StockColumn column;

    column.choosePort(submenu, 6);

    QTEST(column.rows(), "rows");
    QTEST(stored(1), "source");
    QCOMPARE(stored(6), QString("AOL|YHOO|AOL|MSFT|"));
}

void TestPortfolioController::clipboardTexts() {
    store(1, "AOL|MSFT|YHOO|");
    store(3, "IBM|");
    StockColumn column;

    column.item("mnuCopyIt")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString("AOL, MSFT, YHOO"));

    column.item("mnuCopyAll")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString("Portfolio #1\nAOL, MSFT, YHOO\n\nPortfolio #3\nIBM\n\n"));
}

void TestPortfolioController::noteEditor_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("noteAfter");
    QTest::addColumn<QStringList>("messages");

    const QStringList refused{"A note cannot hold two vertical bars in a row (||).\n"
                              "The note was not changed."};
    QTest::newRow("NewText") << "sell in May"
                             << "sell in May" << QStringList{};
    QTest::newRow("CancelRemoves") << ""
                                   << "" << QStringList{};
    QTest::newRow("RecordEnd") << "a|||||b"
                               << "old" << refused;
    QTest::newRow("LooksLikeAnotherRecord") << "x||MSFT||y"
                                            << "old" << refused;
    QTest::newRow("SingleBarsAllowed") << "a|b|c"
                                       << "a|b|c" << QStringList{};
}

void TestPortfolioController::noteEditor() {
    QFETCH(QString, answer);
    QFETCH(QString, noteAfter);
    ScriptedPrompts prompts;
    prompts.answerInput(answer);
    store(1, "AOL|MSFT|");
    setNote("AOL", "old");
    setNote("MSFT", "other");
    StockColumn column;
    column.select(0);

    column.item("mnuTickNotes")->trigger();

    const auto asked = prompts.asked().first();
    QCOMPARE(asked.title, QString("Ticker Notes"));
    QCOMPARE(asked.text,
             QString("Enter a personal note on AOL\nClicking 'Cancel' will remove the note"));
    QCOMPARE(asked.defaultText, QString("old"));
    QCOMPARE(note("AOL"), noteAfter);
    QCOMPARE(note("MSFT"), QString("other"));
    QTEST(prompts.messages(), "messages");
    if (!prompts.messages().isEmpty())
        QCOMPARE(prompts.asked().last().title, QString("Ferncastle"));
    QCOMPARE(column.item("mnuTickNotes")->text(), noteAfter);
}

void TestPortfolioController::hoverStatus_data() {
    QTest::addColumn<int>("lastLink");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("barWidth");
    QTest::addColumn<bool>("activeEdge");
    QTest::addColumn<QString>("status");

    QTest::newRow("NamesLink185") << 185 << 0 << 1 << false << "( Link : LYC )   AOL";
    QTest::newRow("WithNote") << 3 << 1 << 0 << true << "( Link : Y! )   MSFT : watch";
    QTest::newRow("BelowLastRow") << 3 << 5 << 1 << false << "";
    QTest::newRow("ProgressShowing") << 3 << 1 << 2 << false << "unchanged";
}

void TestPortfolioController::hoverStatus() {
    QFETCH(int, lastLink);
    QFETCH(int, row);
    QFETCH(int, barWidth);
    QFETCH(bool, activeEdge);
    store(1, "AOL|MSFT|");
    setNote("MSFT", "watch");
    setNote("AOL", "  ");
    StockColumn column;
    column.show();
    column.setLastLink(lastLink);
    settings().setFlag(Setting::ActiveEdge(), activeEdge);
    column.lblStat->setFixedWidth(barWidth);
    column.WebStatus->setText("unchanged");
    const int rowPixels = column.controller->listRowHeight() / 15;
    QCOMPARE(column.List1->visualItemRect(column.List1->item(1)).top(), rowPixels);

    QMouseEvent move(QEvent::MouseMove, QPointF(5, row * rowPixels + rowPixels / 2),
                     column.List1->viewport()->mapToGlobal(QPointF(5, 0)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(column.List1->viewport(), &move);

    QTEST(column.WebStatus->text(), "status");
    QCOMPARE(column.edgeRestarts, activeEdge ? 1 : 0);
}

void TestPortfolioController::openLastLink_data() {
    QTest::addColumn<QString>("via");
    QTest::addColumn<int>("lastLink");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QList<int>>("clicked");

    QTest::newRow("DoubleClickLink185") << "DoubleClick" << 185 << 1 << QList<int>{185};
    QTest::newRow("DoubleClickLastLink") << "DoubleClick" << 3 << 0 << QList<int>{3};
    QTest::newRow("EnterKey") << "Enter" << 3 << 1 << QList<int>{3};
    QTest::newRow("EnterWithoutRow") << "Enter" << 3 << -1 << QList<int>{};
}

void TestPortfolioController::openLastLink() {
    QFETCH(QString, via);
    QFETCH(int, selected);
    QFETCH(QList<int>, clicked);
    store(1, "AOL|MSFT|");
    StockColumn column;
    column.show();
    QFETCH(int, lastLink);
    column.setLastLink(lastLink);
    column.select(selected);

    if (via == "Enter")
        QTest::keyClick(column.List1, Qt::Key_Return);
    else
        doubleClick(column.List1->viewport(),
                    column.List1->visualItemRect(column.List1->item(selected)).center());

    QCOMPARE(column.linksClicked, clicked);
    QCOMPARE(column.controller->currentPortfolio(), 1);
}

TALLYGLASS_UI_TEST_MAIN(TestPortfolioController)
#include "tst_portfoliocontroller.moc"
