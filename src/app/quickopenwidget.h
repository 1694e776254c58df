#pragma once

#include "links/quickopenentry.h"
#include "links/quickopenranker.h"

#include <QFrame>
#include <QPointer>
#include <functional>
#include <memory>

class QLineEdit;
class QListWidget;
class QuickOpenUsage;

/// The quick-open box over the main window: a search field and the list of what matches it,
/// best first, each row with its caption, path and tip. Typing filters, Up and Down (and the
/// page keys) move, Enter opens the current entry and Shift+Enter opens it in a new window; Esc
/// closes. Closing gives the focus back to where it was. Screen readers hear the current entry
/// with its path.
class QuickOpenWidget : public QFrame {
    Q_OBJECT
public:
    /// The most rows shown at once; typing more narrows the rest in.
    static constexpr int ShownRows = 100;

    explicit QuickOpenWidget(QWidget *window);
    ~QuickOpenWidget() override;

    /// Opens the box on `entries`, ordered with `usage`, with an empty field.
    void open(QList<QuickOpenEntry> entries, const QuickOpenUsage &usage);
    /// Closes the box and gives the focus back.
    void close();

signals:
    /// The user chose `entry`; `newWindow` when with Shift. The box is closed by then.
    void entryChosen(const QuickOpenEntry &entry, bool newWindow);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refill();
    void moveCurrent(int by);
    void chooseCurrent(bool newWindow);
    void announceCurrent();
    void place();

    QLineEdit *field;
    QListWidget *list;
    std::unique_ptr<QuickOpenRanker> ranker;
    const QuickOpenUsage *usage_ = nullptr;
    QList<int> shown;
    QPointer<QWidget> focusBefore;
};
