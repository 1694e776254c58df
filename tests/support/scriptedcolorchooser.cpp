#include "scriptedcolorchooser.h"

#include "colours/colourchooser.h"

ScriptedColorChooser::ScriptedColorChooser() {
    ColourChooser::install([this](const QColor &initial) -> std::optional<QColor> {
        initial_.append(initial);
        if (answers_.isEmpty())
            return std::nullopt;
        return answers_.dequeue();
    });
}

ScriptedColorChooser::~ScriptedColorChooser() {
    ColourChooser::install({});
}
