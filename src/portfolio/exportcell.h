#pragma once

#include <QString>

/// One cell of an exported portfolio file. A spreadsheet runs a cell that begins with "=", "+",
/// "-", "@", a tab or CR as a formula, so such a cell is written after a "'", which spreadsheets
/// take as "text follows" and do not show; a cell that begins with "'" gets one more, so that
/// reading the file back takes exactly one away.
namespace ExportCell {

QString guarded(const QString &value);
/// The value `guarded` wrote.
QString unguarded(const QString &cell);
/// `value` as a field of comma-separated text: in double quotes, inner quotes doubled, when it
/// holds a comma, a quote, a line end or blanks at either end.
QString quoted(const QString &value);

} // namespace ExportCell
