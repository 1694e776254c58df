#pragma once

#include <QKeySequence>
#include <QList>
#include <QObject>
#include <functional>

class frmMain;
class QWidget;

/// The main window's keys: the entry box, the web tabs, the portfolios, the stock list's popup
/// and the browser commands, each a shortcut of the whole window named after what it does. A
/// key does nothing while the control it stands for is disabled (during start-up, or while a
/// Multi Link is collected).
class MainWindowKeys : public QObject {
    Q_OBJECT
public:
    /// The shortcuts are the window's children, named after their commands ("entryBox",
    /// "nextTab", "tab3", "portfolio10", ...).
    explicit MainWindowKeys(frmMain &window);

private:
    struct Binding {
        QString name;
        QList<QKeySequence> keys;
        QWidget *control;
        std::function<void()> run;
    };
    QList<Binding> bindings();
    void focusEntryBox();
    void stepTab(int step);
    void popupStockListMenu();

    frmMain &window;
};
