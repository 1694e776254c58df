#include "web/activeedges.h"

#include "base/settingsstore.h"
#include "base/twips.h"

#include <QMouseEvent>
#include <QWidget>

ActiveEdges::ActiveEdges(const QList<QWidget *> &rightPanel, const QList<QWidget *> &leftPanel,
                         QObject *parent)
    : QObject(parent)
    , right_(rightPanel)
    , left_(leftPanel)
    , timAE(this) {
    timAE.setObjectName("timAE");
    timAE.setInterval(IntervalMs);
    connect(&timAE, &QTimer::timeout, this, &ActiveEdges::timAE_Timer);
    connect(&settings(), &SettingsStore::changed, this, [this](const QString &key) {
        if (key == Setting::ActiveEdge().path() && isOn())
            restartEdgeTimer();
    });
}

bool ActiveEdges::isOn() {
    return settings().flag(Setting::ActiveEdge());
}

QString ActiveEdges::mode() {
    return settings().text(Setting::AEMode());
}

void ActiveEdges::watchSurface(QWidget *window) {
    surface_ = window;
    window->setMouseTracking(true);
    window->installEventFilter(this);
}

void ActiveEdges::setShown(const QList<QWidget *> &widgets, bool shown) {
    for (QWidget *widget : widgets)
        if (widget)
            widget->setVisible(shown);
}

void ActiveEdges::fold() {
    setShown(right_, false);
    setShown(left_, false);
    emit relayoutRequested();
}

void ActiveEdges::showAll() {
    setShown(right_, true);
    setShown(left_, true);
}

void ActiveEdges::foldForPage() {
    if (isOn() && !held_)
        fold();
}

void ActiveEdges::foldAtStartup() {
    if (isOn())
        fold();
}

void ActiveEdges::foldAndStopTimer() {
    if (!isOn())
        return;
    fold();
    timAE.stop();
}

void ActiveEdges::restartEdgeTimer() {
    timAE.stop();
    timAE.start();
}

void ActiveEdges::Form_MouseMove(int xTwips, int windowWidthTwips, Qt::MouseButtons buttons) {
    if (!isOn())
        return;
    const QString followed = mode();
    const bool follows = followed == "Auto" || (followed == "Click" && (buttons & Qt::LeftButton));
    if (!follows)
        return;
    if (xTwips > windowWidthTwips - RightEdgeTwips) {
        setShown(right_, true);
        setShown(left_, false);
    } else if (xTwips < LeftEdgeTwips) {
        setShown(left_, true);
        setShown(right_, false);
    } else {
        return;
    }
    restartEdgeTimer();
    emit relayoutRequested();
}

void ActiveEdges::timAE_Timer() {
    // A Multi Link being collected keeps the panels and the timer as they are.
    if (held_)
        return;
    if (isOn())
        fold();
    timAE.stop();
}

bool ActiveEdges::eventFilter(QObject *watched, QEvent *event) {
    if (watched == surface_ && event->type() == QEvent::MouseMove) {
        const auto *move = static_cast<QMouseEvent *>(event);
        Form_MouseMove(Twips::fromPixels(int(move->position().x())),
                       Twips::fromPixels(surface_->frameGeometry().width()), move->buttons());
    }
    return QObject::eventFilter(watched, event);
}
