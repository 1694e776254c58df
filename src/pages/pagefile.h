#pragma once

#include <QByteArray>
#include <QString>

/// The pages the program generates into its folder and shows in a tab. A page is written with
/// a CR LF after it, replacing the old file only once the new one is complete, so a failed
/// write leaves the page shown before. Characters outside ASCII are written as character
/// references: the file declares no encoding, and the browser shows them right whatever it
/// takes the file's encoding to be.
namespace PageFile {

/// The full path of the page `fileName` in the program folder.
QString path(const QString &fileName);

/// Writes `page` as `fileName`; false when the file could not be written.
bool write(const QString &fileName, const QString &page);

/// `page` as written: non-ASCII characters as references ("&#233;"), then CR LF.
QByteArray bytes(const QString &page);

} // namespace PageFile
