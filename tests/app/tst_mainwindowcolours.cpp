/*
 * Renders parts of the real main window to images and measures the contrast of the pixels, so a
 * palette that leaves text hard to read fails here. Each test sets the palette and settings first
 * and then calls start(), which builds, loads and shows the window. The contrast checks pass a
 * widget through drawnLarge() and then drawnContrast(), while the selector test compares the
 * labels' reported colours. cleanup() drops the window and resets the application palette, which
 * is shared by the whole process.
 */
#include "fixtureserver.h"
#include "scriptedprompts.h"
#include "uitestmain.h"

#include "app/frmmain.h"
#include "base/clicklabel.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "colours/contrast.h"
#include "links/linkpanelwidget.h"
#include "portfolio/portfoliokeys.h"

#include <QHash>
#include <QLineEdit>
#include <QListWidget>
#include <memory>

namespace {
using TestSupport::named;
/// A desktop theme with light text on dark grounds.
QPalette darkPalette() {
    QPalette dark;
    // Setting a colour by role alone applies it to the active, inactive and disabled groups alike;
    // roles not listed keep their defaults.
    for (const auto &[role, colour] :
         {std::pair{QPalette::Window, QColor(0x35, 0x35, 0x35)},
          std::pair{QPalette::WindowText, QColor(0xEE, 0xEE, 0xEC)},
          std::pair{QPalette::Base, QColor(0x2D, 0x2D, 0x2D)},
          std::pair{QPalette::Text, QColor(0xEE, 0xEE, 0xEC)},
          std::pair{QPalette::Button, QColor(0x35, 0x35, 0x35)},
          std::pair{QPalette::ButtonText, QColor(0xEE, 0xEE, 0xEC)},
          std::pair{QPalette::Highlight, QColor(0x15, 0x53, 0x9E)},
          std::pair{QPalette::HighlightedText, QColor(0xFF, 0xFF, 0xFF)}})
        dark.setColor(role, colour);
    return dark;
}

constexpr int Scale = 4;

/// `widget` painted at four times its size, so the strokes of its text cover whole pixels and
/// show their colour rather than a blend with the ground.
QImage drawnLarge(QWidget *widget) {
    // The pixmap has four times the pixels each way, and the ratio set next lets render() go on
    // working in the widget's own coordinates. The fill is needed because a new pixmap starts with
    // undefined content.
    QPixmap pixmap(widget->size() * Scale);
    pixmap.setDevicePixelRatio(Scale);
    pixmap.fill(Qt::transparent);
    widget->render(&pixmap);
    return pixmap.toImage();
}

/// The contrast of what is drawn in `area` of `image`: its commonest colour is the ground, and
/// the text is the pixel that stands out from it most.
double drawnContrast(const QImage &image, const QRect &area) {
    QHash<QRgb, int> counts;
    // QRect's bottom() and right() are the last row and column inside it, hence <=. The mask drops
    // alpha, so pixels are counted by red, green and blue alone.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFFu];
    // Black is just a starting value: if it was not drawn its count reads as 0, and the first
    // colour visited replaces it. With 900 grey and 100 white pixels the ground ends as grey.
    QRgb ground = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > counts.value(ground))
            ground = it.key();
    // A ratio of 1 means two equal colours, so an area drawn in one colour, or an empty one,
    // yields 1 and fails as unreadable.
    double best = 1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = qMax(best, Contrast::ratio(it.key(), ground));
    return best;
}
} // namespace

/// The main window's colours as drawn: link labels, selectors and the stock list read in a light
/// and a dark desktop theme, and the current portfolio keeps its highlight.
class TestMainWindowColours : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(server.start());
        server.setPage("/q", "<html><body><p>Indices</p></body></html>");
        server.setPage("/upd.html", "<html><body>LASTUPD:01/02/24</body></html>");
    }
    void init() {
        TestSupport::freshHome();
        TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server.base()));
        settings().setText(Setting::First(), "OK");
        prompts = std::make_unique<ScriptedPrompts>();
    }
    // The window goes before the prompts it was run with. The palette is reset so that a dark test
    // does not colour the next one.
    void cleanup() {
        window.reset();
        prompts.reset();
        QApplication::setPalette(QPalette());
    }

    void darkThemeLinkLabelsRead() {
        // Set before the window exists, so that its colours are worked out under the dark palette
        // from the start.
        QApplication::setPalette(darkPalette());
        start();
        QStringList unreadable;
        int measured = 0;
        const QMap<int, ClickLabel *> &labels = window->linkPanel().labels();
        for (auto it = labels.cbegin(); it != labels.cend(); ++it) {
            ClickLabel *label = it.value();
            if (!label->isVisible() || label->text().trimmed().isEmpty())
                continue;
            ++measured;
            const QImage drawn = drawnLarge(label);
            const double ratio = drawnContrast(drawn, drawn.rect());
            if (ratio < Contrast::Readable)
                unreadable << QString("%1 \"%2\" %3:1")
                                  .arg(it.key())
                                  .arg(label->text())
                                  .arg(ratio, 0, 'f', 2);
        }
        // Without a minimum count, a window showing no labels would pass with nothing measured.
        QVERIFY(measured > 100);
        QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join('\n')));
    }

    void changeColorsKeepsTheCurrentSelector() {
        // Portfolios count from 1 and selector labels from 0, so portfolio 3 belongs to
        // lblListNum2.
        settings().setNumber(Setting::TickerList(), 3);
        start();
        window->ColorConfig();
        const ClickLabel *current = named<ClickLabel>(window.get(), "lblListNum2");
        const ClickLabel *other = named<ClickLabel>(window.get(), "lblListNum0");
        QCOMPARE(current->foreColor(), other->backColor());
        QCOMPARE(current->backColor(), other->foreColor());
        // Were both colours the same, the two swapped comparisons above could hold with no
        // highlight to see.
        QVERIFY(current->foreColor() != current->backColor());
    }

    void selectedStockRowReads_data() {
        QTest::addColumn<bool>("dark");
        QTest::newRow("LightTheme") << false;
        QTest::newRow("DarkTheme") << true;
    }
    void selectedStockRowReads() {
        QFETCH(bool, dark);
        if (dark)
            QApplication::setPalette(darkPalette());
        settings().setText(Setting::Stocks(1), "AOL|MSFT|WWWW|");
        start();
        QListWidget *list = named<QListWidget>(window.get(), "List1");
        list->setCurrentRow(1);
        // The unfocused pass has to come first, as nothing here takes the focus away again.
        for (const bool focused : {false, true}) {
            if (focused) {
                list->setFocus();
                QTRY_VERIFY(list->hasFocus());
            }
            const QImage drawn = drawnLarge(list->viewport());
            const QRect item = list->visualItemRect(list->item(1));
            // The item's rectangle is in viewport coordinates and the image is four times larger:
            // a row at y 18 and 18 high covers 72 pixels from y 72. The intersection keeps pixel()
            // inside the image.
            const QRect row = QRect(item.topLeft() * Scale, item.size() * Scale) & drawn.rect();
            const double ratio = drawnContrast(drawn, row);
            QVERIFY2(ratio >= Contrast::Readable, qPrintable(QString("%1 focus: %2:1")
                                                                 .arg(focused ? "with" : "without")
                                                                 .arg(ratio, 0, 'f', 2)));
        }
    }

private:
    void start() {
        window = std::make_unique<frmMain>();
        window->setProcessEnder([] {});
        window->Form_Load();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    }

    FixtureServer server;
    std::unique_ptr<ScriptedPrompts> prompts;
    std::unique_ptr<frmMain> window;
};

TALLYGLASS_UI_TEST_MAIN(TestMainWindowColours)
#include "tst_mainwindowcolours.moc"
