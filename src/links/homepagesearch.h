#pragma once

#include <QString>

/// The company's home-page address on its profile page: the href value of the anchor whose
/// text is "Home Page", taken from the last "href=" before ">Home Page</A>" (exact case), past
/// the opening quote and up to the closing quote. Empty when the page has no such anchor.
QString FindHomePageAddress(const QString &profileMarkup);
