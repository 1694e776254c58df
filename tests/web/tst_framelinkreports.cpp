#include "testmain.h"

#include "web/framelinkreports.h"

#include <QJsonDocument>

namespace {
const QString Token = QStringLiteral("7f3c");
}

/// Reports of frames of other origins, spliced into the links of the page that holds them.
class tst_FrameLinkReports : public QObject {
    Q_OBJECT
private slots:
    void splice_data();
    void splice();
    void isReport_data();
    void isReport();
};

void tst_FrameLinkReports::splice_data() {
    QTest::addColumn<QString>("links");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<bool>("complete");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("NoFrames") << R"(["/a", "/b"])" << QStringList() << true
                              << QStringList{"/a", "/b"};
    QTest::newRow("FrameInPlace") << R"(["/a", {"frame": "f1"}, "/b"])"
                                  << QStringList{R"({"frame": "f1", "links": ["/x", "/y"]})"}
                                  << true << QStringList{"/a", "/x", "/y", "/b"};
    QTest::newRow("FrameInFrame")
        << R"(["/a", {"frame": "f1"}, "/b"])"
        << QStringList{R"({"frame": "f2", "links": ["/z"]})",
                       R"({"frame": "f1", "links": ["/x", {"frame": "f2"}, "/y"]})"}
        << true << QStringList{"/a", "/x", "/z", "/y", "/b"};
    QTest::newRow("FrameNotReported")
        << R"(["/a", {"frame": "f1"}, "/b"])" << QStringList() << false << QStringList{"/a", "/b"};
    QTest::newRow("InnerFrameNotReported")
        << R"(["/a", {"frame": "f1"}])"
        << QStringList{R"({"frame": "f1", "links": ["/x", {"frame": "f2"}]})"} << false
        << QStringList{"/a", "/x"};
    QTest::newRow("ReportOfOtherGathering")
        << R"(["/a"])" << QStringList{R"({"frame": "f9", "links": ["/x"]})"} << true
        << QStringList{"/a"};
    QTest::newRow("MalformedReport")
        << R"([{"frame": "f1"}])" << QStringList{R"({"frame": "f1", "links": )"} << false
        << QStringList();
    QTest::newRow("ReportWithoutList")
        << R"([{"frame": "f1"}])" << QStringList{R"({"frame": "f1", "links": "/x"})"} << false
        << QStringList();
    // A report that names its own frame is walked once.
    QTest::newRow("FrameNamingItself")
        << R"([{"frame": "f1"}])"
        << QStringList{R"({"frame": "f1", "links": ["/x", {"frame": "f1"}]})"} << true
        << QStringList{"/x"};
}

void tst_FrameLinkReports::splice() {
    QFETCH(QString, links);
    QFETCH(QStringList, messages);
    QFETCH(bool, complete);
    QFETCH(QStringList, expected);
    FrameLinkReports reports(Token);
    for (const QString &message : messages)
        reports.take(Token + message);
    const QVariantList top = QJsonDocument::fromJson(links.toUtf8()).toVariant().toList();
    QCOMPARE(reports.complete(top), complete);
    QCOMPARE(reports.splice(top), expected);

    reports.clear();
    QCOMPARE(reports.complete(top), !links.contains("frame"));
}

void tst_FrameLinkReports::isReport_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("report");
    QTest::newRow("Report") << Token + R"({"frame": "f1", "links": []})" << true;
    QTest::newRow("MalformedReport") << Token + "{" << true;
    QTest::newRow("PageLog") << "loaded" << false;
    QTest::newRow("OtherToken") << R"(0000{"frame": "f1", "links": []})" << false;
    QTest::newRow("TokenLater") << "x" + Token << false;
}

void tst_FrameLinkReports::isReport() {
    QFETCH(QString, message);
    QFETCH(bool, report);
    QCOMPARE(FrameLinkReports(Token).isReport(message), report);
}

TALLYGLASS_CORE_TEST_MAIN(tst_FrameLinkReports)
#include "tst_framelinkreports.moc"
