#pragma once

#include "portfolio/csvtable.h"

#include <QList>
#include <QString>
#include <QStringList>

/// A file of holdings from a broker or another program, read as a table: the header row found
/// after any preamble, the ticker column by its header or else by its values, and every row
/// that holds no ticker the entry box would take kept with the reason it is not used. A file
/// this program exported also carries each ticker's portfolio and note.
class TickerFile {
public:
    struct Ticker {
        int line = 0;
        QString ticker; ///< upper case, as the entry box adds it
        QString note;
        QString portfolio; ///< the portfolio's name in an export; empty otherwise
    };
    struct Refused {
        int line = 0;
        QString reason;
        QString text; ///< what the row holds, shortened
    };

    /// Reads `text`; `progress` may stop the read, and then the rows read so far count.
    static TickerFile parse(const QString &text, const CsvTable::Progress &progress = {});

    /// The ticker `cell` stands for, as the entry box would add it; empty when the entry box
    /// would not take it as one ticker.
    static QString accepted(const QString &cell);

    const QList<Ticker> &tickers() const { return tickers_; }
    const QList<Refused> &refused() const { return refused_; }
    /// Whether the header holds the Portfolio column of an export.
    bool hasPortfolioColumn() const { return portfolioColumn_ >= 0; }
    /// The names of that column in the order they first come, with those of empty portfolios.
    const QStringList &portfolioNames() const { return portfolioNames_; }
    bool stopped() const { return stopped_; }

private:
    struct Columns;
    void readRows(const QList<CsvTable::Record> &records, qsizetype first, const Columns &columns);
    void refuse(const CsvTable::Record &record, const QString &reason);

    QList<Ticker> tickers_;
    QList<Refused> refused_;
    QStringList portfolioNames_;
    int portfolioColumn_ = -1;
    bool stopped_ = false;
};
