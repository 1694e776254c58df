#include "links/multilinkrecorder.h"

#include "base/clicklabel.h"
#include "base/promptservice.h"
#include "base/recordfile.h"
#include "base/settingsstore.h"
#include "colours/groupcolours.h"
#include "links/customlink.h"
#include "links/linkaddress.h"
#include "links/linkcatalogue.h"
#include "links/linkdispatchhost.h"
#include "links/linkpanelwidget.h"
#include "links/multilinkcollection.h"
#include "links/multilinkfile.h"
#include "links/multilinkpage.h"
#include "web/browser.h"
#include "web/linkblinker.h"
#include "web/navigationhook.h"

#include <QFile>
#include <QSaveFile>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// A file that cannot be written is left as it was: the link then plays what it holds.
void writeFile(const QString &path, const QString &text) {
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(text.toUtf8());
        file.commit();
    }
}

} // namespace

MultiLinkRecorder::MultiLinkRecorder(const LinkPanelWidget &panel,
                                     const QList<QWidget *> &webControls, LinkBlinker *blinker,
                                     LinkDispatchHost &host, QObject *parent)
    : QObject(parent)
    , panel_(panel)
    , blinker_(blinker)
    , host(host) {
    for (QWidget *control : webControls)
        webControls_.append(control);
}

void MultiLinkRecorder::run(const TickerValues &ticker) {
    if (MultiLinkMode)
        finish(ticker);
    else
        start(ticker);
}

void MultiLinkRecorder::start(const TickerValues &ticker) {
    if (!MultiLinkStoring && ticker.upper.isEmpty()) {
        prompts().message(QStringLiteral("Select a Ticker"), PromptService::Icon::Information);
        return;
    }
    for (auto it = panel_.labels().begin(); it != panel_.labels().end(); ++it)
        it.value()->setEnabled(MultiLinkCollection::linkEnabled(it.key()));
    for (QWidget *control : std::as_const(webControls_))
        if (control)
            control->setEnabled(false);
    MultiLinkMode = true;
    emit collectingChanged(true);
    MultiLinkPage = MultiLinkPage::start();
    if (blinker_)
        blinker_->start();
}

void MultiLinkRecorder::takeFrame(NavigationRequest &request) {
    if (!MultiLinkMode || !request.inCurrentTab)
        return;
    MultiLinkPage += MultiLinkPage::frameLine(request.address);
    request.cancelled = true;
}

void MultiLinkRecorder::prepareStored(int slot) {
    MultiLinkStoring = true;
    MultiLinkSlot = slot;
}

void MultiLinkRecorder::addToPage(const QString &block) {
    MultiLinkPage += block;
}

void MultiLinkRecorder::finish(const TickerValues &ticker) {
    if (blinker_)
        blinker_->stop();
    emit controlsRestoreRequested();
    if (ClickLabel *label = panel_.label(LinkCatalogue::MultiLink)) {
        const DrawnColours drawn = GroupColours(settings()).of(QStringLiteral("WSR"));
        label->setColors(drawn.fore, drawn.back);
    }
    // The page is opened once the collection is over, so its own navigation is not collected.
    MultiLinkMode = false;
    emit collectingChanged(false);
    if (MultiLinkStoring) {
        MultiLinkStoring = false;
        const ClickLabel *slot = panel_.label(MultiLinkSlot);
        const QString path = slot ? MultiLinkFile::templatePath(slot->text()) : QString();
        if (!path.isEmpty())
            writeFile(path, MultiLinkPage::finished(MultiLinkPage) + LineEnd);
    } else if (MultiLinkPage::hasFrames(MultiLinkPage)) {
        showPage(MultiLinkPage::withTicker(MultiLinkPage::finished(MultiLinkPage), ticker) +
                 LineEnd);
    }
}

void MultiLinkRecorder::playStored(int slot, const CustomLink &link, const TickerValues &ticker) {
    if (ticker.lower.isEmpty()) {
        prompts().message(QStringLiteral("Select a Ticker..."), PromptService::Icon::Information);
        host.navigationHook().setOpenInNewWindow(false);
        return;
    }
    // Reading a missing file would create it, and an empty template would then hold its title.
    const QString path = MultiLinkFile::referencedPath(link.address);
    const QString storedTemplate =
        path.isEmpty() || !QFile::exists(path) ? QString() : ReadWholeFile(path);
    if (storedTemplate.isEmpty())
        return;
    emit tickerLinkUsed(slot);
    showPage(MultiLinkPage::policed(MultiLinkPage::played(storedTemplate, ticker)));
}

void MultiLinkRecorder::showPage(const QString &text) {
    const QString path = MultiLinkFile::pagePath();
    writeFile(path, text);
    if (Browser *tab = host.currentBrowser())
        tab->navigate(path);
}
