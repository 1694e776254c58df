#pragma once

#include <QList>
#include <QMap>
#include <QObject>
#include <QPair>
#include <QRect>
#include <QVector>
#include <functional>

class CaptionWidths;
class ClickLabel;
class GroupColours;
class NavButtonBar;
class QFrame;
class QWidget;
enum class Panel;

/// The link panel of the main window: a label `lbllink<N>` for every link, broker slot and
/// custom slot, laid out by the bundled arrangement in the frames `fraLeft`, `fraRight` and
/// `fraTop` (with the navigation button bar `picNavBar` at its left) and, for the window's own
/// custom slots and the caption-less command labels, right on the host. The frames and those
/// labels are the host's children, so the host places the frames, Active Edges folds them and
/// screen readers and the Tab key meet them where they always were; this object keeps the
/// labels, their tips, enabled state and colours.
class LinkPanelWidget : public QObject {
    Q_OBJECT
public:
    /// What a link's hint adds after its tip, by link index; empty for nothing.
    using TipSuffix = std::function<QString(int index)>;

    /// Builds the frames and the labels on `host`, in the host's type; the links and the
    /// navigation buttons are disabled until `enableLinks`.
    explicit LinkPanelWidget(QWidget *host);

    QFrame *fraLeft() const { return fraLeft_; }
    QFrame *fraRight() const { return fraRight_; }
    QFrame *fraTop() const { return fraTop_; }
    NavButtonBar *picNavBar() const { return picNavBar_; }

    /// The label of link `index`; null where there is none.
    ClickLabel *label(int index) const { return labels_.value(index); }
    /// Every label by its link index.
    const QMap<int, ClickLabel *> &labels() const { return labels_; }

    /// Enables every link and the navigation buttons.
    void enableLinks();
    /// Gives each label the colours of its colour group, where it has one.
    void applyColours(GroupColours &colours);

    /// Moves the built-in links' designed tooltips into their tips; a custom slot's tip is its
    /// caption as it stands now.
    void loadTips();
    /// The tip of link `index` as `loadTips` kept it.
    QString tip(int index) const { return tips_.value(index); }
    /// Sets what the hints add to the tips, and gives the built-in links their hints as what
    /// a screen reader tells of them.
    void setTipSuffix(TipSuffix suffix);
    /// The status-line hint of link `index`: its tip, followed by its suffix if it has one.
    QString hint(int index) const;
    /// What link `index` goes by: its tip, or its caption where the tip is blank.
    QString linkName(int index) const;

    /// The custom slots of the top bar and of the window, with their places in twips.
    QList<QPair<int, QRect>> topBarCustomLinks() const;
    /// Shows or hides each custom slot that `visible` names.
    void showCustomLinks(const QMap<int, bool> &visible);

private:
    ClickLabel *createLabel(int index, QWidget *parent);
    void layOutPanel(Panel panel, QWidget *frame, int left, int width, CaptionWidths &widths);

    QWidget *host_;
    QFrame *fraLeft_;
    QFrame *fraRight_;
    QFrame *fraTop_;
    NavButtonBar *picNavBar_;
    QMap<int, ClickLabel *> labels_;
    QVector<QString> tips_;
    TipSuffix suffix_;
};
