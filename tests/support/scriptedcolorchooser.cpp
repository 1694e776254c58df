#include "scriptedcolorchooser.h"

ScriptedColorChooser::ScriptedColorChooser() {
    ColorChooser::install(this);
}

ScriptedColorChooser::~ScriptedColorChooser() {
    ColorChooser::install(nullptr);
}

QColor ScriptedColorChooser::choose(const QColor &initial, QWidget *) {
    initial_.append(initial);
    return answers_.isEmpty() ? QColor() : answers_.dequeue();
}
