// The addresses of the research links. The first line of the input is the ticker as typed; the
// rest is the user's sites.json, which may move any host or value. Every address begins with its
// link's host, and the ticker goes in as it is, braces and all: what is put in is never read as
// a placeholder again.

#include "fuzzsupport.h"

#include "base/apppaths.h"
#include "base/siteconfig.h"
#include "links/linkaddress.h"
#include "links/linkcatalogue.h"

#include <QFile>

namespace {
const QDate Today(2024, 2, 29);

void checkPlaceholder(const LinkEntry &entry, const QString &address, const char *placeholder,
                      const QString &value, const QString &what) {
    if (entry.pathTemplate.contains(QLatin1String(placeholder)))
        FUZZ_CHECK(address.contains(value), QString::number(entry.index) + " " +
                                                FuzzSupport::shown(address) + " lacks " +
                                                FuzzSupport::shown(value) + ": " + what);
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzInput input(data, size);
    const QString typed = input.field();
    const QByteArray sites = input.rest();
    {
        QFile file(AppPaths::programFile("sites.json"));
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 0;
        file.write(sites);
    }
    SiteConfig::reload();
    const QString lower = typed.toLower();
    const TickerValues ticker{typed.toUpper(), lower, lower.left(1)};
    const QString what = "ticker " + FuzzSupport::shown(typed) + ", sites.json " +
                         FuzzSupport::shown(QString::fromUtf8(sites));

    for (const LinkEntry *entry : LinkCatalogue::instance().entries()) {
        const QString address = BuildLinkAddress(entry->index, ticker, Today);
        if (entry->pathTemplate.isEmpty()) {
            FUZZ_CHECK(address.isEmpty(), QString::number(entry->index) + ": " + what);
            continue;
        }
        FUZZ_CHECK(address.startsWith(LinkHost(entry->index)),
                   QString::number(entry->index) + " " + FuzzSupport::shown(address) + ": " + what);
        checkPlaceholder(*entry, address, "{UpperTicker}", ticker.upper, what);
        checkPlaceholder(*entry, address, "{LowerTicker}", ticker.lower, what);
        checkPlaceholder(*entry, address, "{FirstLetter}", ticker.firstLetter, what);
    }
    return 0;
}
