#include "portfolio/importtickersdialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {
struct ListText {
    const char *name;
    const char *heading; ///< with its access key
    const char *spoken;
};
const ListText Add{"lstAdd", "Tickers to &add", "Tickers to add"};
const ListText Already{"lstAlready", "A&lready in the portfolio", "Already in the portfolio"};
const ListText Refused{"lstRefused", "&Rows not used", "Rows not used"};

QString counted(const ListText &text, int count) {
    return QString::fromUtf8(text.heading) + QStringLiteral(" (%1)").arg(count);
}
} // namespace

ImportTickersDialog::ImportTickersDialog(const TickerFile &file, int current, QWidget *parent)
    : QDialog(parent)
    , file_(file)
    , current_(current) {
    setObjectName("ImportTickersDialog");
    setWindowTitle("Import Tickers");
    auto *layout = new QVBoxLayout(this);
    if (file.hasPortfolioColumn()) {
        // Created in the order shown, which is the order Tab takes.
        optNamed_ = new QRadioButton("Into the portfolios &named in the file", this);
        optNamed_->setObjectName("optNamed");
        optCurrent_ = new QRadioButton("Into the &current portfolio", this);
        optCurrent_->setObjectName("optCurrent");
        optNamed_->setChecked(true);
        layout->addWidget(optNamed_);
        layout->addWidget(optCurrent_);
        connect(optNamed_, &QRadioButton::toggled, this, &ImportTickersDialog::showPlan);
    }
    for (auto [text, list, heading] :
         {std::tuple{&Add, &lstAdd_, &lblAdd_}, std::tuple{&Already, &lstAlready_, &lblAlready_},
          std::tuple{&Refused, &lstRefused_, &lblRefused_}}) {
        *list = addList(text->name, text->spoken, heading);
        layout->addWidget(*heading);
        layout->addWidget(*list);
    }
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName("buttons");
    buttons->button(QDialogButtonBox::Ok)->setObjectName("cmdOK");
    buttons->button(QDialogButtonBox::Cancel)->setObjectName("cmdCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    showPlan();
}

QListWidget *ImportTickersDialog::addList(const QString &name, const QString &accessibleName,
                                          QLabel **heading) {
    auto *list = new QListWidget(this);
    list->setObjectName(name);
    list->setAccessibleName(accessibleName);
    // Every row is one line of text: the list need not measure each of a hundred thousand.
    list->setUniformItemSizes(true);
    *heading = new QLabel(this);
    (*heading)->setBuddy(list);
    return list;
}

void ImportTickersDialog::fill(QListWidget *list, const QStringList &lines) {
    list->clear();
    list->addItems(lines);
}

void ImportTickersDialog::showPlan() {
    const bool named = optNamed_ && optNamed_->isChecked();
    plan_.emplace(file_,
                  named ? TickerImportPlan::Into::NamedPortfolios
                        : TickerImportPlan::Into::CurrentPortfolio,
                  current_);
    const QStringList added = plan_->describe(plan_->added());
    const QStringList already = plan_->describe(plan_->already());
    const QStringList refused = TickerImportPlan::describe(plan_->refused());
    fill(lstAdd_, added);
    fill(lstAlready_, already);
    fill(lstRefused_, refused);
    lblAdd_->setText(counted(Add, int(added.size())));
    lblAlready_->setText(counted(Already, int(already.size())));
    lblRefused_->setText(counted(Refused, int(refused.size())));
}
