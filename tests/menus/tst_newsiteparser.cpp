#include "testmain.h"

#include "menus/newsiteparser.h"

namespace {
QStringList shown(const QList<NewSite> &sites) {
    QStringList list;
    for (const NewSite &site : sites)
        list << site.caption + " -> " + site.address;
    return list;
}
} // namespace

/// Reading the anchors of the new-sites page: the upper-case form only, in page order, and a
/// malformed anchor ends the reading with what was read before it.
class TestNewSiteParser : public QObject {
    Q_OBJECT
private slots:
    void anchors_data();
    void anchors();
    void endlessOpeningsEnd();
};

void TestNewSiteParser::anchors_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("sites");

    QTest::newRow("TwoAnchors") << "<body><p>New:</p><A href=\"http://a.test/\">Alpha</A> and "
                                   "<A href=\"http://b.test/x\">Beta</A>\r\n</body>"
                                << QStringList{"Alpha -> http://a.test/",
                                               "Beta -> http://b.test/x"};
    QTest::newRow("NoAnchors") << "<body>nothing new</body>" << QStringList();
    QTest::newRow("Empty") << "" << QStringList();
    QTest::newRow("LowerCaseTagIsNotRead")
        << "<a href=\"http://a.test/\">Alpha</a>" << QStringList();
    QTest::newRow("OtherQuotesAreNotRead")
        << "<A href='http://a.test/'>Alpha</A><A href=\"http://b.test/\">Beta</A>"
        << QStringList{"Beta -> http://b.test/"};
    QTest::newRow("QuotedGreaterBeforeTheAddressEnds")
        << "<A href=\"http://a.test/\">Alpha</A><p class=\"x\">y</p>"
           "<A href=\"http://b.test/\">Beta</A>"
        << QStringList{"Alpha -> http://a.test/"};
    QTest::newRow("AddressNeverEnds") << "<A href=\"http://a.test/>Alpha</A>" << QStringList();
    QTest::newRow("AnchorNeverClosed")
        << "<A href=\"http://a.test/\">Alpha</A><A href=\"http://b.test/\">Beta"
        << QStringList{"Alpha -> http://a.test/"};
    QTest::newRow("CaptionKeptAsWritten") << "<A href=\"http://a.test/\"><b>R&amp;D</b> & more</A>"
                                          << QStringList{"<b>R&amp;D</b> & more -> http://a.test/"};
    QTest::newRow("EmptyAddressAndCaption") << "<A href=\"\"></A>" << QStringList{" -> "};
    QTest::newRow("ClosingTagExactCase") << "<A href=\"http://a.test/\">Alpha</a> x</A>"
                                         << QStringList{"Alpha</a> x -> http://a.test/"};
}

void TestNewSiteParser::anchors() {
    QFETCH(QString, text);
    QFETCH(QStringList, sites);
    QCOMPARE(shown(ParseNewSites(text)), sites);
}

// Every round of the reading moves on, so a long page of anchors that never close ends.
void TestNewSiteParser::endlessOpeningsEnd() {
    const QString opened = QString("<A href=\"http://a.test/\">Alpha</A>").repeated(20000) +
                           QString("<A href=\"x").repeated(20000);
    QCOMPARE(ParseNewSites(opened).size(), 20000);
}

TALLYGLASS_CORE_TEST_MAIN(TestNewSiteParser)
#include "tst_newsiteparser.moc"
