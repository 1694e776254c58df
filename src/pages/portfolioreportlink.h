#pragma once

#include <QString>

struct AffiliatePair;

/// The report's link of a ticker to its page on the click-tracking service. The address differs
/// from ticker to ticker only where the ticker stands, so its encoded and escaped parts around
/// the ticker are made once; a ticker of letters, digits and "-._~" passes both unchanged and
/// goes between them as it is, any other one has its whole address made.
class PortfolioReportLink {
public:
    PortfolioReportLink(const QString &clickTrackBase, const AffiliatePair &pair);

    /// Appends `<a href="address">ticker</a>` to `text`.
    void appendTo(QString &text, const QString &ticker) const;
    /// About how many characters the link of a ticker of `tickerSize` takes.
    qsizetype sizeFor(qsizetype tickerSize) const {
        return head_.size() + tail_.size() + 2 * tickerSize + 4;
    }

private:
    QString address(const QString &ticker) const;
    static bool passesUnchanged(const QString &ticker);

    QString before_; // the address up to the ticker
    QString after_;  // the address after it
    QString head_;   // the link up to the ticker, encoded and escaped
    QString tail_;   // the link from the ticker's end to its text
};
