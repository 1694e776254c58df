#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class ClickLabel;

/// `Timer4`: blinks a link label by swapping its text and back colours every half second
/// (the "MultiLink" link while a Multi Link is being collected).
class LinkBlinker : public QObject {
    Q_OBJECT
public:
    static constexpr int IntervalMs = 500;

    explicit LinkBlinker(ClickLabel *label, QObject *parent = nullptr);

    void start() { Timer4.start(); }
    void stop() { Timer4.stop(); }
    QTimer *timer() { return &Timer4; }

    void Timer4_Timer();

private:
    QPointer<ClickLabel> label_;
    QTimer Timer4;
};
