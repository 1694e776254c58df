#pragma once

#include "base/programstate.h"

#include <QObject>

class WebTabs;

/// What happens before a tab browser or the broker browser navigates, in this order: a Multi
/// Link frame is collected instead (current tab only), the side panels fold, the research
/// address is remembered (tab browsers only), and the page goes to a standalone window instead.
class NavigationHook : public QObject {
    Q_OBJECT
public:
    NavigationHook(WebTabs &tabs, ProgramState &state, QObject *parent = nullptr);

signals:
    /// A Multi Link is being collected: the address belongs to its page as a frame instead.
    void multiLinkFrameCaptured(const QString &address);
    /// Active Edges is on and no Multi Link is being collected: the panels should fold.
    void foldRequested();

private:
    void TWeb_BeforeNavigate(int tab, const QString &address, bool *cancel);
    void WebB_BeforeNavigate(const QString &address, bool *cancel);
    void foldForPage();
    void divertToNewWindow(const QString &address, bool *cancel);

    WebTabs &tabs;
    ProgramState &state;
};
