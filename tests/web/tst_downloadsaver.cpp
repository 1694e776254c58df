#include "fixtureserver.h"
#include "pagelinkpress.h"
#include "uitestmain.h"

#include "base/savepathchooser.h"
#include "web/browser.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QWebEnginePage>
#include <memory>

namespace {
constexpr int WaitMs = 20000;
const QByteArray Quotes = "Date,Close\r\n2024-01-02,10.50\r\n";

// The smallest document the engine's viewer reads.
const QByteArray Pdf = "%PDF-1.1\n"
                       "1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                       "2 0 obj << /Type /Pages /Kids [3 0 R] /Count 1 >> endobj\n"
                       "3 0 obj << /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >> endobj\n"
                       "trailer << /Root 1 0 R >>\n%%EOF\n";
} // namespace

/// Downloads from the browsers: saved where the user says when the user's click asked for
/// them, refused when a page's script did; PDF documents shown in place.
class tst_DownloadSaver : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void clickedDownloadAsksAndIsSaved();
    void scriptStartedDownloadIsRefused_data();
    void scriptStartedDownloadIsRefused();
    void pdfOpensInTheTab();

private:
    bool statusSaid(const QString &start) const;

    FixtureServer server_;
    std::unique_ptr<Browser> browser_;
    std::unique_ptr<QTemporaryDir> chosen_;
    std::unique_ptr<QSignalSpy> status_;
    QStringList offered_;
};

void tst_DownloadSaver::initTestCase() {
    QVERIFY(server_.start());
    FixtureServer::Page quotes;
    quotes.body = Quotes;
    quotes.contentType = "text/csv";
    quotes.disposition = "attachment; filename=\"quotes.csv\"";
    server_.setPage("/quotes.csv", quotes);
    server_.setPage("/files.html",
                    "<html><body><a id='csv' href='/quotes.csv'>Quotes</a></body></html>");
    server_.setPage("/onload.html",
                    "<html><body><script>location.href = '/quotes.csv';</script></body></html>");
    server_.setPage("/anchor.html", "<html><body><a id='a' href='/quotes.csv' download>Q</a>"
                                    "<script>document.getElementById('a').click();</script>"
                                    "</body></html>");
    server_.setPage("/later.html",
                    "<html><body><script>setTimeout(function () { location.href = "
                    "'/quotes.csv'; }, 300);</script></body></html>");
    FixtureServer::Page pdf;
    pdf.body = Pdf;
    pdf.contentType = "application/pdf";
    server_.setPage("/report.pdf", pdf);
}

void tst_DownloadSaver::init() {
    TestSupport::freshHome();
    chosen_ = std::make_unique<QTemporaryDir>();
    offered_.clear();
    SavePathChooser::install([this](const QString &, const QString &offered) {
        offered_ << offered;
        return QDir(chosen_->path()).filePath("saved.csv");
    });
    browser_ = std::make_unique<Browser>();
    browser_->resize(400, 300);
    browser_->show();
    QVERIFY(QTest::qWaitForWindowExposed(browser_.get()));
    status_ = std::make_unique<QSignalSpy>(browser_.get(), &Browser::statusTextChanged);
}

void tst_DownloadSaver::cleanup() {
    status_.reset();
    browser_.reset();
    SavePathChooser::install({});
}

bool tst_DownloadSaver::statusSaid(const QString &start) const {
    for (const QList<QVariant> &said : std::as_const(*status_))
        if (said.value(0).toString().startsWith(start))
            return true;
    return false;
}

void tst_DownloadSaver::clickedDownloadAsksAndIsSaved() {
    browser_->navigate(server_.base() + "/files.html");
    QVERIFY(browser_->waitUntilComplete(WaitMs));
    TestSupport::pressPageLink(*browser_, "csv", [this] { return !offered_.isEmpty(); });
    QCOMPARE(offered_.size(), 1);
    QCOMPARE(offered_.first(),
             QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                 .filePath("quotes.csv"));
    const QString saved = QDir(chosen_->path()).filePath("saved.csv");
    QTRY_VERIFY_WITH_TIMEOUT(statusSaid("Downloaded saved.csv to "), WaitMs);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), Quotes);
}

void tst_DownloadSaver::scriptStartedDownloadIsRefused_data() {
    QTest::addColumn<QString>("page");
    QTest::newRow("LocationWhileLoading") << "/onload.html";
    QTest::newRow("AnchorClickedByScript") << "/anchor.html";
    QTest::newRow("LocationOnATimer") << "/later.html";
}

void tst_DownloadSaver::scriptStartedDownloadIsRefused() {
    QFETCH(QString, page);
    browser_->navigate(server_.base() + page);
    QTRY_VERIFY_WITH_TIMEOUT(statusSaid("Not opened: quotes.csv: "), WaitMs);
    QVERIFY(offered_.isEmpty());
    QVERIFY(QDir(chosen_->path()).isEmpty());
    QVERIFY(!QFile::exists(QDir(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation))
                               .filePath("quotes.csv")));
}

void tst_DownloadSaver::pdfOpensInTheTab() {
    QSignalSpy ended(browser_.get(), &Browser::loadEnded);
    browser_->navigate(server_.base() + "/report.pdf");
    QVERIFY(ended.wait(WaitMs));
    QCOMPARE(ended.first().value(0).toBool(), true);
    QCOMPARE(browser_->currentAddress(), server_.base() + "/report.pdf");
    QVERIFY(offered_.isEmpty());
    QVERIFY(!statusSaid("Not opened"));
}

TALLYGLASS_UI_TEST_MAIN(tst_DownloadSaver)
#include "tst_downloadsaver.moc"
