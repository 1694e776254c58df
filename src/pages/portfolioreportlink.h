#pragma once

#include <QString>
#include <array>

struct AffiliatePair;

/// The report's link of a ticker to its page on the click-tracking service. The address differs
/// from ticker to ticker only where the ticker stands, and each ASCII character there is encoded
/// and escaped alike whatever its neighbours, so the parts around the ticker and each character's
/// form are made once. A ticker with a character whose form depends on what follows ("%", "#")
/// or outside ASCII has its whole address made.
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
    /// A form for each ASCII character; a null one where the character must be seen in place.
    using Forms = std::array<QString, 128>;

    QString address(const QString &ticker) const;
    QString attribute(const QString &ticker) const;
    bool hasForms(const QString &ticker) const;
    static void appendForms(QString &text, const QString &ticker, const Forms &forms);

    QString before_; // the address up to the ticker
    QString after_;  // the address after it
    QString head_;   // the link up to the ticker, encoded and escaped
    QString tail_;   // the link from the ticker's end to its text
    Forms inAddress_;
    Forms inText_;
};
