#pragma once

#include "testmain.h"

#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatcher.h"
#include "links/linkdispatchhost.h"
#include "links/linkpanelmouse.h"
#include "links/linkpanelwidget.h"
#include "links/multilinkrecorder.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/stockcolumnwidget.h"
#include "web/browser.h"
#include "web/navigationhook.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMap>

/// The link panel as the main window holds it: the real stock column, web area and link
/// labels. The menus and dialogs that later work provides are recorded in `calls`.
class LinkPanelFixture : public LinkDispatchHost {
public:
    LinkPanelFixture()
        : multiLinks(*links, {}, nullptr, *this)
        , dispatcher(*this, multiLinks)
        , mouse(dispatcher, *this, multiLinks) {
        window.resize(900, 600);
        // The hook's own steps; the tests that collect Multi Links call the recorder's step.
        area->hook()->addSwitchSteps();
        column->enableControls();
        area->TabWeb()->setEnabled(true);
        area->setGeometry(0, 40, 900, 560);
        QObject::connect(&mouse, &LinkPanelMouse::tipRequested, &window,
                         [this](int index) { tips << index; });
        QObject::connect(&mouse, &LinkPanelMouse::userActive, &window, [this] { ++edgeRestarts; });
        // The window's own actions, recorded as the window's calls.
        for (const auto &[action, call] : {std::pair{"reminders", "showReminders"},
                                           {"browserSetup", "showBrowserSetup"},
                                           {"navigate", "runBrowserCommand:80"},
                                           {"multiLink", "runMultiLink"}})
            dispatcher.addAction(action, [this, call = QString(call)](
                                             const LinkDispatcher::Click &) { calls << call; });
        for (int slot : {87, 90})
            labels[slot]->setText(settings().text(Setting::TBroker(slot)));
        for (int slot = LinkCatalogue::FirstCustomSlot; slot <= LinkCatalogue::LastCustomSlot;
             ++slot)
            labels[slot]->setText(settings().text(Setting::CustomT(slot)));
        links->enableLinks();
        mouse.attach(*links);
        window.show();
    }

    void setRows(const QStringList &rows, int selected) {
        List1->clear();
        List1->addItems(rows);
        List1->setCurrentRow(selected);
    }

    QString entryText() const override { return txtStock->text(); }
    int selectedRow() const override { return column->portfolios()->selectedRow(); }
    QStringList listRows() const override { return column->portfolios()->rows(); }
    Browser *currentBrowser() override { return tabs.currentBrowser(); }
    Browser *brokerBrowser() override { return WebB; }
    NavigationHook &navigationHook() override { return *area->hook(); }
    void showBroker(const QString &caption, const QString &address) override {
        tabs.showBroker(caption, address);
    }
    void sendBrokerBehind() override { tabs.sendBrokerBehind(); }
    QString linkCaption(int index) const override {
        return labels.contains(index) ? labels[index]->text() : QString();
    }
    void setWindowTitle(const QString &title) override { window.setWindowTitle(title); }
    void repaintWindow() override { calls << "repaintWindow"; }
    void lastTickerLinkChanged(int) override {}
    void runBrowserCommand(int index) override {
        calls << QString("runBrowserCommand:%1").arg(index);
    }
    void showSiteMenu(const QString &menuName) override { calls << "showSiteMenu:" + menuName; }
    void showBrokerMenu(int slot) override { calls << QString("showBrokerMenu:%1").arg(slot); }
    void showPortfolioQueryMenu() override { calls << "showPortfolioQueryMenu"; }
    void openCustomLink(int slot, const TickerValues &) override {
        calls << QString("openCustomLink:%1").arg(slot);
    }
    void openWatchWizard() override { calls << "openWatchWizard"; }
    void customSlotRightButton(int slot) override {
        calls << QString("customSlotRightButton:%1").arg(slot);
    }
    void startCustomDrag(int slot) override { calls << QString("startCustomDrag:%1").arg(slot); }

    QWidget window;
    StockColumnWidget *column = new StockColumnWidget(&window);
    QLineEdit *txtStock = TestSupport::named<QLineEdit>(column, "txtStock");
    QListWidget *List1 = TestSupport::named<QListWidget>(column, "List1");
    WebAreaWidget *area = new WebAreaWidget(&window);
    WebTabs &tabs = *area->tabs();
    Browser *WebB = TestSupport::named<Browser>(area, "WebB");
    LinkPanelWidget *links = new LinkPanelWidget(&window);
    const QMap<int, ClickLabel *> &labels = links->labels();
    MultiLinkRecorder multiLinks;
    LinkDispatcher dispatcher;
    LinkPanelMouse mouse;

    QStringList calls;
    QList<int> tips;
    int edgeRestarts = 0;
};
