// The stock column at scale, through the real window: ten portfolios of 5,000 tickers and a
// notes file of 0.35, 10 and 50 MB, each action sent as the user's key and mouse events and
// timed from the event to the end of its handling (the report also until its page is loaded).
// Prints the median of each action a line each, per notes size, and the condensed page of 5,000
// tickers once.
//
// Options: --sizes 0.35,10,50 (MB of notes), --tickers 5000 (per portfolio), --runs 7 (at
// most, per action), --budget 4 (seconds per action after its first run). A quick run:
// bench_scale --sizes 0.35 --tickers 500 --runs 3.

#include "fixtureserver.h"
#include "scriptedprompts.h"
#include "testmain.h"

#include "app/frmmain.h"
#include "base/apppaths.h"
#include "base/clicklabel.h"
#include "base/settingsstore.h"
#include "pages/condensedquerypage.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/stockcolumnwidget.h"
#include "portfolio/stocklistmenu.h"
#include "portfolio/tickernotes.h"
#include "web/browser.h"

#include <QAction>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
using TestSupport::named;

constexpr int ClearedRows = 500;
/// Every tenth listed ticker has a short note; the rest of the file is notes on tickers no
/// longer listed, spread between them, as years of notes leave it.
constexpr int NotedEvery = 10;
constexpr int ListedNoteLength = 60;

struct Options {
    QList<double> sizesMb{0.35, 10, 50};
    int tickers = 5000;
    int runs = 7;
    double budgetS = 4;
};

QString ticker(int portfolio, int n) {
    // Letters spread over the alphabet so the sorted lists interleave the portfolios.
    QString text;
    for (int value = (portfolio * 100003 + n) * 7919 + 17; text.size() < 3; value /= 26)
        text += QChar('A' + value % 26);
    return text + QString::number(portfolio * 100000 + n);
}

QString noteText(const QString &key, int length) {
    QString text = "note on " + key + ", bought below 20 & watched";
    while (text.size() < length)
        text += " and still watched";
    return text.left(length);
}

QByteArray record(const QString &key, const QString &value) {
    return ("||" + key + "||" + value + "|||||\r\n").toUtf8();
}

/// The notes file: the listed tickers' notes spread evenly through `bytes` of old notes.
QByteArray notesFile(const Options &options, double megabytes) {
    QList<QByteArray> listed;
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio)
        for (int n = 0; n < options.tickers; n += NotedEvery)
            listed.append(record(ticker(portfolio, n), noteText(ticker(portfolio, n),
                                                                 ListedNoteLength)));
    qsizetype listedBytes = 0;
    for (const QByteArray &line : std::as_const(listed))
        listedBytes += line.size();
    const qsizetype target = qsizetype(megabytes * 1024 * 1024);
    const qsizetype rest = std::max<qsizetype>(0, target - listedBytes);
    const int oldPerListed = rest > 0 ? int(std::max<qsizetype>(1, rest / listed.size() / 1024)) : 0;
    const int oldLength = oldPerListed > 0 ? int(rest / listed.size() / oldPerListed) - 30 : 0;
    QByteArray file;
    file.reserve(std::max(target, listedBytes) + 4096);
    int old = 0;
    for (const QByteArray &line : std::as_const(listed)) {
        for (int k = 0; k < oldPerListed; ++k, ++old)
            file += record("OLD" + QString::number(old),
                           noteText("OLD" + QString::number(old), oldLength));
        file += line;
    }
    return file;
}

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

class ScaleBench {
public:
    ScaleBench(FixtureServer &server, const Options &options)
        : server_(server), options_(options) {}

    void runSize(double megabytes);
    void runCondensed();

private:
    void start();
    void storePortfolios();
    void writeNotes(double megabytes);
    void restoreNotes();
    void settle();
    /// Runs `action` (timed by itself through `timed`) up to the run count or the budget.
    void measure(const QString &name, const std::function<void(int run)> &action);
    double timed(const std::function<void()> &step);

    QListWidget *list() const { return named<QListWidget>(window_.get(), "List1"); }
    QWidget *viewport() const { return named<QListWidget>(window_.get(), "List1")->viewport(); }
    int rowHeight() const { return list()->sizeHintForRow(0) > 0 ? list()->sizeHintForRow(0) : 14; }
    void selectTicker(const QString &text) {
        const QList<QListWidgetItem *> found = list()->findItems(text, Qt::MatchExactly);
        if (!found.isEmpty())
            list()->setCurrentItem(found.first(), QItemSelectionModel::ClearAndSelect);
    }
    /// A noted ticker of portfolio 1, a different one each run.
    QString notedTicker(int run) const { return ticker(1, (run * NotedEvery) % options_.tickers); }
    int clearedRows() const { return std::min(ClearedRows, options_.tickers / NotedEvery); }
    void sendMouse(QWidget *to, QEvent::Type type, Qt::MouseButton button, const QPoint &at);
    void clickSelector(int portfolio);

    FixtureServer &server_;
    Options options_;
    std::unique_ptr<frmMain> window_;
    QByteArray notes_;
    QHash<QString, double> slowest_;
    double lastMs_ = 0;
};

void ScaleBench::sendMouse(QWidget *to, QEvent::Type type, Qt::MouseButton button,
                           const QPoint &at) {
    QMouseEvent event(type, at, to->mapToGlobal(at), button,
                      type == QEvent::MouseMove ? Qt::NoButton : button, Qt::NoModifier);
    QApplication::sendEvent(to, &event);
}

void ScaleBench::clickSelector(int portfolio) {
    ClickLabel *selector =
        named<ClickLabel>(window_.get(), QString("lblListNum%1").arg(portfolio - 1));
    const QPoint centre = selector->rect().center();
    sendMouse(selector, QEvent::MouseButtonPress, Qt::LeftButton, centre);
    sendMouse(selector, QEvent::MouseButtonRelease, Qt::LeftButton, centre);
}

void ScaleBench::storePortfolios() {
    for (int portfolio = 1; portfolio <= PortfolioStore::Count; ++portfolio) {
        QStringList rows;
        for (int n = 0; n < options_.tickers; ++n)
            rows.append(ticker(portfolio, n));
        PortfolioStore::setStockText(portfolio, PortfolioStore::format(rows));
    }
}

void ScaleBench::restoreNotes() {
    QFile file(AppPaths::programFile(TickerNotes::FileName));
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(notes_);
}

void ScaleBench::writeNotes(double megabytes) {
    notes_ = notesFile(options_, megabytes);
    restoreNotes();
}

// Lets the window finish what the last action posted (layouts, repaints) outside the timing,
// and has the notes read once, as the first hover after a change would.
void ScaleBench::settle() {
    QCoreApplication::processEvents();
    sendMouse(viewport(), QEvent::MouseMove, Qt::NoButton, QPoint(5, rowHeight() / 2));
    QCoreApplication::processEvents();
}

void ScaleBench::start() {
    window_.reset();
    TestSupport::freshHome();
    TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server_.base()));
    window_ = std::make_unique<frmMain>();
    window_->setProcessEnder([] {});
    window_->Form_Load();
    window_->currentBrowser()->waitUntilComplete(20000);
    window_->resize(1000, 900);
}

double ScaleBench::timed(const std::function<void()> &step) {
    QElapsedTimer clock;
    clock.start();
    step();
    return clock.nsecsElapsed() / 1e6;
}

void ScaleBench::measure(const QString &name, const std::function<void(int run)> &action) {
    // An action that took minutes on a smaller file would take far longer on this one.
    if (slowest_.value(name) > 30000) {
        std::printf("%-34s %10s\n", qPrintable(name), "skipped");
        std::fflush(stdout);
        return;
    }
    QList<double> runs;
    QElapsedTimer budget;
    budget.start();
    for (int run = 0; run < options_.runs; ++run) {
        if (run > 0 && budget.elapsed() > options_.budgetS * 1000)
            break;
        action(run);
        runs.append(lastMs_);
    }
    slowest_[name] = std::max(slowest_.value(name), *std::min_element(runs.begin(), runs.end()));
    std::printf("%-34s %10.2f ms  (%lld runs)\n", qPrintable(name), median(runs),
                static_cast<long long>(runs.size()));
    std::fflush(stdout);
}

void ScaleBench::runSize(double megabytes) {
    start();
    ScriptedPrompts prompts;
    // Away from the first start's list first, which the switch would store over the first list.
    clickSelector(2);
    storePortfolios();
    writeNotes(megabytes);
    clickSelector(1);
    std::printf("# %d x %d tickers (%d listed), notes %.2f MB\n", PortfolioStore::Count,
                options_.tickers, list()->count(), notes_.size() / 1024.0 / 1024.0);
    settle();

    const int height = rowHeight();
    const int visible = std::max(2, viewport()->height() / height);
    measure("hover_row_ms", [&](int run) {
        settle();
        const QPoint at(5, (run % visible) * height + height / 2);
        lastMs_ = timed([&] { sendMouse(viewport(), QEvent::MouseMove, Qt::NoButton, at); });
    });
    measure("hover_same_row_ms", [&](int) {
        const QPoint at(5, height / 2);
        sendMouse(viewport(), QEvent::MouseMove, Qt::NoButton, at);
        lastMs_ = timed(
            [&] { sendMouse(viewport(), QEvent::MouseMove, Qt::NoButton, at + QPoint(3, 1)); });
    });

    QMenu *menu = window_->stockColumn().portfolios()->stockListMenu()->menu();
    measure("right_click_menu_ms", [&](int run) {
        settle();
        selectTicker(notedTicker(run));
        QElapsedTimer clock;
        const auto shown = QObject::connect(menu, &QMenu::aboutToShow, [&] {
            lastMs_ = clock.nsecsElapsed() / 1e6;
            QTimer::singleShot(0, menu, &QMenu::close);
        });
        clock.start();
        sendMouse(viewport(), QEvent::MouseButtonPress, Qt::RightButton, QPoint(5, height / 2));
        QObject::disconnect(shown);
    });

    QAction *noteItem = menu->findChild<QAction *>("mnuTickNotes");

    measure("open_and_save_note_ms", [&](int run) {
        settle();
        selectTicker(notedTicker(run));
        prompts.answerInput("changed note " + QString::number(run));
        lastMs_ = timed([&] { noteItem->trigger(); });
    });

    // The first lookup after the program itself added a note, while the file's times are fresh.
    measure("hover_after_new_note_ms", [&](int run) {
        settle();
        selectTicker(ticker(1, (run * NotedEvery + 1) % options_.tickers));
        prompts.answerInput("new note " + QString::number(run));
        noteItem->trigger();
        const QPoint below(5, height + height / 2);
        lastMs_ = timed([&] { sendMouse(viewport(), QEvent::MouseMove, Qt::NoButton, below); });
    });

    QWidget *label1 = named<ClickLabel>(window_.get(), "Label1");
    measure("remove_one_ticker_ms", [&](int run) {
        settle();
        selectTicker(notedTicker(run));
        lastMs_ = timed([&] {
            sendMouse(label1, QEvent::MouseButtonPress, Qt::LeftButton, QPoint(3, 3));
            sendMouse(label1, QEvent::MouseButtonRelease, Qt::LeftButton, QPoint(3, 3));
        });
    });

    QLineEdit *entry = named<QLineEdit>(window_.get(), "txtStock");
    measure("enter_ticker_5000_rows_ms", [&](int run) {
        settle();
        entry->setText("NEW" + QString::number(run));
        lastMs_ = timed([&] {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
            QApplication::sendEvent(entry, &press);
            QCoreApplication::processEvents();
            viewport()->repaint();
        });
    });

    measure("switch_portfolio_ms", [&](int run) {
        settle();
        lastMs_ = timed([&] {
            clickSelector(run % 2 == 0 ? 2 : 1);
            QCoreApplication::processEvents();
            viewport()->repaint();
        });
    });

    QAction *report = menu->findChild<QAction *>("mnuViewPort");
    Browser *tab = window_->currentBrowser();
    // The program's own work (the page built and written, its load begun), then until the
    // engine has loaded and laid out the page of 50,000 links.
    measure("portfolio_report_ms", [&](int) {
        settle();
        lastMs_ = timed([&] { report->trigger(); });
        tab->waitUntilComplete(Browser::DefaultWaitMs);
    });
    measure("portfolio_report_shown_ms", [&](int) {
        settle();
        lastMs_ = timed([&] {
            report->trigger();
            tab->waitUntilComplete(Browser::DefaultWaitMs);
        });
    });

    measure(QString("clear_%1_row_list_ms").arg(clearedRows()), [&](int) {
        // A list of noted tickers of its own, each cleared run starting from the same files.
        QStringList rows;
        for (int n = 0; n < clearedRows(); ++n)
            rows.append(ticker(PortfolioStore::Count, n * NotedEvery));
        clickSelector(1);
        PortfolioStore::setStockText(PortfolioStore::Count, PortfolioStore::format(rows));
        restoreNotes();
        clickSelector(PortfolioStore::Count);
        list()->clearSelection();
        list()->setCurrentRow(-1);
        settle();
        prompts.answerYesNo(true);
        lastMs_ = timed([&] {
            sendMouse(label1, QEvent::MouseButtonDblClick, Qt::LeftButton, QPoint(3, 3));
        });
    });
    window_.reset();
}

/// The multi-quote fixture with its quote tables repeated to 5,000 tickers.
void ScaleBench::runCondensed() {
    QFile file(MULTIQUOTE_FIXTURE);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString page = QString::fromUtf8(file.readAll());
    const QString table = "<TABLE BORDER=1";
    const qsizetype first = page.indexOf(table);
    const qsizetype last = page.indexOf("Quotes delayed");
    const QString tables = page.mid(first, last - first);
    const int perCopy = int(tables.count(table));
    QString fetched = page.left(first);
    for (int count = 0; count < options_.tickers; count += perCopy)
        fetched += tables;
    fetched += page.mid(last);
    QList<double> runs;
    for (int run = 0; run < options_.runs; ++run)
        runs.append(timed([&] {
            CondensedQueryPage::build(fetched, {"http://quotes.test", "http://logo.test/m.gif"});
        }));
    std::printf("condensed_page_%d_tickers_ms %.2f\n", options_.tickers, median(runs));
}

Options parse(const QStringList &arguments) {
    QCommandLineParser parser;
    const QCommandLineOption sizes("sizes", "Notes file sizes in MB.", "list", "0.35,10,50");
    const QCommandLineOption tickers("tickers", "Tickers per portfolio.", "count", "5000");
    const QCommandLineOption runs("runs", "Runs per action at most.", "count", "7");
    const QCommandLineOption budget("budget", "Seconds per action.", "seconds", "4");
    parser.addOptions({sizes, tickers, runs, budget});
    parser.process(arguments);
    Options options;
    options.sizesMb.clear();
    for (const QString &size : parser.value(sizes).split(',', Qt::SkipEmptyParts))
        options.sizesMb.append(size.toDouble());
    options.tickers = std::max(NotedEvery, parser.value(tickers).toInt());
    options.runs = std::max(1, parser.value(runs).toInt());
    options.budgetS = parser.value(budget).toDouble();
    return options;
}

} // namespace

int main(int argc, char **argv) {
    TestSupport::prepareWebApplication();
    QApplication app(argc, argv);
    const Options options = parse(app.arguments());
    {
        FixtureServer server;
        ScaleBench bench(server, options);
        for (double size : options.sizesMb)
            bench.runSize(size);
        bench.runCondensed();
    }
    TestSupport::releaseWebProfile();
    return 0;
}
