#pragma once

#include <QVector>
#include <QWidget>

class Browser;
class BrowserCommands;
class NavigationHook;
class QTabBar;
class QTabWidget;
class WebTabs;

/// The web area of the main window: the tab control `TabWeb` with the five tab browsers `TWeb`
/// lying on it, the broker browser `WebB` over them, and what runs them: the tabs, the
/// navigation hook and the browser commands. The tab control fills the area; `SizeWebs` fits
/// the current tab's browser into it and lays `WebB` over that browser.
class WebAreaWidget : public QWidget {
    Q_OBJECT
public:
    explicit WebAreaWidget(QWidget *parent = nullptr);

    QTabWidget *TabWeb() const { return TabWeb_; }
    const QVector<Browser *> &TWeb() const { return TWeb_; }
    Browser *WebB() const { return WebB_; }

    WebTabs *tabs() const { return tabs_; }
    NavigationHook *hook() const { return hook_; }
    BrowserCommands *commands() const { return commands_; }

    /// Fits the current tab's browser to the tab control by the tab placement, below its row of
    /// tabs, hides the other tab browsers and puts `WebB` exactly over the current one.
    void SizeWebs();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    /// The row of tabs' thickness across its side, in pixels, as the tab control laid it out.
    int tabRowThickness() const;

    QTabWidget *TabWeb_;
    QTabBar *tabRow_;
    QVector<Browser *> TWeb_;
    Browser *WebB_ = nullptr;
    WebTabs *tabs_ = nullptr;
    NavigationHook *hook_ = nullptr;
    BrowserCommands *commands_ = nullptr;
};
