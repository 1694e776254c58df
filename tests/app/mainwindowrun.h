#pragma once

#include "fixtureserver.h"
#include "linklabels.h"
#include "testmain.h"

#include "app/frmmain.h"
#include "base/clicklabel.h"
#include "web/browser.h"

#include <QListWidget>
#include <memory>

/// The real main window as the program starts it, on a fresh program folder whose own site,
/// quote service and the given links' hosts are the fixture server; the user's clicks on it.
class MainWindowRun {
public:
    static constexpr int WaitMs = 20000;

    /// `moreSites`: further members of sites.json, each "name" on the fixture server's host and
    /// port ("MenuHost.mnuBChart").
    MainWindowRun(FixtureServer &server, const QList<int> &linksOnServer,
                  const QStringList &moreSites = {})
        : server(server) {
        TestSupport::freshHome();
        QString json = QString(R"({"OwnSiteBase": "%1/", "OwnSiteFallbackBase": "%1/",
            "QuoteServiceBase": "%1")")
                           .arg(server.base());
        for (int index : linksOnServer)
            json += QString(R"(, "LinkHost.%1": "%2")").arg(index).arg(server.hostPort());
        for (const QString &name : moreSites)
            json += QString(R"(, "%1": "%2")").arg(name, server.hostPort());
        TestSupport::writeSitesJson((json + "}").toUtf8());
        server.clearRequests();
    }

    /// Makes `window` the real main window, loaded and shown, with its first page in.
    static void load(std::unique_ptr<frmMain> &window) {
        window = std::make_unique<frmMain>();
        window->setProcessEnder([] {});
        window->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->currentBrowser()->waitUntilComplete(WaitMs));
    }

    /// Loads the window and waits for its first page; the server forgets what it was asked.
    void start() {
        load(window);
        server.clearRequests();
    }

    void selectRow(const QString &ticker) {
        QListWidget *list = TestSupport::named<QListWidget>(window.get(), "List1");
        const QList<QListWidgetItem *> found = list->findItems(ticker, Qt::MatchExactly);
        QVERIFY(!found.isEmpty());
        list->setCurrentItem(found.first());
    }

    ClickLabel *link(int index) const { return TestSupport::linkLabel(window.get(), index); }

    void click(int index) {
        ClickLabel *label = link(index);
        QVERIFY(label);
        QTest::mouseClick(label, Qt::LeftButton, Qt::NoModifier, label->rect().center());
    }

    FixtureServer &server;
    std::unique_ptr<frmMain> window;
};
