#pragma once

#include <QAccessibleWidget>

/// What screen readers see of the main window: a frame named by its title, whose children are
/// its controls less the ones marked as duplicates of others (the caption-less command labels
/// behind the navigation buttons, which would otherwise be read twice).
class MainFrameAccessible : public QAccessibleWidget {
public:
    explicit MainFrameAccessible(QWidget *window);

    /// Makes screen readers see every main window as this frame; the first call counts.
    static void install();
    /// Leaves `child` of the window out of what screen readers see.
    static void leaveOut(QWidget *child);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QAccessibleInterface *> listed() const;
};
