#include "web/browserstatus.h"

#include "web/browser.h"
#include "web/webtabs.h"

#include <QLabel>
#include <QTabWidget>
#include <cmath>

BrowserStatus::BrowserStatus(WebTabs &tabs, QLabel *WebStatus, QWidget *lblStat, QLabel *padlock,
                             QObject *parent)
    : QObject(parent)
    , tabs(tabs)
    , WebStatus(WebStatus)
    , lblStat(lblStat)
    , padlock(padlock) {
    for (int tab = 0; tab < tabs.browsers().size(); ++tab) {
        Browser *browser = tabs.browser(tab);
        connect(browser, &Browser::statusTextChanged, this,
                [this, tab](const QString &text) { TWeb_StatusTextChange(tab, text); });
        connect(browser, &Browser::progressChanged, this, [this, tab](int progress, int maximum) {
            TWeb_ProgressChange(tab, progress, maximum);
        });
        connect(browser, &Browser::focusGained, this,
                [this] { updatePadlock(this->tabs.currentBrowser()); });
    }
    Browser *broker = tabs.broker();
    connect(broker, &Browser::statusTextChanged, this, &BrowserStatus::WebB_StatusTextChange);
    connect(broker, &Browser::progressChanged, this, &BrowserStatus::WebB_ProgressChange);
    connect(broker, &Browser::focusGained, this, [this] { updatePadlock(this->tabs.broker()); });
    connect(&tabs, &WebTabs::statusLineReset, this, &BrowserStatus::resetStatusLine);
    connect(&tabs, &WebTabs::padlockUpdateRequested, this, &BrowserStatus::updatePadlock);
}

QString BrowserStatus::loadingCaption(int progress, int maximum) {
    const long percent = std::lround(100.0 * progress / maximum);
    return (percent == 0 ? QString() : QString::number(percent)) + "%";
}

void BrowserStatus::resetStatusLine(const QString &text) {
    setProgressWidth(0);
    WebStatus->setText(text);
}

void BrowserStatus::setProgressWidth(int pixels) {
    lblStat->resize(pixels, lblStat->height());
}

void BrowserStatus::updatePadlock(Browser *browser) {
    if (browser)
        padlock->setVisible(browser->isEncrypted());
}

void BrowserStatus::TWeb_StatusTextChange(int tab, const QString &text) {
    if (tabs.isInFront(tab))
        WebStatus->setText(text);
}

void BrowserStatus::TWeb_ProgressChange(int tab, int progress, int maximum) {
    const bool ended = maximum < 1 || progress < 1;
    if (tabs.isInFront(tab)) {
        if (ended) {
            setProgressWidth(0);
            updatePadlock(tabs.currentBrowser());
        } else {
            setProgressWidth(
                int(std::lround(double(tabs.tabWidget()->width()) / maximum * progress)));
        }
        return;
    }
    tabs.setTabCaption(tab, ended ? tabs.tabName(tab) : loadingCaption(progress, maximum));
}

void BrowserStatus::WebB_StatusTextChange(const QString &text) {
    if (tabs.brokerInFront())
        WebStatus->setText(text);
}

void BrowserStatus::WebB_ProgressChange(int progress, int maximum) {
    if (!tabs.brokerInFront())
        return;
    if (maximum < 1 || progress < 1) {
        setProgressWidth(0);
        updatePadlock(tabs.broker());
    } else {
        setProgressWidth(int(std::lround(double(tabs.broker()->width()) / maximum * progress)));
    }
}
