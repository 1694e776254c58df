#include "uitestmain.h"

#include "app/frmsplash.h"
#include "base/twips.h"

#include <QLabel>

/// The start-up window as the user sees it.
class tst_FrmSplash : public QObject {
    Q_OBJECT
private slots:
    void nameShowsWhole_data();
    void nameShowsWhole();
    void progressGrowsInSteps();
};

void tst_FrmSplash::nameShowsWhole_data() {
    QTest::addColumn<QString>("family");
    QTest::newRow("DesktopFont") << QString();
    // A wide face, where the designed window would clip the name.
    QTest::newRow("WideFont") << "DejaVu Sans";
}

void tst_FrmSplash::nameShowsWhole() {
    QFETCH(QString, family);
    const QFont before = QApplication::font();
    if (!family.isEmpty()) {
        QFont wide(family);
        wide.setLetterSpacing(QFont::PercentageSpacing, 140);
        QApplication::setFont(wide);
    }
    frmSplash splash;
    splash.show();
    QVERIFY(QTest::qWaitForWindowExposed(&splash));
    auto *sr = splash.findChild<QLabel *>("sr");
    QVERIFY(sr);
    QCOMPARE(sr->text(), QString("Ferncastle"));
    QCOMPARE(sr->font().pointSize(), 22);
    QVERIFY(sr->font().bold());
    QVERIFY2(sr->fontMetrics().horizontalAdvance(sr->text()) <= sr->contentsRect().width(),
             qPrintable(QString("%1 > %2")
                            .arg(sr->fontMetrics().horizontalAdvance(sr->text()))
                            .arg(sr->contentsRect().width())));
    QVERIFY(sr->fontMetrics().height() <= sr->contentsRect().height());
    QVERIFY(splash.rect().contains(sr->geometry()));
    QVERIFY(splash.width() >= Twips::toPixels(4200));
    QApplication::setFont(before);
}

void tst_FrmSplash::progressGrowsInSteps() {
    frmSplash splash;
    auto *bar = splash.findChild<QLabel *>("status");
    for (int twips = 300; twips <= 3000; twips += 300) {
        splash.setProgress(twips);
        QCOMPARE(splash.progress(), twips);
        QCOMPARE(bar->width(), Twips::toPixels(twips));
        QVERIFY(splash.rect().contains(bar->geometry()));
    }
}

TALLYGLASS_UI_TEST_MAIN(tst_FrmSplash)
#include "tst_frmsplash.moc"
