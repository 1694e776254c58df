#pragma once

#include <QWebEngineUrlRequestInterceptor>

class Browser;

/// Tells once that a browser's page has handed its first request to the network, or that its
/// load ended without one (a local page, a refused address). It watches only until then and
/// goes away after telling.
class FirstRequestWatch : public QWebEngineUrlRequestInterceptor {
    Q_OBJECT
public:
    explicit FirstRequestWatch(Browser *browser);

    void interceptRequest(QWebEngineUrlRequestInfo &info) override;

signals:
    void requestSent();

private:
    void tell();

    Browser *browser_;
    bool told_ = false;
};
