#pragma once

#include <QColor>
#include <QString>
#include <functional>
#include <optional>

class QWidget;

/// The colour chooser the dialogs open on an initial colour: the toolkit's colour dialog, or a
/// function installed in its place (tests answer with it at once). No colour means the chooser
/// was cancelled.
namespace ColourChooser {

using Chooser = std::function<std::optional<QColor>(const QColor &initial)>;

std::optional<QColor> choose(const QColor &initial, QWidget *parent);
/// Puts `chooser` in the dialog's place; an empty function brings the dialog back.
void install(Chooser chooser);

} // namespace ColourChooser
