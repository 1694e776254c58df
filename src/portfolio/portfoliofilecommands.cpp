/*
 * Runs the import and export commands of the stock list's popup, from file dialog to status line.
 * An import goes through chooseFile(), read() and a preview dialog, and nothing in the portfolios
 * changes until that preview is accepted. Its plan is then applied portfolio by portfolio, the
 * current one through the controller and the others straight in the store. Both exports meet in
 * exportTo(), which differs only in the portfolio numbers it is given. An empty path or an empty
 * optional means there is nothing more to do, and the caller returns quietly.
 */
#include "portfolio/portfoliofilecommands.h"

#include "base/cursors.h"
#include "base/promptservice.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "portfolio/importtickersdialog.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliofilewriter.h"
#include "portfolio/portfoliokeys.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/stocklistmenu.h"
#include "portfolio/tickerfile.h"
#include "portfolio/tickerfiletext.h"
#include "portfolio/tickerimportplan.h"
#include "portfolio/tickernotes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>

namespace {
/// Past this many rows the read shows its progress and can be stopped.
constexpr qsizetype RowsBeforeProgress = 100000;
// The bar counts in these steps rather than in the parser's own units, because QProgressDialog
// takes int while the totals are qsizetype.
constexpr int ProgressSteps = 1000;
} // namespace

// The window becomes the QObject parent and so owns this object. The controller is only pointed to
// and has to outlive the commands.
PortfolioFileCommands::PortfolioFileCommands(PortfolioController *portfolios, QWidget *window)
    : QObject(window)
    , portfolios_(portfolios)
    , window_(window) {
    setObjectName("PortfolioFileCommands");
    StockListMenu *menu = portfolios->stockListMenu();
    connect(menu, &StockListMenu::importFileChosen, this, &PortfolioFileCommands::importFile);
    connect(menu, &StockListMenu::exportPortfolioChosen, this,
            &PortfolioFileCommands::exportPortfolio);
    connect(menu, &StockListMenu::exportAllChosen, this, &PortfolioFileCommands::exportAll);
}

QString PortfolioFileCommands::chooseFile(QFileDialog::AcceptMode mode,
                                          const QString &suggestedName) {
    QString folder = settings().text(Setting::PortFileFolder());
    // A remembered folder may since have been deleted or unmounted, so it is checked each time and
    // the home folder stands in for it.
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    QFileDialog dialog(window_);
    dialog.setObjectName("portfolioFileDialog");
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setNameFilters({"Ticker files (*.csv *.tsv *.txt)", "All files (*)"});
    dialog.setDirectory(folder);
    if (mode == QFileDialog::AcceptSave) {
        dialog.setWindowTitle("Export to File");
        dialog.setDefaultSuffix("csv");
        dialog.selectFile(suggestedName);
    } else {
        dialog.setWindowTitle("Import Tickers from File");
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    const QString path = dialog.selectedFiles().first();
    // Stored as soon as a file is picked, so the folder is remembered even when the read or write
    // then fails or the preview is cancelled.
    settings().setText(Setting::PortFileFolder(), QFileInfo(path).absolutePath());
    return path;
}

std::optional<TickerFile> PortfolioFileCommands::read(const QString &path) {
    ShowBusyCursor();
    const TickerFileText::Decoded decoded = TickerFileText::read(path);
    if (!decoded.problem.isEmpty()) {
        // Each way out has to undo ShowBusyCursor(). Here that comes before the message, so the
        // box isn't shown under a busy cursor.
        ShowNormalCursor();
        prompts().message("Cannot read " + path + ": " + decoded.problem + ".",
                          PromptService::Icon::Warning);
        return std::nullopt;
    }
    // The dialog is created by the first report past the threshold, so shorter files never show
    // one. As a child of the window it could be destroyed while events run, and QPointer then
    // turns null instead of dangling.
    QPointer<QProgressDialog> progress;
    auto report = [&](qsizetype records, qsizetype done, qsizetype total) {
        if (records < RowsBeforeProgress)
            return true;
        if (!progress) {
            progress = new QProgressDialog("Reading " + QFileInfo(path).fileName() + "...",
                                           "Cancel", 0, ProgressSteps, window_);
            progress->setObjectName("importProgress");
            progress->setWindowTitle("Import Tickers");
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(0);
        }
        // Scales progress to the bar: 30 of 120 done gives 30 * 1000 / 120 = 250. The max() avoids
        // dividing by zero when the total is 0.
        progress->setValue(int(done * ProgressSteps / std::max<qsizetype>(total, 1)));
        // The parse runs on this thread, so a click on Cancel is only noticed because events are
        // processed here.
        QCoreApplication::processEvents();
        return !progress->wasCanceled();
    };
    TickerFile file = TickerFile::parse(decoded.text, report);
    delete progress;
    ShowNormalCursor();
    // A stopped read gives no file at all, so a partly read one never reaches the preview.
    if (file.stopped())
        return std::nullopt;
    return file;
}

void PortfolioFileCommands::importFile() {
    const QString path = chooseFile(QFileDialog::AcceptOpen, QString());
    if (path.isEmpty())
        return;
    const std::optional<TickerFile> file = read(path);
    if (!file)
        return;
    const int current = portfolios_->currentPortfolio();
    ImportTickersDialog preview(*file, current, window_);
    if (preview.exec() != QDialog::Accepted)
        return;
    // A reference into the preview dialog, which therefore has to live until the end of this
    // function.
    const TickerImportPlan &plan = preview.plan();
    const bool stamp = TickerNotes::stampsNewTickers();
    // The current portfolio goes through the controller so that the list on screen changes too.
    // Written only to the store, its new tickers would be lost when the controller next stored the
    // list it shows.
    plan.apply([this, current, stamp](int portfolio, const QStringList &tickers) {
        if (portfolio == current)
            portfolios_->addTickers(tickers);
        else
            TickerImportPlan::addToStored(portfolio, tickers, stamp);
    });
    if (!plan.names().isEmpty()) {
        // The name label and the move and copy menus show the names the file gave.
        portfolios_->lblListNum_Click(current - 1);
        portfolios_->SetPorts();
    }
    emit hintRequested(QString::number(plan.added().size()) + " tickers imported from " +
                       QFileInfo(path).fileName());
}

// The export reads the stored list, not the widget. The two agree because the controller stores
// every change as it is made.
void PortfolioFileCommands::exportPortfolio() {
    const int current = portfolios_->currentPortfolio();
    exportTo({current}, "Portfolio " + QString::number(current) + ".csv");
}

void PortfolioFileCommands::exportAll() {
    QList<int> all;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
        all << portfolio;
    exportTo(all, "Portfolios.csv");
}

void PortfolioFileCommands::exportTo(const QList<int> &portfolios, const QString &suggestedName) {
    const QString path = chooseFile(QFileDialog::AcceptSave, suggestedName);
    if (path.isEmpty())
        return;
    QString problem;
    if (!PortfolioFileWriter::write(path, portfolios, &problem)) {
        prompts().message("Cannot write " + path + ": " + problem + ".",
                          PromptService::Icon::Warning);
        return;
    }
    emit hintRequested(QString::number(PortfolioFileWriter::tickerCount(portfolios)) +
                       " tickers exported to " + QFileInfo(path).fileName());
}
