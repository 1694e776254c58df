#include "links/customlinkpanel.h"

#include "base/clicklabel.h"
#include "base/cursors.h"
#include "base/promptservice.h"
#include "base/settingsstore.h"
#include "colours/colorvalue.h"
#include "links/customlink.h"
#include "links/frmcustom.h"
#include "links/linkaddress.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatchhost.h"
#include "links/linkpanelwidget.h"
#include "links/multilinkfile.h"
#include "links/multilinkrecorder.h"
#include "web/browser.h"
#include "web/navigationhook.h"

#include <QCursor>
#include <QDrag>
#include <QDropEvent>
#include <QFile>
#include <QMenu>
#include <QMimeData>
#include <QProcess>

namespace {

enum MenuItem { Open = 1, OpenInNewWindow, Properties, Reset, Separator, CopyColors, PasteColors };

int draggedSlot(const QMimeData *data) {
    bool ok = false;
    const int slot = data ? data->data(CustomLinkPanel::SlotMimeType).toInt(&ok) : 0;
    return ok && LinkCatalogue::isCustomSlot(slot) ? slot : 0;
}

/// A slot's stored colours on `label`; a colour never stored (0) shows as `unstored` shows it.
void wearStoredColours(ClickLabel &label, qint32 fore, qint32 back, const ClickLabel &unstored) {
    const QColor drawnBack = back ? ColorFromValue(back) : unstored.backColor();
    label.setColors(fore ? ForeColorOn(fore, drawnBack) : unstored.foreColor(), drawnBack);
}

} // namespace

CustomLinkPanel::CustomLinkPanel(const LinkPanelWidget &panel, LinkDispatchHost &host,
                                 MultiLinkRecorder &multiLinks, QWidget *window)
    : QObject(window)
    , mnuCustom(new QMenu(QStringLiteral("Custom"), window))
    , host(host)
    , multiLinks(multiLinks)
    , window_(window) {
    for (auto it = panel.labels().begin(); it != panel.labels().end(); ++it) {
        if (!LinkCatalogue::isCustomSlot(it.key()))
            continue;
        slots_.insert(it.key(), it.value());
        it.value()->setAcceptDrops(true);
        it.value()->installEventFilter(this);
    }
    buildMenu();
}

void CustomLinkPanel::buildMenu() {
    mnuCustom->setObjectName("mnuCustom");
    const QStringList captions = {"Open", "Open in New Window", "Properties",  "Reset",
                                  "-",    "Copy Colors",        "Paste Colors"};
    for (int item = Open; item <= PasteColors; ++item) {
        QAction *action = item == Separator ? mnuCustom->addSeparator()
                                            : mnuCustom->addAction(captions[item - 1]);
        action->setObjectName(QString("mnuCustLnk%1").arg(item));
        connect(action, &QAction::triggered, this, [this, item] { mnuCustLnk_Click(item); });
        mnuCustLnk.append(action);
    }
    mnuCustLnk[PasteColors - 1]->setEnabled(false);
}

void CustomLinkPanel::restore() {
    for (auto it = slots_.begin(); it != slots_.end(); ++it)
        it.value()->setText(settings().text(Setting::CustomT(it.key())));
    restoreColours();
}

void CustomLinkPanel::restoreColours() {
    for (auto it = slots_.begin(); it != slots_.end(); ++it) {
        wearStoredColours(*it.value(), settings().number(Setting::CustomF(it.key())),
                          settings().number(Setting::CustomB(it.key())), *it.value());
    }
}

void CustomLinkPanel::open(int slot, const TickerValues &ticker) {
    const ClickLabel *label = slots_.value(slot);
    if (!label)
        return;
    if (label->text() == CustomLink::emptyTitle()) {
        showProperties(slot);
        return;
    }
    const CustomLink link = CustomLink::load(slot);
    if (link.executable) {
        // The stored path is the program itself: nothing of it is read as a command line.
        QProcess::startDetached(link.address.trimmed(), {});
        return;
    }
    if (link.newWindow)
        host.navigationHook().setOpenInNewWindow(true);
    if (link.isMultiLink()) {
        if (tickerGiven(ticker))
            multiLinks.playStored(slot, link, ticker);
    } else if (link.broker) {
        openBrokerLink(label->text(), link.address);
    } else if (link.needsTicker() && !multiLinks.isCollecting()) {
        if (!tickerGiven(ticker))
            return;
        emit tickerLinkUsed(slot);
        host.navigationHook().setCaptureNextAddress(true);
        openInTab(link.addressFor(ticker));
    } else {
        // While collecting, the placeholders reach the Multi Link page as they stand.
        openInTab(link.address);
    }
}

bool CustomLinkPanel::tickerGiven(const TickerValues &ticker) {
    if (!ticker.lower.isEmpty())
        return true;
    prompts().message(QStringLiteral("Select a Ticker..."), PromptService::Icon::Information);
    host.navigationHook().setOpenInNewWindow(false);
    return false;
}

void CustomLinkPanel::openBrokerLink(const QString &caption, const QString &address) {
    if (host.navigationHook().OpenInNewWindow()) {
        // The navigation hook sends the current tab's navigation to a window of its own.
        openInTab(address);
        return;
    }
    host.showBroker(caption, address);
}

void CustomLinkPanel::openInTab(const QString &address) {
    if (Browser *tab = host.currentBrowser())
        tab->navigate(address);
}

void CustomLinkPanel::rightButton(int slot) {
    const ClickLabel *label = slots_.value(slot);
    if (!label)
        return;
    mnuCustLnk[OpenInNewWindow - 1]->setEnabled(!CustomLink::load(slot).executable);
    if (label->text() == CustomLink::emptyTitle()) {
        emit linkClickRequested(slot);
        return;
    }
    CustomSlot = slot;
    ShowNormalCursor();
    mnuCustom->exec(QCursor::pos());
}

void CustomLinkPanel::mnuCustLnk_Click(int item) {
    const int slot = CustomSlot;
    switch (item) {
    case OpenInNewWindow:
        host.navigationHook().setOpenInNewWindow(true);
        [[fallthrough]];
    case Open:
        emit linkClickRequested(slot);
        break;
    case Properties:
        showProperties(slot);
        break;
    case Reset:
        reset(slot);
        break;
    case CopyColors:
        copyColours(slot);
        break;
    case PasteColors:
        pasteColours(slot);
        break;
    }
}

void CustomLinkPanel::showProperties(int slot) {
    CustomSlot = slot;
    frmCustom dialog(slot, slots_.value(slot), host.currentBrowser(), multiLinks.isCollecting(),
                     window_);
    dialog.exec();
    if (dialog.multiLinkPrepared())
        multiLinks.prepareStored(slot);
    // Link 211 starts the recording the dialog prepared; a dialog opened while links are
    // collected must not end the collection when it closes.
    if (multiLinks.isStoring() && !multiLinks.isCollecting())
        emit linkClickRequested(LinkCatalogue::MultiLink);
}

void CustomLinkPanel::reset(int slot) {
    const CustomLink link = CustomLink::load(slot);
    if (link.isMultiLink()) {
        const QString path = MultiLinkFile::referencedPath(link.address);
        if (!path.isEmpty())
            QFile::remove(path);
    }
    emptySlot(slot);
}

void CustomLinkPanel::emptySlot(int slot) {
    const CustomLink empty = CustomLink::emptied();
    empty.store(slot);
    if (ClickLabel *label = slots_.value(slot)) {
        label->setText(empty.title);
        const DrawnColours drawn = ColoursFromValues(empty.fore, empty.back);
        label->setColors(drawn.fore, drawn.back);
    }
}

void CustomLinkPanel::copyColours(int slot) {
    const ClickLabel *label = slots_.value(slot);
    if (!label)
        return;
    CopiedForeColor = label->foreColor();
    CopiedBackColor = label->backColor();
    mnuCustLnk[PasteColors - 1]->setEnabled(true);
}

void CustomLinkPanel::pasteColours(int slot) {
    ClickLabel *label = slots_.value(slot);
    if (!label || !CopiedForeColor.isValid())
        return;
    label->setColors(CopiedForeColor, CopiedBackColor);
    settings().setNumber(Setting::CustomF(slot),
                         CustomLink::storedColor(ValueFromColor(CopiedForeColor)));
    settings().setNumber(Setting::CustomB(slot),
                         CustomLink::storedColor(ValueFromColor(CopiedBackColor)));
}

QMimeData *CustomLinkPanel::slotMimeData(int slot) {
    auto *data = new QMimeData;
    data->setData(SlotMimeType, QByteArray::number(slot));
    return data;
}

void CustomLinkPanel::startDrag(int slot) {
    ClickLabel *label = slots_.value(slot);
    if (!label)
        return;
    auto *drag = new QDrag(label);
    drag->setMimeData(slotMimeData(slot));
    drag->setPixmap(label->grab());
    drag->exec(Qt::MoveAction);
}

bool CustomLinkPanel::eventFilter(QObject *watched, QEvent *event) {
    const int target = slots_.key(qobject_cast<ClickLabel *>(watched), 0);
    if (!target)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto *drag = static_cast<QDragMoveEvent *>(event);
        if (draggedSlot(drag->mimeData()))
            drag->acceptProposedAction();
        else
            drag->ignore();
        return true;
    }
    case QEvent::Drop: {
        auto *drop = static_cast<QDropEvent *>(event);
        const int source = draggedSlot(drop->mimeData());
        if (!source)
            return false;
        drop->acceptProposedAction();
        moveSlot(source, target);
        return true;
    }
    default:
        return QObject::eventFilter(watched, event);
    }
}

void CustomLinkPanel::moveSlot(int source, int target) {
    ClickLabel *from = slots_.value(source);
    ClickLabel *to = slots_.value(target);
    if (source == target || !from || !to)
        return;
    const CustomLink moved = CustomLink::load(source);
    if (to->text() != CustomLink::emptyTitle() &&
        !prompts().askYesNo("Do you want to overwrite the '" + to->text() + "' link?",
                            QStringLiteral("Move Custom Link")))
        return;
    moved.store(target);
    // A colour never stored shows as the source showed it, not as black.
    to->setText(moved.title);
    wearStoredColours(*to, moved.fore, moved.back, *from);
    emptySlot(source);
}
