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

/// The tickers of `linkText` built like `sample`, in the order found, upper case, each once.
/// When the whole prefix is not found, its longest tail found stands for it, as long as that is
/// 4 characters or, for a shorter prefix, all of it; that tail is then used for every link. The
/// suffix is looked for after each prefix, never inside it, so "/" closes a ticker after
/// ".../quote/". A sample with an empty prefix or suffix finds nothing. The time taken grows
/// with the length of the link text and the sample, not with their product.
QStringList scan(const QString &linkText, const Sample &sample);

/// Whether text from a link can be a ticker: one the entry box takes as it stands (no comma,
/// bar, blank or control character, not empty), of at most 7 characters and with no digit.
bool isTicker(const QString &candidate);

} // namespace TickerScan
