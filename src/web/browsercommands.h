#pragma once

#include <QObject>
#include <QString>

class WebTabs;

/// The browser commands of the link panel (reload, back, forward, stop, copy the address,
/// help), the navigation buttons that invoke them through the link-click operation, and the
/// "Navigate" link that opens Smart Navigate.
class BrowserCommands : public QObject {
    Q_OBJECT
public:
    explicit BrowserCommands(WebTabs &tabs, QObject *parent = nullptr);

    /// Carries out link 0, 19, 20, 43, 100 or 222; false for any other index.
    bool runBrowserCommand(int index);
    /// A navigation button: stops a loading current tab, then runs the button's link.
    void picNav_Click(int button);
    /// The "Navigate" link: Smart Navigate, then the current tab opens what was chosen, which
    /// it returns (empty when the dialog closed without GO).
    QString navigateLink();

    /// The link index each button runs.
    static int linkIndexOfButton(int button);

signals:
    /// A button asks the link-click operation to run its link.
    void linkClickRequested(int index);
    /// Help and Smart Navigate name what they open in the window's title.
    void titleRequested(const QString &title);

private:
    WebTabs &tabs;
};
