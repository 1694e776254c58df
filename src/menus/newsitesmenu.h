#pragma once

#include "menus/newsitesfeed.h"

#include <QObject>
#include <QStringList>

class LinkDispatchHost;
class QMenu;
class QWidget;

/// The new-sites menu `mnuNewSites`: one entry per site of the feed, filled once at start-up,
/// or the single entry "N/A" when the feed has none. A chosen entry opens in the current tab.
/// Captions come from outside and are shown as plain text, without access keys.
class NewSitesMenu : public QObject {
    Q_OBJECT
public:
    static constexpr const char *Name = "mnuNewSites";

    NewSitesMenu(LinkDispatchHost &host, QWidget *window);

    /// Fills the menu from the feed ("Server" or "Local"); the entries come when it is read.
    void GetNewSites(const QString &source);
    /// Pops the menu up at the pointer and waits for the choice.
    void popUp();

    /// Opens entry `index` (1-based); an index without an address opens nothing.
    void mnuNewSite_Click(int index);

private:
    void fill(const QList<NewSite> &sites);

    LinkDispatchHost &host;
    NewSitesFeed feed_;
    QMenu *mnuNewSites;
    /// The address of each entry, indexed from 1 (entry 0 unused).
    QStringList NewSiteAddresses;
};
