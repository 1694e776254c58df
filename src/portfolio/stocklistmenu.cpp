#include "portfolio/stocklistmenu.h"

#include "base/literalcaption.h"
#include "portfolio/portfoliostore.h"

#include <QMenu>

StockListMenu::StockListMenu(QWidget *parent)
    : QObject(parent)
    , mnuRightTick_(new QMenu(parent)) {
    mnuRightTick_->setObjectName("mnuRightTick");

    mnuTickNote_ = mnuRightTick_->addMenu("Note");
    mnuTickNote_->setObjectName("mnuTickNote");
    mnuTickNotes_ = mnuTickNote_->addAction(QString());
    mnuTickNotes_->setObjectName("mnuTickNotes");
    connect(mnuTickNotes_, &QAction::triggered, this, &StockListMenu::noteChosen);

    mnuDeleteTick_ = addItem("mnuDeleteTick", "Delete");
    connect(mnuDeleteTick_, &QAction::triggered, this, &StockListMenu::deleteChosen);

    mnuCopyTo_ =
        addPortfolioMenu("mnuCopyTo", "mnuCopyPort", "Copy to :", &StockListMenu::copyToChosen);
    mnuMoveit_ =
        addPortfolioMenu("mnuMoveit", "mnuMovePort", "Move to :", &StockListMenu::moveToChosen);
    mnuMoveAll_ = addPortfolioMenu("mnuMoveAll", "mnuMoveAllPort", "Move All Tickers To",
                                   &StockListMenu::moveAllToChosen);
    mnuCopyAllPorts_ = addPortfolioMenu("mnuCopyAllPorts", "mnuCopyAllPort", "Copy All Tickers To",
                                        &StockListMenu::copyAllToChosen);
    mnuRightTick_->addSeparator();

    mnuCopyIt_ = addItem("mnuCopyIt", "Copy");
    connect(mnuCopyIt_, &QAction::triggered, this, &StockListMenu::copyPortfolioChosen);
    QAction *mnuCopyAll = addItem("mnuCopyAll", "Copy All Portfolios");
    connect(mnuCopyAll, &QAction::triggered, this, &StockListMenu::copyAllPortfoliosChosen);
    QAction *mnuViewPort = addItem("mnuViewPort", "View Portfolio Report");
    connect(mnuViewPort, &QAction::triggered, this, &StockListMenu::viewReportChosen);
    QAction *mnuPrintPort = addItem("mnuPrintPort", "Print Portfolio Report");
    connect(mnuPrintPort, &QAction::triggered, this, &StockListMenu::printReportChosen);
    QAction *mnuImptTick = addItem("mnuImptTick", "Ticker Scan");
    connect(mnuImptTick, &QAction::triggered, this, &StockListMenu::tickerScanChosen);
    QAction *mnuImportFile = addItem("mnuImportFile", "Import Tickers from File...");
    connect(mnuImportFile, &QAction::triggered, this, &StockListMenu::importFileChosen);
    QAction *mnuExportPort = addItem("mnuExportPort", "Export Portfolio to File...");
    connect(mnuExportPort, &QAction::triggered, this, &StockListMenu::exportPortfolioChosen);
    QAction *mnuExportAll = addItem("mnuExportAll", "Export All Portfolios to File...");
    connect(mnuExportAll, &QAction::triggered, this, &StockListMenu::exportAllChosen);
    mnuRightTick_->addSeparator();

    QAction *mnuFontSize = addItem("mnuFontSize", "Font Size");
    connect(mnuFontSize, &QAction::triggered, this, &StockListMenu::fontSizeChosen);
    mnuFontBold_ = addItem("mnuFontBold", "Font Bold");
    mnuFontBold_->setCheckable(true);
    connect(mnuFontBold_, &QAction::triggered, this, &StockListMenu::fontBoldToggled);
}

QAction *StockListMenu::addItem(const QString &name, const QString &caption) {
    QAction *item = mnuRightTick_->addAction(caption);
    item->setObjectName(name);
    return item;
}

QMenu *StockListMenu::addPortfolioMenu(const QString &menuName, const QString &itemName,
                                       const QString &caption, void (StockListMenu::*chosen)(int)) {
    QMenu *submenu = mnuRightTick_->addMenu(caption);
    submenu->setObjectName(menuName);
    submenu->menuAction()->setObjectName(menuName);
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio) {
        QAction *item = submenu->addAction(QString());
        item->setObjectName(itemName);
        item->setData(portfolio);
        connect(item, &QAction::triggered, this,
                [this, chosen, portfolio] { emit(this->*chosen)(portfolio); });
    }
    return submenu;
}

void StockListMenu::setPortNames(const QStringList &names) {
    for (QMenu *submenu : {mnuCopyTo_, mnuMoveit_, mnuMoveAll_, mnuCopyAllPorts_}) {
        const QList<QAction *> items = submenu->actions();
        for (int index = 0; index < items.size() && index < names.size(); ++index)
            items[index]->setText(LiteralCaption(names[index]));
    }
}

void StockListMenu::setNoteCaption(const QString &note) {
    mnuTickNotes_->setText(LiteralCaption(note));
}

void StockListMenu::offerAllBut(QMenu *menu, int current) {
    const QList<QAction *> items = menu->actions();
    for (int index = 0; index < items.size(); ++index)
        items[index]->setVisible(index + 1 != current);
}

void StockListMenu::prepare(int current, bool hasRows, bool hasSelection, const QString &ticker,
                            const QString &note) {
    mnuCopyIt_->setText("Copy Portfolio #" + QString::number(current));

    for (QAction *wholeList :
         {mnuCopyIt_, mnuMoveAll_->menuAction(), mnuCopyAllPorts_->menuAction()})
        wholeList->setEnabled(hasRows);
    if (hasRows) {
        offerAllBut(mnuMoveAll_, current);
        offerAllBut(mnuCopyAllPorts_, current);
    }

    for (QAction *oneTicker : {mnuDeleteTick_, mnuMoveit_->menuAction(), mnuCopyTo_->menuAction(),
                               mnuTickNote_->menuAction()})
        oneTicker->setEnabled(hasSelection);
    if (!hasSelection) {
        mnuTickNote_->setTitle("Note");
        mnuMoveit_->setTitle("Move to :");
        mnuCopyTo_->setTitle("Copy to :");
        return;
    }
    const QString shown = LiteralCaption(ticker);
    mnuTickNote_->setTitle("Notes on " + shown);
    setNoteCaption(note);
    mnuDeleteTick_->setText("Delete " + shown);
    mnuMoveit_->setTitle("Move " + shown + " to :");
    mnuCopyTo_->setTitle("Copy " + shown + " to :");
    offerAllBut(mnuMoveit_, current);
    offerAllBut(mnuCopyTo_, current);
}
