#include "links/linkpanelwidget.h"

#include "base/clicklabel.h"
#include "base/settingkey.h"
#include "base/twips.h"
#include "colours/colourgroups.h"
#include "colours/groupcolours.h"
#include "links/captionwidths.h"
#include "links/linkcatalogue.h"
#include "links/linklabelrow.h"
#include "links/mainframeaccessible.h"
#include "links/panelarrangement.h"
#include "web/navbuttonbar.h"

#include <QFrame>
#include <QToolButton>

namespace {
// Top-bar custom slots: nine to a row, 960 twips apart, ending where the window's own three
// (at 19080, 20040 and 21000) begin.
constexpr int CustomStep = 960;
constexpr int CustomWidth = 945;
constexpr int TopCustomStart = 19080 - 1110 - 9 * CustomStep;
constexpr int LeftWidth = 1130;
constexpr int RightWidth = 1095;

QFrame *createFrame(const QString &name, QWidget *host) {
    auto *frame = new QFrame(host);
    frame->setObjectName(name);
    return frame;
}
} // namespace

LinkPanelWidget::LinkPanelWidget(QWidget *host)
    : QObject(host)
    , host_(host)
    , fraLeft_(createFrame("fraLeft", host))
    , fraRight_(createFrame("fraRight", host))
    , fraTop_(createFrame("fraTop", host))
    , picNavBar_(new NavButtonBar(fraTop_)) {
    setObjectName("linkPanel");
    fraTop_->setMouseTracking(true);
    picNavBar_->setObjectName("picNavBar");
    picNavBar_->setGeometry(0, 0, picNavBar_->sizeHint().width(), Twips::toPixels(405));
    for (int button = 0; button < NavButtonBar::Count; ++button)
        picNavBar_->button(button)->setEnabled(false);

    CaptionWidths widths;
    layOutPanel(Panel::Left, fraLeft_, 0, LeftWidth, widths);
    layOutPanel(Panel::Right, fraRight_, 0, RightWidth, widths);
    const int linksLeft = Twips::fromPixels(picNavBar_->geometry().right() + 4);
    layOutPanel(Panel::Top, fraTop_, linksLeft, TopCustomStart - 60 - linksLeft, widths);
    layOutPanel(Panel::Window, host, 0, 0, widths);
    fraLeft_->resize(Twips::toPixels(LeftWidth), fraLeft_->childrenRect().bottom() + 1);
    fraRight_->resize(Twips::toPixels(RightWidth), fraRight_->childrenRect().bottom() + 1);
}

ClickLabel *LinkPanelWidget::createLabel(int index, QWidget *parent) {
    const LinkEntry *entry = LinkCatalogue::instance().entry(index);
    const QString caption = entry ? entry->caption : QString();
    auto *label = new ClickLabel(caption, parent);
    label->setObjectName(QString("lbllink%1").arg(index));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignCenter);
    // A captioned label is named by its caption, which may change (custom links, brokers).
    if (caption.isEmpty() && entry)
        label->setAccessibleName(entry->roleName);
    if (entry && !LinkCatalogue::isCustomSlot(index))
        label->setToolTip(entry->tip);
    label->setEnabled(false);
    label->setCursor(Qt::PointingHandCursor);
    labels_.insert(index, label);
    return label;
}

void LinkPanelWidget::layOutPanel(Panel panel, QWidget *frame, int left, int width,
                                  CaptionWidths &widths) {
    QMap<int, QList<QLabel *>> rows;
    QMap<int, int> rowHeights;
    QMap<int, int> customsInRow;
    for (const LabelPlace &place : PanelLabels(panel)) {
        ClickLabel *label = createLabel(place.index, frame);
        const int height = Twips::toPixels(place.height);
        if (LinkCatalogue::isCustomSlot(place.index) && panel != Panel::Right) {
            // Custom slots of the top rows stand at fixed steps, so the rule that hides them
            // from the right as the window narrows sees the same places on every screen.
            const int slotLeft = place.left >= 0
                                     ? place.left
                                     : TopCustomStart + customsInRow[place.top]++ * CustomStep;
            label->setGeometry(Twips::toPixels(slotLeft), Twips::toPixels(place.top),
                               Twips::toPixels(CustomWidth), height);
            continue;
        }
        if (place.width > 0 && place.left < 0) {
            // Caption-less command labels: one row of fixed widths behind the panels.
            label->setGeometry(Twips::toPixels(place.order * place.width),
                               Twips::toPixels(place.top), Twips::toPixels(place.width), height);
            label->lower();
            // The navigation buttons stand for them on screen and for screen readers.
            MainFrameAccessible::leaveOut(label);
            continue;
        }
        rows[place.top].append(label);
        rowHeights[place.top] = qMax(rowHeights.value(place.top), height);
    }
    const auto spread = [&] {
        for (auto row = rows.begin(); row != rows.end(); ++row)
            SpreadRow(row.value(), widths, Twips::toPixels(left), Twips::toPixels(row.key()),
                      Twips::toPixels(width), rowHeights.value(row.key()));
    };
    spread();
    // A row that needed smaller type gives it to the whole panel, so its rows read alike.
    const double hostSize = host_->font().pointSizeF();
    double smallest = hostSize;
    for (const QList<QLabel *> &row : std::as_const(rows))
        for (const QLabel *label : row)
            smallest = qMin(smallest, label->font().pointSizeF());
    if (smallest < hostSize) {
        for (const QList<QLabel *> &row : std::as_const(rows))
            for (QLabel *label : row) {
                QFont smaller = label->font();
                smaller.setPointSizeF(smallest);
                label->setFont(smaller);
            }
        spread();
    }
}

void LinkPanelWidget::enableLinks() {
    for (ClickLabel *label : std::as_const(labels_))
        label->setEnabled(true);
    for (int button = 0; button < NavButtonBar::Count; ++button)
        picNavBar_->button(button)->setEnabled(true);
}

void LinkPanelWidget::applyColours(GroupColours &colours) {
    for (auto it = labels_.begin(); it != labels_.end(); ++it) {
        const LinkEntry *entry = LinkCatalogue::instance().entry(it.key());
        const QString group = ColourGroups::linkGroup(
            entry ? entry->tag : QString(), LinkCatalogue::isCustomSlot(it.key()),
            it.value()->text() == Setting::CustomT(it.key()).defaultValue);
        if (group.isEmpty())
            continue;
        const DrawnColours drawn = colours.of(group);
        it.value()->setColors(drawn.fore, drawn.back);
    }
}

void LinkPanelWidget::loadTips() {
    tips_ = QVector<QString>(LinkCatalogue::HighestIndex + 1);
    for (auto it = labels_.begin(); it != labels_.end(); ++it) {
        ClickLabel *label = it.value();
        if (LinkCatalogue::isCustomSlot(it.key())) {
            tips_[it.key()] = label->text();
        } else {
            tips_[it.key()] = label->toolTip();
            label->setToolTip(QString());
        }
    }
}

void LinkPanelWidget::setTipSuffix(TipSuffix suffix) {
    suffix_ = std::move(suffix);
    // The tip leaves the pop-up but stays what a screen reader tells of the link.
    for (auto it = labels_.begin(); it != labels_.end(); ++it)
        if (!LinkCatalogue::isCustomSlot(it.key()))
            it.value()->setAccessibleDescription(hint(it.key()));
}

QString LinkPanelWidget::hint(int index) const {
    const QString tip = tips_.value(index);
    const QString suffix = suffix_ ? suffix_(index) : QString();
    return suffix.isEmpty() ? tip : tip + ' ' + suffix;
}

QString LinkPanelWidget::linkName(int index) const {
    const QString tip = tips_.value(index);
    if (!tip.trimmed().isEmpty())
        return tip;
    const ClickLabel *label = labels_.value(index);
    return label ? label->text() : QString();
}

QList<QPair<int, QRect>> LinkPanelWidget::topBarCustomLinks() const {
    QList<QPair<int, QRect>> places;
    for (Panel panel : {Panel::Top, Panel::Window})
        for (const LabelPlace &place : PanelLabels(panel))
            if (const ClickLabel *label = labels_.value(place.index);
                label && LinkCatalogue::isCustomSlot(place.index))
                places.append({place.index, Twips::fromPixels(label->geometry())});
    return places;
}

void LinkPanelWidget::showCustomLinks(const QMap<int, bool> &visible) {
    for (auto it = visible.begin(); it != visible.end(); ++it)
        if (ClickLabel *label = labels_.value(it.key()))
            label->setVisible(it.value());
}
