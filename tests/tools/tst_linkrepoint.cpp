/*
 * Checks which address LinkRepoint::offered makes from a target, its check result and the ticker
 * used for the check. For a moved link the result's detail is the final address, while for a gone
 * one it is just a status, so the offer falls back on the target's own address. The second test
 * passes the offer on to withTicker, which fills the placeholders with another ticker.
 */
#include "testmain.h"

#include "tools/linkrepoint.h"

Q_DECLARE_METATYPE(LinkVerdict)
Q_DECLARE_METATYPE(LinkTarget::Override)

/// The new address Link Check offers for a row that moved or is gone, and what it stands for
/// once a ticker is put in.
class TestLinkRepoint : public QObject {
    Q_OBJECT
private slots:
    void offered_data();
    void offered();
    void offeredAddressGivesTheClickedTicker_data();
    void offeredAddressGivesTheClickedTicker();
};

void TestLinkRepoint::offered_data() {
    QTest::addColumn<LinkTarget::Override>("kind");
    QTest::addColumn<QString>("address");
    QTest::addColumn<LinkVerdict>("verdict");
    QTest::addColumn<QString>("detail");
    QTest::addColumn<QString>("ticker");
    QTest::addColumn<QString>("offered");

    using O = LinkTarget::Override;
    const LinkVerdict moved = LinkVerdict::Moved;
    // The final address holds the ticker in capitals, so UCASETICK takes its place, although the
    // old address had it in small letters.
    QTest::newRow("MovedTickerInPath") << O::AddressWithTicker << "old.test/q?s=msft" << moved
                                       << "https://new.test/quote/MSFT/summary"
                                       << "MSFT"
                                       << "https://new.test/quote/UCASETICK/summary";
    // Each occurrence gets the placeholder of its own case, and the ticker is found in both
    // although it is given in small letters.
    QTest::newRow("MovedBothCases") << O::AddressWithTicker << "old.test/q?s=msft" << moved
                                    << "https://new.test/q/MSFT?sym=msft&x=1"
                                    << "msft"
                                    << "https://new.test/q/UCASETICK?sym=LCASETICK&x=1";
    // A ticker in the host name is no place for a placeholder. With none in path or query, the old
    // path and query are put on the new scheme and host.
    QTest::newRow("MovedTickerOnlyInHostStays")
        << O::AddressWithTicker << "old.test/q?s=msft" << moved << "http://msft.new.test/home"
        << "MSFT"
        << "http://msft.new.test/q?s=LCASETICK";
    // The port belongs to the new host and is kept, while the new path "/welcome" gives way to the
    // old one that holds the ticker.
    QTest::newRow("MovedWithoutTickerKeepsOldPathOnNewHost")
        << O::AddressWithTicker << "old.test/cgi/look.asp?symbol=MSFT&view=1" << moved
        << "https://new.test:8443/welcome"
        << "MSFT"
        << "https://new.test:8443/cgi/look.asp?symbol=UCASETICK&view=1";
    // A one-letter ticker counts only where it fills a whole path part or query value: the letters
    // in "stats", "at-a-glance" and "tab" stay.
    QTest::newRow("ShortTickerLeavesWordsAlone")
        << O::AddressWithTicker << "old.test/q?s=t" << moved
        << "https://new.test/stats/T/at-a-glance?tab=t"
        << "T"
        << "https://new.test/stats/UCASETICK/at-a-glance?tab=LCASETICK";
    QTest::newRow("GoneOffersTheOldAddress")
        << O::AddressWithTicker << "old.test/n/m/msft.html" << LinkVerdict::Gone << "404"
        << "MSFT"
        << "http://old.test/n/m/LCASETICK.html";
    // An address of this kind takes no ticker, so the final address is offered whole, without a
    // search for placeholders.
    QTest::newRow("MovedBrokerTakesTheFinalAddress")
        << O::Address << "www.broker.test/direct/" << moved << "https://broker.new.test/home"
        << "MSFT"
        << "https://broker.new.test/home";
    QTest::newRow("GoneBrokerKeepsItsAddress")
        << O::Address << "www.broker.test/direct/" << LinkVerdict::Gone << "500"
        << "MSFT"
        << "www.broker.test/direct/";
    // A base is cut to scheme, host and port: user name, path, query and fragment all go.
    QTest::newRow("MovedBaseTakesTheNewHostAlone")
        << O::Base << "http://quotes.test/q?s=^dji" << moved
        << "https://user@quotes.new.test:444/quotes/q?s=^dji#top"
        << "MSFT"
        << "https://quotes.new.test:444";
    QTest::newRow("GoneBaseKeepsItsHost")
        << O::Base << "http://quotes.test/q?s=^dji" << LinkVerdict::Gone << "404"
        << "MSFT"
        << "http://quotes.test";
}

void TestLinkRepoint::offered() {
    QFETCH(LinkTarget::Override, kind);
    QFETCH(QString, address);
    QFETCH(LinkVerdict, verdict);
    QFETCH(QString, detail);
    QFETCH(QString, ticker);
    QFETCH(QString, offered);
    LinkTarget target;
    target.address = address;
    target.overrideKind = kind;
    QCOMPARE(LinkRepoint::offered(target, {verdict, detail}, ticker), offered);
}

// The other ticker is given in the case opposite to the expected one, so the placeholder alone can
// have decided the case of the result.
void TestLinkRepoint::offeredAddressGivesTheClickedTicker_data() {
    QTest::addColumn<QString>("finalAddress");
    QTest::addColumn<QString>("otherTicker");
    QTest::addColumn<QString>("address");
    QTest::newRow("Upper") << "https://new.test/quote/MSFT"
                           << "ibm"
                           << "https://new.test/quote/IBM";
    QTest::newRow("Lower") << "https://new.test/q?s=msft"
                           << "IBM"
                           << "https://new.test/q?s=ibm";
}

void TestLinkRepoint::offeredAddressGivesTheClickedTicker() {
    QFETCH(QString, finalAddress);
    QFETCH(QString, otherTicker);
    QFETCH(QString, address);
    LinkTarget target;
    target.address = "old.test/q?s=msft";
    target.overrideKind = LinkTarget::Override::AddressWithTicker;
    // The offer is made with MSFT and filled with another ticker, so a ticker left standing in it
    // would show.
    const QString offered =
        LinkRepoint::offered(target, {LinkVerdict::Moved, finalAddress}, "MSFT");
    QCOMPARE(LinkRepoint::withTicker(target, offered, otherTicker), address);
}

TALLYGLASS_CORE_TEST_MAIN(TestLinkRepoint)
#include "tst_linkrepoint.moc"
