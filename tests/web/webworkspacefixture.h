#pragma once

#include "fixtureserver.h"
#include "testmain.h"

#include "base/settingsstore.h"
#include "web/activeedges.h"
#include "web/browser.h"
#include "web/browsercommands.h"
#include "web/browserstatus.h"
#include "web/navbuttonbar.h"
#include "web/navigationhook.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QFrame>
#include <QLabel>
#include <QTabBar>
#include <QTabWidget>

/// A window with the real web area, its status line, the navigation buttons and Active Edges,
/// connected as the main window connects them. Each test gets a fresh program folder whose
/// sites.json points the site bases at `server`.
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
        area->setGeometry(80, 30, 840, 600);
        // As start-up enables it.
        TabWeb->setEnabled(true);
        WebStatus->setGeometry(80, 632, 840, 14);
        lblStat->setGeometry(80, 650, 0, 16);
        activeEdges->watchSurface(&window);
        QObject::connect(&tabs(), &WebTabs::tabRowPressed, activeEdges,
                         &ActiveEdges::foldAndStopTimer);
        // The window's steps, with the test's own where the window has the Multi Link's.
        NavigationHook *hook = area->hook();
        hook->addStep([this](NavigationRequest &request) {
            seen << request;
            if (cancelFirst)
                request.cancelled = true;
        });
        hook->addStep([this](const NavigationRequest &) { activeEdges->foldForPage(); });
        hook->addSwitchSteps();
        QObject::connect(picNav, &NavButtonBar::clicked, &commands(),
                         &BrowserCommands::picNav_Click);
        // The window's link-click operation ends in the browser command of the button's link.
        QObject::connect(&commands(), &BrowserCommands::linkClickRequested, &commands(),
                         &BrowserCommands::runBrowserCommand);
        QObject::connect(&commands(), &BrowserCommands::titleRequested, &window,
                         &QWidget::setWindowTitle);
        QObject::connect(&tabs(), &WebTabs::hintRequested, &window,
                         [this](const QString &tip) { tips << tip; });
        QObject::connect(activeEdges, &ActiveEdges::relayoutRequested, &window,
                         [this] { ++relayouts; });
        window.show();
        exposed = QTest::qWaitForWindowExposed(&window);
    }

    WebTabs &tabs() { return *area->tabs(); }
    ActiveEdges &edges() { return *activeEdges; }
    BrowserCommands &commands() { return *area->commands(); }
    /// A fixture page's address as the program builds addresses (no scheme).
    QString address(const char *path) const { return server.hostPort() + path; }
    /// Opens a fixture page and waits for it; false on time-out.
    bool open(Browser *browser, const char *path) {
        browser->navigate(address(path));
        return browser->waitUntilComplete();
    }
    QTabBar *tabRow() { return TabWeb->tabBar(); }
    QVector<Browser *> browsers() const {
        QVector<Browser *> found;
        for (int tab = 0; tab < WebTabs::Count; ++tab)
            found << TestSupport::named<Browser>(area, QString("TWeb%1").arg(tab));
        return found;
    }
    QPoint tabCentre(int tab) { return tabRow()->tabRect(tab).center(); }

    const FixtureServer &server;
    QWidget window;
    QFrame *fraLeft = new QFrame(&window);
    QLabel *txtStock = new QLabel("ticker", &window);
    QFrame *fraRight = new QFrame(&window);
    NavButtonBar *picNav = new NavButtonBar(&window);
    WebAreaWidget *area = new WebAreaWidget(&window);
    QTabWidget *TabWeb = TestSupport::named<QTabWidget>(area, "TabWeb");
    QVector<Browser *> TWeb = browsers();
    Browser *WebB = TestSupport::named<Browser>(area, "WebB");
    QLabel *WebStatus = new QLabel(&window);
    QLabel *lblStat = new QLabel(&window);
    QLabel *padlock = new QLabel("lock", &window);
    BrowserStatus *status = new BrowserStatus(tabs(), WebStatus, lblStat, padlock, &window);
    ActiveEdges *activeEdges = new ActiveEdges({fraRight}, {fraLeft, txtStock}, &window);
    int relayouts = 0;
    /// The navigations the first step saw, and whether it cancels them.
    QList<NavigationRequest> seen;
    bool cancelFirst = false;
    QStringList tips;
    bool exposed = false;
};

/// A page body that names itself, so a test sees which page a browser shows.
inline QByteArray fixturePage(const QByteArray &name) {
    return "<html><head><title>" + name + "</title></head><body><p>" + name + "</p></body></html>";
}
