#include "portfolio/stockcolumnwidget.h"

#include "base/clicklabel.h"
#include "base/twips.h"
#include "portfolio/portfoliocontroller.h"

#include <QFontDatabase>
#include <QLineEdit>
#include <QListWidget>

namespace {
constexpr int PortfolioCount = 10;
constexpr int LabelWidth = 1095;
constexpr int LabelHeight = 195;
} // namespace

StockColumnWidget::StockColumnWidget(QWidget *parent)
    : QWidget(parent)
    , Label1_(new ClickLabel(" X", this))
    , txtStock_(new QLineEdit(this))
    , List1_(new QListWidget(this))
    , lblPort_(new ClickLabel(QString(), this)) {
    setObjectName("stockColumn");
    // The bare surface between the controls passes the mouse on to the window, as the window's
    // own surface would (Active Edges follows it there).
    setMouseTracking(true);

    Label1_->setObjectName("Label1");
    Label1_->setAccessibleName("Remove the selected stock");
    Label1_->setAlignment(Qt::AlignCenter);

    txtStock_->setObjectName("txtStock");
    txtStock_->setAccessibleName("Stock symbol entry");
    txtStock_->setFrame(false);
    txtStock_->setMouseTracking(true);

    List1_->setObjectName("List1");
    List1_->setAccessibleName("Stock list");
    List1_->setMouseTracking(true);
    // Every row has the delegate's one height, so the list need not measure each row after an
    // insert or a switch.
    List1_->setUniformItemSizes(true);
    const QString courier = "Courier New";
    QFont listFont = QFontDatabase::families().contains(courier)
                         ? QFont(courier)
                         : QFontDatabase::systemFont(QFontDatabase::FixedFont);
    listFont.setPointSize(8);
    List1_->setFont(listFont);

    lblPort_->setObjectName("lblPort");
    lblPort_->setAccessibleDescription("Selected portfolio");
    lblPort_->setAlignment(Qt::AlignCenter);

    for (int i = 0; i < PortfolioCount; ++i) {
        auto *selector = new ClickLabel(QString::number((i + 1) % 10), this);
        selector->setObjectName(QString("lblListNum%1").arg(i));
        selector->setAccessibleName(QString("Portfolio #%1").arg(i + 1));
        selector->setAlignment(Qt::AlignCenter);
        selector->setGeometry(Twips::toPixels(i * 975.0 / 9), 0, Twips::toPixels(120),
                              Twips::toPixels(240));
        lblListNum_.append(selector);
    }
    setControlsEnabled(false);
    Label1_->setGeometry(Twips::toPixels(-30), Twips::toPixels(15), Twips::toPixels(210),
                         Twips::toPixels(220));
    txtStock_->setGeometry(Twips::toPixels(180), 0, Twips::toPixels(915), Twips::toPixels(255));

    // Made after the controls, so it outlives them and sees their last events.
    portfolios_ = new PortfolioController(*this, this);
}

void StockColumnWidget::enableControls() {
    setControlsEnabled(true);
}

void StockColumnWidget::setControlsEnabled(bool enabled) {
    for (QWidget *control : std::initializer_list<QWidget *>{Label1_, txtStock_, List1_})
        control->setEnabled(enabled);
    for (ClickLabel *selector : std::as_const(lblListNum_))
        selector->setEnabled(enabled);
}

void StockColumnWidget::arrange(const QRect &list1, int lblPortTop, int selectorsTop) {
    List1_->setGeometry(Twips::toPixels(list1));
    if (lblPortTop >= 0)
        lblPort_->setGeometry(0, Twips::toPixels(lblPortTop), Twips::toPixels(LabelWidth),
                              Twips::toPixels(LabelHeight));
    for (ClickLabel *selector : std::as_const(lblListNum_))
        selector->move(selector->x(), Twips::toPixels(selectorsTop));
    // The column covers its controls and no more of the window.
    QRect covered;
    for (const QWidget *control : findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        covered |= control->geometry();
    resize(covered.right() + 1, covered.bottom() + 1);
}
