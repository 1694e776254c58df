/*
 * Checks a list of link targets and shows the results as they arrive. LinkChecker reports each row
 * to the window, which stores the result in LinkCheckModel and refreshes the progress, the counts
 * and the Repoint button; the table shows the model through a filter that also sorts. When the
 * checker has finished, the results are written to a LinkCheckRecord. From the table the user can
 * open an address, store a new one through RepointDialog and SiteConfig, or save a report.
 */
#include "tools/frmlinkcheck.h"

#include "base/apppaths.h"
#include "base/promptservice.h"
#include "base/siteconfig.h"
#include "tools/linkchecker.h"
#include "tools/linkcheckmodel.h"
#include "tools/linkcheckrecord.h"
#include "tools/linkrepoint.h"

#include <QComboBox>
#include <QDate>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSaveFile>
#include <QSortFilterProxyModel>
#include <QTableView>
#include <QVBoxLayout>

namespace {
const QString ReportName = QStringLiteral("linkcheck.csv");
// The order here is the order of the result box and of the counts: entry i is item i + 1 of the
// box, as item 0 stands for all results. A verdict missing here could be neither filtered nor
// counted.
constexpr LinkVerdict Verdicts[] = {LinkVerdict::Works,   LinkVerdict::Moved,
                                    LinkVerdict::Gone,    LinkVerdict::NoAnswer,
                                    LinkVerdict::Refused, LinkVerdict::NotChecked};

/// Asks for the new address of a row, with a Test button that checks it before it is stored.
class RepointDialog : public QDialog {
public:
    // The address starts as the offered one and may be edited freely; the dialog stores nothing
    // itself, and the caller reads the field after OK.
    RepointDialog(const LinkTarget &target, const QString &offered, const QString &ticker,
                  QWidget *parent)
        : QDialog(parent) {
        setObjectName("dlgRepoint");
        setWindowTitle(tr("Repoint %1").arg(target.caption));
        auto *label = new QLabel(tr("New &address for \"%1\" (UCASETICK, LCASETICK and LEFTONE "
                                    "stand for the ticker):")
                                     .arg(target.caption),
                                 this);
        address = new QLineEdit(offered, this);
        address->setObjectName("txtAddress");
        address->setAccessibleName(tr("New address"));
        // The buddy makes the & in the label's text a shortcut to the address field.
        label->setBuddy(address);
        auto *test = new QPushButton(tr("&Test"), this);
        test->setObjectName("cmdTest");
        answer = new QLabel(this);
        answer->setObjectName("lblTest");
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(label);
        layout->addWidget(address);
        auto *row = new QHBoxLayout;
        row->addWidget(test);
        row->addWidget(answer, 1);
        layout->addLayout(row);
        layout->addWidget(buttons);
        connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // Runs a check of its own, apart from the window's checker. The target and ticker are
        // copied because the click comes after the constructor has returned.
        connect(test, &QPushButton::clicked, this, [this, target, ticker] {
            LinkChecker checker;
            QEventLoop wait;
            connect(&checker, &LinkChecker::checked, this, [this](int, const LinkResult &result) {
                answer->setText(LinkResult::text(result.verdict) + ": " + result.detail);
            });
            connect(&checker, &LinkChecker::finished, &wait, &QEventLoop::quit);
            answer->setText(tr("Checking..."));
            // What is tested is the address made for the current ticker, while the field keeps its
            // UCASETICK, LCASETICK or LEFTONE, which is the text that gets stored.
            checker.check({LinkRepoint::withTicker(target, address->text().trimmed(), ticker)});
            // The checker lives in this function, so the function must not return before finished
            // arrives; the local loop keeps the window responding until then.
            wait.exec();
        });
    }
    QLineEdit *address;
    QLabel *answer;
};
} // namespace

frmLinkCheck::frmLinkCheck(const QList<LinkTarget> &targets, const QString &ticker, QWidget *parent)
    : QDialog(parent)
    , ticker_(ticker)
    , model_(new LinkCheckModel(this))
    , filter_(new QSortFilterProxyModel(this))
    , checker_(new LinkChecker(this)) {
    setObjectName("frmLinkCheck");
    setWindowTitle(tr("Link Check"));
    // The rows must be in the model before createControls, which takes the range of the progress
    // bar from their number.
    model_->setTargets(targets);
    createControls();
    connect(checker_, &LinkChecker::checked, this, [this](int row, const LinkResult &result) {
        // The checker's row is used directly as the model's row, so addressesToCheck has to keep
        // the order of the targets. For a target with a reason not to be checked, that reason
        // makes the result, whatever the checker reports.
        const LinkTarget &target = model_->target(row);
        model_->setResult(
            row, target.notChecked.isEmpty() ? result : LinkCheckModel::notCheckedResult(target));
        checked(row);
    });
    connect(checker_, &LinkChecker::finished, this, &frmLinkCheck::finished);
    // Started last, when the controls and both connections are there to receive results.
    checker_->check(model_->addressesToCheck());
}

frmLinkCheck::~frmLinkCheck() = default;

void frmLinkCheck::createControls() {
    prgChecked = new QProgressBar(this);
    prgChecked->setObjectName("prgChecked");
    prgChecked->setRange(0, model_->rowCount());
    prgChecked->setValue(0);
    prgChecked->setFormat(tr("%v of %m checked"));
    prgChecked->setAccessibleName(tr("Checked"));

    cboResult = new QComboBox(this);
    cboResult->setObjectName("cboResult");
    cboResult->setAccessibleName(tr("Show results"));
    cboResult->addItem(tr("All results"));
    // The text is kept a second time as the item's data, because showCounts adds a number to the
    // visible text and filterChanged needs the bare word.
    for (LinkVerdict verdict : Verdicts)
        cboResult->addItem(LinkResult::text(verdict), LinkResult::text(verdict));
    auto *showLabel = new QLabel(tr("&Show:"), this);
    showLabel->setBuddy(cboResult);
    lblCounts = new QLabel(this);
    lblCounts->setObjectName("lblCounts");

    filter_->setSourceModel(model_);
    filter_->setFilterKeyColumn(LinkCheckModel::Result);
    tblResults = new QTableView(this);
    tblResults->setObjectName("tblResults");
    tblResults->setAccessibleName(tr("Results"));
    tblResults->setModel(filter_);
    tblResults->setSortingEnabled(true);
    // Enabling sorting orders the table by a column at once; column -1 puts the rows back in the
    // model's order until a header is clicked.
    tblResults->sortByColumn(-1, Qt::AscendingOrder);
    tblResults->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblResults->setSelectionMode(QAbstractItemView::SingleSelection);
    tblResults->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblResults->horizontalHeader()->setStretchLastSection(true);

    cmdRepoint = new QPushButton(tr("&Repoint..."), this);
    cmdRepoint->setObjectName("cmdRepoint");
    cmdRepoint->setEnabled(false);
    cmdSave = new QPushButton(tr("&Save Report..."), this);
    cmdSave->setObjectName("cmdSave");
    cmdCancel = new QPushButton(tr("Cancel"), this);
    cmdCancel->setObjectName("cmdCancel");
    cmdClose = new QPushButton(tr("Close"), this);
    cmdClose->setObjectName("cmdClose");

    auto *top = new QHBoxLayout;
    top->addWidget(prgChecked, 1);
    top->addWidget(showLabel);
    top->addWidget(cboResult);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(lblCounts, 1);
    for (QPushButton *button : {cmdRepoint, cmdSave, cmdCancel, cmdClose})
        buttons->addWidget(button);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(tblResults, 1);
    layout->addLayout(buttons);
    resize(900, 560);

    connect(cboResult, &QComboBox::currentIndexChanged, this, &frmLinkCheck::filterChanged);
    // This has to follow setModel, which gives the table a new selection model.
    connect(tblResults->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmLinkCheck::selectionChanged);
    connect(tblResults, &QTableView::doubleClicked, this, [this](const QModelIndex &index) {
        emit openRequested(model_->target(modelRow(index.row())).address);
    });
    connect(cmdRepoint, &QPushButton::clicked, this, [this] {
        const QModelIndexList rows = tblResults->selectionModel()->selectedRows();
        if (!rows.isEmpty())
            repoint(modelRow(rows.first().row()));
    });
    connect(cmdSave, &QPushButton::clicked, this, &frmLinkCheck::saveReport);
    connect(cmdCancel, &QPushButton::clicked, this, &frmLinkCheck::cancel);
    connect(cmdClose, &QPushButton::clicked, this, &QDialog::accept);
    showCounts();
}

// Rows of the table are sorted and filtered, so they must pass through here before they are used
// with model_. If the filter leaves only model rows 3 and 8 in that order, table row 1 is model
// row 8.
int frmLinkCheck::modelRow(int viewRow) const {
    return filter_->mapToSource(filter_->index(viewRow, 0)).row();
}

// The bar follows the number of results the model holds, not the row reported. The selection is
// looked at again because the result may belong to the selected row, which can make it open to
// repointing without a new click.
void frmLinkCheck::checked(int) {
    prgChecked->setValue(model_->checkedCount());
    showCounts();
    selectionChanged();
}

void frmLinkCheck::showCounts() {
    QStringList counts;
    for (int i = 0; i < int(std::size(Verdicts)); ++i) {
        const int n = model_->count(Verdicts[i]);
        counts << LinkResult::text(Verdicts[i]) + ": " + QString::number(n);
        // Only the visible text changes, so the chosen item and its data stay as they are. The
        // third verdict, Gone, is item 3.
        cboResult->setItemText(i + 1,
                               LinkResult::text(Verdicts[i]) + " (" + QString::number(n) + ")");
    }
    lblCounts->setText(counts.join(QStringLiteral(", ")));
}

void frmLinkCheck::finished() {
    cmdCancel->setEnabled(false);
    QString problem;
    // The record is made from the model, so it covers the rows the filter hides as well.
    if (!LinkCheckRecord::of(*model_, QDate::currentDate()).write(&problem))
        PromptService::instance().message(tr("The results could not be kept: %1").arg(problem),
                                          PromptService::Icon::Warning, windowTitle());
}

void frmLinkCheck::cancel() {
    // Only tells the checker to stop: the window stays open with the results so far, and the
    // button is switched off in finished.
    checker_->cancel();
}

void frmLinkCheck::filterChanged() {
    const QString word = cboResult->currentData().toString();
    // The item for all results has no data, and an empty pattern lets every row through. Otherwise
    // the whole cell has to match, so a verdict whose text is part of another's does not bring up
    // both; this needs the Result column to show exactly LinkResult::text.
    filter_->setFilterRegularExpression(
        word.isEmpty() ? QString() : '^' + QRegularExpression::escape(word) + '$');
}

void frmLinkCheck::selectionChanged() {
    const QModelIndexList rows = tblResults->selectionModel()->selectedRows();
    bool mendable = false;
    if (!rows.isEmpty()) {
        const int row = modelRow(rows.first().row());
        const LinkVerdict verdict = model_->result(row).verdict;
        // A row can be repointed only once it has a result, if its target has an override name to
        // store the address under, and if the link has moved or is gone.
        mendable = model_->hasResult(row) && !model_->target(row).overrideName.isEmpty() &&
                   (verdict == LinkVerdict::Moved || verdict == LinkVerdict::Gone);
    }
    cmdRepoint->setEnabled(mendable);
}

void frmLinkCheck::repoint(int row) {
    const LinkTarget &target = model_->target(row);
    if (target.overrideName.isEmpty())
        return;
    RepointDialog ask(target, LinkRepoint::offered(target, model_->result(row), ticker_), ticker_,
                      this);
    // OK with a blank address counts as Cancel, so an empty address is never stored.
    if (ask.exec() != QDialog::Accepted || ask.address->text().trimmed().isEmpty())
        return;
    QString problem;
    QString damaged;
    // The address is stored as typed, without the spaces around it. The model is not touched here,
    // so the row keeps its old result.
    if (!SiteConfig::store(target.overrideName, ask.address->text().trimmed(), &problem,
                           &damaged)) {
        PromptService::instance().message(
            tr("The new address could not be stored: %1").arg(problem),
            PromptService::Icon::Warning, windowTitle());
        return;
    }
    // Reached only when the address has been stored; a damaged file is news for the user, not a
    // failure.
    if (!damaged.isEmpty())
        PromptService::instance().message(
            tr("sites.json could not be read; it was copied to %1 and written anew.").arg(damaged),
            PromptService::Icon::Warning, windowTitle());
}

void frmLinkCheck::saveReport() {
    QFileDialog ask(this);
    ask.setObjectName("linkReportDialog");
    ask.setOption(QFileDialog::DontUseNativeDialog);
    ask.setAcceptMode(QFileDialog::AcceptSave);
    ask.setFileMode(QFileDialog::AnyFile);
    ask.setWindowTitle(tr("Save Report"));
    ask.setNameFilters({tr("CSV files (*.csv)"), tr("All files (*)")});
    // A name typed without an ending gets this one: "links" becomes "links.csv".
    ask.setDefaultSuffix("csv");
    ask.setDirectory(AppPaths::programFolder());
    ask.selectFile(ReportName);
    if (ask.exec() != QDialog::Accepted || ask.selectedFiles().isEmpty())
        return;
    // QSaveFile writes to a temporary file and replaces the chosen one only in commit, so a failed
    // write leaves an earlier report as it was.
    QSaveFile file(ask.selectedFiles().first());
    // The text comes from the model, not from the filter, so the report holds the rows regardless
    // of what the table shows. The steps stop at the first failure, and commit is not reached
    // after a failed write.
    if (!file.open(QIODevice::WriteOnly) || file.write(model_->csv().toUtf8()) < 0 ||
        !file.commit())
        PromptService::instance().message(
            tr("The report could not be saved: %1").arg(file.errorString()),
            PromptService::Icon::Warning, windowTitle());
}
