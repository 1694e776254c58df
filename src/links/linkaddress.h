#pragma once

#include <QDate>
#include <QString>

/// The ticker of one click in the three forms that templates use. While a Multi Link is being
/// stored these are the placeholders "UCASETICK", "LCASETICK" and "LEFTONE".
struct TickerValues {
    QString upper;
    QString lower;
    QString firstLetter;
};

/// The host of link `index`: the configuration value "LinkHost." + index, else the catalogue's
/// default, with a configuration value name in braces resolved. Empty for an index without one.
QString LinkHost(int index);

/// The address link `index` opens: the configuration value "LinkAddress." + index with the
/// ticker put in for its placeholders, else its host followed by its path template, with the
/// ticker, configuration values and dates put in. The ticker goes in as it is, unescaped.
/// Empty for an index whose entry has no template.
QString BuildLinkAddress(int index, const TickerValues &ticker, QDate today);
