#pragma once

#include <QString>
#include <QStringList>

/// The address `SendAll` opens for `mode` ("lycos", "MSN", "charts", "news", "stats",
/// "quotes", "snapshot", "estimates", "multex", "stkeval"): one page of another site for every
/// ticker of `rows`, as listed, joined by "%20" (by "+" for the two combined charts). Lycos goes
/// through the click-tracking service with the Lycos affiliate pair, the Quicken pages of
/// "quotes", "charts", "estimates" and "news" with the Quicken pair; the rest are on the MSN
/// Money and Quicken sites. Empty when `rows` is empty or the mode is none of these.
QString SendAllAddress(const QString &mode, const QStringList &rows);
