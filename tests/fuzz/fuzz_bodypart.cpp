// The body part of a fetched page, which the index bar, the condensed page and the new-sites
// feed read; the input is the page as served. The part is the page's own text from its first
// "<body" (any case), up to and with the last "</body>" after it; a page without a body element
// is kept whole.

#include "fuzzsupport.h"

#include "web/pagefetcher.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString body = BodyPart(page);
    const QString what = FuzzSupport::shown(page) + " gave " + FuzzSupport::shown(body);

    const qsizetype start = page.indexOf(QLatin1String("<body"), 0, Qt::CaseInsensitive);
    if (start < 0) {
        FUZZ_CHECK(body == page, what);
        return 0;
    }
    FUZZ_CHECK(page.mid(start).startsWith(body), "not the page's text from <body: " + what);
    const QString close = QStringLiteral("</body>");
    const qsizetype end = page.lastIndexOf(close, -1, Qt::CaseInsensitive);
    if (end >= start)
        FUZZ_CHECK(start + body.size() == end + close.size(),
                   "not up to the last </body>: " + what);
    return 0;
}
