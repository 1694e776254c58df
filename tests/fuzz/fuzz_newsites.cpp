// The anchors of the new-sites page from the program's own site, which comes over the network;
// the input is the page's body. Each site read is an anchor written as <A href="address">caption
// </A> that stands in the page after the one before it, its address holds no quoted ">" and its
// caption no "</A>"; the reading ends on any text. What the menu takes of an address is an http
// or https address with a host, or nothing.

#include "fuzzsupport.h"

#include "menus/newsiteparser.h"
#include "web/address.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QString page = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const QList<NewSite> sites = ParseNewSites(page);
    const QUrl feed(QStringLiteral("http://own.test/newsites.html"));

    qsizetype from = 0;
    for (const NewSite &site : sites) {
        const QString anchor = "<A href=\"" + site.address + "\">" + site.caption + "</A>";
        const QString what = FuzzSupport::shown(page) + " gave " + FuzzSupport::shown(anchor);
        FUZZ_CHECK(!site.address.contains(QLatin1String("\">")), "address runs on: " + what);
        FUZZ_CHECK(!site.caption.contains(QLatin1String("</A>")), "caption runs on: " + what);
        const qsizetype at = page.indexOf(anchor, from);
        FUZZ_CHECK(at >= 0, "not an anchor of the page, in order: " + what);
        from = at + anchor.size() - 4; // the next anchor may begin right after this "</A>"

        const QUrl url = FollowableUrl(site.address, feed);
        FUZZ_CHECK(url.isEmpty() || ((url.scheme() == QLatin1String("http") ||
                                      url.scheme() == QLatin1String("https")) &&
                                     !url.host().isEmpty()),
                   "followed " + url.toString() + ": " + what);
    }
    return 0;
}
