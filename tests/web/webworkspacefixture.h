#pragma once

#include "fixtureserver.h"
#include "testmain.h"

#include "base/programstate.h"
#include "web/activeedges.h"
#include "web/browser.h"
#include "web/browsercommands.h"
#include "web/browserstatus.h"
#include "web/navbuttonbar.h"
#include "web/navigationhook.h"
#include "web/webtabs.h"
#include "web/webworkspace.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

/// A window laid out like the main window's web area, with the workspace over it. Each test
/// gets a fresh program folder whose sites.json points the site bases at `server`.
struct WebWorkspaceFixture {
    explicit WebWorkspaceFixture(const FixtureServer &server)
        : server(server) {
        TestSupport::freshHome();
        TestSupport::writeSitesJson(QString(R"({"QuoteServiceBase": "%1", "OwnSiteBase": "%1/"})")
                                        .arg(server.base())
                                        .toUtf8());
        window.resize(1000, 700);
        fraLeft->setGeometry(0, 60, 75, 600);
        fraRight->setGeometry(925, 0, 75, 660);
        TabWeb->setGeometry(80, 30, 840, 600);
        for (int tab = 0; tab < WebTabs::Count; ++tab) {
            auto *browser = new Browser;
            browser->setObjectName(QString("TWeb%1").arg(tab));
            TWeb << browser;
            TabWeb->addTab(browser, QString::number(tab + 1));
        }
        WebB->hide();
        WebStatus->setGeometry(80, 632, 840, 14);
        lblStat->setGeometry(80, 650, 0, 16);
        WebWorkspaceControls controls;
        controls.window = &window;
        controls.TabWeb = TabWeb;
        controls.TWeb = TWeb;
        controls.WebB = WebB;
        controls.WebStatus = WebStatus;
        controls.lblStat = lblStat;
        controls.padlock = padlock;
        controls.picNav = picNav;
        controls.rightPanel = {fraRight};
        controls.leftPanel = {fraLeft, txtStock};
        workspace = std::make_unique<WebWorkspace>(controls, state, &window);
        tabs().setSizeWebs([this] { ++sizeWebsCalls; });
        tabs().setShowTip([this](const QString &tip) { tips << tip; });
        edges().setRelayout([this] { ++relayouts; });
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    WebTabs &tabs() { return *workspace->tabs(); }
    ActiveEdges &edges() { return *workspace->edges(); }
    BrowserCommands &commands() { return *workspace->commands(); }
    /// A fixture page's address as the program builds addresses (no scheme).
    QString address(const char *path) const { return server.hostPort() + path; }
    /// Opens a fixture page and waits for it; false on time-out.
    bool open(Browser *browser, const char *path) {
        browser->navigate(address(path));
        return browser->waitUntilComplete();
    }
    QTabBar *tabRow() { return TabWeb->tabBar(); }
    QPoint tabCentre(int tab) { return tabRow()->tabRect(tab).center(); }

    const FixtureServer &server;
    QWidget window;
    QFrame *fraLeft = new QFrame(&window);
    QLabel *txtStock = new QLabel("ticker", &window);
    QFrame *fraRight = new QFrame(&window);
    NavButtonBar *picNav = new NavButtonBar(&window);
    QTabWidget *TabWeb = new QTabWidget(&window);
    QVector<Browser *> TWeb;
    Browser *WebB = new Browser(&window);
    QLabel *WebStatus = new QLabel(&window);
    QLabel *lblStat = new QLabel(&window);
    QLabel *padlock = new QLabel("lock", &window);
    ProgramState state;
    std::unique_ptr<WebWorkspace> workspace;
    int sizeWebsCalls = 0;
    int relayouts = 0;
    QStringList tips;
    bool exposed = false;
};

/// A page body that names itself, so a test sees which page a browser shows.
inline QByteArray fixturePage(const QByteArray &name) {
    return "<html><head><title>" + name + "</title></head><body><p>" + name + "</p></body></html>";
}
