#pragma once

#include "portfolio/tickerfile.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

/// What importing a ticker file would change, worked out before anything changes: the tickers
/// to add to each portfolio, those it already holds, the rows not used with their reasons,
/// and, for an export read back into the portfolios it names, their names and notes.
class TickerImportPlan {
public:
    enum class Into { CurrentPortfolio, NamedPortfolios };

    struct Entry {
        int portfolio = 0;
        QString ticker;
        int line = 0;
    };

    /// Adds `tickers` (new to it, upper case) to `portfolio` and stores it once.
    using AddTickers = std::function<void(int portfolio, const QStringList &tickers)>;

    /// The plan for `file` into `current` or into the portfolios the file names, against the
    /// portfolios as stored now.
    TickerImportPlan(const TickerFile &file, Into into, int current);

    const QList<Entry> &added() const { return added_; }
    const QList<Entry> &already() const { return already_; }
    /// The file's refused rows and its repeated tickers, by line.
    const QList<TickerFile::Refused> &refused() const { return refused_; }
    /// The names the file gives the portfolios it is read into.
    const QMap<int, QString> &names() const { return names_; }

    /// How an entry is shown: the ticker, and where several portfolios are filled, the name of
    /// its own.
    QString describe(const Entry &entry) const;
    static QString describe(const TickerFile::Refused &row);
    QStringList describe(const QList<Entry> &entries) const;
    static QStringList describe(const QList<TickerFile::Refused> &rows);

    /// Makes the changes: notes first (only for tickers without one), then the tickers through
    /// `addTo`, then the names.
    void apply(const AddTickers &addTo) const;
    /// `addTo` for a portfolio that is not in the stock list: the stored list with `tickers`
    /// added in list order, dated notes as `stampDates` asks, stored once.
    static void addToStored(int portfolio, const QStringList &tickers, bool stampDates);

private:
    QMap<QString, int> targets(const TickerFile &file, Into into);

    QList<Entry> added_;
    QList<Entry> already_;
    QList<TickerFile::Refused> refused_;
    QMap<int, QString> names_;
    QList<QPair<QString, QString>> notes_;
    bool several_ = false;
};
