// The company's home-page address found on a profile page from another site; the input is the
// page. An address found is the text between the quotes of the last "href=" before
// ">Home Page</A>": it holds no "href=" of its own and the anchor's text follows it at once.

#include "fuzzsupport.h"

#include "links/homepagesearch.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QString address = FindHomePageAddress(page);
    if (address.isEmpty())
        return 0;
    const QString what = FuzzSupport::shown(page) + " gave " + FuzzSupport::shown(address);
    const QString marker = QStringLiteral(">Home Page</A>");
    const qsizetype at = page.indexOf(marker);
    FUZZ_CHECK(at > 0, "no anchor: " + what);
    FUZZ_CHECK(!address.contains(QLatin1String("href=")), "not the last href: " + what);
    FUZZ_CHECK(page.left(at - 1).endsWith(address), "not the text before the anchor: " + what);
    const qsizetype href = page.lastIndexOf(QLatin1String("href="), at - 1);
    FUZZ_CHECK(href >= 0 && href + 6 + address.size() == at - 1, "not from the href: " + what);
    return 0;
}
