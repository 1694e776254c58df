#include "app/linkchecklist.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/siteconfig.h"
#include "links/customlink.h"
#include "links/linkaddress.h"
#include "links/linkcatalogue.h"
#include "menus/brokerlist.h"
#include "menus/newsitesfeed.h"
#include "menus/sitemenuaddress.h"
#include "menus/sitemenucatalogue.h"
#include "web/indexquotepage.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text) {
    return QCoreApplication::translate("LinkCheckList", text);
}

/// A menu caption as the menu shows it: "&&" is one "&", a single "&" marks the access key.
QString shownCaption(const QString &stored) {
    QString shown;
    for (int i = 0; i < stored.size(); ++i) {
        if (stored[i] == QLatin1Char('&') && i + 1 < stored.size())
            ++i;
        shown += stored[i];
    }
    return shown;
}

void addResearchLinks(QList<LinkTarget> &targets, const TickerValues &ticker, QDate today) {
    for (const LinkEntry *entry : LinkCatalogue::instance().entries()) {
        const QString address = BuildLinkAddress(entry->index, ticker, today);
        if (address.isEmpty())
            continue;
        const QString number = QString::number(entry->index);
        targets.append({"link." + number, tr("Research links"), entry->caption, address,
                        QString(), "LinkAddress." + number,
                        LinkTarget::Override::AddressWithTicker});
    }
}

void addSiteMenus(QList<LinkTarget> &targets, const QString &ticker) {
    const MenuTickerSource source{ticker, false};
    for (const SiteMenu *menu : SiteMenuCatalogue::instance().allMenus()) {
        const QString group = tr("Menu %1").arg(shownCaption(menu->caption));
        for (const SiteMenuItem &item : menu->items) {
            const QString address = SiteMenuAddress(*menu, item, source);
            if (address.isEmpty())
                continue;
            const QString name = item.itemConfigName();
            targets.append({"menu." + name.mid(name.indexOf('.') + 1), group,
                            shownCaption(item.caption), address, QString(), name,
                            LinkTarget::Override::AddressWithTicker});
        }
    }
}

void addBrokers(QList<LinkTarget> &targets) {
    for (const BrokerEntry &entry : BrokerList::instance().entries()) {
        if (entry.kind == BrokerEntry::Kind::Separator)
            continue;
        const QString number = QString::number(entry.index);
        const bool broker = entry.kind == BrokerEntry::Kind::Broker;
        targets.append({"broker." + number, tr("Brokers"), shownCaption(entry.caption),
                        entry.address(), QString(), broker ? "Broker." + number : QString(),
                        LinkTarget::Override::Address});
    }
}

void addNewSites(QList<LinkTarget> &targets) {
    const QList<NewSite> sites =
        ParseNewSites(ReadWholeFile(AppPaths::programFile(NewSitesFeed::FileName)));
    for (int i = 0; i < sites.size(); ++i)
        targets.append({"newsite." + QString::number(i + 1), tr("New sites"), sites[i].caption,
                        sites[i].address, QString(), QString(), LinkTarget::Override::Address});
}

void addCustomLinks(QList<LinkTarget> &targets, const TickerValues &ticker) {
    for (int slot = LinkCatalogue::FirstCustomSlot; slot <= LinkCatalogue::LastCustomSlot;
         ++slot) {
        const CustomLink link = CustomLink::load(slot);
        QString notChecked;
        if (link.isEmpty() || link.address.trimmed().isEmpty())
            notChecked = tr("Empty slot");
        else if (link.executable)
            notChecked = tr("Runs a program");
        else if (link.isMultiLink())
            notChecked = tr("A Multi Link");
        targets.append({"custom." + QString::number(slot), tr("Custom links"), link.title,
                        notChecked.isEmpty() ? link.addressFor(ticker) : link.address,
                        notChecked, QString(), LinkTarget::Override::Address});
    }
}

void addServices(QList<LinkTarget> &targets) {
    const SiteConfig &config = SiteConfig::instance();
    const auto service = [&](const QString &name, const QString &caption, const QString &address) {
        targets.append({"service." + name, tr("Services"), caption, address, QString(), name,
                        LinkTarget::Override::Base});
    };
    service("OwnSiteBase", tr("Update notice"), config.value("OwnSiteBase") + "upd.html");
    service("OwnSiteFallbackBase", tr("Update notice (fallback)"),
            config.value("OwnSiteFallbackBase") + "upd.html");
    service("QuoteServiceBase", tr("Quote service"), IndexQuotePage::address());
}

} // namespace

QList<LinkTarget> LinkCheckList::build(const QString &ticker, QDate today) {
    const QString symbol = ticker.trimmed().isEmpty() ? DefaultTicker : ticker.trimmed();
    const QString lower = symbol.toLower();
    const TickerValues values{symbol.toUpper(), lower, lower.left(1)};
    QList<LinkTarget> targets;
    addResearchLinks(targets, values, today);
    addSiteMenus(targets, symbol);
    addBrokers(targets);
    addNewSites(targets);
    addCustomLinks(targets, values);
    addServices(targets);
    return targets;
}
