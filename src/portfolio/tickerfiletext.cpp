/*
 * Turns the bytes of a file into text or into a reason why it cannot be used. read checks and
 * loads the file under the size limit, then hands the bytes to decode, which picks the encoding by
 * the first two bytes and judges the result. Both answer with a Decoded whose text is empty
 * whenever its problem is set.
 */
#include "portfolio/tickerfiletext.h"

#include "base/textcodec.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

namespace TickerFileText {

namespace {
/// Control characters beyond this share of the text's beginning make it no text.
constexpr qsizetype ControlShare = 100;
constexpr qsizetype Judged = 64 * 1024;

bool looksBinary(const QString &text) {
    // A NUL anywhere in the text decides at once; the share of controls is measured only over the
    // first Judged characters.
    if (text.contains(QChar(0)))
        return true;
    qsizetype controls = 0;
    const qsizetype judged = std::min(text.size(), Judged);
    for (qsizetype at = 0; at < judged; ++at) {
        const char16_t c = text[at].unicode();
        if ((c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f') || c == 0x7f ||
            c == 0xfffd)
            ++controls;
    }
    // More than one in a hundred is too many: one control in 100 characters passes (100 > 100 is
    // false), one in 99 does not. Empty text passes.
    return controls * ControlShare > judged;
}

QString tooLarge() {
    return QStringLiteral("it is larger than %1 MB").arg(MaxBytes / (1024 * 1024));
}

// The first two bytes are cut off unseen, so the caller must have found the mark there.
QString utf16(const QByteArray &bytes, QStringDecoder::Encoding encoding) {
    QStringDecoder decoder(encoding);
    return decoder.decode(QByteArrayView(bytes).sliced(2));
}
} // namespace

Decoded decode(const QByteArray &bytes) {
    Decoded decoded;
    if (bytes.startsWith("\xff\xfe"))
        decoded.text = utf16(bytes, QStringDecoder::Utf16LE);
    else if (bytes.startsWith("\xfe\xff"))
        decoded.text = utf16(bytes, QStringDecoder::Utf16BE);
    else
        decoded.text = TextCodec::decode(bytes);
    if (looksBinary(decoded.text)) {
        decoded.text.clear();
        decoded.problem = QStringLiteral("it is not a text file");
    }
    return decoded;
}

Decoded read(const QString &path) {
    const QFileInfo info(path);
    Decoded refused;
    if (!info.exists())
        refused.problem = QStringLiteral("the file does not exist");
    else if (info.isDir())
        refused.problem = QStringLiteral("it is a folder");
    else if (info.size() > MaxBytes)
        refused.problem = tooLarge();
    if (!refused.problem.isEmpty())
        return refused;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        refused.problem = file.errorString();
        return refused;
    }
    // Read no more than allowed, should the file have grown since it was measured.
    const QByteArray bytes = file.read(MaxBytes + 1);
    // The one byte read beyond the limit tells a file of exactly MaxBytes from a larger one.
    if (bytes.size() > MaxBytes) {
        refused.problem = tooLarge();
        return refused;
    }
    if (file.error() != QFileDevice::NoError) {
        refused.problem = file.errorString();
        return refused;
    }
    return decode(bytes);
}

} // namespace TickerFileText
