#include "links/homepagesearch.h"

#include "web/address.h"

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
    return FollowableUrl(FindHomePageAddress(profileMarkup), profileUrl);
}
