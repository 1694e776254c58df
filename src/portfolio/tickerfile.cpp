#include "portfolio/tickerfile.h"

#include "portfolio/exportcell.h"
#include "portfolio/tickerentry.h"

#include <QRegularExpression>
#include <QSet>

namespace {
/// Header names of the ticker column, the most telling first: "Security" often heads the
/// name of a holding beside its "Symbol".
const QStringList TickerHeaders = {"ticker symbol", "symbol", "ticker", "code", "instrument",
                                   "security"};
const QString PortfolioHeader = QStringLiteral("portfolio");
const QStringList NoteHeaders = {"note", "notes"};
/// The header is looked for among the first records only: a data cell "CODE" further down is a
/// ticker.
constexpr qsizetype HeaderSearch = 100;
/// Longer tickers than this do not make a column look like one of tickers.
constexpr int TickerLooksAtMost = 12;
constexpr int ShownRowText = 80;

const QRegularExpression TotalRow(QStringLiteral("^((grand|account|sub|portfolio)[ -]?)?totals?\\b"
                                                 "|\\btotals?\\s*:?$"),
                                  QRegularExpression::CaseInsensitiveOption);
const QRegularExpression CashRow(QStringLiteral("^cash\\b"),
                                 QRegularExpression::CaseInsensitiveOption);
const QRegularExpression SweepMark(QStringLiteral("money[ -]?market|\\bsweep\\b"),
                                   QRegularExpression::CaseInsensitiveOption);

QString headerName(const QString &cell) {
    return cell.simplified().toLower();
}

bool blankRecord(const CsvTable::Record &record) {
    for (const QString &cell : record.cells)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

QString cellAt(const CsvTable::Record &record, int column) {
    return column >= 0 ? record.cells.value(column) : QString();
}

/// A value the entry box takes that holds a letter, as every ticker does.
bool typedTicker(const QString &cell) {
    bool letter = false;
    for (const QChar c : cell)
        letter = letter || c.isLetter();
    return letter && !TickerFile::accepted(cell).isEmpty();
}

/// A value as brokers write tickers: short, in capitals already.
bool looksLikeTicker(const QString &cell) {
    return cell.size() <= TickerLooksAtMost && cell == cell.toUpper() && typedTicker(cell);
}

/// The first column that more than half of its values fill as `fits` asks.
int columnWhere(const QList<CsvTable::Record> &records, bool (*fits)(const QString &)) {
    int widest = 0;
    for (const CsvTable::Record &record : records)
        widest = std::max(widest, int(record.cells.size()));
    for (int column = 0; column < widest; ++column) {
        int filled = 0, fitting = 0;
        for (const CsvTable::Record &record : records) {
            const QString cell = record.cells.value(column).trimmed();
            if (cell.isEmpty())
                continue;
            ++filled;
            if (fits(cell))
                ++fitting;
        }
        if (fitting * 2 > filled)
            return column;
    }
    return -1;
}

QString rowText(const CsvTable::Record &record) {
    QStringList shown;
    for (const QString &cell : record.cells)
        if (!cell.trimmed().isEmpty())
            shown << cell.simplified();
    QString text = shown.join(QStringLiteral(", "));
    if (text.size() > ShownRowText)
        text = text.left(ShownRowText - 3) + QStringLiteral("...");
    return text;
}

/// Why a holding's row is not one: a total, cash or a sweep the export marks as such.
QString notAHolding(const CsvTable::Record &record, const QString &tickerCell) {
    const QString ticker = tickerCell.trimmed();
    // Where the ticker cell is empty, the row's label is its first filled cell.
    QString label = ticker;
    for (qsizetype column = 0; label.isEmpty() && column < record.cells.size(); ++column)
        label = record.cells[column].trimmed();
    if (TotalRow.match(label).hasMatch())
        return QStringLiteral("total row");
    // "CASH" in capitals is a listed ticker; a cash line is written as words.
    if (label != QLatin1String("CASH") && CashRow.match(label).hasMatch())
        return QStringLiteral("cash row");
    if (ticker.endsWith(QLatin1String("**")))
        return QStringLiteral("money-market sweep");
    for (const QString &cell : record.cells)
        if (SweepMark.match(cell).hasMatch())
            return QStringLiteral("money-market sweep");
    return QString();
}

QString refusedTicker(const QString &cell) {
    const QString trimmed = cell.trimmed();
    if (trimmed.isEmpty())
        return QStringLiteral("empty cell");
    bool digit = false;
    for (const QChar c : trimmed)
        digit = digit || c.isDigit();
    if (digit && trimmed.contains(QLatin1Char(' ')))
        return QStringLiteral("option or contract symbol");
    return QStringLiteral("not a ticker");
}
} // namespace

struct TickerFile::Columns {
    int ticker = -1;
    int note = -1;
    int portfolio = -1;
    bool exported = false; ///< cells carry the export's guard against formulas
};

QString TickerFile::accepted(const QString &cell) {
    const QStringList tickers = TickerEntry::parse(cell);
    return tickers.size() == 1 && tickers.first() == cell.trimmed().toUpper() ? tickers.first()
                                                                              : QString();
}

void TickerFile::refuse(const CsvTable::Record &record, const QString &reason) {
    refused_.append({record.line, reason, rowText(record)});
}

TickerFile TickerFile::parse(const QString &text, const CsvTable::Progress &progress) {
    TickerFile file;
    const QList<CsvTable::Record> records =
        CsvTable::read(text, CsvTable::detectDelimiter(text), progress, &file.stopped_);

    qsizetype header = -1;
    Columns columns;
    for (qsizetype index = 0; index < records.size() && index < HeaderSearch && header < 0;
         ++index) {
        const QStringList &cells = records[index].cells;
        for (const QString &name : TickerHeaders) {
            for (int column = 0; column < cells.size(); ++column)
                if (headerName(cells[column]) == name) {
                    header = index;
                    columns.ticker = column;
                    break;
                }
            if (header >= 0)
                break;
        }
    }
    if (header >= 0) {
        const QStringList &cells = records[header].cells;
        for (int column = 0; column < cells.size(); ++column) {
            const QString name = headerName(cells[column]);
            if (name == PortfolioHeader)
                columns.portfolio = column;
            else if (NoteHeaders.contains(name))
                columns.note = column;
        }
        columns.exported = columns.portfolio >= 0;
        file.portfolioColumn_ = columns.portfolio;
        for (qsizetype index = 0; index < header; ++index)
            if (!blankRecord(records[index]))
                file.refuse(records[index], QStringLiteral("before the header"));
    } else {
        columns.ticker = columnWhere(records, looksLikeTicker);
        if (columns.ticker < 0)
            columns.ticker = columnWhere(records, typedTicker);
    }
    file.readRows(records, header + 1, columns);
    return file;
}

void TickerFile::readRows(const QList<CsvTable::Record> &records, qsizetype first,
                          const Columns &columns) {
    QSet<QString> named;
    auto cell = [&columns](const CsvTable::Record &record, int column) {
        const QString value = cellAt(record, column);
        return columns.exported ? ExportCell::unguarded(value) : value;
    };
    for (qsizetype index = first; index < records.size(); ++index) {
        const CsvTable::Record &record = records[index];
        if (blankRecord(record))
            continue;
        if (columns.ticker < 0) {
            refuse(record, QStringLiteral("no column of tickers"));
            continue;
        }
        const QString tickerCell = cell(record, columns.ticker);
        const QString portfolio = cell(record, columns.portfolio);
        if (!portfolio.trimmed().isEmpty() && !named.contains(portfolio)) {
            named.insert(portfolio);
            portfolioNames_.append(portfolio);
        }
        // An export writes an empty portfolio as its name alone.
        if (columns.exported && tickerCell.trimmed().isEmpty() && !portfolio.trimmed().isEmpty())
            continue;
        // An export holds only tickers of a portfolio, with notes that may say anything.
        QString reason = columns.exported ? QString() : notAHolding(record, tickerCell);
        const QString ticker = reason.isEmpty() ? accepted(tickerCell) : QString();
        if (reason.isEmpty() && ticker.isEmpty())
            reason = refusedTicker(tickerCell);
        if (!reason.isEmpty()) {
            refuse(record, reason);
            continue;
        }
        tickers_.append({record.line, ticker, cell(record, columns.note), portfolio});
    }
}
