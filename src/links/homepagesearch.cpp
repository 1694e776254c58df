#include "links/homepagesearch.h"

QString FindHomePageAddress(const QString &profileMarkup) {
    const int marker = profileMarkup.indexOf(QLatin1String(">Home Page</A>"));
    // lastIndexOf counts a negative start from the end, so a marker at 0 has no href before it.
    if (marker <= 0)
        return QString();
    const int href = profileMarkup.lastIndexOf(QLatin1String("href="), marker - 1);
    if (href < 0)
        return QString();
    const int start = href + 6;
    const int end = marker - 1; // the closing quote
    return end > start ? profileMarkup.mid(start, end - start) : QString();
}

QUrl HomePageUrl(const QString &profileMarkup, const QUrl &profileUrl) {
    // Browsers drop the blanks around an attribute's address, so " http://x" still is one.
    const QString href = FindHomePageAddress(profileMarkup).trimmed();
    const QUrl link(href, QUrl::TolerantMode);
    if (href.isEmpty() || !link.isValid())
        return QUrl();
    const QUrl url = profileUrl.resolved(link);
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() || (scheme != "http" && scheme != "https"))
        return QUrl();
    return url;
}
