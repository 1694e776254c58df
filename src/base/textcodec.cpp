#include "base/textcodec.h"

#include <QStringDecoder>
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

} // namespace TextCodec
