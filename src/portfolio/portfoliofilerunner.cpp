/*
 * Carries out a portfolio import or export from the command line and reports in plain text. The
 * caller declares the options, parses, and has fault() check them before run(), which relies on
 * that check and doesn't repeat it. Both directions work on the stored portfolios only, and they
 * return 0 or CannotReadOrWrite.
 */
#include "portfolio/portfoliofilerunner.h"

#include "portfolio/portfoliofilewriter.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickerfile.h"
#include "portfolio/tickerfiletext.h"
#include "portfolio/tickerimportplan.h"
#include "portfolio/tickernotes.h"

#include <QCoreApplication>

namespace {
const QString ImportOption = QStringLiteral("import");
const QString ExportOption = QStringLiteral("export");
const QString PortfolioOption = QStringLiteral("portfolio");

// Gives the free functions here and the class, which is no QObject, one shared translation
// context.
QString tr(const char *text) {
    return QCoreApplication::translate("PortfolioFileRunner", text);
}

/// The portfolio --portfolio names, or 0 when it names none of the ten.
int portfolioOf(const QCommandLineParser &parser) {
    // toInt() gives 0 for text that is no number, and the flag tells that apart from a typed 0.
    // Both end as 0 here: "3" gives 3, while "abc", "0" and "11" give 0.
    bool number = false;
    const int portfolio = parser.value(PortfolioOption).toInt(&number);
    return number && portfolio >= 1 && portfolio <= PortfolioStore::Count ? portfolio : 0;
}

// The heading is printed for an empty list as well, with (0) as its count.
void list(QTextStream &out, const QString &heading, const QStringList &lines) {
    out << heading << " (" << lines.size() << "):\n";
    for (const QString &line : lines)
        out << "  " << line << '\n';
}

// Reads, plans, applies and then reports. A file that cannot be read returns before any portfolio
// is touched.
int importFile(const QString &path, int portfolio, QTextStream &out, QTextStream &err) {
    const TickerFileText::Decoded decoded = TickerFileText::read(path);
    if (!decoded.problem.isEmpty()) {
        err << tr("Cannot read %1: %2.").arg(path, decoded.problem) << '\n';
        return PortfolioFileRunner::CannotReadOrWrite;
    }
    const TickerImportPlan plan(TickerFile::parse(decoded.text),
                                TickerImportPlan::Into::CurrentPortfolio, portfolio);
    // The wording is collected before apply() changes the stored lists, so the report describes
    // the plan as it was made.
    const QStringList added = plan.describe(plan.added());
    const QStringList already = plan.describe(plan.already());
    const QStringList refused = TickerImportPlan::describe(plan.refused());
    const bool stamp = TickerNotes::stampsNewTickers();
    // With no list on screen there is no controller to go through, so the target portfolio is
    // changed directly in the store.
    plan.apply([stamp](int into, const QStringList &tickers) {
        TickerImportPlan::addToStored(into, tickers, stamp);
    });
    out << tr("Portfolio #%1 (%2)").arg(portfolio).arg(PortfolioStore::name(portfolio)) << '\n';
    list(out, tr("Tickers added"), added);
    list(out, tr("Already in the portfolio"), already);
    list(out, tr("Rows not used"), refused);
    return 0;
}

int exportFile(const QString &path, int portfolio, QTextStream &out, QTextStream &err) {
    QList<int> portfolios;
    // Portfolio 0 stands for all: 3 gives the list {3}, and 0 gives every number from 1 to Count.
    for (int number = 1; number <= PortfolioStore::Count; ++number)
        if (portfolio == 0 || number == portfolio)
            portfolios << number;
    QString problem;
    if (!PortfolioFileWriter::write(path, portfolios, &problem)) {
        err << tr("Cannot write %1: %2.").arg(path, problem) << '\n';
        return PortfolioFileRunner::CannotReadOrWrite;
    }
    // The path is filled in last, because a later arg() would replace a sequence such as %1 inside
    // a file name.
    out << tr("%1 tickers of %2 portfolios written to %3.")
               .arg(PortfolioFileWriter::tickerCount(portfolios))
               .arg(portfolios.size())
               .arg(path)
        << '\n';
    return 0;
}
} // namespace

void PortfolioFileRunner::addOptions(QCommandLineParser &parser) {
    parser.addOptions({
        {ImportOption, tr("Adds the tickers of <file> to the portfolio --portfolio names."),
         tr("file")},
        {ExportOption, tr("Writes the portfolio --portfolio names, or all ten, to <file>."),
         tr("file")},
        {PortfolioOption, tr("The portfolio, 1 to 10, to import into or export."), tr("number")},
    });
}

// Gives false for --portfolio alone, a mistake that only fault() reports.
bool PortfolioFileRunner::wanted(const QCommandLineParser &parser) {
    return parser.isSet(ImportOption) || parser.isSet(ExportOption);
}

// Returns the first problem found, so the order decides which message is seen. The range check
// matters for exports: portfolioOf() gives 0 for 12, which exportFile() would take as all ten.
QString PortfolioFileRunner::fault(const QCommandLineParser &parser) {
    const bool importing = parser.isSet(ImportOption);
    const bool exporting = parser.isSet(ExportOption);
    if (importing && exporting)
        return tr("--import and --export cannot be given together.");
    if ((importing && parser.value(ImportOption).isEmpty()) ||
        (exporting && parser.value(ExportOption).isEmpty()))
        return tr("--import and --export need a file.");
    if (parser.isSet(PortfolioOption) && !importing && !exporting)
        return tr("--portfolio goes with --import or --export.");
    if (importing && !parser.isSet(PortfolioOption))
        return tr("--import needs --portfolio.");
    if (parser.isSet(PortfolioOption) && portfolioOf(parser) == 0)
        return tr("--portfolio takes a number from 1 to 10.");
    return QString();
}

// Expects options for which fault() returned empty text and wanted() returned true. Anything
// without --import is treated as an export.
int PortfolioFileRunner::run(const QCommandLineParser &parser, QTextStream &out,
                             QTextStream &err) {
    if (parser.isSet(ImportOption))
        return importFile(parser.value(ImportOption), portfolioOf(parser), out, err);
    return exportFile(parser.value(ExportOption), portfolioOf(parser), out, err);
}
