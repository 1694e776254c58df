#pragma once

#include <QString>
#include <QStringList>

/// The quote service's page of the six market indices that the status bar shows: its
/// addresses, and how each index's last value and change are cut out of its markup.
///
/// The page is read as served (its classic table, not the browser's rewrite of it), body inner
/// markup only, with a bare "&" inside a tag written "&amp;" as a browser writes it back out,
/// lower-cased and with every "&amp" turned into "&"; so the anchor of the NYSE index reads
/// `<a href="/q?s=^nya&;d=t">` whether the server wrote "&amp;" or "&" in it. From an index's anchor the value is the text of the
/// next `<td nowrap><b>` cell, the change the text just before the following `</td>`, a
/// `</font>` around it left out.
namespace IndexQuotePage {

/// The page the bar fetches, on the quote service's host.
QString address();
/// The full page with charts: opened by a click on the bar, and in a tab with no default page.
QString fullAddress();

/// The texts of panels 1 to 6, in order, as the page gives them: the index's label, its value,
/// a blank and its change ("NYSE : 650.12 +1.35"). The list ends before the first index whose
/// anchor or markers are missing, so the panels after it keep what they showed.
QStringList panelTexts(const QString &body);

} // namespace IndexQuotePage
