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
    const QString marked = attribute(Marker);
    const qsizetype at = marked.lastIndexOf(Marker);
    const QString before = marked.left(at);
    const QString after = marked.sliced(at + Marker.size());
    head_ = LinkStart + before;
    tail_ = after + LinkText;
    for (char16_t c = 0; c < inAddress_.size(); ++c) {
        if (c == u'%' || c == u'#') // a percent escape; the fragment's start
            continue;
        // Between two markers, where the character stands alone among letters.
        const QString probe = attribute(Marker + QChar(c) + Marker);
        const qsizetype formSize = probe.size() - before.size() - after.size() - 2 * Marker.size();
        if (probe.startsWith(before + Marker) && probe.endsWith(Marker + after) && formSize >= 0)
            inAddress_[c] = probe.sliced(before.size() + Marker.size(), formSize);
        inText_[c] = Markup::escaped(QString(QChar(c)));
    }
}

QString PortfolioReportLink::address(const QString &ticker) const {
    return before_ + ticker + after_;
}

QString PortfolioReportLink::attribute(const QString &ticker) const {
    return Markup::addressAttribute(address(ticker));
}

bool PortfolioReportLink::hasForms(const QString &ticker) const {
    return std::all_of(ticker.begin(), ticker.end(), [this](QChar c) {
        return c.unicode() < inAddress_.size() && !inAddress_[c.unicode()].isNull();
    });
}

void PortfolioReportLink::appendForms(QString &text, const QString &ticker, const Forms &forms) {
    const auto unchanged = [&forms](QChar c) {
        const QString &form = forms[c.unicode()];
        return form.size() == 1 && form.front() == c;
    };
    // Characters that stand for themselves go out a run at a time.
    for (auto at = ticker.begin(); at != ticker.end();) {
        const auto run = std::find_if_not(at, ticker.end(), unchanged);
        text.append(at, run - at);
        if (run == ticker.end())
            break;
        text += forms[run->unicode()];
        at = run + 1;
    }
}

void PortfolioReportLink::appendTo(QString &text, const QString &ticker) const {
    if (hasForms(ticker)) {
        text += head_;
        appendForms(text, ticker, inAddress_);
        text += tail_;
        appendForms(text, ticker, inText_);
    } else {
        text += LinkStart;
        text += attribute(ticker);
        text += LinkText;
        text += Markup::escaped(ticker);
    }
    text += LinkEnd;
}
