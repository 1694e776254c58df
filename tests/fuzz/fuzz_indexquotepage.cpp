// The index quote bar's reading of the quote page; the input is the body part as fetched. At
// most six panel texts come back, in panel order, each the index's label followed by a value, a
// blank and a change that the lower-cased page holds; an index has a text only when the page
// holds its anchor, with its "&" written bare or as "&amp;". Spelling the anchors' "&" the other
// way, as a browser would hold either, changes no panel.

#include "fuzzsupport.h"

#include "web/indexquotepage.h"

namespace {
struct Index {
    const char *label;
    const char *symbol;
};
const Index Indices[] = {
    {"NYSE : ", "nya"},    {"S&P 500 : ", "spc"}, {"S&P 100 : ", "oex"},
    {"30Y-TSY : ", "tyx"}, {"DJIA : ", "dji"},    {"NAS/NMS : ", "ixic"},
};

/// The anchor of `index` with `ampersand` between its two query items.
QString anchor(const Index &index, const char *ampersand) {
    return QString("<a href=\"/q?s=^%1%2d=t\">").arg(QLatin1String(index.symbol),
                                                      QLatin1String(ampersand));
}

/// `body` with every anchor written with `to` where it had `from`.
QString respelled(QString body, const char *from, const char *to) {
    for (const Index &index : Indices)
        body.replace(anchor(index, from), anchor(index, to));
    return body;
}

/// `text` with every spelling of an ampersand read as "&": a bare "&" inside a tag is held as
/// "&amp;", which the bar reads as "&;", so a value cut across a tag may hold any of them.
QString ampersandsFolded(QString text) {
    for (QString before; before != text;) {
        before = text;
        text.replace(QLatin1String("&amp"), QLatin1String("&"));
        text.replace(QLatin1String("&;"), QLatin1String("&"));
    }
    return text;
}

/// True when `quote` splits at one of its blanks into two pieces that `page` holds.
bool isValueAndChange(const QString &quote, const QString &page) {
    const QString folded = ampersandsFolded(page);
    for (qsizetype blank = quote.indexOf(' '); blank >= 0; blank = quote.indexOf(' ', blank + 1))
        if (folded.contains(ampersandsFolded(quote.left(blank))) &&
            folded.contains(ampersandsFolded(quote.mid(blank + 1))))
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
        FUZZ_CHECK(page.contains(anchor(Indices[i], "&;")) || page.contains(anchor(Indices[i], "&")),
                   "no anchor for panel " + QString::number(i + 1) + ": " + what);
        FUZZ_CHECK(isValueAndChange(texts[i].mid(label.size()), page),
                   "value and change not from the page: " + what);
    }
    FUZZ_CHECK(IndexQuotePage::panelTexts(respelled(body, "&amp;", "&")) == texts,
               "bare anchors read otherwise: " + what);
    FUZZ_CHECK(IndexQuotePage::panelTexts(respelled(body, "&", "&amp;")) == texts,
               "escaped anchors read otherwise: " + what);
    return 0;
}
