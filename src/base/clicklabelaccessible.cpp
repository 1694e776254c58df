#include "base/clicklabelaccessible.h"

#include "base/clicklabel.h"

namespace {
QAccessibleInterface *linkLabelFactory(const QString &, QObject *object) {
    auto *label = qobject_cast<ClickLabel *>(object);
    return label && label->isAnnouncedAsLink() ? new ClickLabelAccessible(label) : nullptr;
}
} // namespace

ClickLabelAccessible::ClickLabelAccessible(ClickLabel *label)
    : QAccessibleWidget(label, QAccessible::Link) {}

ClickLabel *ClickLabelAccessible::label() const {
    return static_cast<ClickLabel *>(widget());
}

QString ClickLabelAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(type);
}

QStringList ClickLabelAccessible::actionNames() const {
    return {pressAction()};
}

void ClickLabelAccessible::doAction(const QString &actionName) {
    if (actionName == pressAction())
        emit label()->clicked(Qt::LeftButton);
}

void ClickLabelAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(linkLabelFactory);
        return true;
    }();
    Q_UNUSED(installed);
}
