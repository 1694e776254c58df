#include "menus/newsitesmenu.h"

#include "links/linkdispatchhost.h"
#include "web/browser.h"

#include <QCursor>
#include <QDate>
#include <QMenu>

namespace {
// An ampersand would mark an access key, a tab or line break would split the entry.
QString plainCaption(const QString &caption) {
    QString text = caption.simplified();
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}
} // namespace

NewSitesMenu::NewSitesMenu(LinkDispatchHost &host, QWidget *window)
    : host(host)
    , mnuNewSites(new QMenu(window)) {
    mnuNewSites->setObjectName(Name);
    connect(&feed_, &NewSitesFeed::sitesRead, this, &NewSitesMenu::fill);
    fill({});
}

void NewSitesMenu::GetNewSites(const QString &source) {
    feed_.GetNewSites(source, QDate::currentDate());
}

void NewSitesMenu::popUp() {
    mnuNewSites->exec(QCursor::pos());
}

void NewSitesMenu::fill(const QList<NewSite> &sites) {
    mnuNewSites->clear();
    NewSiteAddresses = QStringList{QString()};
    if (sites.isEmpty()) {
        mnuNewSites->addAction(QStringLiteral("N/A"))->setObjectName("mnuNewSite(1)");
        return;
    }
    for (const NewSite &site : sites) {
        NewSiteAddresses.append(site.address);
        const int index = NewSiteAddresses.size() - 1;
        QAction *action = mnuNewSites->addAction(plainCaption(site.caption));
        action->setObjectName(QStringLiteral("mnuNewSite(%1)").arg(index));
        connect(action, &QAction::triggered, this, [this, index] { mnuNewSite_Click(index); });
    }
}

void NewSitesMenu::mnuNewSite_Click(int index) {
    const QString address = NewSiteAddresses.value(index);
    if (address.isEmpty())
        return;
    if (Browser *web = host.currentBrowser())
        web->navigate(address);
}
