#pragma once

#include <QColor>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>

class ClickLabel;
class LinkDispatchHost;
class LinkPanelWidget;
class MultiLinkRecorder;
class QAction;
class QMenu;
class QMimeData;
class QWidget;
struct CustomLink;
struct TickerValues;

/// The 70 custom link slots of the link panel: their captions and colours from the settings,
/// what a click on one opens, the custom-link menu `mnuCustom` of the right button, the
/// properties dialog, and moving a defined slot onto another by drag and drop.
class CustomLinkPanel : public QObject {
    Q_OBJECT
public:
    /// What a slot's drag carries: the slot number as decimal text.
    static constexpr const char *SlotMimeType = "application/x-tallyglass-custom-slot";

    /// `window` is the parent of the menu and the dialog.
    CustomLinkPanel(const LinkPanelWidget &panel, LinkDispatchHost &host,
                    MultiLinkRecorder &multiLinks, QWidget *window);

    /// Each slot's caption and, where stored, its colours, as at start-up.
    void restore();
    /// Each slot's own colours where stored, after the colour groups were applied.
    void restoreColours();

    /// Opens slot `slot` after the common steps of its click.
    void open(int slot, const TickerValues &ticker);
    /// The right button on a slot: the properties of an empty one, else the menu.
    void rightButton(int slot);
    /// Starts dragging defined slot `slot`; the drop moves it.
    void startDrag(int slot);
    /// The drag data of slot `slot`.
    static QMimeData *slotMimeData(int slot);
    /// `CustomSlot`: the slot whose menu or properties were opened last.
    int customSlot() const { return CustomSlot; }

    QMenu *mnuCustom;
    /// The menu's items 1 to 7 in order (the fifth is the separator).
    QList<QAction *> mnuCustLnk;

signals:
    /// A menu item or the properties dialog asks for the link-click operation on `index`.
    void linkClickRequested(int index);
    /// A ticker link of custom slot `slot` opened: it counts as the last ticker link.
    void tickerLinkUsed(int slot);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildMenu();
    void mnuCustLnk_Click(int item);
    void showProperties(int slot);
    bool tickerGiven(const TickerValues &ticker);
    void openBrokerLink(const QString &caption, const QString &address);
    void openInTab(const QString &address);
    void reset(int slot);
    void emptySlot(int slot);
    void copyColours(int slot);
    void pasteColours(int slot);
    void moveSlot(int source, int target);

    QMap<int, ClickLabel *> slots_;
    LinkDispatchHost &host;
    MultiLinkRecorder &multiLinks;
    QPointer<QWidget> window_;
    int CustomSlot = 0;
    /// Invalid until Copy Colors was used.
    QColor CopiedForeColor;
    QColor CopiedBackColor;
};
