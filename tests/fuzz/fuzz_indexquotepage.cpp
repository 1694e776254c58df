// The index quote bar's reading of the quote page; the input is the body part as fetched. At
// most six panel texts come back, in panel order, each the index's label followed by a value, a
// blank and a change that the lower-cased page holds; an index has a text only when the page
// holds its anchor.

#include "fuzzsupport.h"

#include "web/indexquotepage.h"

namespace {
struct Index {
    const char *label;
    const char *anchor;
};
const Index Indices[] = {
    {"NYSE : ", "<a href=\"/q?s=^nya&;d=t\">"},    {"S&P 500 : ", "<a href=\"/q?s=^spc&;d=t\">"},
    {"S&P 100 : ", "<a href=\"/q?s=^oex&;d=t\">"}, {"30Y-TSY : ", "<a href=\"/q?s=^tyx&;d=t\">"},
    {"DJIA : ", "<a href=\"/q?s=^dji&;d=t\">"},    {"NAS/NMS : ", "<a href=\"/q?s=^ixic&;d=t\">"},
};

/// True when `quote` splits at one of its blanks into two pieces that `page` holds.
bool isValueAndChange(const QString &quote, const QString &page) {
    for (qsizetype blank = quote.indexOf(' '); blank >= 0; blank = quote.indexOf(' ', blank + 1))
        if (page.contains(quote.left(blank)) && page.contains(quote.mid(blank + 1)))
            return true;
    return false;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString body = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QStringList texts = IndexQuotePage::panelTexts(body);
    const QString what = FuzzSupport::shown(body) + " gave " + FuzzSupport::shown(texts.join('|'));
    const QString page = body.toLower().replace(QLatin1String("&amp"), QLatin1String("&"));

    FUZZ_CHECK(texts.size() <= 6, what);
    for (qsizetype i = 0; i < texts.size(); ++i) {
        const QString label = QLatin1String(Indices[i].label);
        FUZZ_CHECK(texts[i].startsWith(label), "panel " + QString::number(i + 1) + ": " + what);
        FUZZ_CHECK(page.contains(QLatin1String(Indices[i].anchor)),
                   "no anchor for panel " + QString::number(i + 1) + ": " + what);
        FUZZ_CHECK(isValueAndChange(texts[i].mid(label.size()), page),
                   "value and change not from the page: " + what);
    }
    return 0;
}
