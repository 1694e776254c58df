#include "base/textcodec.h"

#include <QStringDecoder>

namespace TextCodec {

QString decode(const QByteArray &bytes) {
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    return QString::fromLatin1(bytes);
}

QByteArray encode(const QString &text) {
    return text.toUtf8();
}

} // namespace TextCodec
