#include "web/browserpage.h"

#include "web/browser.h"
#include "web/navigationrule.h"
#include "web/webprofile.h"
#include "web/windowcatcher.h"

#include <QDesktopServices>

BrowserPage::BrowserPage(Browser *browser)
    : QWebEnginePage(WebProfile::instance(), browser)
    , browser_(browser) {}

bool BrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) {
    if (!isMainFrame)
        return admitFrameNavigation(url);
    if (!browser_->admitNavigation(url))
        return false;
    // The page goes away: so do the windows it opened that never got an address.
    dropWaitingWindows();
    return true;
}

bool BrowserPage::admitFrameNavigation(const QUrl &url) {
    // A frame's navigation is the page's own business: the browser's load and its policy are
    // left alone, and nothing is said on the status line.
    switch (NavigationRule::forProgram().verdict(url, NavigationRule::Frame)) {
    case NavigationRule::Show:
        return true;
    case NavigationRule::Desktop:
        QDesktopServices::openUrl(url);
        return false;
    case NavigationRule::Refuse:
        break;
    }
    return false;
}

void BrowserPage::dropWaitingWindows() {
    for (WindowCatcher *catcher : qAsConst(waiting_))
        if (catcher)
            catcher->deleteLater();
    waiting_.clear();
}

QWebEnginePage *BrowserPage::createWindow(WebWindowType) {
    waiting_.removeAll(nullptr);
    if (!topLevel_ || waiting_.size() >= MaxWaitingWindows)
        return nullptr;
    auto *catcher = new WindowCatcher(this, WindowWaitMs);
    // Its address is the page's own next navigation, decided like any other.
    connect(catcher, &WindowCatcher::addressCaught, browser_,
            [this](const QUrl &url) { browser_->open(url); });
    waiting_ << catcher;
    return catcher;
}

void BrowserPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level,
                                           const QString &message, int lineNumber,
                                           const QString &sourceId) {
    // Frames' reports of their links are the program's, not the log's.
    if (!browser_->takeFrameReport(message))
        QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceId);
}
