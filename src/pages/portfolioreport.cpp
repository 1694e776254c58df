#include "pages/portfolioreport.h"

#include "base/markup.h"
#include "base/pagepolicy.h"
#include "pages/portfolioreportlink.h"
#include "portfolio/portfoliostore.h"
#include "portfolio/tickernotes.h"

#include <QLocale>

QList<PortfolioReport::Section>
PortfolioReport::walk(const QList<Portfolio> &portfolios,
                      const std::function<QString(const QString &)> &noteOf) {
    QList<Section> sections;
    for (const Portfolio &portfolio : portfolios) {
        if (portfolio.stored.isEmpty())
            continue;
        // The text after the last "|" is no ticker: every ticker is followed by one.
        QStringList tickers = portfolio.stored.split(QLatin1Char('|'));
        tickers.removeLast();
        Section section{portfolio.name, int(tickers.size()), {}};
        QStringList pending;
        for (const QString &ticker : std::as_const(tickers)) {
            const QString note = noteOf(ticker);
            if (!note.isEmpty()) {
                section.lines.append({{ticker}, note});
                continue;
            }
            pending.append(ticker);
            if (pending.size() == TickersPerLine) {
                section.lines.append({pending, QString()});
                pending.clear();
            }
        }
        if (!pending.isEmpty())
            section.lines.append({pending, QString()});
        sections.append(section);
    }
    return sections;
}

QList<PortfolioReport::Section> PortfolioReport::ofStoredPortfolios() {
    QList<Portfolio> portfolios;
    for (int number = 1; number <= PortfolioStore::Count; ++number)
        portfolios.append({PortfolioStore::name(number), PortfolioStore::stockText(number)});
    QStringList listed;
    for (const Portfolio &portfolio : std::as_const(portfolios))
        listed += portfolio.stored.split(QLatin1Char('|'));
    const QHash<QString, QString> notes = TickerNotes::notes(listed);
    return walk(portfolios, [&notes](const QString &ticker) { return notes.value(ticker); });
}

QString PortfolioReport::dateText(const QDate &today) {
    return QLocale::system().toString(today, QLocale::ShortFormat);
}

QString PortfolioReport::page(const QList<Section> &sections, const QString &date,
                              const QString &clickTrackBase, const AffiliatePair &pair) {
    const PortfolioReportLink link(clickTrackBase, pair);
    int total = 0;
    qsizetype size = 0;
    for (const Section &section : sections) {
        total += section.tickerCount;
        size += section.name.size() + 48;
        for (const Line &line : section.lines) {
            size += line.note.isEmpty() ? 4 : line.note.size() + 48;
            for (const QString &ticker : line.tickers)
                size += link.sizeFor(ticker.size()) + 2;
        }
    }
    // Built in one buffer: a report of many thousand tickers is megabytes of text.
    QString text;
    text.reserve(size + 512);
    text += PagePolicy::head(PagePolicy::Frames::None);
    text += QStringLiteral("<big><big>Ferncastle Portfolio Report : ");
    text += Markup::escaped(date);
    text += QStringLiteral("<br></big>");
    text += QString::number(total);
    text += QStringLiteral(" Stocks </big><br><br>");
    for (const Section &section : sections) {
        text += QStringLiteral("<big><big>");
        text += Markup::escaped(section.name);
        text += QStringLiteral("</big> (");
        text += QString::number(section.tickerCount);
        text += QStringLiteral(")</big><br>");
        for (const Line &line : section.lines) {
            if (!line.note.isEmpty()) {
                text += QStringLiteral("<br><b>");
                link.appendTo(text, line.tickers.first());
                text += QStringLiteral(".......<font color=\"#008000\">\"");
                text += Markup::escaped(line.note);
                text += QStringLiteral("\"</font></b>");
                continue;
            }
            text += QStringLiteral("<br>");
            for (qsizetype i = 0; i < line.tickers.size(); ++i) {
                if (i > 0)
                    text += QStringLiteral(", ");
                link.appendTo(text, line.tickers.at(i));
            }
        }
        text += QStringLiteral("<br><br>");
    }
    return text;
}

QList<PortfolioReport::PrintedLine> PortfolioReport::printedLines(const QList<Section> &sections,
                                                                  const QString &date) {
    QList<PrintedLine> lines{{QStringLiteral("Ferncastle Portfolio Report"), 18, true},
                             {date, 15, false}};
    for (const Section &section : sections) {
        lines.append({{QString(), 11, true}, {section.name, 11, true}, {QString(), 11, true}});
        for (const Line &line : section.lines)
            lines.append({line.note.isEmpty() ? line.tickers.join(QStringLiteral(", "))
                                              : line.tickers.first() + QStringLiteral(".......\"") +
                                                    line.note + u'"',
                          11, false});
    }
    return lines;
}
