#pragma once

#include "base/programstate.h"

#include <QList>
#include <QObject>
#include <QVector>

class ActiveEdges;
class Browser;
class BrowserCommands;
class BrowserStatus;
class NavButtonBar;
class NavigationHook;
class QLabel;
class QTabWidget;
class QWidget;
class WebTabs;

/// The main window's controls that the web workspace works on.
struct WebWorkspaceControls {
    QWidget *window = nullptr;
    QTabWidget *TabWeb = nullptr;
    QVector<Browser *> TWeb;
    Browser *WebB = nullptr;
    QLabel *WebStatus = nullptr;
    QWidget *lblStat = nullptr;
    QLabel *padlock = nullptr;
    NavButtonBar *picNav = nullptr; ///< may be null
    QList<QWidget *> rightPanel;    ///< fraRight
    QList<QWidget *> leftPanel;     ///< fraLeft, lblListNum(0), List1, lblPort, txtStock, Label1
};

/// The web workspace's controllers over the window's controls, connected to each other: the
/// tabs, the status line, the navigation hook, the browser commands and Active Edges.
class WebWorkspace : public QObject {
    Q_OBJECT
public:
    WebWorkspace(const WebWorkspaceControls &controls, ProgramState &state,
                 QObject *parent = nullptr);

    WebTabs *tabs() const { return tabs_; }
    BrowserStatus *status() const { return status_; }
    NavigationHook *hook() const { return hook_; }
    BrowserCommands *commands() const { return commands_; }
    ActiveEdges *edges() const { return edges_; }

private:
    WebTabs *tabs_;
    BrowserStatus *status_;
    NavigationHook *hook_;
    BrowserCommands *commands_;
    ActiveEdges *edges_;
};
