#pragma once

#include <QString>

/// The files of Multi Links in the program folder: each stored one's template, its title +
/// ".mlnk", and the page shown, "multiweb.html". A title comes from the user and a slot's
/// "MULTILINK:" reference from the settings file or an import, so either names a file only when
/// it is a plain name (not empty, no path separator, no "..") of a template. Anything else names
/// no file, so it is never created, read or deleted.
namespace MultiLinkFile {

/// What cmdMulti finds of a title for a new stored Multi Link.
enum class TitleCheck { Accepted, NoTitle, Exists, Invalid };

/// "MULTILINK:" + title + ".mlnk", the "Custom" value of a stored Multi Link's slot.
QString reference(const QString &title);
bool isPlainName(const QString &name);
/// The template of `title`; empty when the title is no plain name.
QString templatePath(const QString &title);
/// The file a "Custom" value refers to: the program folder's file named by the value from its
/// eleventh character on (past "MULTILINK:"); empty when that is no plain name ending in ".mlnk",
/// so the notes, the reminders and the settings are never played or deleted.
QString referencedPath(const QString &address);
/// The page a Multi Link is shown in, rewritten at every use.
QString pagePath();

/// A title for a new stored Multi Link must be given, not "< Custom >", a plain name whose
/// template does not exist yet, and one the file system takes as a file name (a file of that
/// name is created and deleted again to find out).
TitleCheck checkNewTitle(const QString &title);

} // namespace MultiLinkFile
