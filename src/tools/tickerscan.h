#pragma once

#include <QString>
#include <QStringList>
#include <optional>

/// Ticker Scan's search. Pages that list stocks link each ticker to a quote page whose address
/// holds the ticker between a fixed beginning and a fixed end; from a sample link with its ticker
/// marked, the scan finds every link built the same way and takes the text in the ticker's place.
namespace TickerScan {

/// What stands before and after the ticker marked in the sample link.
struct Sample {
    QString prefix;
    QString suffix;
};

/// Ends every address in the link text, and stands for the end of the sample.
inline const QString LinkEnd = QStringLiteral("|||");

/// The sample around the selection of `length` characters at `start` in `text`. None when
/// nothing is selected or the selection begins the text: the ticker cannot be the front of the
/// link. A selection that runs to the end of the text has the suffix LinkEnd.
std::optional<Sample> sample(const QString &text, int start, int length);

/// The addresses in order, each followed by LinkEnd.
QString linkText(const QStringList &links);

struct Result {
    /// Whether the prefix, or a shortening of it, was found at all.
    bool prefixFound = false;
    /// The tickers in the order found, upper case, each once.
    QStringList tickers;
};

/// The tickers of `linkText` built like `sample`. A prefix that is not found loses its first
/// character until it is found or is 4 characters long; the shortening found is then used for
/// every link. The suffix is looked for after each prefix, never inside it, so "/" closes a
/// ticker after ".../quote/". A sample with an empty prefix or suffix finds nothing.
Result scan(const QString &linkText, const Sample &sample);

/// Whether text from a link can be a ticker: 1 to 7 characters, each a letter (A to Z, either
/// case), ".", "-" or "^". So no digit, and nothing a page could use to forge a stored list.
bool isTicker(const QString &candidate);

} // namespace TickerScan
