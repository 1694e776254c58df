// A file of holdings brought in from outside; the input is the file's bytes. Two checks that do
// not restate the reader's rules:
// - a model table: the input read as rows (split at \x1e) of cells (split at \x1f) is written
//   the plainest RFC 4180 way (every cell quoted) and, through the export's own cell writer,
//   read back: the same cells on the lines the model counts;
// - the whole file as it is: decoding and reading end, every ticker found is one the entry box
//   itself makes of it, and no line is both used and refused.

#include "fuzzsupport.h"

#include "portfolio/csvtable.h"
#include "portfolio/exportcell.h"
#include "portfolio/tickerentry.h"
#include "portfolio/tickerfile.h"
#include "portfolio/tickerfiletext.h"

#include <QSet>

namespace {
int lineBreaks(const QString &text) {
    int breaks = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n')
            ++at;
        if (text[at] == '\r' || text[at] == '\n')
            ++breaks;
    }
    return breaks;
}

QString allQuoted(const QString &cell) {
    QString inner = cell;
    return '"' + inner.replace('"', QStringLiteral("\"\"")) + '"';
}

void checkModel(const QByteArray &bytes) {
    const QChar delimiter = bytes.isEmpty() ? QChar(',') : QString(",;\t").at(uchar(bytes[0]) % 3);
    const QString input = QString::fromUtf8(bytes.mid(1));
    QList<QStringList> rows;
    for (const QString &row : input.split(QChar(0x1e)))
        rows << row.split(QChar(0x1f));

    QString plain, exported;
    QList<int> lines;
    int line = 1;
    for (const QStringList &row : rows) {
        lines << line;
        QStringList quoted, guarded;
        for (const QString &cell : row) {
            quoted << allQuoted(cell);
            guarded << ExportCell::quoted(ExportCell::guarded(cell));
            line += lineBreaks(cell);
        }
        ++line;
        plain += quoted.join(delimiter) + QStringLiteral("\r\n");
        exported += guarded.join(',') + QStringLiteral("\r\n");
    }

    const QList<CsvTable::Record> read = CsvTable::read(plain, delimiter);
    FUZZ_CHECK(read.size() == rows.size(), "records lost or made up in " + FuzzSupport::shown(plain));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        FUZZ_CHECK(read[index].cells == rows[index],
                   "cells changed in " + FuzzSupport::shown(plain));
        FUZZ_CHECK(read[index].line == lines[index],
                   "record on the wrong line in " + FuzzSupport::shown(plain));
    }
    const QList<CsvTable::Record> back = CsvTable::read(exported, ',');
    FUZZ_CHECK(back.size() == rows.size(), "exported records lost in " +
                                               FuzzSupport::shown(exported));
    for (qsizetype index = 0; index < rows.size(); ++index) {
        QStringList cells;
        for (const QString &cell : back[index].cells)
            cells << ExportCell::unguarded(cell);
        FUZZ_CHECK(cells == rows[index], "exported cells changed in " +
                                             FuzzSupport::shown(exported));
    }
}

void checkFile(const QByteArray &bytes) {
    const TickerFileText::Decoded decoded = TickerFileText::decode(bytes);
    FUZZ_CHECK(decoded.problem.isEmpty() || decoded.text.isEmpty(),
               "refused file still gave text");
    const TickerFile file = TickerFile::parse(decoded.text);
    const int lastLine = lineBreaks(decoded.text) + 1;
    QSet<int> used;
    for (const TickerFile::Ticker &found : file.tickers()) {
        FUZZ_CHECK(TickerEntry::parse(found.ticker) == QStringList{found.ticker},
                   "the entry box would not add " + FuzzSupport::shown(found.ticker));
        FUZZ_CHECK(found.line >= 1 && found.line <= lastLine, "ticker on no line of the file");
        used.insert(found.line);
    }
    for (const TickerFile::Refused &row : file.refused()) {
        FUZZ_CHECK(!row.reason.isEmpty(), "row refused without a reason");
        FUZZ_CHECK(row.line >= 1 && row.line <= lastLine, "refused row on no line of the file");
        FUZZ_CHECK(!used.contains(row.line), "line both used and refused");
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    checkModel(bytes);
    checkFile(bytes);
    return 0;
}
