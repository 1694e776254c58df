#pragma once

#include "links/quickopenentry.h"
#include "links/quickopenusage.h"

#include <QObject>

class MainWindowLinkHost;
class QuickOpenWidget;
class frmMain;

/// Ctrl+K on the main window: the quick-open box, and what a chosen entry does. An entry opens
/// through the same course as its click: a link through `lbllink_Click`, a site-menu item
/// through the click of its menu's link with the item chosen from the menu, a broker through
/// the broker menu's choice. An entry whose label cannot be clicked now (while a Multi Link is
/// collected) is not offered. Each opening is counted in quickopen.json.
class QuickOpenLauncher : public QObject {
    Q_OBJECT
public:
    QuickOpenLauncher(frmMain &window, MainWindowLinkHost &host);

    /// Opens the box with what can be opened now.
    void showBox();
    /// Opens `entry` as its click would; `newWindow` as after the right button, where that
    /// sends the click to a new window.
    void open(const QuickOpenEntry &entry, bool newWindow);

private:
    /// The label whose click the entry is.
    int clickedLink(const QuickOpenEntry &entry) const;
    bool reachable(const QuickOpenEntry &entry) const;
    void loadUsage();

    frmMain &window_;
    MainWindowLinkHost &host_;
    QuickOpenWidget *box;
    QuickOpenUsage usage;
    bool usageLoaded = false;
};
