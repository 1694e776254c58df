#include "menus/newsiteparser.h"

QList<NewSite> ParseNewSites(const QString &text) {
    static const QString Anchor = QStringLiteral("<A href=\"");
    static const QString AddressEnd = QStringLiteral("\">");
    static const QString AnchorEnd = QStringLiteral("</A>");

    QList<NewSite> sites;
    // What is read is left behind: each round starts where the last anchor ended.
    int from = 0;
    for (int begin = text.indexOf(Anchor, from); begin >= 0; begin = text.indexOf(Anchor, from)) {
        const int addressStart = begin + Anchor.size();
        const int addressEnd = text.indexOf(AddressEnd, from);
        if (addressEnd < addressStart)
            break;
        const int captionStart = addressEnd + AddressEnd.size();
        const int end = text.indexOf(AnchorEnd, addressEnd);
        if (end < 0)
            break;
        sites.append({text.mid(addressStart, addressEnd - addressStart),
                      text.mid(captionStart, end - captionStart)});
        from = end;
    }
    return sites;
}
