#pragma once

#include "links/quickopenentry.h"

#include <QList>

/// Everything the quick-open box offers, in the order the window shows it: the link panel's
/// entries, then every site item of the menus the panel's links pop up, each reached through
/// the first link whose menu holds it ("Charting/Quotes › BIG › 1-Year"), then the online
/// brokers ("Brokers › Charles Schwab"). Custom links are read from the settings as they are now.
namespace QuickOpenCatalogue {

QList<QuickOpenEntry> entries();

/// A stored menu caption as the menu shows it: "&&" is one "&", a single "&" marks the access
/// key and is not shown.
QString shownCaption(const QString &stored);

} // namespace QuickOpenCatalogue
