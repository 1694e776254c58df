#pragma once

#include "tools/linkresult.h"
#include "tools/linktarget.h"

#include <QString>

/// Mending an address that moved or is gone: what to offer the user as its new value, and the
/// override of sites.json that holds it.
namespace LinkRepoint {

/// For a Moved row the final address, else the old one; in an override that takes the ticker,
/// the ticker as checked, upper case and lower case, turned back into UCASETICK and LCASETICK.
/// A base gets the scheme and host alone.
QString offered(const LinkTarget &target, const LinkResult &result, const QString &ticker);

/// The address `value` stands for with `ticker` put in, as a click would build it.
QString withTicker(const LinkTarget &target, const QString &value, const QString &ticker);

} // namespace LinkRepoint
