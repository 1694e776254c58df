#include "links/mainframeaccessible.h"

#include <QWidget>

namespace {
constexpr char LeftOut[] = "tallyglassLeftOutOfAccessibility";
constexpr char WindowClass[] = "frmMain";

QAccessibleInterface *frameFactory(const QString &className, QObject *object) {
    if (className == QLatin1String(WindowClass) && object && object->isWidgetType())
        return new MainFrameAccessible(static_cast<QWidget *>(object));
    return nullptr;
}
} // namespace

MainFrameAccessible::MainFrameAccessible(QWidget *window)
    : QAccessibleWidget(window, QAccessible::Window) {}

void MainFrameAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(frameFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

void MainFrameAccessible::leaveOut(QWidget *child) {
    child->setProperty(LeftOut, true);
}

QList<QAccessibleInterface *> MainFrameAccessible::listed() const {
    QList<QAccessibleInterface *> children;
    const int all = QAccessibleWidget::childCount();
    for (int index = 0; index < all; ++index) {
        QAccessibleInterface *child = QAccessibleWidget::child(index);
        if (child && !(child->object() && child->object()->property(LeftOut).toBool()))
            children << child;
    }
    return children;
}

int MainFrameAccessible::childCount() const {
    return int(listed().size());
}

QAccessibleInterface *MainFrameAccessible::child(int index) const {
    return listed().value(index);
}

int MainFrameAccessible::indexOfChild(const QAccessibleInterface *child) const {
    return int(listed().indexOf(const_cast<QAccessibleInterface *>(child)));
}
