#include "uitestmain.h"

#include "scriptedprompts.h"
#include "webareawindow.h"

#include "base/affiliatepair.h"
#include "base/apppaths.h"
#include "pages/pagefile.h"
#include "pages/portfolioreport.h"
#include "pages/portfolioreportcommands.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickernotes.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTabWidget>
#include <QWebEngineScript>
#include <memory>

namespace {

constexpr int WaitMs = 20000;

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

/// The text of a PDF file, its lines without trailing blanks and without empty lines.
QStringList pdfLines(const QString &path) {
    QProcess pdftotext;
    pdftotext.start("pdftotext", {"-layout", path, "-"});
    if (!pdftotext.waitForFinished(WaitMs) || pdftotext.exitCode() != 0)
        return {"(pdftotext failed: " + pdftotext.errorString() + ")"};
    QStringList lines;
    for (const QString &line : QString::fromUtf8(pdftotext.readAllStandardOutput()).split('\n'))
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    return lines;
}

QString today() {
    return PortfolioReport::dateText(QDate::currentDate());
}

/// The web area with its tabs and the broker browser over them.
struct WebArea : WebAreaWindow {
    WebArea() { window.show(); }

    PortfolioReportCommands commands{tabs};
};

} // namespace

/// The report commands of the stock list's popup: the page in the current tab, the printed
/// report, and what happens without a printer or a writable file.
class TestPortfolioReportCommands : public QObject {
    Q_OBJECT
private:
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<WebArea> area;

    Browser *tab() { return area->tabs.currentBrowser(); }
    QString reportPath() { return AppPaths::programFile(PortfolioReport::FileName); }
    QString shownText() {
        auto text = std::make_shared<QString>();
        auto done = std::make_shared<bool>(false);
        tab()->page()->runJavaScript("document.body.innerText", QWebEngineScript::ApplicationWorld,
                                     [text, done](const QVariant &value) {
                                         *text = value.toString();
                                         *done = true;
                                     });
        return QTest::qWaitFor([&] { return *done; }, WaitMs) ? *text : "(no answer)";
    }
    void storeTwoPortfolios() {
        PortfolioStore::setStockText(1, "AOL|MSFT|IBM|");
        PortfolioStore::setName(1, "Tech & <Growth>");
        PortfolioStore::setStockText(3, "YHOO|");
        TickerNotes::replace("MSFT", "buy <20 & \"hold\"");
    }
    /// A printer that prints into `path`, for the print command to choose.
    void printInto(const QString &path) {
        area->commands.setPrinterChoice([path] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            return printer;
        });
    }

private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable("pdftotext").isEmpty(),
                 "pdftotext (poppler-utils, installed by scripts/setup --tests) is needed");
    }
    void init() {
        TestSupport::freshHome();
        TestSupport::writeSitesJson("{\"ClickTrackBase\": \"http://click.test\", "
                                    "\"LycosMerchantCode\": \"mid1111111\", "
                                    "\"LycosAffiliateNumber\": \"11111111\"}");
        prompts = std::make_unique<ScriptedPrompts>();
        area = std::make_unique<WebArea>();
    }
    void cleanup() {
        area.reset();
        prompts.reset();
    }

    void viewShowsTheReportInTheTab() {
        storeTwoPortfolios();
        area->tabs.bringBrokerToFront();
        area->commands.mnuViewPort_Click();
        QCOMPARE(fileBytes(reportPath()),
                 PageFile::bytes(PortfolioReport::page(
                     PortfolioReport::ofStoredPortfolios(), today(), "http://click.test",
                     AffiliatePair{"mid1111111", "11111111"})));
        QVERIFY(!area->WebB->isVisible());
        QVERIFY(tab()->waitUntilComplete(WaitMs));
        QCOMPARE(tab()->url(), QUrl::fromLocalFile(reportPath()));
        const QString shown = shownText();
        for (const QString &typed :
             {QString("Ferncastle Portfolio Report : " + today()), QString("4 Stocks"),
              QString("Tech & <Growth> (3)"), QString("MSFT.......\"buy <20 & \"hold\"\""),
              QString("AOL, IBM"), QString("Portfolio #3 (1)")})
            QVERIFY2(shown.contains(typed), qPrintable(typed + " in:\n" + shown));
        QVERIFY(prompts->asked().isEmpty());
    }

    void viewOfTenEmptyLists() {
        area->commands.mnuViewPort_Click();
        const QByteArray policy = "<head><meta http-equiv=\"Content-Security-Policy\" "
                                  "content=\"script-src 'none'; object-src 'none'; base-uri "
                                  "'none'; form-action 'none'; frame-src 'none'\"></head>";
        QCOMPARE(fileBytes(reportPath()),
                 policy + "<big><big>Ferncastle Portfolio Report : " + today().toUtf8() +
                     "<br></big>0 Stocks </big><br><br>\r\n");
    }

    void unwritableReportIsSaidAndShowsNothing() {
        QVERIFY(QDir().mkpath(reportPath()));
        area->commands.mnuViewPort_Click();
        QCOMPARE(prompts->messages(),
                 QStringList{"The portfolio report could not be written to " + reportPath() + "."});
        QVERIFY(QFileInfo(reportPath()).isDir());
        QVERIFY(!tab()->busy());
        QVERIFY(tab()->currentAddress().isEmpty());
    }

    void printedOnThePrinter() {
        storeTwoPortfolios();
        const QString pdf = AppPaths::programFile("printed.pdf");
        printInto(pdf);
        area->commands.mnuPrintPort_Click();
        QVERIFY(prompts->asked().isEmpty());
        QCOMPARE(pdfLines(pdf), (QStringList{"Ferncastle Portfolio Report", today(),
                                             "Tech & <Growth>", "MSFT.......\"buy <20 & \"hold\"\"",
                                             "AOL, IBM", "Portfolio #3", "YHOO"}));
    }

    void printedReportOfTenEmptyLists() {
        const QString pdf = AppPaths::programFile("printed.pdf");
        printInto(pdf);
        area->commands.mnuPrintPort_Click();
        QCOMPARE(pdfLines(pdf), (QStringList{"Ferncastle Portfolio Report", today()}));
    }

    void longReportGoesOnOnNewPages() {
        QString stored;
        for (int n = 1; n <= 120; ++n) {
            const QString ticker = QString("T%1").arg(n, 3, 10, QChar('0'));
            stored += ticker + '|';
            TickerNotes::replace(ticker, "a note long enough to run past the right edge of the "
                                         "page unless it wraps onto a second line " +
                                             ticker + " end");
        }
        PortfolioStore::setStockText(1, stored);
        const QString pdf = AppPaths::programFile("printed.pdf");
        printInto(pdf);
        area->commands.mnuPrintPort_Click();
        const QString text = pdfLines(pdf).join(' ');
        for (const QString seen : {"T001", "T120", "T120 end", "T060 end"})
            QVERIFY2(text.contains(seen), qPrintable(seen));
        QVERIFY(text.count("end\"") == 120);
    }

    void withoutPrinterSavedAsPdf() {
        storeTwoPortfolios();
        area->commands.setPrinterChoice([] { return nullptr; });
        prompts->answerYesNo(true);
        area->commands.mnuPrintPort_Click();
        const QString pdf = AppPaths::programFile(PortfolioReportCommands::PdfFileName);
        QCOMPARE(prompts->asked().size(), 2);
        QCOMPARE(prompts->asked().first().text,
                 "No printer is set up, so the portfolio report cannot be printed.\n"
                 "Save it as a PDF file instead?");
        QCOMPARE(prompts->messages(),
                 QStringList{"The portfolio report was saved as " + pdf + "."});
        QCOMPARE(pdfLines(pdf).mid(0, 3),
                 (QStringList{"Ferncastle Portfolio Report", today(), "Tech & <Growth>"}));
    }

    void withoutPrinterNotSaved() {
        area->commands.setPrinterChoice([] { return nullptr; });
        prompts->answerYesNo(false);
        area->commands.mnuPrintPort_Click();
        QCOMPARE(prompts->asked().size(), 1);
        QVERIFY(!QFile::exists(AppPaths::programFile(PortfolioReportCommands::PdfFileName)));
    }

    void unwritablePdfIsSaid() {
        const QString pdf = AppPaths::programFile(PortfolioReportCommands::PdfFileName);
        QVERIFY(QDir().mkpath(pdf));
        area->commands.setPrinterChoice([] { return nullptr; });
        prompts->answerYesNo(true);
        area->commands.mnuPrintPort_Click();
        QCOMPARE(prompts->messages(),
                 QStringList{"The portfolio report could not be saved as " + pdf + "."});
        QVERIFY(QFileInfo(pdf).isDir());
    }
};

TALLYGLASS_UI_TEST_MAIN(TestPortfolioReportCommands)
#include "tst_portfolioreportcommands.moc"
