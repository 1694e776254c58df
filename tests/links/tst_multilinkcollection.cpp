#include "testmain.h"

#include "links/customlink.h"
#include "links/multilinkcollection.h"

class TestMultiLinkCollection : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void builtInLinks_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("QuoteCQ") << 3 << true;
        QTest::newRow("MessageBoardMB") << 1 << true;
        QTest::newRow("NewsNR") << 38 << true;
        QTest::newRow("MenuOpenerTLB") << 17 << true;
        QTest::newRow("RightSideRTS") << 7 << true;
        QTest::newRow("ChartPage") << 6 << true;
        QTest::newRow("RealtimeWSR") << 30 << true;
        QTest::newRow("BullRealtime") << 59 << true;
        QTest::newRow("Island") << 190 << true;
        QTest::newRow("MultiLinkItself") << 211 << true;
        QTest::newRow("AfterHours") << 218 << true;
        QTest::newRow("CompanySite") << 28 << false;
        QTest::newRow("QueryPortfolio") << 27 << false;
        QTest::newRow("Wizard") << 61 << false;
        QTest::newRow("BrokerSlot87") << 87 << false;
        QTest::newRow("BrokerSlot90") << 90 << false;
        QTest::newRow("Navigate") << 80 << false;
        QTest::newRow("Reminders") << 45 << false;
        QTest::newRow("Setup") << 66 << false;
        QTest::newRow("Calculator") << 92 << false;
        QTest::newRow("NewSites") << 186 << false;
        QTest::newRow("Reload") << 0 << false;
        QTest::newRow("Help") << 222 << false;
        QTest::newRow("NoLabel") << 8 << false;
    }
    void builtInLinks() {
        QFETCH(int, index);
        QTEST(MultiLinkCollection::linkEnabled(index), "enabled");
    }

    void customSlots_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("broker");
        QTest::addColumn<bool>("newWindow");
        QTest::addColumn<bool>("executable");
        QTest::addColumn<bool>("enabled");
        QTest::newRow("Empty") << "" << false << false << false << true;
        QTest::newRow("PlainAddress") << "x.test/q=UCASETICK" << false << false << false << true;
        QTest::newRow("StoredMultiLink")
            << "MULTILINK:Tech.mlnk" << false << false << false << false;
        QTest::newRow("Broker") << "broker.test" << true << false << false << false;
        QTest::newRow("NewWindow") << "x.test" << false << true << false << false;
        QTest::newRow("Executable") << "/bin/true" << false << false << true << false;
    }
    void customSlots() {
        QFETCH(QString, address);
        CustomLink link;
        link.title = "Slot";
        link.address = address;
        QFETCH(bool, broker);
        QFETCH(bool, newWindow);
        QFETCH(bool, executable);
        link.broker = broker;
        link.newWindow = newWindow;
        link.executable = executable;
        link.store(130);
        QTEST(MultiLinkCollection::linkEnabled(130), "enabled");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestMultiLinkCollection)
#include "tst_multilinkcollection.moc"
