#pragma once

#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <functional>

/// Delimited text as spreadsheets and brokers write it (RFC 4180): records end at CR LF, LF or
/// CR; a field in double quotes may hold the delimiter, line ends and doubled quotes. Real files
/// are read leniently: blanks before an opening quote are dropped, text after a closing quote
/// is kept, and a quote never closed runs to the end of the text.
namespace CsvTable {

struct Record {
    int line = 0; ///< the line, from 1, on which the record begins
    QStringList cells;
};

/// Told now and then how many records and how many characters of `total` are read; answering
/// false stops the read.
using Progress = std::function<bool(qsizetype records, qsizetype done, qsizetype total)>;

/// The delimiter most records of the text's beginning agree on: tab, ";" or ",". A null QChar
/// when none does: one value a line.
QChar detectDelimiter(QStringView text);

/// The records of `text` split at `delimiter` (a null QChar splits none). `stopped` tells
/// whether `progress` stopped the read; the records read until then are returned.
QList<Record> read(QStringView text, QChar delimiter, const Progress &progress = {},
                   bool *stopped = nullptr);

} // namespace CsvTable
