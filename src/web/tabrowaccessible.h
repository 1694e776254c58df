#pragma once

#include <QAccessibleWidget>
#include <QHash>

class QTabBar;

/// What a screen reader hears of the web tabs' row: a list of page tabs, each named by its
/// caption, selected when current, and focused only while the row itself has the keyboard
/// focus, so the row does not claim the focus the window has given elsewhere. A tab's press
/// action makes it current.
class TabRowAccessible : public QAccessibleWidget {
public:
    explicit TabRowAccessible(QTabBar *row);
    ~TabRowAccessible() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

    /// Makes the toolkit describe `row` by this interface.
    static void describe(QTabBar *row);

private:
    QTabBar *row() const;

    mutable QHash<int, QAccessible::Id> tabs_;
};
