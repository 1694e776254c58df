#include "portfolio/csvtable.h"

#include <QHash>

namespace CsvTable {

namespace {
const QChar Quote = QLatin1Char('"');
/// Records between two progress reports.
constexpr int ReportEvery = 4096;
/// How much of the text's beginning the delimiter is judged on.
constexpr qsizetype SampleLength = 64 * 1024;

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

/// Reads one record at a time from `text`, keeping count of the lines passed.
class Reader {
public:
    Reader(QStringView text, QChar delimiter)
        : text_(text)
        , delimiter_(delimiter) {}

    bool atEnd() const { return at_ >= text_.size(); }
    qsizetype position() const { return at_; }

    Record next() {
        Record record;
        record.line = line_;
        for (;;) {
            record.cells.append(field());
            if (atEnd())
                break;
            const QChar c = text_[at_];
            if (c == delimiter_ && !delimiter_.isNull()) {
                ++at_;
                continue;
            }
            skipLineEnd();
            break;
        }
        return record;
    }

private:
    void skipLineEnd() {
        if (text_[at_] == QLatin1Char('\r') && at_ + 1 < text_.size() &&
            text_[at_ + 1] == QLatin1Char('\n'))
            ++at_;
        ++at_;
        ++line_;
    }

    bool endsField(QChar c) const {
        return (c == delimiter_ && !delimiter_.isNull()) || isLineEnd(c);
    }

    QString field() {
        qsizetype start = at_;
        while (at_ < text_.size() && text_[at_] == QLatin1Char(' '))
            ++at_;
        if (at_ < text_.size() && text_[at_] == Quote)
            return quoted();
        at_ = start;
        while (at_ < text_.size() && !endsField(text_[at_]))
            ++at_;
        return text_.mid(start, at_ - start).toString();
    }

    QString quoted() {
        QString value;
        ++at_;
        for (;;) {
            const qsizetype close = text_.indexOf(Quote, at_);
            const qsizetype end = close < 0 ? text_.size() : close;
            const QStringView part = text_.mid(at_, end - at_);
            value += part;
            line_ += int(part.count(QLatin1Char('\n')));
            line_ += int(part.count(QLatin1Char('\r'))) - int(part.count(QStringLiteral("\r\n")));
            at_ = end;
            if (close < 0)
                return value;
            ++at_;
            if (at_ < text_.size() && text_[at_] == Quote) {
                value += Quote;
                ++at_;
                continue;
            }
            break;
        }
        // Text after the closing quote belongs to the field, as spreadsheets read it.
        const qsizetype rest = at_;
        while (at_ < text_.size() && !endsField(text_[at_]))
            ++at_;
        value += text_.mid(rest, at_ - rest);
        return value;
    }

    QStringView text_;
    QChar delimiter_;
    qsizetype at_ = 0;
    int line_ = 1;
};

bool blank(const Record &record) {
    for (const QString &cell : record.cells)
        if (!cell.trimmed().isEmpty())
            return false;
    return true;
}

/// How many records of the sample have the field count most of them share, when that count
/// is two or more.
int agreeingRecords(QStringView sample, QChar delimiter) {
    QHash<qsizetype, int> counts;
    for (const Record &record : read(sample, delimiter))
        if (!blank(record) && record.cells.size() > 1)
            ++counts[record.cells.size()];
    int most = 0;
    for (int count : std::as_const(counts))
        most = std::max(most, count);
    return most;
}
} // namespace

QChar detectDelimiter(QStringView text) {
    QStringView sample = text.left(SampleLength);
    // The sample ends at a line end, so a cut record does not count against its delimiter.
    const qsizetype lastLineEnd = sample.size() < text.size()
                                      ? std::max(sample.lastIndexOf(QLatin1Char('\n')),
                                                 sample.lastIndexOf(QLatin1Char('\r')))
                                      : -1;
    if (lastLineEnd > 0)
        sample = sample.left(lastLineEnd);
    int lines = 0;
    for (const Record &record : read(sample, QChar()))
        if (!blank(record))
            ++lines;
    // Ties go to the delimiter a decimal comma cannot fake.
    QChar best;
    int bestAgreeing = 0;
    for (const QChar delimiter : {QLatin1Char('\t'), QLatin1Char(';'), QLatin1Char(',')}) {
        const int agreeing = agreeingRecords(sample, delimiter);
        if (agreeing > bestAgreeing) {
            best = delimiter;
            bestAgreeing = agreeing;
        }
    }
    // Preamble lines may disagree; a delimiter only a stray line holds does not count.
    return bestAgreeing * 3 >= lines ? best : QChar();
}

QList<Record> read(QStringView text, QChar delimiter, const Progress &progress, bool *stopped) {
    QList<Record> records;
    Reader reader(text, delimiter);
    bool halted = false;
    while (!reader.atEnd()) {
        records.append(reader.next());
        if (progress && records.size() % ReportEvery == 0 &&
            !progress(records.size(), reader.position(), text.size())) {
            halted = true;
            break;
        }
    }
    if (stopped)
        *stopped = halted;
    return records;
}

} // namespace CsvTable
