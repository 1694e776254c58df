/*
 * Works out what a ticker file would change, and makes the changes only when asked. The
 * constructor first lets targets match the file's portfolio names to portfolio numbers, then sorts
 * each ticker into added, already held or refused, and collects the notes. apply later writes that
 * result through TickerNotes, the caller's function and PortfolioStore. The stored lists are
 * compared when the plan is made, so a plan describes the portfolios as they were then.
 */
#include "portfolio/tickerimportplan.h"

#include "portfolio/portfoliostore.h"
#include "portfolio/stocklistorder.h"
#include "portfolio/tickernotes.h"

#include <QDate>
#include <QHash>
#include <QSet>
#include <algorithm>

TickerImportPlan::TickerImportPlan(const TickerFile &file, Into into, int current)
    : refused_(file.refused())
    , several_(into == Into::NamedPortfolios) {
    const QMap<QString, int> portfolioOf = targets(file, into);
    QHash<int, QSet<QString>> held;
    QHash<QPair<int, QString>, int> seenOn;
    for (const TickerFile::Ticker &found : file.tickers()) {
        // Portfolios count from 1, so the 0 that value gives for a name without a target means
        // there is nowhere to put the ticker.
        const int portfolio = several_ ? portfolioOf.value(found.portfolio) : current;
        if (portfolio == 0) {
            refused_.append({found.line,
                             found.portfolio.trimmed().isEmpty()
                                 ? QStringLiteral("no portfolio named")
                                 : QStringLiteral("no portfolio left for ") + found.portfolio,
                             found.ticker});
            continue;
        }
        const QPair<int, QString> key{portfolio, found.ticker};
        if (const auto first = seenOn.constFind(key); first != seenOn.cend()) {
            refused_.append({found.line, QStringLiteral("also on line %1").arg(*first),
                             found.ticker});
            continue;
        }
        seenOn.insert(key, found.line);
        // Each portfolio's stored list is read once, when its first ticker comes up.
        if (!held.contains(portfolio)) {
            const QStringList rows = PortfolioStore::parse(PortfolioStore::stockText(portfolio));
            held.insert(portfolio, QSet<QString>(rows.cbegin(), rows.cend()));
        }
        (held[portfolio].contains(found.ticker) ? already_ : added_)
            .append({portfolio, found.ticker, found.line});
        // Notes are taken for tickers already held too, as these may still lack one.
        if (!found.note.isEmpty())
            notes_.append({found.ticker, found.note});
    }
    // The file's own refusals come first in the list and those found above follow, so they are
    // merged by line here.
    std::stable_sort(refused_.begin(), refused_.end(),
                     [](const TickerFile::Refused &a, const TickerFile::Refused &b) {
                         return a.line < b.line;
                     });
}

// Names already given to a portfolio keep it; the others fill the remaining portfolios in the
// order the file names them, so an export of all ten comes back in place.
QMap<QString, int> TickerImportPlan::targets(const TickerFile &file, Into into) {
    QMap<QString, int> portfolioOf;
    if (into != Into::NamedPortfolios)
        return portfolioOf;
    // Two passes, so that a new name cannot take the number of a portfolio the file names later.
    // With names A, B, C and portfolio 2 stored as B, B gets 2 first, then A gets 1 and C gets 3;
    // names_ holds only A and C.
    QSet<int> taken;
    for (const QString &name : file.portfolioNames())
        for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
            if (!taken.contains(portfolio) && PortfolioStore::name(portfolio) == name) {
                portfolioOf.insert(name, portfolio);
                taken.insert(portfolio);
                break;
            }
    int next = 1;
    for (const QString &name : file.portfolioNames()) {
        if (portfolioOf.contains(name))
            continue;
        while (taken.contains(next))
            ++next;
        // Names still left when the portfolios run out get no target, and the constructor refuses
        // their tickers.
        if (next > PortfolioStore::Count)
            break;
        portfolioOf.insert(name, next);
        taken.insert(next);
        names_.insert(next, name);
    }
    return portfolioOf;
}

QString TickerImportPlan::describe(const Entry &entry) const {
    if (!several_)
        return entry.ticker;
    // A portfolio about to be renamed is shown under its new name, though that is not stored until
    // apply.
    const QString name = names_.value(entry.portfolio, PortfolioStore::name(entry.portfolio));
    return entry.ticker + QStringLiteral("  (") + name + QLatin1Char(')');
}

QString TickerImportPlan::describe(const TickerFile::Refused &row) {
    return QStringLiteral("Line %1: %2").arg(row.line).arg(row.reason) +
           (row.text.isEmpty() ? QString() : QStringLiteral(": ") + row.text);
}

QStringList TickerImportPlan::describe(const QList<Entry> &entries) const {
    QStringList lines;
    lines.reserve(entries.size());
    for (const Entry &entry : entries)
        lines << describe(entry);
    return lines;
}

QStringList TickerImportPlan::describe(const QList<TickerFile::Refused> &rows) {
    QStringList lines;
    lines.reserve(rows.size());
    for (const TickerFile::Refused &row : rows)
        lines << describe(row);
    return lines;
}

void TickerImportPlan::apply(const AddTickers &addTo) const {
    // Notes have to go in before the tickers: addTo may stamp dates, as addToStored does, and a
    // ticker that already had its date as a note would not get the file's note.
    TickerNotes::addWhereMissing(notes_);
    QMap<int, QStringList> byPortfolio;
    for (const Entry &entry : added_)
        byPortfolio[entry.portfolio].append(entry.ticker);
    for (auto it = byPortfolio.cbegin(); it != byPortfolio.cend(); ++it)
        addTo(it.key(), it.value());
    for (auto it = names_.cbegin(); it != names_.cend(); ++it)
        PortfolioStore::setName(it.key(), it.value());
}

// Reads the stored list again instead of relying on the plan, and dates only what missing returns,
// not all of the tickers passed in.
void TickerImportPlan::addToStored(int portfolio, const QStringList &tickers, bool stampDates) {
    QStringList rows = PortfolioStore::parse(PortfolioStore::stockText(portfolio));
    const QStringList added = StockListOrder::missing(rows, tickers);
    rows += added;
    PortfolioStore::setStockText(portfolio, PortfolioStore::format(StockListOrder::sorted(rows)));
    if (stampDates)
        TickerNotes::stampDates(added, QDate::currentDate());
}
