#pragma once

#include "tools/linktarget.h"

#include <QDate>
#include <QList>
#include <QString>

/// Every address a click of the program can open for one ticker, built by the code the clicks
/// use: the research links, the site-menu items, the brokers, the new-sites entries, the
/// custom links and the update and quote services. Programs to run, Multi Links and empty
/// custom slots are listed as not checked.
namespace LinkCheckList {

/// The ticker a check puts in when none is selected.
inline const QString DefaultTicker = QStringLiteral("MSFT");

QList<LinkTarget> build(const QString &ticker, QDate today);

} // namespace LinkCheckList
