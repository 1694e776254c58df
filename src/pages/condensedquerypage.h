#pragma once

#include "pages/replacechain.h"

#include <QString>
#include <optional>

/// The condensed quote page "ycprint.html": the quote service's multi-quote page for a whole
/// portfolio cut down to its per-ticker quote tables, without notes, dividend and yield cells,
/// in small type, three tables to a row, under the service's logo. A pure transform of the
/// fetched markup (written for the service's classic markup, as the server sends it); the
/// caller fetches, writes the file and shows it.
///
/// The page is shown as a file of the program folder, so the fetched markup is made inert
/// (InertMarkup) as the last step, where it stands in the assembled page, and the page begins
/// with the policy head that forbids script, frames and plug-ins (PagePolicy).
class CondensedQueryPage {
public:
    static inline const QString FileName = QStringLiteral("ycprint.html");
    /// The window's title while the page is built, and once it is shown.
    static inline const QString BuildingTitle =
        QStringLiteral("Building Portfolio Query (Condensed View)");
    static inline const QString ShownTitle = QStringLiteral("Portfolio Query (Condensed View)");

    /// The quote service (scheme and host) and its logo image's full address.
    struct Bases {
        QString quoteService;
        QString logoImage;

        /// QuoteServiceBase, and PortalLogoBase + "/i/fi/main4.gif".
        static Bases configured();
    };

    /// The page for the fetched body markup, in any letter case, after the policy head; nothing
    /// when the markup lacks a part the page is cut from (see the steps).
    static std::optional<QString> build(const QString &fetched, const Bases &bases);

    // The steps, in the order build takes them.

    /// From the first quote table's start to just before "quotes delayed 15", less the
    /// character before it; nothing when either is missing or the note comes first.
    static std::optional<QString> cut(QString lowered);
    /// The "more info" and "small" notes up to their cell's end, and the dividend date,
    /// ex-dividend and yield cells; nothing when one of them has no "</td>" after it.
    static std::optional<QString> removeNotes(QString text);
    /// The 23 rewrites: borderless, 1% wide tables, small fonts, the chart cell on a row of its
    /// own, no commas, short headings, quote links to the service itself.
    static QString rewrite(const QString &text, const QString &quoteService);
    /// The rewrites' rules, in their order: a later one may find what an earlier one wrote.
    static QList<ReplaceChain::Rule> rewrites(const QString &quoteService);
    /// The time stamp after the first "<br>", through the middle dot and one more character,
    /// wherever it stands; nothing when there is no "<br>" or no dot after it.
    static std::optional<QString> removeStamp(QString text);
    /// A row break before the first table and before every fourth one after it, a spacer cell
    /// before the second and third of a row.
    static QString layOut(const QString &text);
    /// The policy head, the logo header, the tables, and the row break that was put first moved
    /// to the end; the tables, moved so, made inert.
    static QString assemble(QString laidOut, const Bases &bases);
};
