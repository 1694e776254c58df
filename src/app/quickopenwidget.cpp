#include "app/quickopenwidget.h"

#include "links/quickopenusage.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

QString spokenText(const QuickOpenEntry &entry) {
    return entry.caption + QStringLiteral(", ") + entry.path;
}

QString rowText(const QuickOpenEntry &entry) {
    QString text = entry.caption + QLatin1Char('\n') + entry.path;
    if (!entry.tip.isEmpty())
        text += QStringLiteral("  \u2014  ") + entry.tip;
    return text;
}

} // namespace

QuickOpenWidget::QuickOpenWidget(QWidget *window)
    : QFrame(window)
    , field(new QLineEdit(this))
    , list(new QListWidget(this)) {
    setObjectName("QuickOpen");
    setAccessibleName("Quick Open");
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    field->setObjectName("txtQuickOpen");
    field->setAccessibleName("Open a link, menu item, broker or tool");
    field->setPlaceholderText("Type a few letters of a link, menu item, broker or tool");
    field->setClearButtonEnabled(true);
    list->setObjectName("lstQuickOpen");
    list->setAccessibleName("Matching entries");
    list->setFocusPolicy(Qt::NoFocus);
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideRight);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(field);
    layout->addWidget(list);
    field->installEventFilter(this);
    connect(field, &QLineEdit::textChanged, this, &QuickOpenWidget::refill);
    connect(list, &QListWidget::currentRowChanged, this, &QuickOpenWidget::announceCurrent);
    connect(list, &QListWidget::itemActivated, this, [this] { chooseCurrent(false); });
    // A click elsewhere in the window leaves the box.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
        if (isVisible() && now && now != this && !isAncestorOf(now))
            hide();
    });
    hide();
}

QuickOpenWidget::~QuickOpenWidget() = default;

void QuickOpenWidget::open(QList<QuickOpenEntry> entries, const QuickOpenUsage &usage) {
    if (!isVisible())
        focusBefore = QApplication::focusWidget();
    ranker = std::make_unique<QuickOpenRanker>(std::move(entries));
    usage_ = &usage;
    place();
    show();
    raise();
    {
        const QSignalBlocker quiet(field);
        field->clear();
    }
    refill();
    field->setFocus(Qt::ShortcutFocusReason);
}

void QuickOpenWidget::close() {
    hide();
    if (focusBefore)
        focusBefore->setFocus(Qt::OtherFocusReason);
}

void QuickOpenWidget::place() {
    const QWidget *window = parentWidget();
    const int width = qMin(window->width() - 20, 560);
    const int height = qMin(window->height() - 40, 420);
    setGeometry((window->width() - width) / 2, 30, width, height);
}

void QuickOpenWidget::refill() {
    if (!ranker)
        return;
    shown = ranker->rank(field->text(), *usage_).mid(0, ShownRows);
    const QSignalBlocker quiet(list);
    list->clear();
    for (int position : std::as_const(shown)) {
        const QuickOpenEntry &entry = ranker->entries().at(position);
        auto *item = new QListWidgetItem(rowText(entry), list);
        item->setData(Qt::AccessibleTextRole, spokenText(entry));
        item->setData(Qt::AccessibleDescriptionRole, entry.tip);
    }
    list->setCurrentRow(shown.isEmpty() ? -1 : 0);
    announceCurrent();
}

void QuickOpenWidget::moveCurrent(int by) {
    if (list->count() == 0)
        return;
    list->setCurrentRow(qBound(0, list->currentRow() + by, list->count() - 1));
}

void QuickOpenWidget::announceCurrent() {
    const int row = list->currentRow();
    const QString spoken =
        row < 0 ? QStringLiteral("No match") : spokenText(ranker->entries().at(shown.at(row)));
    // The focus stays in the field while the list moves, so the field tells what is current.
    field->setAccessibleDescription(spoken);
    QAccessibleEvent described(field, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
    if (row >= 0) {
        list->scrollToItem(list->item(row));
        QAccessibleEvent selected(list, QAccessible::Selection);
        selected.setChild(row);
        QAccessible::updateAccessibility(&selected);
    }
}

void QuickOpenWidget::chooseCurrent(bool newWindow) {
    const int row = list->currentRow();
    if (row < 0)
        return;
    const QuickOpenEntry entry = ranker->entries().at(shown.at(row));
    close();
    emit entryChosen(entry, newWindow);
}

bool QuickOpenWidget::eventFilter(QObject *watched, QEvent *event) {
    if (watched == field && event->type() == QEvent::ShortcutOverride) {
        // The box's own keys before the window's: Esc here closes the box, not the page load.
        switch (static_cast<QKeyEvent *>(event)->key()) {
        case Qt::Key_Escape:
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            event->accept();
            return true;
        default:
            break;
        }
    }
    if (watched != field || event->type() != QEvent::KeyPress)
        return QFrame::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    const int page = qMax(1, list->height() / qMax(1, list->sizeHintForRow(0)) - 1);
    switch (key->key()) {
    case Qt::Key_Up:
        moveCurrent(-1);
        return true;
    case Qt::Key_Down:
        moveCurrent(1);
        return true;
    case Qt::Key_PageUp:
        moveCurrent(-page);
        return true;
    case Qt::Key_PageDown:
        moveCurrent(page);
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        chooseCurrent(key->modifiers().testFlag(Qt::ShiftModifier));
        return true;
    case Qt::Key_Escape:
        close();
        return true;
    default:
        return QFrame::eventFilter(watched, event);
    }
}
