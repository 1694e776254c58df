#pragma once

#include <QString>
#include <QUrl>

/// The company's home-page address on its profile page: the href value of the anchor whose
/// text is "Home Page", taken from the last "href=" before ">Home Page</A>" (exact case), past
/// the opening quote and up to the closing quote. Empty when the page has no such anchor.
QString FindHomePageAddress(const QString &profileMarkup);

/// The home page to open for a profile page fetched from `profileUrl`: the anchor's address
/// resolved against the page's own address, as a browser would follow it. The profile page
/// comes from another site, so only an http or https address with a host is taken; any other
/// (`javascript:`, `data:`, `file:`, a scheme of some desktop program) gives an empty URL, as
/// does a page without the anchor.
QUrl HomePageUrl(const QString &profileMarkup, const QUrl &profileUrl);
