#include "app/mainwindowkeys.h"

#include "app/frmmain.h"
#include "base/clicklabel.h"
#include "portfolio/portfoliocontroller.h"
#include "portfolio/stockcolumnwidget.h"
#include "web/browsercommands.h"
#include "web/navbuttonbar.h"
#include "web/webareawidget.h"
#include "web/webtabs.h"

#include <QLineEdit>
#include <QListWidget>
#include <QShortcut>
#include <QTabWidget>
#include <QToolButton>

namespace {
/// Navigation buttons, by the place of the toolbar they hold.
constexpr int RefreshButton = 0;
constexpr int BackButton = 1;
constexpr int ForwardButton = 2;
constexpr int StopButton = 3;
constexpr int Portfolios = 10;
} // namespace

MainWindowKeys::MainWindowKeys(frmMain &window)
    : QObject(&window)
    , window(window) {
    for (const Binding &binding : bindings()) {
        auto *shortcut = new QShortcut(&window);
        shortcut->setObjectName(binding.name);
        shortcut->setKeys(binding.keys);
        shortcut->setContext(Qt::WindowShortcut);
        connect(shortcut, &QShortcut::activated, this,
                [control = binding.control, run = binding.run] {
                    if (control->isEnabled())
                        run();
                });
    }
}

QList<MainWindowKeys::Binding> MainWindowKeys::bindings() {
    const auto button = [this](const QString &name, const QKeySequence &keys, int index) {
        return Binding{name, {keys}, window.navButtons().button(index), [this, index] {
                           window.webArea().commands()->picNav_Click(index);
                       }};
    };
    QWidget *tabs = window.webArea().TabWeb();
    QList<Binding> table = {
        {"entryBox",
         {QKeySequence(Qt::CTRL | Qt::Key_L), QKeySequence(Qt::Key_F6)},
         window.stockColumn().txtStock(),
         [this] { focusEntryBox(); }},
        {"nextTab",
         {QKeySequence(Qt::CTRL | Qt::Key_Tab), QKeySequence(Qt::CTRL | Qt::Key_PageDown)},
         tabs,
         [this] { stepTab(1); }},
        // Shift with Tab arrives as Backtab from a real keyboard.
        {"previousTab",
         {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
          QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
          QKeySequence(Qt::CTRL | Qt::Key_PageUp)},
         tabs,
         [this] { stepTab(-1); }},
        {"stockListMenu",
         {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)},
         window.stockColumn().List1(),
         [this] { popupStockListMenu(); }},
        button("refresh", QKeySequence(Qt::Key_F5), RefreshButton),
        button("back", QKeySequence(Qt::ALT | Qt::Key_Left), BackButton),
        button("forward", QKeySequence(Qt::ALT | Qt::Key_Right), ForwardButton),
        button("stop", QKeySequence(Qt::Key_Escape), StopButton),
    };
    for (int tab = 0; tab < WebTabs::Count; ++tab)
        table.append({QString("tab%1").arg(tab + 1),
                      {QKeySequence(Qt::ALT | (Qt::Key_1 + tab))},
                      tabs,
                      [this, tab] { window.webArea().tabs()->showTab(tab); }});
    // Ctrl+1 to Ctrl+9, and Ctrl+0 for the tenth, as the selectors read.
    for (int index = 0; index < Portfolios; ++index)
        table.append(
            {QString("portfolio%1").arg(index + 1),
             {QKeySequence(Qt::CTRL | (Qt::Key_0 + (index + 1) % Portfolios))},
             window.stockColumn().lblListNum().value(index),
             [this, index] { window.stockColumn().portfolios()->lblListNum_Click(index); }});
    return table;
}

void MainWindowKeys::focusEntryBox() {
    QLineEdit *entry = window.stockColumn().txtStock();
    // Folded away by Active Edges, it cannot take the keys.
    if (!entry->isVisible())
        return;
    entry->setFocus(Qt::ShortcutFocusReason);
    entry->selectAll();
}

void MainWindowKeys::stepTab(int step) {
    WebTabs *tabs = window.webArea().tabs();
    tabs->showTab((tabs->currentIndex() + step + WebTabs::Count) % WebTabs::Count);
}

void MainWindowKeys::popupStockListMenu() {
    // Under the selected row, else at the list's top, where the keyboard's user looks.
    QListWidget *list = window.stockColumn().List1();
    const QListWidgetItem *selected = list->currentItem();
    const QRect row = selected && selected->isSelected() ? list->visualItemRect(selected) : QRect();
    const QPoint at = row.isValid() ? list->viewport()->mapToGlobal(row.bottomLeft())
                                    : list->mapToGlobal(QPoint(0, 0));
    window.stockColumn().portfolios()->popupStockListMenu(at);
}
