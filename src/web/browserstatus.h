#pragma once

#include <QObject>

class Browser;
class QLabel;
class WebTabs;

/// The status line of the web area, driven by the events of the tab browsers and the broker
/// browser: the status label `WebStatus`, the progress bar `lblStat` (its width), the loading
/// percentage in the captions of tabs not in front, and the padlock panel. It follows the tabs'
/// own requests for the status line too.
class BrowserStatus : public QObject {
    Q_OBJECT
public:
    BrowserStatus(WebTabs &tabs, QLabel *WebStatus, QWidget *lblStat, QLabel *padlock,
                  QObject *parent = nullptr);

    /// Progress bar to 0 and `text` in the status label.
    void resetStatusLine(const QString &text);
    void setProgressWidth(int pixels);
    /// Shows the padlock while `browser`'s page came over an encrypted connection.
    void updatePadlock(Browser *browser);

    /// The caption of a loading tab not in front: "37%", or "%" alone under one half.
    static QString loadingCaption(int progress, int maximum);

private:
    void TWeb_StatusTextChange(int tab, const QString &text);
    void TWeb_ProgressChange(int tab, int progress, int maximum);
    void WebB_StatusTextChange(const QString &text);
    void WebB_ProgressChange(int progress, int maximum);

    WebTabs &tabs;
    QLabel *WebStatus;
    QWidget *lblStat;
    QLabel *padlock;
};
