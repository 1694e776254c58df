#include "uitestmain.h"

#include "base/clicklabel.h"
#include "links/captionwidths.h"

/// The caption widths the link panels are spread by.
class tst_CaptionWidths : public QObject {
    Q_OBJECT
private slots:
    void sameAsTheSizeHint_data();
    void sameAsTheSizeHint();
    void newTypeIsMeasuredAgain();
};

void tst_CaptionWidths::sameAsTheSizeHint_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<double>("points");
    QTest::addColumn<bool>("bold");
    QTest::newRow("ShortCaption") << "Y!" << 7.5 << false;
    QTest::newRow("Ampersand") << "P's, T's & R's" << 7.5 << false;
    QTest::newRow("Spaces") << "< Set Broker >" << 7.0 << false;
    QTest::newRow("SmallestType") << "Earnings Whispers" << 6.0 << false;
    QTest::newRow("Bold") << "MultiLink" << 7.5 << true;
    QTest::newRow("Empty") << QString() << 7.5 << false;
}

void tst_CaptionWidths::sameAsTheSizeHint() {
    QFETCH(QString, caption);
    QFETCH(double, points);
    QFETCH(bool, bold);
    QWidget panel;
    ClickLabel label(caption, &panel);
    label.setTextFormat(Qt::PlainText);
    label.setAlignment(Qt::AlignCenter);
    QFont type = label.font();
    type.setPointSizeF(points);
    type.setBold(bold);
    label.setFont(type);
    CaptionWidths widths;
    QCOMPARE(widths.of(&label), label.sizeHint().width());
}

void tst_CaptionWidths::newTypeIsMeasuredAgain() {
    QWidget panel;
    ClickLabel wide("Screen", &panel);
    ClickLabel narrow("Screen", &panel);
    CaptionWidths widths;
    const int before = widths.of(&wide);
    QFont smaller = narrow.font();
    smaller.setPointSizeF(smaller.pointSizeF() - 2);
    narrow.setFont(smaller);
    QCOMPARE(widths.of(&narrow), narrow.sizeHint().width());
    QVERIFY(widths.of(&narrow) < before);
    QCOMPARE(widths.of(&wide), before);
}

TALLYGLASS_UI_TEST_MAIN(tst_CaptionWidths)
#include "tst_captionwidths.moc"
