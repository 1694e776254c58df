#pragma once

#include "tools/settingstransfer.h"

#include <QString>

/// The texts Browser Setup shows about a settings import: what the file names to run, and what
/// became of its entries. Names from the file are shown shortened, never as markup.
namespace ImportMessages {

/// "The import file names programs to run: ... Keep them?"
QString programsQuestion(const QList<SettingsTransfer::Program> &programs);

/// A file with none of the program's settings, and what it holds instead.
QString noSettings(const SettingsTransfer::Plan &plan);

/// After the import: restored, and each entry that was not.
QString restored(const SettingsTransfer::Plan &plan);

/// Whether restored() tells of anything left out, so it is a warning.
bool leftSomethingOut(const SettingsTransfer::Plan &plan);

} // namespace ImportMessages
