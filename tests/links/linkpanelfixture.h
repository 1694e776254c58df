#pragma once

#include "base/clicklabel.h"
#include "base/programstate.h"
#include "base/settingsstore.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatcher.h"
#include "links/linkdispatchhost.h"
#include "links/linkpanelmouse.h"
#include "web/browser.h"
#include "web/navigationhook.h"
#include "web/webtabs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QTabWidget>
#include <functional>

/// The link panel as the main window holds it: entry box, stock list, two web tabs with the
/// broker browser, the real tab controller and navigation hook, and a label per link. The
/// menus and dialogs that later work provides are recorded in `calls`.
class LinkPanelFixture : public LinkDispatchHost {
public:
    LinkPanelFixture()
        : tabs(TabWeb, TWeb, WebB, state)
        , hook(tabs, state)
        , dispatcher(*this, state)
        , mouse(dispatcher, *this, state) {
        window.resize(900, 600);
        TabWeb->setGeometry(0, 40, 900, 560);
        for (Browser *browser : TWeb)
            TabWeb->addTab(browser, QString::number(TabWeb->count() + 1));
        WebB->hide();
        for (const LinkEntry *entry : LinkCatalogue::instance().entries())
            addLabel(entry->index, entry->caption);
        for (int slot : {87, 90})
            addLabel(slot, settings().text(Setting::TBroker(slot)));
        for (int slot = LinkCatalogue::FirstCustomSlot; slot <= LinkCatalogue::LastCustomSlot;
             ++slot)
            addLabel(slot, settings().text(Setting::CustomT(slot)));
        window.show();
    }

    void setRows(const QStringList &rows, int selected) {
        List1->clear();
        List1->addItems(rows);
        List1->setCurrentRow(selected);
    }

    QString entryText() const override { return txtStock->text(); }
    int selectedRow() const override {
        return List1->selectedItems().isEmpty() ? -1 : List1->currentRow();
    }
    QStringList listRows() const override {
        QStringList rows;
        for (int row = 0; row < List1->count(); ++row)
            rows << List1->item(row)->text();
        return rows;
    }
    Browser *currentBrowser() override { return tabs.currentBrowser(); }
    Browser *brokerBrowser() override { return WebB; }
    void bringBrokerToFront() override { tabs.bringBrokerToFront(); }
    void sendBrokerBehind() override { tabs.sendBrokerBehind(); }
    QString linkCaption(int index) const override {
        return labels.contains(index) ? labels[index]->text() : QString();
    }
    void setWindowTitle(const QString &title) override { window.setWindowTitle(title); }
    void repaintWindow() override { calls << "repaintWindow"; }
    void runBrowserCommand(int index) override {
        calls << QString("runBrowserCommand:%1").arg(index);
    }
    void showSiteMenu(const QString &menuName) override { calls << "showSiteMenu:" + menuName; }
    void showBrokerMenu(int slot) override { calls << QString("showBrokerMenu:%1").arg(slot); }
    void showPortfolioQueryMenu() override {
        calls << "showPortfolioQueryMenu";
        if (portfolioMenuChoice)
            portfolioMenuChoice();
    }
    void openCustomLink(int slot, const TickerValues &) override {
        calls << QString("openCustomLink:%1").arg(slot);
    }
    void runMultiLink(const TickerValues &) override { calls << "runMultiLink"; }
    void showReminders() override { calls << "showReminders"; }
    void openWatchWizard() override { calls << "openWatchWizard"; }
    void showBrowserSetup() override { calls << "showBrowserSetup"; }
    void showTip(int index) override { tips << index; }
    void restartEdgeTimer() override { ++edgeRestarts; }
    void customSlotRightButton(int slot) override {
        calls << QString("customSlotRightButton:%1").arg(slot);
    }
    void startCustomDrag(int slot) override { calls << QString("startCustomDrag:%1").arg(slot); }

    QWidget window;
    QLineEdit *txtStock = new QLineEdit(&window);
    QListWidget *List1 = new QListWidget(&window);
    QTabWidget *TabWeb = new QTabWidget(&window);
    QVector<Browser *> TWeb = {new Browser, new Browser};
    Browser *WebB = new Browser(&window);
    QMap<int, ClickLabel *> labels;
    ProgramState state;
    WebTabs tabs;
    NavigationHook hook;
    LinkDispatcher dispatcher;
    LinkPanelMouse mouse;

    QStringList calls;
    QList<int> tips;
    int edgeRestarts = 0;
    /// What the user picks in the Query Portfolio menu; unset, the menu closes unchosen.
    std::function<void()> portfolioMenuChoice;

private:
    void addLabel(int index, const QString &caption) {
        auto *label = new ClickLabel(caption, &window);
        label->setObjectName(QString("lbllink%1").arg(index));
        labels.insert(index, label);
        mouse.attach(index, label);
    }
};
