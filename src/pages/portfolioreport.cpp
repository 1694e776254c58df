#include "pages/portfolioreport.h"

#include "base/affiliatepair.h"
#include "base/markup.h"
#include "base/pagepolicy.h"
#include "base/siteconfig.h"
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
    const auto link = [&](const QString &ticker) {
        const QString address =
            clickTrackBase + QStringLiteral("/bfast/click/") + pair.merchantCode +
            QStringLiteral("?siteid=") + pair.affiliateNumber +
            QStringLiteral("&bfpage=stock_look&company=") + ticker + QStringLiteral("&x=58&y=9");
        return QStringLiteral("<a href=\"") + Markup::addressAttribute(address) +
               QStringLiteral("\">") + Markup::escaped(ticker) + QStringLiteral("</a>");
    };
    int total = 0;
    for (const Section &section : sections)
        total += section.tickerCount;
    QString text = PagePolicy::head(PagePolicy::Frames::None) +
                   QStringLiteral("<big><big>Ferncastle Portfolio Report : ") +
                   Markup::escaped(date) + QStringLiteral("<br></big>") + QString::number(total) +
                   QStringLiteral(" Stocks </big><br><br>");
    for (const Section &section : sections) {
        text += QStringLiteral("<big><big>") + Markup::escaped(section.name) +
                QStringLiteral("</big> (") + QString::number(section.tickerCount) +
                QStringLiteral(")</big><br>");
        for (const Line &line : section.lines) {
            if (!line.note.isEmpty()) {
                text += QStringLiteral("<br><b>") + link(line.tickers.first()) +
                        QStringLiteral(".......<font color=\"#008000\">\"") +
                        Markup::escaped(line.note) + QStringLiteral("\"</font></b>");
                continue;
            }
            QStringList links;
            for (const QString &ticker : line.tickers)
                links.append(link(ticker));
            text += QStringLiteral("<br>") + links.join(QStringLiteral(", "));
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
