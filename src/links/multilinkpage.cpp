#include "links/multilinkpage.h"

#include "base/markup.h"
#include "base/pagepolicy.h"
#include "links/linkaddress.h"
#include "web/navigationrule.h"

#include <QUrl>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The ticker goes into an address attribute: characters outside the address syntax are
// encoded, and the markup characters left are escaped.
QString tickerInAddress(const QString &ticker) {
    return Markup::escaped(
        QString::fromLatin1(QUrl::toPercentEncoding(ticker, "!#$%&'()*+,/:;=?@[]~")));
}

void replaceAll(QString &text, const char *placeholder, const QString &ticker) {
    text.replace(QLatin1String(placeholder), tickerInAddress(ticker));
}

} // namespace

QString MultiLinkPage::start() {
    return QStringLiteral("<html><head>") +
           PagePolicy::meta(PagePolicy::Frames::WebPagesAndOwnFiles) +
           QStringLiteral("<title></title></head><body topmargin=\"0\" leftmargin=\"0\">");
}

QString MultiLinkPage::frameLine(const QString &address) {
    const QUrl url(address);
    if (url.scheme().toLower() == QLatin1String("about") ||
        NavigationRule::forProgram().verdict(url) != NavigationRule::Show)
        return {};
    return QStringLiteral("<IFRAME height=\"100%\" width=\"100%\" SCROLLING=Yes SRC=\"") +
           Markup::addressAttribute(address) + QStringLiteral("\"></IFRAME>") + LineEnd;
}

QString MultiLinkPage::finished(const QString &page) {
    return page + QStringLiteral("</body></html>");
}

bool MultiLinkPage::hasFrames(const QString &page) {
    return page.contains(QLatin1String("<IFRAME"));
}

QString MultiLinkPage::withTicker(const QString &page, const TickerValues &ticker) {
    QString text = page;
    replaceAll(text, "UCASETICK", ticker.upper);
    replaceAll(text, "LCASETICK", ticker.lower);
    return text;
}

QString MultiLinkPage::policed(const QString &page) {
    const QString policy = PagePolicy::meta(PagePolicy::Frames::WebPagesAndOwnFiles);
    return page.contains(policy) ? page : policy + page;
}

QString MultiLinkPage::played(const QString &storedTemplate, const TickerValues &ticker) {
    QString text = storedTemplate;
    replaceAll(text, "LCASETICK", ticker.lower);
    replaceAll(text, "UCASETICK", ticker.upper);
    replaceAll(text, "LEFTONE", ticker.lower.left(1));
    return text;
}
