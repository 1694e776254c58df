#include "uitestmain.h"

#include "pages/portfolioreportprinter.h"

#include <QPdfWriter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QXmlStreamReader>

/// A line of the PDF as poppler reads it back: its text, the size of its type and whether the
/// face is bold.
using ReadLine = PortfolioReport::PrintedLine;

// Found by argument lookup, for the lines QCOMPARE shows when they differ.
char *toString(const ReadLine &line) {
    return QTest::toString(QString("%1 (%2 pt%3)")
                               .arg(line.text)
                               .arg(line.pointSize)
                               .arg(line.bold ? ", bold" : ""));
}

namespace {
constexpr int WaitMs = 20000;

/// The text pieces of `path` with their fonts, from pdftohtml's XML at the scale of points.
QList<ReadLine> readBack(const QString &path) {
    QProcess pdftohtml;
    pdftohtml.start("pdftohtml", {"-xml", "-i", "-zoom", "1", "-stdout", "-q", path});
    if (!pdftohtml.waitForFinished(WaitMs) || pdftohtml.exitCode() != 0)
        return {{"(pdftohtml failed: " + pdftohtml.errorString() + ")", 0, false}};
    // Bold type shows as a <b> inside the text, or as a bold face among the fonts.
    QXmlStreamReader xml(pdftohtml.readAllStandardOutput());
    QHash<QString, ReadLine> fonts;
    QList<ReadLine> lines;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QXmlStreamAttributes attributes = xml.attributes();
        if (xml.name() == QLatin1String("fontspec")) {
            fonts.insert(attributes.value("id").toString(),
                         {QString(), attributes.value("size").toInt(),
                          attributes.value("family").contains(QLatin1String("Bold"))});
        } else if (xml.name() == QLatin1String("text")) {
            ReadLine line = fonts.value(attributes.value("font").toString());
            for (int depth = 1; depth > 0 && !xml.atEnd();) {
                switch (xml.readNext()) {
                case QXmlStreamReader::StartElement:
                    ++depth;
                    line.bold = line.bold || xml.name() == QLatin1String("b");
                    break;
                case QXmlStreamReader::EndElement:
                    --depth;
                    break;
                case QXmlStreamReader::Characters:
                    line.text += xml.text();
                    break;
                default:
                    break;
                }
            }
            line.text = line.text.trimmed();
            lines.append(line);
        }
    }
    return lines;
}
} // namespace

/// The printed report as it comes out of the printer: each line in the size and weight of its
/// type, read back from a PDF.
class TestPortfolioReportPrinter : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY2(!QStandardPaths::findExecutable("pdftohtml").isEmpty(),
                 "pdftohtml (poppler-utils, installed by scripts/setup --tests) is needed");
    }

    void linesKeepTheirTypeOnPaper() {
        const QList<PortfolioReport::PrintedLine> printed = {
            {"Ferncastle Portfolio Report", 18, true},
            {"3/5/24", 15, false},
            {"Tech", 11, true},
            {"MSFT.......\"buy\"", 11, false},
        };
        QTemporaryDir folder;
        const QString path = folder.filePath("report.pdf");
        {
            QPdfWriter pdf(path);
            QVERIFY(PortfolioReportPrinter::print(printed, pdf));
        }
        QCOMPARE(readBack(path), printed);
    }
};

TALLYGLASS_UI_TEST_MAIN(TestPortfolioReportPrinter)
#include "tst_portfolioreportprinter.moc"
