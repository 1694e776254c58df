#pragma once

#include <QList>
#include <QString>

/// One anchor of the new-sites feed.
struct NewSite {
    QString address;
    QString caption;
};

/// The anchors of the new-sites feed, in page order. Only anchors written as `<A href="` +
/// address + `">` + caption + `</A>` are read (upper-case tag, the attribute directly followed
/// by an equals sign and a double quote); the rest of the page is ignored. The address ends at
/// the first `">` of the text that is left, so a quoted `>` before an anchor's address, or an
/// anchor that is never closed, ends the reading with the entries read so far.
QList<NewSite> ParseNewSites(const QString &text);
