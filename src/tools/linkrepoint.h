#pragma once

#include "tools/linkresult.h"
#include "tools/linktarget.h"

#include <QString>

/// Mending an address that moved or is gone: what to offer the user as its new value, and the
/// override of sites.json that holds it.
namespace LinkRepoint {

/// What to offer as the new value of `target`'s override. For a Moved row of an override that
/// takes the ticker: the final address with the ticker as checked (upper case and lower case,
/// where it stands alone in the path or query) turned back into UCASETICK and LCASETICK; when
/// the final address does not hold the ticker, the old address so turned back, on the final
/// address's scheme, host and port, since the site most likely kept its paths. For a Moved row
/// of any other override the final address; for a Gone row the old one. A base gets the scheme
/// and host alone.
QString offered(const LinkTarget &target, const LinkResult &result, const QString &ticker);

/// The address `value` stands for with `ticker` put in, as a click would build it.
QString withTicker(const LinkTarget &target, const QString &value, const QString &ticker);

} // namespace LinkRepoint
