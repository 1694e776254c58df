#include "base/textcodec.h"

#include <QStringDecoder>
#include <cstring>
#include <optional>

namespace TextCodec {

namespace {
/// A byte order mark is dropped only where the text begins.
QString decodeLine(QByteArrayView line, bool first) {
    QStringDecoder utf8(QStringDecoder::Utf8, first ? QStringDecoder::Flag::Stateless
                                                    : QStringDecoder::Flag::Stateless |
                                                          QStringDecoder::Flag::ConvertInitialBom);
    QString text = utf8.decode(line);
    return utf8.hasError() ? QString::fromLatin1(line) : text;
}
} // namespace

QString decode(const QByteArray &bytes) {
    QString text;
    text.reserve(bytes.size());
    // A line feed byte never occurs inside a UTF-8 sequence, so lines decode on their own.
    for (qsizetype start = 0; start < bytes.size();) {
        const qsizetype feed = bytes.indexOf('\n', start);
        const qsizetype end = feed < 0 ? bytes.size() : feed + 1;
        text += decodeLine(QByteArrayView(bytes).sliced(start, end - start), start == 0);
        start = end;
    }
    return text;
}

QString decodeMarked(const QByteArray &bytes) {
    const std::optional<QStringConverter::Encoding> marked =
        QStringConverter::encodingForData(bytes);
    return marked && *marked != QStringConverter::Utf8
               ? QString(QStringDecoder(*marked).decode(bytes))
               : decode(bytes);
}

QByteArray encode(const QString &text) {
    return text.toUtf8();
}

bool roundTrips(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF"))
        return false;
    const char *data = bytes.data();
    const qsizetype size = bytes.size();
    constexpr quint64 HighBits = 0x8080808080808080ULL;
    for (qsizetype at = 0; at < size;) {
        // Eight ASCII bytes at a time; only the lines holding other bytes are decoded.
        if (at + 8 <= size) {
            quint64 word;
            std::memcpy(&word, data + at, sizeof word);
            if ((word & HighBits) == 0) {
                at += 8;
                continue;
            }
        }
        if (uchar(data[at]) < 0x80) {
            ++at;
            continue;
        }
        const qsizetype start = bytes.first(at).lastIndexOf('\n') + 1;
        const qsizetype feed = bytes.indexOf('\n', at);
        const qsizetype end = feed < 0 ? size : feed + 1;
        QStringDecoder utf8(QStringDecoder::Utf8,
                            QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
        const QString line = utf8.decode(bytes.sliced(start, end - start));
        if (utf8.hasError())
            return false;
        at = end;
    }
    return true;
}

} // namespace TextCodec
