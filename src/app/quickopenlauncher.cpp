#include "app/quickopenlauncher.h"

#include "app/frmmain.h"
#include "app/mainwindowlinkhost.h"
#include "app/quickopenwidget.h"
#include "base/clicklabel.h"
#include "base/promptservice.h"
#include "links/linkcatalogue.h"
#include "links/linkpanelwidget.h"
#include "menus/quickopencatalogue.h"
#include "web/navigationhook.h"

#include <QDateTime>
#include <QShortcut>

QuickOpenLauncher::QuickOpenLauncher(frmMain &window, MainWindowLinkHost &host)
    : QObject(&window)
    , window_(window)
    , host_(host)
    , box(new QuickOpenWidget(&window)) {
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_K), &window);
    shortcut->setObjectName("QuickOpenShortcut");
    connect(shortcut, &QShortcut::activated, this, &QuickOpenLauncher::showBox);
    connect(box, &QuickOpenWidget::entryChosen, this, &QuickOpenLauncher::open);
}

void QuickOpenLauncher::loadUsage() {
    if (usageLoaded)
        return;
    usageLoaded = true;
    usage = QuickOpenUsage::load(QuickOpenUsage::defaultPath(), QDateTime::currentDateTime());
    if (!usage.wasDamaged())
        return;
    const QString kept =
        usage.damagedCopy().isEmpty()
            ? QStringLiteral("No copy of it could be kept, so it is left as it is.")
            : QStringLiteral("A copy of it was kept as %1.").arg(usage.damagedCopy());
    prompts().message(QStringLiteral("The quick-open history %1 could not be read as it should.\n"
                                     "%2\nThe history starts afresh.")
                          .arg(QuickOpenUsage::defaultPath(), kept),
                      PromptService::Icon::Warning);
}

void QuickOpenLauncher::showBox() {
    loadUsage();
    QList<QuickOpenEntry> entries;
    for (const QuickOpenEntry &entry : QuickOpenCatalogue::entries())
        if (reachable(entry))
            entries << entry;
    box->open(entries, usage);
}

int QuickOpenLauncher::clickedLink(const QuickOpenEntry &entry) const {
    // A broker is chosen from the menu of the broker slots.
    return entry.kind == QuickOpenEntry::Kind::Broker ? LinkCatalogue::BrokerSlots[0] : entry.link;
}

bool QuickOpenLauncher::reachable(const QuickOpenEntry &entry) const {
    const ClickLabel *label = window_.linkPanel().label(clickedLink(entry));
    return label && label->isEnabled();
}

void QuickOpenLauncher::open(const QuickOpenEntry &entry, bool newWindow) {
    if (!reachable(entry))
        return;
    usage.record(entry.key, QDateTime::currentDateTime());
    usage.save();
    // As the press of a mouse button before the click: the left one clears the new-window
    // request, the right one makes it.
    host_.navigationHook().setOpenInNewWindow(newWindow && entry.newWindowAllowed);
    switch (entry.kind) {
    case QuickOpenEntry::Kind::Link:
        window_.lbllink_Click(entry.link);
        break;
    case QuickOpenEntry::Kind::MenuItem:
        host_.siteMenus().chooseNext(entry.item);
        window_.lbllink_Click(entry.link);
        // A click that stopped before its menu (no ticker) leaves nothing chosen for later.
        host_.siteMenus().chooseNext(QString());
        break;
    case QuickOpenEntry::Kind::Broker:
        host_.brokers().chooseForItself(entry.broker);
        break;
    }
}
