#include "testmain.h"

#include "htmloracle.h"

#include "pages/inertmarkup.h"

/// Fetched markup loses what would run in a local page, whatever way it is written, and keeps
/// the rest as it was.
class TestInertMarkup : public QObject {
    Q_OBJECT
private slots:
    void of_data() {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("inert");

        QTest::newRow("QuoteTableKept")
            << "<table border=0 width=\"1%\"><tr><td nowrap>on hold<br>1234500</td></tr></table>"
            << "<table border=0 width=\"1%\"><tr><td nowrap>on hold<br>1234500</td></tr></table>";
        QTest::newRow("AddressesKept") << "<a href=\"/q?s=aol&d=t\">javascript</a>"
                                       << "<a href=\"/q?s=aol&d=t\">javascript</a>";
        QTest::newRow("WordsStartingWithOnKept") << "<td>one, only on hold</td>"
                                                 << "<td>one, only on hold</td>";
        // Text cannot be told from an attribute without a parse; renaming it is harmless.
        QTest::newRow("AttributeLikeTextRenamed") << "<td>a only=x</td>"
                                                  << "<td>a blocked-only=x</td>";

        QTest::newRow("ScriptElement") << "a<script>alert(1)</script>b"
                                       << "ab";
        QTest::newRow("ScriptUpperCaseWithAttributes") << "a<SCRIPT src=x.js></SCRIPT >b"
                                                       << "ab";
        QTest::newRow("ScriptWithoutEndRunsToTheEnd") << "a<script>alert(1)<p>b"
                                                      << "a";
        QTest::newRow("ScriptEndWithoutBracket") << "a<script>x</script"
                                                 << "a";
        QTest::newRow("ScriptJoinedByARemoval") << "<scr<script></script>ipt>alert(1)</script>b"
                                                << "b";
        QTest::newRow("EveryScript") << "<script>1</script>a<script>2</script>b"
                                     << "ab";
        QTest::newRow("ScriptInForeignContent") << "<svg><script>alert(1)</script></svg>"
                                                << "<svg></svg>";

        QTest::newRow("HandlerAfterBlank") << "<img src=x onerror=alert(1)>"
                                           << "<img src=x blocked-onerror=alert(1)>";
        QTest::newRow("HandlerAfterQuotedValue") << "<a href=\"x\"onclick=\"f()\">"
                                                 << "<a href=\"x\"blocked-onclick=\"f()\">";
        QTest::newRow("HandlerAfterSlash") << "<img/onerror=f()>"
                                           << "<img/blocked-onerror=f()>";
        QTest::newRow("HandlerAfterLineBreak") << "<b\nonmouseover=f()>"
                                               << "<b\nblocked-onmouseover=f()>";
        QTest::newRow("HandlerBlanksBeforeEquals") << "<b onclick = f()>"
                                                   << "<b blocked-onclick = f()>";
        QTest::newRow("HandlerUpperCase") << "<B ONCLICK=f()>"
                                          << "<B blocked-ONCLICK=f()>";
        QTest::newRow("EveryHandler") << "<b onclick=f() onfocus=g()>"
                                      << "<b blocked-onclick=f() blocked-onfocus=g()>";
        QTest::newRow("SourceDocument") << "<iframe srcdoc=\"&lt;script&gt;f()&lt;/script&gt;\">"
                                        << "<blocked-iframe blocked-srcdoc=\"&lt;script&gt;f()&lt;/"
                                           "script&gt;\">";

        QTest::newRow("ScriptAddress") << "<a href=\"javascript:f()\">"
                                       << "<a href=\"javascript-f()\">";
        QTest::newRow("ScriptAddressMixedCase") << "<a href=\"JaVaScRiPt:f()\">"
                                                << "<a href=\"JaVaScRiPt-f()\">";
        QTest::newRow("ScriptAddressWithTabsAndLineBreaks") << "<a href=\"java\tscr\nipt\r:f()\">"
                                                            << "<a href=\"java\tscr\nipt\r-f()\">";
        QTest::newRow("ScriptAddressDecimalReferences") << "<a href=\"&#106;avascript&#58;f()\">"
                                                        << "<a href=\"&#106;avascript-f()\">";
        QTest::newRow("ScriptAddressHexReferencesNoSemicolon")
            << "<a href=\"&#x6A&#X61vascript&#x3a;f()\">"
            << "<a href=\"&#x6A&#X61vascript-f()\">";
        QTest::newRow("ScriptAddressLeadingZeros") << "<a href=\"&#0000106avascript:f()\">"
                                                   << "<a href=\"&#0000106avascript-f()\">";
        QTest::newRow("ScriptAddressNamedReferences") << "<a href=\"java&Tab;script&colon;f()\">"
                                                      << "<a href=\"java&Tab;script-f()\">";
        QTest::newRow("ScriptAddressAnywhere") << "<form action=javascript:f()>"
                                               << "<form action=javascript-f()>";
        QTest::newRow("TabBeforeFirstLetterNotPartOfIt") << "\tjavascript:f()"
                                                         << "\tjavascript-f()";
        QTest::newRow("OtherCharacterInsideKept") << "<a href=\"java script:f()\">"
                                                  << "<a href=\"java script:f()\">";
        QTest::newRow("FrameOfADataDocumentCommaReference")
            << "<iframe src=\"data:text/html&#44;%3cscript%3ef()%3c/script%3e\">"
            << "<blocked-iframe src=\"data-text/html&#44;%3cscript%3ef()%3c/script%3e\">";
        QTest::newRow("FrameOfADataDocumentNamedComma")
            << "<iframe src=\"data:text/html&comma;%3csvg%2fonload%3df()%3e\">"
            << "<blocked-iframe src=\"data-text/html&comma;%3csvg%2fonload%3df()%3e\">";
        QTest::newRow("ObjectOfADataDocument")
            << "<OBJECT DATA=\"DATA:text/html&#44;x\"></OBJECT>"
            << "<blocked-OBJECT DATA=\"DATA-text/html&#44;x\"></OBJECT>";
        QTest::newRow("EmbedOfADataImage")
            << "<embed src=\"data:image/svg+xml&#44;%3cscript%3ef()%3c/script%3e\">"
            << "<blocked-embed src=\"data-image/svg+xml&#44;%3cscript%3ef()%3c/script%3e\">";
        QTest::newRow("DataAddressWrittenWithReferences") << "<a href=\"&#100;a\tta&#x3A;x\">"
                                                          << "<a href=\"&#100;a\tta-x\">";
        QTest::newRow("SandboxedFrame")
            << "<iframe sandbox=\"allow-scripts allow-top-navigation\" src=\"http://x.test/\">"
            << "<blocked-iframe sandbox=\"allow-scripts allow-top-navigation\" "
               "src=\"http://x.test/\">";
        QTest::newRow("FramesetAndFrame") << "<frameset><frame src=\"http://x.test/\"></frameset>"
                                          << "<blocked-frameset><blocked-frame "
                                             "src=\"http://x.test/\"></frameset>";
        QTest::newRow("MetaRefresh")
            << "<meta http-equiv=\"refresh\" content=\"0;url=http://x.test/\">"
            << "<blocked-meta http-equiv=\"refresh\" content=\"0;url=http://x.test/\">";
        QTest::newRow("Base") << "<BASE HREF=\"http://x.test/\">"
                              << "<blocked-BASE HREF=\"http://x.test/\">";
        QTest::newRow("HugeReferenceNamesNothing") << "&#99999999999999999999avascript:"
                                                   << "&#99999999999999999999avascript:";
        QTest::newRow("Empty") << ""
                               << "";
    }
    void of() {
        QFETCH(QString, markup);
        const QString inert = InertMarkup::of(markup);
        QTEST(inert, "inert");
        // A real parser of the result finds nothing that could run or load.
        QCOMPARE(HtmlOracle::activeParts(inert), QStringList());
    }

    // The oracle sees what the rows above guard against, so its silence on them means something.
    void oracleFindsWhatRuns_data() {
        QTest::addColumn<QString>("markup");
        QTest::addColumn<QString>("finding");
        QTest::newRow("Script") << "<svg><script>f()</script></svg>"
                                << "script element";
        QTest::newRow("Handler") << "<img src=x onerror=f()>"
                                 << "onerror= on img";
        QTest::newRow("SourceDocument") << "<iframe srcdoc=x>"
                                        << "srcdoc= on iframe";
        QTest::newRow("DataFrame") << "<iframe src=\" data:text/html&#44;x\">"
                                   << "active address in src= on iframe";
        QTest::newRow("ScriptAddressWithTab") << "<a href=\"java&Tab;script:f()\">"
                                              << "active address in href= on a";
        QTest::newRow("MetaRefresh") << "<meta http-equiv=refresh content=0>"
                                     << "meta http-equiv=refresh";
        QTest::newRow("Base") << "<base href=http://x.test/>"
                              << "base element";
    }
    void oracleFindsWhatRuns() {
        QFETCH(QString, markup);
        QFETCH(QString, finding);
        QVERIFY2(HtmlOracle::activeParts(markup).contains(finding),
                 qPrintable(HtmlOracle::activeParts(markup).join(", ")));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestInertMarkup)
#include "tst_inertmarkup.moc"
