#include "web/browserpage.h"

#include "web/browser.h"
#include "web/webprofile.h"

namespace {
/// A short-lived page that catches the first address a new window would show and hands it
/// to the page that asked for the window.
class WindowCatcher : public QWebEnginePage {
public:
    explicit WindowCatcher(QWebEnginePage *target)
        : QWebEnginePage(target->profile(), target)
        , target_(target) {}

protected:
    bool acceptNavigationRequest(const QUrl &url, NavigationType, bool isMainFrame) override {
        if (isMainFrame && url.isValid() && url.toString() != "about:blank") {
            target_->load(url);
            deleteLater();
        }
        return false;
    }

private:
    QWebEnginePage *target_;
};
} // namespace

BrowserPage::BrowserPage(Browser *browser)
    : QWebEnginePage(WebProfile::instance(), browser)
    , browser_(browser) {}

bool BrowserPage::acceptNavigationRequest(const QUrl &url, NavigationType type, bool isMainFrame) {
    if (!isMainFrame)
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    return browser_->admitNavigation(url);
}

QWebEnginePage *BrowserPage::createWindow(WebWindowType) {
    if (!topLevel_)
        return nullptr;
    return new WindowCatcher(this);
}
