// The portfolio report over ten portfolios of 500 tickers with 5,000 notes, against the same
// walk asking the notes file for each ticker, and the condensed page built from a multi-quote
// page of a megabyte.

#include "base/affiliatepair.h"
#include "base/apppaths.h"
#include "pages/condensedquerypage.h"
#include "pages/pagefile.h"
#include "pages/portfolioreport.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickernotes.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>

namespace {

constexpr int TickersPerPortfolio = 500;

QString ticker(int portfolio, int n) {
    return QString("T%1X%2").arg(portfolio).arg(n, 3, 10, QChar('0'));
}

void storePortfolios() {
    QString notes;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio) {
        QString stored;
        for (int n = 0; n < TickersPerPortfolio; ++n) {
            stored += ticker(portfolio, n) + '|';
            notes += "||" + ticker(portfolio, n) + "||note on " + ticker(portfolio, n) +
                     ", bought below 20 & watched|||||\r\n";
        }
        PortfolioStore::setStockText(portfolio, stored);
    }
    QFile file(AppPaths::programFile(TickerNotes::FileName));
    if (file.open(QIODevice::WriteOnly))
        file.write(notes.toUtf8());
}

/// The multi-quote fixture with its quote tables repeated to about a megabyte.
QString megabytePage() {
    QFile file(MULTIQUOTE_FIXTURE);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QString page = QString::fromUtf8(file.readAll());
    const qsizetype first = page.indexOf("<TABLE BORDER=1");
    const qsizetype last = page.indexOf("Quotes delayed");
    const QString tables = page.mid(first, last - first);
    QString big = page.left(first);
    while (big.size() < 1024 * 1024)
        big += tables;
    return big + page.mid(last);
}

double msSince(const QElapsedTimer &timer) {
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv) {
    QTemporaryDir home;
    qputenv("TALLYGLASS_HOME", home.path().toLocal8Bit());
    QCoreApplication app(argc, argv);
    app.setApplicationName("Tallyglass");
    storePortfolios();

    QElapsedTimer timer;
    timer.start();
    const QList<PortfolioReport::Section> sections = PortfolioReport::ofStoredPortfolios();
    const double walk = msSince(timer);
    std::printf("report_walk_5000_tickers_5000_notes_ms %.1f\n", walk);

    timer.restart();
    const QString page =
        PortfolioReport::page(sections, "3/5/24", "http://click.test", AffiliatePair::lycos());
    PageFile::write(PortfolioReport::FileName, page);
    std::printf("report_page_written_ms %.1f\n", msSince(timer));

    timer.restart();
    const QList<PortfolioReport::PrintedLine> lines =
        PortfolioReport::printedLines(sections, "3/5/24");
    std::printf("report_printed_lines_ms %.1f\n", msSince(timer));

    // The reference: the same walk with a lookup of the file per ticker.
    QList<PortfolioReport::Portfolio> portfolios;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
        portfolios.append({PortfolioStore::name(portfolio), PortfolioStore::stockText(portfolio)});
    timer.restart();
    const QList<PortfolioReport::Section> slow =
        PortfolioReport::walk(portfolios, [](const QString &t) { return TickerNotes::note(t); });
    const double perTicker = msSince(timer);
    std::printf("report_walk_reading_notes_per_ticker_ms %.1f\n", perTicker);
    std::printf("report_walk_speedup %.0f\n", perTicker / walk);

    const QString fetched = megabytePage();
    timer.restart();
    const std::optional<QString> condensed =
        CondensedQueryPage::build(fetched, {"http://quotes.test", "http://logo.test/main4.gif"});
    std::printf("condensed_page_of_%lld_kb_ms %.1f\n",
                static_cast<long long>(fetched.size() / 1024), msSince(timer));

    const bool sound = sections.size() == 10 && slow.size() == 10 && lines.size() > 5000 &&
                       condensed.has_value() && sections.first().lines.size() == 500;
    return sound ? 0 : 1;
}
