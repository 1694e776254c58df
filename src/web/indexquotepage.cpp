#include "web/indexquotepage.h"

#include "base/siteconfig.h"

#include <QRegularExpression>

namespace {
struct Index {
    const char *symbol;
    const char *label;
};

/// In panel order.
constexpr Index Indices[] = {
    {"^nya", "NYSE : "},    {"^spc", "S&P 500 : "}, {"^oex", "S&P 100 : "},
    {"^tyx", "30Y-TSY : "}, {"^dji", "DJIA : "},    {"^ixic", "NAS/NMS : "},
};

const QString ValueCell = QStringLiteral("<td nowrap><b>");
const QString ValueEnd = QStringLiteral("</b>");
const QString CellEnd = QStringLiteral("</td>");
const QString FontEnd = QStringLiteral("</font>");
// The value's cell closes within these characters after its "</b>"; the change's cell is the
// next one to close.
constexpr int ChangeSearchOffset = 12;

QString symbolList() {
    QStringList symbols;
    for (const Index &index : Indices)
        symbols << QLatin1String(index.symbol);
    return symbols.join(QLatin1Char('+'));
}

bool startsCharacterReference(const QString &text, qsizetype at) {
    static const QRegularExpression reference(
        QStringLiteral("&(?:#[0-9]+|#[xX][0-9A-Fa-f]+|[A-Za-z][A-Za-z0-9]*);"));
    return reference
        .match(text, at, QRegularExpression::NormalMatch,
               QRegularExpression::AnchorAtOffsetMatchOption)
        .hasMatch();
}

/// `markup` with each bare "&" inside a tag written "&amp;", as a browser writes attribute text
/// back out: servers send the anchors' "&" either way, and both must read alike.
QString withTagAmpersandsEscaped(const QString &markup) {
    QString out;
    out.reserve(markup.size() + markup.size() / 16);
    bool inTag = false;
    QChar quote;
    for (qsizetype i = 0; i < markup.size(); ++i) {
        const QChar c = markup.at(i);
        if (!inTag) {
            inTag = c == QLatin1Char('<') && i + 1 < markup.size() &&
                    (markup.at(i + 1).isLetter() || markup.at(i + 1) == QLatin1Char('/'));
        } else if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char('>')) {
            inTag = false;
        }
        if (inTag && c == QLatin1Char('&') && !startsCharacterReference(markup, i))
            out += QLatin1String("&amp;");
        else
            out += c;
    }
    return out;
}

/// The markup inside the body element, as the matching expects it.
QString prepared(const QString &body) {
    int start = 0;
    int end = body.size();
    if (body.startsWith(QLatin1String("<body"), Qt::CaseInsensitive)) {
        const int close = body.indexOf(QLatin1Char('>'));
        start = close < 0 ? end : close + 1;
    }
    if (body.endsWith(QLatin1String("</body>"), Qt::CaseInsensitive))
        end = qMax(start, end - 7);
    return withTagAmpersandsEscaped(body.mid(start, end - start))
        .toLower()
        .replace(QLatin1String("&amp"), QLatin1String("&"));
}

/// The panel text of `index` in `page`, or a null string when a marker is missing.
QString panelText(const QString &page, const Index &index) {
    const QString anchor =
        QStringLiteral("<a href=\"/q?s=%1&;d=t\">").arg(QLatin1String(index.symbol));
    const int anchorAt = page.indexOf(anchor);
    if (anchorAt < 0)
        return QString();
    const int cell = page.indexOf(ValueCell, anchorAt);
    if (cell < 0)
        return QString();
    const int valueEnd = page.indexOf(ValueEnd, cell);
    if (valueEnd < 0)
        return QString();
    const int cellEnd = page.indexOf(CellEnd, valueEnd + ChangeSearchOffset);
    if (cellEnd < 0)
        return QString();
    int end = cellEnd;
    if (page.mid(end - FontEnd.size(), FontEnd.size()) == FontEnd)
        end -= FontEnd.size();
    const int changeStart = page.lastIndexOf(QLatin1Char('>'), end) + 1;
    const int valueStart = cell + ValueCell.size();
    return QLatin1String(index.label) + page.mid(valueStart, valueEnd - valueStart) +
           QLatin1Char(' ') + page.mid(changeStart, end - changeStart);
}
} // namespace

namespace IndexQuotePage {

QString address() {
    return SiteConfig::instance().value(QStringLiteral("QuoteServiceBase")) +
           QStringLiteral("/q?s=") + symbolList();
}

QString fullAddress() {
    return address() + QStringLiteral("&d=t");
}

QStringList panelTexts(const QString &body) {
    const QString page = prepared(body);
    QStringList texts;
    for (const Index &index : Indices) {
        const QString text = panelText(page, index);
        if (text.isNull())
            break;
        texts << text;
    }
    return texts;
}

} // namespace IndexQuotePage
