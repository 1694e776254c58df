// The condensed quote page, built from a fetched multi-quote page; the input is the page as
// served. Whatever it holds, the build ends, its lower case is QString::toLower's, its removals
// and its layout do what a search from the start after every change would do, its rewrites
// what one QString::replace per rule in turn would do, and nothing of the page that could run in a local page
// is left: no script element, no event handler, nothing a second cleaning would change, and
// nothing a real HTML5 parser of the inert markup or of the whole page would find running or
// loading (a script, a handler, a frame, object, embed, base or meta refresh, a script or data
// address).

#include "fuzzsupport.h"
#include "htmloracle.h"

#include "pages/condensedquerypage.h"
#include "pages/inertmarkup.h"
#include "pages/lowercase.h"

#include <QRegularExpression>

namespace {

const QString CellEnd = QStringLiteral("</td>");
const QString Table = QStringLiteral("<table bor");

// The removals and the layout as they are described: search from the start after each change.
std::optional<QString> removedOneAtATime(QString text) {
    const std::pair<QString, bool> removals[] = {{"- more info:", true},
                                                 {"<small>small", true},
                                                 {"<td nowrap>div date", false},
                                                 {"<td nowrap>ex-div", false},
                                                 {"<td nowrap>yield", false}};
    for (const auto &[marker, keepsCellEnd] : removals) {
        for (qsizetype at = text.indexOf(marker); at >= 0; at = text.indexOf(marker)) {
            const qsizetype end = text.indexOf(CellEnd, at);
            if (end < 0)
                return std::nullopt;
            text.remove(at, (keepsCellEnd ? end : end + CellEnd.size()) - at);
        }
    }
    return text;
}

QString laidOutByInserting(QString text) {
    const QString rowBreak = QStringLiteral("</td></tr><tr height=15><tr></table><table><tr><td>");
    const QString spacer = QStringLiteral("</td><td witdh=5></td><td>");
    int counter = 1;
    for (qsizetype at = text.indexOf(Table); at >= 0;) {
        if (counter == 1) {
            text.insert(at, rowBreak);
            at = text.indexOf(Table, at + 55);
            counter = 2;
        } else {
            text.insert(at, spacer);
            at = text.indexOf(Table, at + 32);
            counter = counter == 2 ? 3 : 1;
        }
    }
    return text;
}

QString replacedInTurn(QString text, const QString &quoteService) {
    for (const ReplaceChain::Rule &rule : CondensedQueryPage::rewrites(quoteService))
        text.replace(rule.find, rule.replacement);
    return text;
}

bool holdsActiveMarkup(const QString &text) {
    static const QRegularExpression handler(
        R"((^|[\t\n\f\r /"'])(on[^\t\n\f\r />=]*|srcdoc)[\t\n\f\r ]*=)",
        QRegularExpression::CaseInsensitiveOption);
    return text.contains(QLatin1String("<script"), Qt::CaseInsensitive) ||
           handler.match(text).hasMatch();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString lowered = page.toLower();
    const QString what = FuzzSupport::shown(page);
    FUZZ_CHECK(LowerCase(page) == lowered, "lower case differs from toLower: " + what);
    for (const QString &text : {page, lowered})
        for (const QString &service : {QString("http://quotes.test"), QString("</td>\"/q?s=,")})
            FUZZ_CHECK(CondensedQueryPage::rewrite(text, service) == replacedInTurn(text, service),
                       "rewrites differ from one rule at a time: " + FuzzSupport::shown(text));

    const std::optional<QString> removed = CondensedQueryPage::removeNotes(lowered);
    const std::optional<QString> expected = removedOneAtATime(lowered);
    FUZZ_CHECK(removed.has_value() == expected.has_value() && (!removed || *removed == *expected),
               "removals differ from one at a time: " + what);
    FUZZ_CHECK(CondensedQueryPage::layOut(lowered) == laidOutByInserting(lowered),
               "layout differs from inserting: " + what);

    const QString inert = InertMarkup::of(page);
    FUZZ_CHECK(!holdsActiveMarkup(inert), "active markup left: " + FuzzSupport::shown(inert));
    const QStringList found = HtmlOracle::activeParts(inert);
    FUZZ_CHECK(found.isEmpty(), found.join(", ") + " left in " + FuzzSupport::shown(inert));
    FUZZ_CHECK(InertMarkup::of(inert) == inert,
               "a second cleaning changes " + FuzzSupport::shown(inert));

    const CondensedQueryPage::Bases bases = {"http://quotes.test", "http://logo.test/main4.gif"};
    if (const std::optional<QString> built = CondensedQueryPage::build(page, bases)) {
        FUZZ_CHECK(built->startsWith(QLatin1String(
                       "<head><meta http-equiv=\"Content-Security-Policy\" content=\"script-src "
                       "'none'; object-src 'none'; base-uri 'none'; form-action 'none'; "
                       "frame-src 'none'\"></head><body leftmargin=0 topmargin=0><a href = \"")) &&
                       built->endsWith(QLatin1String("</body>")),
                   "not a condensed page: " + FuzzSupport::shown(*built));
        FUZZ_CHECK(!built->contains(QLatin1String("<script"), Qt::CaseInsensitive),
                   "script left in " + FuzzSupport::shown(*built));
        const QStringList builtFound = HtmlOracle::activeParts(*built);
        FUZZ_CHECK(builtFound.isEmpty(),
                   builtFound.join(", ") + " left in " + FuzzSupport::shown(*built));
    }
    return 0;
}
