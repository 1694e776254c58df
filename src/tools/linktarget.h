#pragma once

#include <QString>

/// One address a click of the program can open, as a link check lists it.
struct LinkTarget {
    /// Names the link, menu item or broker whatever the ticker: "link.3", "menu.mnuBChart.9",
    /// "broker.10", "custom.101", "newsite.2", "service.QuoteServiceBase".
    QString id;
    QString group;
    QString caption;
    QString address;
    /// Why the address is not checked (a program to run, a Multi Link, an empty slot); empty
    /// when it is.
    QString notChecked;
    /// The configuration value that repoints it ("LinkAddress.3", "MenuItem.mnuAHour.2",
    /// "Broker.10", "QuoteServiceBase"); empty when none does.
    QString overrideName;
    enum class Override {
        /// A whole address.
        Address,
        /// A whole address in which UCASETICK, LCASETICK and LEFTONE stand for the ticker.
        AddressWithTicker,
        /// A scheme and host, which fixed paths follow.
        Base
    };
    Override overrideKind = Override::Address;
};
