#include "pages/condensedquerypage.h"

#include "base/markup.h"
#include "base/pagepolicy.h"
#include "base/siteconfig.h"
#include "pages/inertmarkup.h"
#include "pages/lowercase.h"
#include "pages/replacechain.h"
#include "pages/spanremoval.h"

#include <QStringList>
#include <iterator>

namespace {

const QString TableStart =
    QStringLiteral("<table border=1 cellpadding=0 cellspacing=0 width=\"100%\">");
const QString DelayNote = QStringLiteral("quotes delayed 15");
const QString CellEnd = QStringLiteral("</td>");
const QString RowBreak = QStringLiteral("</td></tr><tr height=15><tr></table><table><tr><td>");
const QString Spacer = QStringLiteral("</td><td witdh=5></td><td>");
/// The part of RowBreak that closes a row and its table.
constexpr qsizetype RowClose = 36;
const QString PageEnd = QStringLiteral("</body>");

struct Removal {
    QString marker;
    bool keepsCellEnd;
};

const Removal Removals[] = {
    {QStringLiteral("- more info:"), true},         {QStringLiteral("<small>small"), true},
    {QStringLiteral("<td nowrap>div date"), false}, {QStringLiteral("<td nowrap>ex-div"), false},
    {QStringLiteral("<td nowrap>yield"), false},
};

const QString SmallFont = QStringLiteral("<font face=\"Times New Roman\" size=\"1\">");
const QString HeadingFont = QStringLiteral("<font face=\"Times New Roman\" size=\"2\">");
const QString ChartRow = QStringLiteral("</tr><tr><td nowrap colspan=6 align=\"center\"");

/// Find and replace, in this order: a later one may find what an earlier one wrote.
const ReplaceChain::Rule Rewrites[] = {
    {"valign=bottom", "valign=top"},
    {"100%", "1%"},
    {"<p>", ""},
    {"border=1", "border=0"},
    {"<td nowrap>", "<td nowrap>" + SmallFont},
    {"<td nowrap colspan=2>", "<td nowrap colspan=2>" + SmallFont},
    {"<td nowrap colspan=7>", "<td nowrap colspan=6>" + HeadingFont},
    {"<td nowrap rowspan=3", ChartRow + " "},
    {"<td colspan=2 nowrap>", "<td nowrap colspan=2>" + SmallFont},
    {"<td colspan=7 nowrap>", "<td nowrap colspan=6>" + HeadingFont},
    {"<td rowspan=3 nowrap", ChartRow + " "},
    {"<td bgcolor=#ffffff nowrap rowspan=3 valign=top width=\"1%\">", ChartRow + ">"},
    {"</td>", "</font></td>"},
    {">/<", "><"},
    {",", ""},
    {"avg vol", "AvgVol"},
    {"week range", "week"},
    {"earn/shr", "E/Sh"},
    {"mkt cap", "MktCap"},
    {"div/shr", "Div"},
    {"day's", "Day"},
    {"prev cls", "PrevCls"},
};

} // namespace

CondensedQueryPage::Bases CondensedQueryPage::Bases::configured() {
    const SiteConfig &config = SiteConfig::instance();
    return {config.value("QuoteServiceBase"),
            config.value("PortalLogoBase") + QStringLiteral("/i/fi/main4.gif")};
}

std::optional<QString> CondensedQueryPage::build(const QString &fetched, const Bases &bases) {
    // Each step takes the text the one before it left and works in its buffer where it can; a
    // buffer is let go as soon as the next step has made its own, for a later one to reuse.
    std::optional<QString> text = cut(LowerCase(fetched));
    if (text)
        text = removeNotes(std::move(*text));
    if (text)
        text = removeStamp(rewrite(*text, bases.quoteService));
    if (!text)
        return std::nullopt;
    QString laidOut = layOut(*text);
    text.reset();
    return assemble(std::move(laidOut), bases);
}

std::optional<QString> CondensedQueryPage::cut(QString lowered) {
    const qsizetype start = lowered.indexOf(TableStart);
    const qsizetype note = lowered.indexOf(DelayNote);
    if (start < 0 || note < start)
        return std::nullopt;
    // The note is after the table's start: the two begin with different characters.
    lowered.truncate(note - 1);
    lowered.remove(0, start);
    return lowered;
}

std::optional<QString> CondensedQueryPage::removeNotes(QString text) {
    std::optional<QString> result = std::move(text);
    for (const Removal &removal : Removals) {
        const bool keeps = removal.keepsCellEnd;
        const SpanEnd cellEnd = [keeps](QStringView rest, qsizetype from) -> qsizetype {
            const qsizetype end = rest.indexOf(CellEnd, from);
            return end < 0 || keeps ? end : end + CellEnd.size();
        };
        result = RemoveSpans(std::move(*result), removal.marker, Qt::CaseSensitive, cellEnd);
        if (!result)
            return std::nullopt;
    }
    return result;
}

QList<ReplaceChain::Rule> CondensedQueryPage::rewrites(const QString &quoteService) {
    QList<ReplaceChain::Rule> rules(std::begin(Rewrites), std::end(Rewrites));
    // The per-ticker quote links point at the service itself.
    rules.append({QStringLiteral("\"/q?s="),
                  '"' + Markup::addressAttribute(quoteService) + QStringLiteral("/q?s=")});
    return rules;
}

QString CondensedQueryPage::rewrite(const QString &text, const QString &quoteService) {
    return ReplaceChain(rewrites(quoteService)).applied(text);
}

std::optional<QString> CondensedQueryPage::removeStamp(QString text) {
    const QString lineBreak = QStringLiteral("<br>");
    const qsizetype stampAt = text.indexOf(lineBreak);
    if (stampAt < 0)
        return std::nullopt;
    const qsizetype dot = text.indexOf(QChar(0x00B7), stampAt);
    if (dot < 0)
        return std::nullopt;
    const QString stamp = text.mid(stampAt + lineBreak.size(), dot - stampAt - 2);
    return text.remove(stamp);
}

QString CondensedQueryPage::layOut(const QString &text) {
    const QString table = QStringLiteral("<table bor");
    QString laidOut;
    laidOut.reserve(text.size() + text.size() / 8);
    qsizetype copied = 0;
    int column = 0;
    for (qsizetype at = text.indexOf(table); at >= 0; at = text.indexOf(table, at + 1)) {
        laidOut += QStringView(text).mid(copied, at - copied);
        laidOut += column == 0 ? RowBreak : Spacer;
        column = (column + 1) % 3;
        copied = at;
    }
    laidOut += QStringView(text).mid(copied);
    return laidOut;
}

QString CondensedQueryPage::assemble(QString laidOut, const Bases &bases) {
    // Taking from the front moves no text, and the row close fits in the room after the end.
    const QString rowClose = laidOut.left(RowClose);
    laidOut.remove(0, RowClose);
    laidOut += rowClose;
    // Inert as the last step, on the tables as they stand in the page: every earlier step joins
    // or moves text, and could join the pieces of a handler or a script that were harmless apart.
    const QString tables = InertMarkup::of(std::move(laidOut));
    const QString header =
        PagePolicy::head(PagePolicy::Frames::None) +
        QStringLiteral("<body leftmargin=0 topmargin=0><a href = \"") +
        Markup::addressAttribute(bases.quoteService + QStringLiteral("/?u")) +
        QStringLiteral("\" ><img src=\"") + Markup::addressAttribute(bases.logoImage) +
        QStringLiteral("\" border=\"0\"> </a><br>");
    QString page;
    page.reserve(header.size() + tables.size() + PageEnd.size());
    page += header;
    page += tables;
    page += PageEnd;
    return page;
}
