#include "uitestmain.h"

#include "colours/colorvalue.h"
#include "colours/colourgroups.h"
#include "colours/contrast.h"
#include "colours/storedcolour.h"

#include <QGuiApplication>
#include <QPalette>

namespace {
quint32 rgbOf(const QColor &color) {
    return color.rgb() & 0xFFFFFFu;
}

/// A desktop palette whose window text is `text`.
QPalette paletteWithText(const QColor &text) {
    QPalette palette = QGuiApplication::palette();
    palette.setColor(QPalette::WindowText, text);
    return palette;
}
} // namespace

/// Stored colour pairs as drawn: every group reads in a light and a dark desktop theme, a system
/// text colour that reads is kept, and a chosen colour is drawn as chosen.
class TestColorValue : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { QGuiApplication::setPalette(QPalette()); }

    void everyGroupReadsInEveryTheme_data() {
        QTest::addColumn<QColor>("systemText");
        QTest::addColumn<qint32>("fore");
        QTest::addColumn<qint32>("back");
        const QList<std::pair<const char *, QColor>> themes = {
            {"Light", QColor(0x00, 0x00, 0x00)},
            {"Dark", QColor(0xEE, 0xEE, 0xEC)},
            {"MidGrey", QColor(0x80, 0x80, 0x80)}};
        for (const auto &[theme, text] : themes)
            for (const ColourGroups::Group &group : ColourGroups::all())
                QTest::addRow("%s%s", theme, qPrintable(group.code))
                    << text << group.fore << group.back;
    }
    void everyGroupReadsInEveryTheme() {
        QFETCH(QColor, systemText);
        QFETCH(qint32, fore);
        QFETCH(qint32, back);
        QGuiApplication::setPalette(paletteWithText(systemText));
        const DrawnColours drawn = ColoursFromValues(fore, back);
        const double ratio = Contrast::ratio(rgbOf(drawn.fore), rgbOf(drawn.back));
        QVERIFY2(ratio >= Contrast::Readable,
                 qPrintable(QString("%1 on %2: %3:1")
                                .arg(drawn.fore.name(), drawn.back.name())
                                .arg(ratio, 0, 'f', 2)));
    }

    void drawnAsStoredWhereItReads_data() {
        QTest::addColumn<QColor>("systemText");
        QTest::addColumn<qint32>("fore");
        QTest::addColumn<qint32>("back");
        QTest::addColumn<QColor>("drawn");
        const qint32 lightGreen = 8454016;
        const qint32 navy = 8388608;
        const qint32 system = StoredColour::SystemWindowText;
        QTest::newRow("SystemTextThatReads") << QColor(0x20, 0x20, 0x20) << system << lightGreen
                                             << QColor(0x20, 0x20, 0x20);
        QTest::newRow("LightSystemTextOnLightGreen")
            << QColor(0xEE, 0xEE, 0xEC) << system << lightGreen << QColor(Qt::black);
        QTest::newRow("DarkSystemTextOnNavy")
            << QColor(0x20, 0x20, 0x20) << system << navy << QColor(Qt::white);
        // What the user chose stays, even where it reads badly.
        QTest::newRow("ChosenYellowOnWhite")
            << QColor(0xEE, 0xEE, 0xEC) << StoredColour::fromRgb(0xFFFF00)
            << StoredColour::fromRgb(0xFFFFFF) << QColor(Qt::yellow);
    }
    void drawnAsStoredWhereItReads() {
        QFETCH(QColor, systemText);
        QFETCH(qint32, fore);
        QFETCH(qint32, back);
        QFETCH(QColor, drawn);
        QGuiApplication::setPalette(paletteWithText(systemText));
        QCOMPARE(ColoursFromValues(fore, back).fore, drawn);
        QCOMPARE(ColoursFromValues(fore, back).back, ColorFromValue(back));
    }

    void ratios_data() {
        QTest::addColumn<quint32>("first");
        QTest::addColumn<quint32>("second");
        QTest::addColumn<double>("ratio");
        QTest::newRow("BlackOnWhite") << 0x000000u << 0xFFFFFFu << 21.0;
        QTest::newRow("Same") << 0x80FF80u << 0x80FF80u << 1.0;
        QTest::newRow("WhiteOnQtHighlight") << 0xFFFFFFu << 0x308CC6u << 3.69;
        QTest::newRow("NearWhiteOnLightGreen") << 0xEEEEECu << 0x80FF80u << 1.09;
    }
    void ratios() {
        QFETCH(quint32, first);
        QFETCH(quint32, second);
        QFETCH(double, ratio);
        QVERIFY(qAbs(Contrast::ratio(first, second) - ratio) < 0.01);
        QVERIFY(qAbs(Contrast::ratio(second, first) - ratio) < 0.01);
    }
};

TALLYGLASS_UI_TEST_MAIN(TestColorValue)
#include "tst_colorvalue.moc"
