#pragma once

#include "links/quickopenentry.h"

#include <QList>

struct LinkEntry;

/// The quick-open entries of the link panel: every research link under the name of its colour
/// group ("Charting/Quotes › Y!"), every tool ("Tools › Daily Reminders") and every defined
/// custom link as the settings hold it now ("Custom › MyQuote").
namespace QuickOpenLinks {

QList<QuickOpenEntry> entries();

/// Where a research link lives on the panel: its colour group's caption, or "Links" for a label
/// outside the groups.
QString section(const LinkEntry &link);

/// Whether the right button on link `index` would send its click to a new window.
bool opensInNewWindow(int index);

} // namespace QuickOpenLinks
