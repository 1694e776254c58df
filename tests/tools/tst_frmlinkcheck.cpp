#include "fixtureserver.h"
#include "scriptedprompts.h"
#include "testfiles.h"
#include "uitestmain.h"
#include "filedialoganswer.h"

#include "tools/frmlinkcheck.h"
#include "tools/linkcheckmodel.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <memory>

namespace {
constexpr int WaitMs = 20000;
using TestSupport::named;

/// The captions of the table's rows in the order it shows them.
QStringList shownCaptions(const QTableView *table) {
    QStringList captions;
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row)
        captions << model->index(row, LinkCheckModel::Caption).data().toString();
    return captions;
}

} // namespace

/// The Link Check window over addresses on the local server: its progress and counts, the
/// table filtered and sorted by result, the saved report, and which rows can be repointed.
class TestFrmLinkCheck : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void countsEachResult();
    void filterShowsOneResult_data();
    void filterShowsOneResult();
    void sortsByResult();
    void reportIsSavedWhereTheUserChooses_data();
    void reportIsSavedWhereTheUserChooses();
    void repointIsOfferedForMovedAndGoneRows_data();
    void repointIsOfferedForMovedAndGoneRows();
    void doubleClickOpensTheRowsAddress();

private:
    void selectCaption(const QString &caption);

    FixtureServer home_;
    FixtureServer other_;
    std::unique_ptr<ScriptedPrompts> prompts_;
    std::unique_ptr<frmLinkCheck> dialog_;
    QTableView *table_ = nullptr;
};

void TestFrmLinkCheck::initTestCase() {
    QVERIFY(home_.start());
    QVERIFY(other_.start());
    home_.setPage("/ok", FixtureServer::statusPage(200));
    home_.setPage("/error", FixtureServer::statusPage(500));
    home_.setPage("/away", FixtureServer::statusPage(302, other_.base().toUtf8() + "/new"));
    other_.setPage("/new", FixtureServer::statusPage(200));
}

void TestFrmLinkCheck::init() {
    TestSupport::freshHome();
    prompts_ = std::make_unique<ScriptedPrompts>();
    using O = LinkTarget::Override;
    const QString base = home_.base();
    const QList<LinkTarget> targets{
        {"link.1", "Research links", "Works", base + "/ok", QString(), "LinkAddress.1",
         O::AddressWithTicker},
        {"link.2", "Research links", "Missing", base + "/missing", QString(), "LinkAddress.2",
         O::AddressWithTicker},
        {"broker.3", "Brokers", "Moved", base + "/away", QString(), "Broker.3", O::Address},
        {"newsite.1", "New sites", "Broken", base + "/error", QString(), QString(), O::Address},
        {"broker.55", "Brokers", "Mail", "mailto:brokers@tallyglass.test", QString(), QString(),
         O::Address},
        {"custom.101", "Custom links", "Program", "/usr/bin/true", "Runs a program", QString(),
         O::Address}};
    dialog_ = std::make_unique<frmLinkCheck>(targets, "MSFT");
    dialog_->show();
    table_ = named<QTableView>(dialog_.get(), "tblResults");
    QTRY_VERIFY_WITH_TIMEOUT(!named<QPushButton>(dialog_.get(), "cmdCancel")->isEnabled(), WaitMs);
}

void TestFrmLinkCheck::cleanup() {
    dialog_.reset();
    prompts_.reset();
}

void TestFrmLinkCheck::selectCaption(const QString &caption) {
    const int row = shownCaptions(table_).indexOf(caption);
    QVERIFY(row >= 0);
    table_->selectRow(row);
}

void TestFrmLinkCheck::countsEachResult() {
    QCOMPARE(named<QProgressBar>(dialog_.get(), "prgChecked")->text(), QString("6 of 6 checked"));
    QCOMPARE(named<QLabel>(dialog_.get(), "lblCounts")->text(),
             QString("Works: 1, Moved: 1, Gone: 2, No answer: 0, Refused: 0, Not checked: 2"));
    auto *filter = named<QComboBox>(dialog_.get(), "cboResult");
    QCOMPARE(filter->itemText(filter->findData("Gone")), QString("Gone (2)"));
    QCOMPARE(filter->itemText(filter->findData("Refused")), QString("Refused (0)"));
}

void TestFrmLinkCheck::filterShowsOneResult_data() {
    QTest::addColumn<QString>("result");
    QTest::addColumn<QStringList>("captions");
    QTest::newRow("All") << QString()
                         << QStringList{"Works", "Missing", "Moved", "Broken", "Mail", "Program"};
    QTest::newRow("Works") << "Works" << QStringList{"Works"};
    QTest::newRow("Gone") << "Gone" << QStringList{"Missing", "Broken"};
    QTest::newRow("Moved") << "Moved" << QStringList{"Moved"};
    QTest::newRow("NotChecked") << "Not checked" << QStringList{"Mail", "Program"};
    QTest::newRow("NoAnswer") << "No answer" << QStringList();
}

void TestFrmLinkCheck::filterShowsOneResult() {
    QFETCH(QString, result);
    QFETCH(QStringList, captions);
    auto *filter = named<QComboBox>(dialog_.get(), "cboResult");
    filter->setCurrentIndex(filter->findData("Gone"));
    filter->setCurrentIndex(result.isEmpty() ? 0 : filter->findData(result));
    QCOMPARE(shownCaptions(table_), captions);
}

void TestFrmLinkCheck::sortsByResult() {
    QHeaderView *header = table_->horizontalHeader();
    const int x = header->sectionViewportPosition(LinkCheckModel::Result) +
                  header->sectionSize(LinkCheckModel::Result) / 2;
    QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier,
                      QPoint(x, header->height() / 2));
    QCOMPARE(shownCaptions(table_),
             (QStringList{"Missing", "Broken", "Moved", "Mail", "Program", "Works"}));
    // The filter keeps the order.
    auto *filter = named<QComboBox>(dialog_.get(), "cboResult");
    filter->setCurrentIndex(filter->findData("Gone"));
    QCOMPARE(shownCaptions(table_), (QStringList{"Missing", "Broken"}));
}

void TestFrmLinkCheck::reportIsSavedWhereTheUserChooses_data() {
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("written");
    QTest::newRow("Named") << "report.csv"
                           << "report.csv";
    QTest::newRow("SuffixAdded") << "report"
                                 << "report.csv";
    QTest::newRow("Cancelled") << QString() << QString();
}

void TestFrmLinkCheck::reportIsSavedWhereTheUserChooses() {
    QFETCH(QString, chosen);
    QFETCH(QString, written);
    QTemporaryDir folder;
    TestSupport::answerFileDialog("linkReportDialog",
                                  chosen.isEmpty() ? QString() : folder.filePath(chosen));
    named<QPushButton>(dialog_.get(), "cmdSave")->click();
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files),
             written.isEmpty() ? QStringList() : QStringList{written});
    QVERIFY(prompts_->asked().isEmpty());
    if (written.isEmpty())
        return;
    const QStringList lines =
        QString::fromUtf8(TestSupport::fileBytes(folder.filePath(written))).split("\r\n");
    QCOMPARE(lines.value(0), QString("Group,Caption,Address,Result,Detail"));
    QVERIFY(lines.contains("Research links,Missing," + home_.base() + "/missing,Gone,404"));
    QVERIFY(
        lines.contains("Brokers,Moved," + home_.base() + "/away,Moved," + other_.base() + "/new"));
}

void TestFrmLinkCheck::repointIsOfferedForMovedAndGoneRows_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("offered");
    QTest::newRow("Works") << "Works" << false;
    QTest::newRow("Gone") << "Missing" << true;
    QTest::newRow("Moved") << "Moved" << true;
    QTest::newRow("GoneWithoutAnOverride") << "Broken" << false;
    QTest::newRow("NotChecked") << "Mail" << false;
}

void TestFrmLinkCheck::repointIsOfferedForMovedAndGoneRows() {
    QFETCH(QString, caption);
    QFETCH(bool, offered);
    auto *repoint = named<QPushButton>(dialog_.get(), "cmdRepoint");
    selectCaption(caption == "Works" ? "Missing" : "Works");
    selectCaption(caption);
    QCOMPARE(repoint->isEnabled(), offered);
}

void TestFrmLinkCheck::doubleClickOpensTheRowsAddress() {
    auto *filter = named<QComboBox>(dialog_.get(), "cboResult");
    filter->setCurrentIndex(filter->findData("Moved"));
    QSignalSpy opened(dialog_.get(), &frmLinkCheck::openRequested);
    const QRect cell = table_->visualRect(table_->model()->index(0, LinkCheckModel::Caption));
    QTest::mouseClick(table_->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QTest::mouseDClick(table_->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
    QCOMPARE(opened.size(), 1);
    QCOMPARE(opened[0][0].toString(), home_.base() + "/away");
}

TALLYGLASS_UI_TEST_MAIN(TestFrmLinkCheck)
#include "tst_frmlinkcheck.moc"
