#pragma once

#include "colours/colorchooser.h"

#include <QList>
#include <QQueue>

/// A colour chooser for tests: answers from a script and records the colour it was opened on.
/// Installs itself on construction and restores the colour dialog when destroyed.
class ScriptedColorChooser : public ColorChooser {
public:
    ScriptedColorChooser();
    ~ScriptedColorChooser() override;

    /// The next choice; an invalid colour (or none scripted) answers as Cancel.
    void answer(const QColor &color) { answers_.enqueue(color); }

    /// The colour each opening started from, in order.
    QList<QColor> initialColors() const { return initial_; }

    QColor choose(const QColor &initial, QWidget *parent) override;

private:
    QQueue<QColor> answers_;
    QList<QColor> initial_;
};
