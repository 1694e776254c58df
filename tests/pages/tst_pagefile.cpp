/*
 * Compares what PageFile::bytes builds with exact expected bytes, then writes the same page with
 * PageFile::write and reads it back, so memory and disk must agree.
 */
#include "testmain.h"

#include "pages/pagefile.h"

#include <QFile>

/// A generated page as written: ASCII as it is, every other character as a reference.
class TestPageFile : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void bytes_data() {
        QTest::addColumn<QString>("page");
        QTest::addColumn<QByteArray>("expected");
        // The closing CR LF is added to an empty page too.
        QTest::newRow("Empty") << "" << QByteArray("\r\n");
        QTest::newRow("Ascii") << "<b>a & b</b>" << QByteArray("<b>a & b</b>\r\n");
        QTest::newRow("Latin1") << "Nestl\u00e9 \u00a0x" << QByteArray("Nestl&#233; &#160;x\r\n");
        QTest::newRow("AtBothEnds") << "\u20acmid\u00e9" << QByteArray("&#8364;mid&#233;\r\n");
        // The two halves become one reference to the code point: 0x1F600 is 128512.
        QTest::newRow("SurrogatePair") << QString::fromUcs4(U"a\U0001F600b")
                                       << QByteArray("a&#128512;b\r\n");
        // A high surrogate with no low one after it is written by its own value, 0xD83D being
        // 55357.
        QTest::newRow("LoneSurrogate") << QString(QChar(0xD83D)) + "b"
                                       << QByteArray("&#55357;b\r\n");
        QTest::newRow("LoneSurrogateAtEnd") << "a" + QString(QChar(0xD83D))
                                            << QByteArray("a&#55357;\r\n");
    }
    void bytes() {
        QFETCH(QString, page);
        QFETCH(QByteArray, expected);
        QCOMPARE(PageFile::bytes(page), expected);
        QVERIFY(PageFile::write("page.html", page));
        QFile file(PageFile::path("page.html"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expected);
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestPageFile)
#include "tst_pagefile.moc"
