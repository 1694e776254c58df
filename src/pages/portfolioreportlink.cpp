#include "pages/portfolioreportlink.h"

#include "base/affiliatepair.h"
#include "base/markup.h"

#include <algorithm>

namespace {
const QString LinkStart = QStringLiteral("<a href=\"");
const QString LinkText = QStringLiteral("\">");
const QString LinkEnd = QStringLiteral("</a>");
/// Stands for the ticker while the shared parts are made: it passes unchanged and the address
/// after the ticker never holds it.
const QString Marker = QStringLiteral("TICKER");
} // namespace

PortfolioReportLink::PortfolioReportLink(const QString &clickTrackBase, const AffiliatePair &pair)
    : before_(clickTrackBase + QStringLiteral("/bfast/click/") + pair.merchantCode +
              QStringLiteral("?siteid=") + pair.affiliateNumber +
              QStringLiteral("&bfpage=stock_look&company="))
    , after_(QStringLiteral("&x=58&y=9")) {
    const QString attribute = Markup::addressAttribute(address(Marker));
    const qsizetype at = attribute.lastIndexOf(Marker);
    head_ = LinkStart + attribute.left(at);
    tail_ = attribute.sliced(at + Marker.size()) + LinkText;
}

QString PortfolioReportLink::address(const QString &ticker) const {
    return before_ + ticker + after_;
}

bool PortfolioReportLink::passesUnchanged(const QString &ticker) {
    // Unreserved in an address and nothing to escape in markup.
    return !ticker.isEmpty() && std::all_of(ticker.begin(), ticker.end(), [](QChar c) {
        const char16_t u = c.unicode();
        return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') ||
               u == '-' || u == '.' || u == '_' || u == '~';
    });
}

void PortfolioReportLink::appendTo(QString &text, const QString &ticker) const {
    if (passesUnchanged(ticker)) {
        text += head_;
        text += ticker;
        text += tail_;
        text += ticker;
    } else {
        text += LinkStart;
        text += Markup::addressAttribute(address(ticker));
        text += LinkText;
        text += Markup::escaped(ticker);
    }
    text += LinkEnd;
}
