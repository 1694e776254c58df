#include "app/frmmain.h"

#include "app/apppaths.h"
#include "app/cursors.h"
#include "app/promptservice.h"
#include "app/settingsstore.h"
#include "app/siteconfig.h"
#include "app/updatecheck.h"
#include "app/windowposition.h"
#include "web/browser.h"
#include "web/pagefetcher.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>

namespace {
/// The update notice must never hold start-up up for long.
constexpr int UpdateFetchTimeoutMs = 4500;
const QString MarketIndicesPath = QStringLiteral("/q?s=^nya+^spc+^oex+^tyx+^dji+^ixic&d=t");
} // namespace

frmMain::frmMain(QWidget *parent)
    : QWidget(parent)
    , processEnder_([] { QCoreApplication::exit(0); })
{
    setObjectName("frmMain");
    setWindowTitle(DesignCaption);
    createControls();
}

frmMain::~frmMain() = default;

void frmMain::createControls()
{
    txtStock = new QLineEdit(this);
    txtStock->setObjectName("txtStock");
    List1 = new QListWidget(this);
    List1->setObjectName("List1");

    TabWeb = new QTabWidget(this);
    TabWeb->setObjectName("TabWeb");
    for (int tab = 0; tab < TabCount; ++tab) {
        auto *browser = new Browser;
        browser->setObjectName(QString("TWeb%1").arg(tab));
        TWeb.append(browser);
        TabWeb->addTab(browser, QString::number(tab + 1));
    }
    WebB = new Browser(this);
    WebB->setObjectName("WebB");
}

Browser *frmMain::currentBrowser() const { return TWeb.value(TabWeb->currentIndex()); }

void frmMain::sendBrokerBehind()
{
    WebB->lower();
    WebB->hide();
    state.BrokerInFront = false;
}

void frmMain::reportStartupProblems()
{
    QStringList problems;
    if (!AppPaths::ensureProgramFolder())
        problems << QString("The program folder %1 cannot be written.").arg(AppPaths::programFolder());
    if (!settings().isWritable())
        problems << QString("The settings file %1 cannot be written.").arg(settings().fileName());
    if (!problems.isEmpty())
        prompts().message(problems.join("\n") + "\nChanges made in this session will not be kept.",
                          PromptService::Icon::Warning);
    const QString sitesError = SiteConfig::instance().userFileError();
    if (!sitesError.isEmpty())
        prompts().message("The site addresses in sites.json could not be read and are ignored; "
                          "the built-in addresses are used.\n" + sitesError,
                          PromptService::Icon::Warning);
}

void frmMain::Form_Load(const std::function<void(int)> &progress)
{
    const auto step = [&](int twips) {
        if (progress)
            progress(twips);
    };
    SettingsStore &store = settings();
    reportStartupProblems();

    if (store.text(Setting::First()).isEmpty()) {
        store.setText(Setting::First(), "OK");
        state.FirstRun = true;
    }
    state.AEMode = store.text(Setting::AEMode());
    state.SavedListIndex.fill(-1);
    step(300);
    RestoreWindowPosition(this, "frmMain");
    ShowBusyCursor();
    state.LastPortView = 2;
    step(600);

    state.StampTickDate = store.number(Setting::TickDate()) == 1;
    state.CurrentPortfolio = qBound(1, store.number(Setting::TickerList()), 10);
    state.MinPortSize = store.number(Setting::MinPortSize());
    step(900);

    DailyUpdateCheck(step);

    step(2100);
    restoreTabs();
    openFirstPages();

    state.ActiveEdge = store.flag(Setting::ActiveEdge());
    step(2400);
    step(2700);

    if (state.FirstRun) {
        List1->addItems({"AOL", "MSFT", "YHOO"});
        store.setText(Setting::Stocks(1), "AOL|YHOO|MSFT|");
    }
    step(3000);

    ShowNormalCursor();
    sendBrokerBehind();
    show();
    if (txtStock->isVisible() && txtStock->isEnabled())
        txtStock->setFocus();
}

void frmMain::DailyUpdateCheck(const std::function<void(int)> &progress)
{
    UpdateCheck check(settings(), QDate::currentDate());
    const SiteConfig &sites = SiteConfig::instance();
    check.fetchNotice(sites.value("OwnSiteBase"), sites.value("OwnSiteFallbackBase"),
                      [](const QString &address) {
                          return FetchPageHtml(address, UpdateFetchTimeoutMs);
                      });
    state.UsedFallbackServer = check.usedFallbackServer();
    progress(1200);
    setWindowTitle(windowTitle() + check.apply());
    progress(1500);
    progress(1800);
}

void frmMain::restoreTabs()
{
    const SettingsStore &store = settings();
    for (int tab = 0; tab < TabCount; ++tab) {
        TabWeb->setTabText(tab, store.text(Setting::TabName(tab)));
        TWeb[tab]->setTopLevel(true);
    }
    WebB->setTopLevel(true);
}

void frmMain::openFirstPages()
{
    const SiteConfig &sites = SiteConfig::instance();
    if (state.FirstRun) {
        currentBrowser()->navigate(sites.value("OwnSiteBase") + "thankyou.html");
        return;
    }
    const SettingsStore &store = settings();
    for (int tab = 0; tab < TabCount; ++tab) {
        const QString page = store.text(Setting::DefaultWeb(tab));
        if (!page.isEmpty())
            TWeb[tab]->navigate(page);
        else if (tab == TabWeb->currentIndex())
            TWeb[tab]->navigate(sites.value("QuoteServiceBase") + MarketIndicesPath);
    }
}

void frmMain::closeEvent(QCloseEvent *event)
{
    Form_QueryUnload();
    event->accept();
}

void frmMain::Form_QueryUnload()
{
    settings().setNumber(Setting::TickerList(), state.CurrentPortfolio);
    SaveWindowPosition(this, "frmMain");
    if (processEnder_)
        processEnder_();
}
