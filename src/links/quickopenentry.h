#pragma once

#include <QString>
#include <QStringList>

/// One thing the quick-open box offers: a research link, a tool, a custom link, a site-menu
/// item or a broker, with what the user reads of it and how it is reached through the window.
struct QuickOpenEntry {
    enum class Kind {
        /// A label of the link panel, opened by its click.
        Link,
        /// A site-menu item, chosen from the menu that its link pops up.
        MenuItem,
        /// An online broker, chosen from the broker menu.
        Broker
    };

    Kind kind = Kind::Link;
    /// What its use is counted under: "link:3", "menu:mnuBChart(10)", "broker:10".
    QString key;
    QString caption;
    /// Where it lives, ending with its caption ("Charting/Quotes › BIG › 1-Year").
    QString path;
    QString tip;
    /// The label whose click opens it: the link itself, or the link of a menu item's menu; -1
    /// for a broker.
    int link = -1;
    /// Menu items: the name of the item's action ("mnuBChart(10)").
    QString item;
    /// Brokers: the 1-based entry of the broker list.
    int broker = 0;
    /// It may open in a new window, as after the right button on its label.
    bool newWindowAllowed = false;

    /// `parts` joined as a path is shown: "Tools › Daily Reminders".
    static QString joinPath(const QStringList &parts) {
        return parts.join(QStringLiteral(" \u203A "));
    }
};
