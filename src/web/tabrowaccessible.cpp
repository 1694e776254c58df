#include "web/tabrowaccessible.h"

#include <QPointer>
#include <QTabBar>

namespace {
constexpr char Described[] = "tallyglassTabRowAccessible";

QAccessibleInterface *tabRowFactory(const QString &, QObject *object) {
    auto *row = qobject_cast<QTabBar *>(object);
    return row && row->property(Described).toBool() ? new TabRowAccessible(row) : nullptr;
}

/// One tab of the row; it lives as long as the row's interface.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    TabAccessible(QTabBar *row, int index)
        : row_(row)
        , index_(index) {}

    bool isValid() const override { return row_ && index_ < row_->count(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface *parent() const override {
        return QAccessible::queryAccessibleInterface(row_.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text type) const override {
        if (!isValid())
            return QString();
        switch (type) {
        case QAccessible::Name: {
            const QString name = row_->accessibleTabName(index_);
            return name.isEmpty() ? row_->tabText(index_) : name;
        }
        case QAccessible::Description:
            return row_->tabToolTip(index_);
        default:
            return QString();
        }
    }
    void setText(QAccessible::Text, const QString &) override {}

    QRect rect() const override {
        if (!isValid())
            return QRect();
        const QRect tab = row_->tabRect(index_);
        return QRect(row_->mapToGlobal(tab.topLeft()), tab.size());
    }

    QAccessible::State state() const override {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = row_->currentIndex() == index_;
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && row_->hasFocus();
        state.disabled = !row_->isEnabled() || !row_->isTabEnabled(index_);
        state.invisible = !row_->isVisible() || !row_->isTabVisible(index_);
        return state;
    }

    void *interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this)
                                                    : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override {
        if (name == pressAction() && isValid())
            row_->setCurrentIndex(index_);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QPointer<QTabBar> row_;
    int index_;
};
} // namespace

TabRowAccessible::TabRowAccessible(QTabBar *row)
    : QAccessibleWidget(row, QAccessible::PageTabList) {}

TabRowAccessible::~TabRowAccessible() {
    for (QAccessible::Id id : std::as_const(tabs_))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *TabRowAccessible::row() const {
    return static_cast<QTabBar *>(widget());
}

int TabRowAccessible::childCount() const {
    return row()->count();
}

QAccessibleInterface *TabRowAccessible::child(int index) const {
    if (index < 0 || index >= childCount())
        return nullptr;
    auto known = tabs_.constFind(index);
    if (known != tabs_.constEnd())
        return QAccessible::accessibleInterface(*known);
    auto *tab = new TabAccessible(row(), index);
    tabs_.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

int TabRowAccessible::indexOfChild(const QAccessibleInterface *child) const {
    for (auto it = tabs_.constBegin(); it != tabs_.constEnd(); ++it)
        if (QAccessible::accessibleInterface(it.value()) == child)
            return it.key();
    return -1;
}

QAccessibleInterface *TabRowAccessible::childAt(int x, int y) const {
    const QPoint at = row()->mapFromGlobal(QPoint(x, y));
    const int index = row()->tabAt(at);
    return index >= 0 ? child(index) : nullptr;
}

QAccessibleInterface *TabRowAccessible::focusChild() const {
    return row()->hasFocus() ? child(row()->currentIndex()) : nullptr;
}

void TabRowAccessible::describe(QTabBar *row) {
    static const bool installed = [] {
        QAccessible::installFactory(tabRowFactory);
        return true;
    }();
    Q_UNUSED(installed);
    row->setProperty(Described, true);
}
