// Typed and built addresses turned into the URL a tab loads; the input is the address text.
// Text that does not begin with a scheme is an http address, whatever "://" it holds later, and
// an absolute path is a local file: typed text never becomes another scheme.

#include "fuzzsupport.h"

#include "web/address.h"

#include <QRegularExpression>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString address =
        QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString text = address.trimmed();
    const QUrl url = AddressToUrl(address);
    const QString what =
        FuzzSupport::shown(address) + " gave " + FuzzSupport::shown(url.toString());

    static const QRegularExpression Scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    if (text.isEmpty())
        FUZZ_CHECK(url.isEmpty(), what);
    else if (text.startsWith('/') && !text.startsWith(QLatin1String("//")))
        FUZZ_CHECK(url.isLocalFile(), what);
    else if (!Scheme.match(text).hasMatch())
        FUZZ_CHECK(url.scheme() == QLatin1String("http"), what);
    return 0;
}
