#include "web/navbuttonbar.h"

#include "web/navbuttonicon.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QToolButton>

namespace {
const char *const Hints[NavButtonBar::Count] = {"Refresh",
                                                "Navigate Backward",
                                                "Navigate Foreward",
                                                "Stop Navigation",
                                                "Copy the URL of this web page",
                                                "Browser Help"};
} // namespace

NavButtonBar::NavButtonBar(QWidget *parent)
    : QWidget(parent) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(1);
    for (int index = 0; index < Count; ++index) {
        auto *button = new QToolButton(this);
        button->setObjectName(QString("picNav%1").arg(index));
        button->setIcon(NavButtonIcon(index));
        button->setIconSize(QSize(16, 15));
        button->setAutoRaise(true);
        button->setAccessibleName(hint(index));
        button->setMouseTracking(true);
        button->installEventFilter(this);
        connect(button, &QToolButton::clicked, this, [this, index] { emit clicked(index); });
        layout->addWidget(button);
        picNav << button;
    }
    layout->addStretch();
}

QString NavButtonBar::hint(int index) {
    return index >= 0 && index < Count ? QString(Hints[index]) : QString();
}

bool NavButtonBar::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::MouseMove || event->type() == QEvent::Enter) {
        const int index = picNav.indexOf(qobject_cast<QToolButton *>(watched));
        if (index >= 0)
            emit hintRequested(hint(index));
    }
    return QWidget::eventFilter(watched, event);
}
