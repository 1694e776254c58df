#pragma once

#include <QString>
#include <functional>

class QWidget;

/// Where the user wants a file saved: the toolkit's save dialog on an offered path, or a
/// function installed in its place (tests answer with it at once). An empty path means the
/// user cancelled.
namespace SavePathChooser {

using Chooser = std::function<QString(const QString &title, const QString &offered)>;

QString choose(QWidget *parent, const QString &title, const QString &offered);
/// Puts `chooser` in the dialog's place; an empty function brings the dialog back.
void install(Chooser chooser);

} // namespace SavePathChooser
