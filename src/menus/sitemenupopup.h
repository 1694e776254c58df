#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class LinkDispatchHost;
class QMenu;
class QWidget;
struct SiteMenu;
struct SiteMenuItem;

/// The site menus as popup menus of the main window, built from the catalogue on first use.
/// A chosen site opens in the current tab's browser, so the tab's before-navigation handling
/// (a new window, a Multi Link frame) applies to it as to any link; separators and submenu heads
/// open nothing.
class SiteMenuPopup : public QObject {
    Q_OBJECT
public:
    SiteMenuPopup(LinkDispatchHost &host, QWidget *window);

    /// Pops up the site menu `name` (top level or a submenu) at the pointer and waits for the
    /// choice; while a Multi Link is being stored, the chosen address keeps its placeholders.
    void popUp(const QString &name, bool storingMultiLink);
    /// The next pop-up chooses the site item whose action is named `action` at once, without
    /// showing the menu, if the menu holds it: so an item is opened by keyboard through its
    /// link's click as by the mouse. An empty name, or any pop-up, ends it.
    void chooseNext(const QString &action);

private:
    /// The popup of `name`, built on first use; nullptr for a name no site menu has.
    QMenu *menu(const QString &name);
    QMenu *build(const SiteMenu &menu, QWidget *parent);
    /// The click of any site item: its array's handler.
    void itemChosen(const SiteMenu &menu, const SiteMenuItem &item);

    LinkDispatchHost &host;
    bool storingMultiLink_ = false;
    QWidget *window_;
    QHash<QString, QMenu *> menus_;
    QString chooseNext_;
};
