#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

struct AffiliatePair;

/// The portfolio report: for every portfolio that holds tickers, its name and ticker count,
/// each ticker with a note on a line of its own where it stands in the list, and the tickers
/// without notes ten to a line, a line going out once ten have gathered or the portfolio ends.
/// The walk is shared by the page "report.html" and the printed report; both are built here as
/// data, the page as text and the print as lines with their type.
class PortfolioReport {
public:
    static inline const QString FileName = QStringLiteral("report.html");
    static inline const QString PrintFont = QStringLiteral("CourierNew");
    static constexpr int TickersPerLine = 10;

    /// A portfolio as stored: its name and its tickers, each followed by "|".
    struct Portfolio {
        QString name;
        QString stored;
    };
    /// A ticker with its note, or (with no note) a line of tickers without notes.
    struct Line {
        QStringList tickers;
        QString note;
    };
    /// What the report says of one portfolio that holds tickers.
    struct Section {
        QString name;
        int tickerCount = 0;
        QList<Line> lines;
    };
    /// A line of the printed report, in "CourierNew" of this size.
    struct PrintedLine {
        QString text;
        int pointSize = 11;
        bool bold = false;

        bool operator==(const PrintedLine &other) const {
            return text == other.text && pointSize == other.pointSize && bold == other.bold;
        }
    };

    /// The walk: portfolios in order, the empty ones left out. A ticker is the text before
    /// each "|", as stored; `noteOf` gives its note (empty for none).
    static QList<Section> walk(const QList<Portfolio> &portfolios,
                               const std::function<QString(const QString &)> &noteOf);
    /// The walk of portfolios 1 to 10 as stored, with the notes of "TickNotes.txt": only the
    /// records of the listed tickers are read.
    static QList<Section> ofStoredPortfolios();

    /// The report date: `today` in the system's short date form.
    static QString dateText(const QDate &today);

    /// The page text, after the policy head. Names and notes are escaped and show as typed; each
    /// ticker links to its page on the click-tracking service through `pair` (the Lycos pair).
    static QString page(const QList<Section> &sections, const QString &date,
                        const QString &clickTrackBase, const AffiliatePair &pair);
    /// The printed report, line by line: title, date, then per portfolio its name between empty
    /// lines in bold, its note lines and its ticker lines.
    static QList<PrintedLine> printedLines(const QList<Section> &sections, const QString &date);
};
