// Ticker Scan on a page of 43 MB of links with a 2,000-character sample whose front no link has,
// against the same page with a short sample, and, on a tenth of the page, against shortening the
// sample one character at a time with a search over the whole page for each.

#include "tools/tickerscan.h"

#include <QElapsedTimer>
#include <QStringList>
#include <cstdio>
#include <functional>

namespace {

QString linkTextOf(qsizetype characters) {
    QStringList links;
    qsizetype size = 0;
    for (int n = 0; size < characters; ++n) {
        QString ticker;
        for (int value = n * 7919 + 17; ticker.size() < 4; value /= 26)
            ticker += QChar('A' + value % 26);
        links << QStringLiteral("http://quotes.example/q?s=") + ticker + QStringLiteral("&d=t")
              << QStringLiteral("http://www.example.com/news/story%1.html").arg(n);
        size += links[links.size() - 2].size() + links.last().size() + 6;
    }
    return TickerScan::linkText(links);
}

// The search as it was: the prefix loses its first character until it is found.
qsizetype shortenedOneAtATime(const QString &text, QString prefix) {
    qsizetype at = text.indexOf(prefix);
    while (at < 0 && prefix.size() >= 5) {
        prefix.remove(0, 1);
        at = text.indexOf(prefix);
    }
    return at;
}

double msOf(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return timer.nsecsElapsed() / 1e6;
}

} // namespace

int main() {
    const QString page = linkTextOf(43'000'000);
    const QString tenth = page.left(page.size() / 10);
    const QString front = QStringLiteral("quotes.example/q?s=");
    const TickerScan::Sample longSample{
        QStringLiteral("http://") + QString(2000 - 7 - front.size(), QLatin1Char('z')) + front,
        QStringLiteral("&d=t")};
    const TickerScan::Sample shortSample{QStringLiteral("http://") + front, longSample.suffix};

    qsizetype found = 0;
    const double longMs = msOf([&] { found = TickerScan::scan(page, longSample).size(); });
    const double shortMs = msOf([&] { TickerScan::scan(page, shortSample); });
    std::printf("scan_43mb_sample_2000_ms %.1f\n", longMs);
    std::printf("scan_43mb_sample_26_ms %.1f\n", shortMs);
    std::printf("sample_2000_over_26_ratio %.2f\n", longMs / shortMs);

    const double tenthMs = msOf([&] { TickerScan::scan(tenth, longSample); });
    const double oldMs = msOf([&] { shortenedOneAtATime(tenth, longSample.prefix); });
    std::printf("scan_4mb_sample_2000_ms %.1f\n", tenthMs);
    std::printf("shorten_one_at_a_time_4mb_sample_2000_ms %.1f\n", oldMs);
    std::printf("shorten_one_at_a_time_over_scan_ratio %.1f\n", oldMs / tenthMs);
    return found > 0 ? 0 : 1;
}
