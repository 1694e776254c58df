#pragma once

#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QTimer>

class QMenu;

/// Works the next popup menu that opens as a user does with the keyboard: it opens the submenus
/// named on the way and chooses the last entry of `path`. Entries are named by their text as the
/// menu holds it ("Saving && Spending"; the first of that text), or by "@" and the object name
/// of their action, for entries that share a caption. An empty last step closes every menu
/// without a choice. Create it before the click that opens the menu; the menu runs inside that
/// click.
class PopupChooser : public QObject {
    Q_OBJECT
public:
    explicit PopupChooser(const QStringList &path, QObject *parent = nullptr);

    /// The path was walked to its end.
    bool done() const { return step_ == path_.size(); }
    /// What went wrong on the way (an entry not found); empty when nothing did.
    QString failure() const { return failure_; }
    /// The entries of the first menu, as its actions' text, separators as "-".
    QStringList firstMenu() const { return firstMenu_; }

private:
    void tick();
    void closeAll();

    QStringList path_;
    int step_ = 0;
    QString failure_;
    QStringList firstMenu_;
    QList<QPointer<QMenu>> open_;
    QTimer timer_;
};
