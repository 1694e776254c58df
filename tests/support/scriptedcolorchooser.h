#pragma once

#include <QColor>
#include <QList>
#include <QQueue>

/// Answers the colour chooser from a script and records the colour each opening started from.
/// Takes the chooser's place on construction and brings the colour dialog back when destroyed.
class ScriptedColorChooser {
public:
    ScriptedColorChooser();
    ~ScriptedColorChooser();

    /// The next choice; with none scripted the chooser is cancelled.
    void answer(const QColor &color) { answers_.enqueue(color); }

    /// The colour each opening started from, in order.
    QList<QColor> initialColors() const { return initial_; }

private:
    QQueue<QColor> answers_;
    QList<QColor> initial_;
};
