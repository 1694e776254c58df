#include "web/linkblinker.h"

#include "base/clicklabel.h"

LinkBlinker::LinkBlinker(ClickLabel *label, QObject *parent)
    : QObject(parent)
    , label_(label)
    , Timer4(this) {
    Timer4.setObjectName("Timer4");
    Timer4.setInterval(IntervalMs);
    connect(&Timer4, &QTimer::timeout, this, &LinkBlinker::Timer4_Timer);
}

void LinkBlinker::Timer4_Timer() {
    if (label_)
        label_->setColors(label_->backColor(), label_->foreColor());
}
