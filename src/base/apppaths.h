#pragma once

#include <QString>

/// Where the program keeps its files: the program folder (notes, reminders, generated pages,
/// the web profile), the settings file and the shipped pages of the program's own web site.
namespace AppPaths {

/// `$TALLYGLASS_HOME` when set, else the per-user application data folder.
QString programFolder();

/// Creates the program folder when missing; false when it cannot be created or written.
bool ensureProgramFolder();

/// A file of the program folder. A leading backslash or slash in `name` is dropped, so callers
/// may pass the "\TickNotes.txt" form.
QString programFile(const QString &name);

/// `$TALLYGLASS_HOME/Tallyglass.ini` when the variable is set, else the per-user config file.
QString settingsFile();

/// A short name of the program folder, the same for every spelling of its path: it names what
/// belongs to one folder outside it (the running program's local server, the web cache).
QString programFolderKey();

/// The web engine's cache for the program folder: under `$XDG_CACHE_HOME/Tallyglass` (else
/// `~/.cache/Tallyglass`), one folder for each program folder, since two running programs
/// cannot share one cache.
QString cacheFolder();

/// The shipped pages of the program's own web site (help.html, upd.html, ...).
QString siteFolder();

} // namespace AppPaths
