#include "links/linkdispatcher.h"

#include "base/apppaths.h"
#include "base/cursors.h"
#include "base/promptservice.h"
#include "base/settingsstore.h"
#include "links/calculatorprogram.h"
#include "links/chartpage.h"
#include "links/customlink.h"
#include "links/homepagesearch.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatchhost.h"
#include "links/multilinkrecorder.h"
#include "links/realtimenotice.h"
#include "web/browser.h"
#include "web/navigationhook.h"

#include <QDate>
#include <QProcess>
#include <QSaveFile>

namespace {

const int ProfilePage = 47;

} // namespace

LinkDispatcher::LinkDispatcher(LinkDispatchHost &host, MultiLinkRecorder &multiLinks)
    : host(host)
    , multiLinks(multiLinks) {
    QObject::connect(&siteLookup, &PageFetcher::fetched, &siteLookup,
                     [this](const FetchedPage &profile) { openFoundSite(profile); });
    QObject::connect(&host.navigationHook(), &NavigationHook::addressCaptured, &siteLookup,
                     [this](const QString &address) { lastLinkAddress_ = address; });
    addAction(QStringLiteral("queryPortfolio"), [this](const Click &) { queryPortfolio(); });
    addAction(QStringLiteral("companySite"),
              [this](const Click &click) { openCompanySite(click); });
    addAction(QStringLiteral("watchWizard"),
              [this](const Click &click) { openWatchWizard(click); });
    addAction(QStringLiteral("calculator"), [this](const Click &) { startCalculator(); });
    addAction(QStringLiteral("brokerSlot"), [this](const Click &click) { openBrokerSlot(click); });
}

void LinkDispatcher::addAction(const QString &name, Action action) {
    actions_.insert(name, std::move(action));
}

QStringList LinkDispatcher::actionNames() const {
    QStringList names = actions_.keys();
    names.sort();
    return names;
}

bool LinkDispatcher::runAction(const QString &name) {
    for (const LinkEntry *entry : LinkCatalogue::instance().entries()) {
        if (entry->action == name) {
            lbllink_Click(entry->index);
            return true;
        }
    }
    return false;
}

void LinkDispatcher::lbllink_Click(int index) {
    run(index, false);
}

void LinkDispatcher::openForListRow(int index) {
    run(index, true);
}

void LinkDispatcher::run(int index, bool listRow) {
    Click click;
    click.index = index;
    click.ticker = chooseTicker(listRow);
    click.caption = host.linkCaption(index);

    if (LinkCatalogue::has(index, LinkTrait::KeepsNormalPointer))
        ShowNormalCursor();
    else
        ShowBusyCursor();
    prepareBrowser(click);
    setCaptionTitle(click);
    if (!takeTickerLink(click)) {
        ShowNormalCursor();
        return;
    }
    sendBrokerBehind(index);
    act(click);
    // A company-site lookup still under way keeps the busy pointer until it ends.
    if (!siteLookup.busy())
        ShowNormalCursor();
}

TickerValues LinkDispatcher::chooseTicker(bool listRow) {
    QString ticker;
    const int row = host.selectedRow();
    if (entryHoldsTicker() && !listRow)
        ticker = host.entryText().trimmed();
    else if (row >= 0)
        ticker = host.listRows().value(row);
    const QString lower = ticker.toLower();
    return {ticker.toUpper(), lower, lower.left(1)};
}

bool LinkDispatcher::entryHoldsTicker() const {
    const QString text = host.entryText().trimmed();
    return !text.isEmpty() && !text.contains(QLatin1Char(' '));
}

bool LinkDispatcher::hasTicker() const {
    return host.selectedRow() >= 0 || entryHoldsTicker();
}

void LinkDispatcher::prepareBrowser(Click &click) {
    click.web = host.currentBrowser();
    if (LinkCatalogue::has(click.index, LinkTrait::KeepsPageLoading))
        return;
    if (click.web && click.web->busy())
        click.web->stopLoading();
}

void LinkDispatcher::setCaptionTitle(const Click &click) {
    if (LinkCatalogue::has(click.index, LinkTrait::KeepsTitle) ||
        host.navigationHook().OpenInNewWindow() || click.caption.contains(CustomLink::emptyTitle()))
        return;
    host.setWindowTitle(click.caption);
}

void LinkDispatcher::setLastTickerLink(int index) {
    lastTickerLink_ = index;
    host.lastTickerLinkChanged(index);
}

bool LinkDispatcher::takeTickerLink(Click &click) {
    if (!LinkCatalogue::isTickerLink(click.index))
        return true;
    setLastTickerLink(click.index);
    host.navigationHook().setCaptureNextAddress(true);
    if (multiLinks.isStoring()) {
        click.ticker = {QStringLiteral("UCASETICK"), QStringLiteral("LCASETICK"),
                        QStringLiteral("LEFTONE")};
        return true;
    }
    if (!hasTicker()) {
        prompts().message(QStringLiteral("Select a Ticker"), PromptService::Icon::Information);
        return false;
    }
    if (!host.navigationHook().OpenInNewWindow())
        host.setWindowTitle(click.ticker.upper + QStringLiteral(" - ") + click.caption);
    return true;
}

void LinkDispatcher::sendBrokerBehind(int index) {
    if (LinkCatalogue::has(index, LinkTrait::KeepsBrokerInFront) ||
        host.navigationHook().OpenInNewWindow())
        return;
    if (LinkCatalogue::isCustomSlot(index) && settings().number(Setting::EWin(index)) != 0)
        return;
    host.sendBrokerBehind();
}

void LinkDispatcher::act(const Click &click) {
    if (LinkCatalogue::isCustomSlot(click.index)) {
        host.openCustomLink(click.index, click.ticker);
        return;
    }
    const LinkEntry *entry = LinkCatalogue::instance().entry(click.index);
    if (!entry)
        return;
    switch (entry->kind) {
    case LinkKind::TickerPage:
    case LinkKind::FixedPage:
        openPage(click);
        break;
    case LinkKind::ChartPage:
        openChartPage(click);
        break;
    case LinkKind::MenuOpener:
        host.showSiteMenu(entry->menu);
        break;
    case LinkKind::Command:
        host.runBrowserCommand(click.index);
        break;
    case LinkKind::Dialog:
    case LinkKind::Special:
        if (const auto action = actions_.constFind(entry->action); action != actions_.cend())
            (*action)(click);
        break;
    case LinkKind::CustomSlot:
        break;
    }
}

void LinkDispatcher::openPage(const Click &click) {
    QString address = BuildLinkAddress(click.index, click.ticker, QDate::currentDate());
    if (const std::optional<RealtimeNotice> notice = RealtimeNoticeFor(click.index)) {
        if (settings().text(notice->setting).isEmpty()) {
            if (prompts().askYesNo(notice->message, PromptService::DefaultTitle,
                                   PromptService::Icon::None))
                address = notice->homeAddress;
            settings().setText(notice->setting, QString::fromLatin1(RealtimeNoticeShown));
        }
    }
    navigate(click, address);
}

void LinkDispatcher::openCompanySite(const Click &click) {
    host.setWindowTitle(click.ticker.upper + QStringLiteral(" - Finding Website"));
    // The profile page comes later; a newer lookup replaces one still under way.
    siteClick = click;
    siteLookup.fetch(BuildLinkAddress(ProfilePage, click.ticker, QDate::currentDate()));
}

void LinkDispatcher::openFoundSite(const FetchedPage &profile) {
    const QUrl site = HomePageUrl(profile.body, profile.url);
    if (site.isEmpty()) {
        host.repaintWindow();
        prompts().message(QStringLiteral("Website Not Found"), PromptService::Icon::Information);
    } else {
        const QString address = site.toString(QUrl::FullyEncoded);
        host.setWindowTitle(siteClick.ticker.upper + QStringLiteral(" - ") + address);
        navigate(siteClick, address);
    }
    ShowNormalCursor();
}

void LinkDispatcher::openChartPage(const Click &click) {
    const ChartPage::Bases bases = ChartPage::Bases::configured();
    if (multiLinks.isStoring()) {
        multiLinks.addToPage(ChartPage::recordingBlock(click.index, click.ticker, bases));
        return;
    }
    // A page that cannot be written is still opened: the browser shows what the file holds.
    const QString path = AppPaths::programFile(ChartPage::fileName(click.index));
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(ChartPage::page(click.index, click.ticker, bases).toUtf8());
        file.commit();
    }
    navigate(click, path);
}

void LinkDispatcher::openBrokerSlot(const Click &click) {
    if (click.caption == Setting::TBroker(click.index).defaultValue) {
        ShowNormalCursor();
        host.showBrokerMenu(click.index);
        return;
    }
    const QString address = settings().text(Setting::LBroker(click.index));
    if (!host.navigationHook().OpenInNewWindow()) {
        host.showBroker(click.caption, address);
        return;
    }
    // The navigation hook sends this one to the desktop's browser.
    if (Browser *broker = host.brokerBrowser())
        broker->navigate(address);
}

void LinkDispatcher::queryPortfolio() {
    if (!host.listRows().isEmpty())
        host.showPortfolioQueryMenu();
}

void LinkDispatcher::openWatchWizard(const Click &click) {
    if (lastLinkAddress_.isEmpty()) {
        prompts().message(QStringLiteral("You must select a ticker symbol and a research link "
                                         "from below before using this feature."),
                          PromptService::Icon::Information);
        return;
    }
    wizardTarget_ = click.ticker.upper + QLatin1Char('|') + lastLinkAddress_;
    host.openWatchWizard();
}

void LinkDispatcher::startCalculator() {
    const QString program = CalculatorProgram();
    if (!program.isEmpty())
        QProcess::startDetached(program, {});
}

void LinkDispatcher::navigate(const Click &click, const QString &address) {
    if (click.web)
        click.web->navigate(address);
}
