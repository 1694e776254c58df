#include "testmain.h"

#include "base/settingsstore.h"
#include "colours/colourgroups.h"
#include "colours/colourkeys.h"
#include "colours/storedcolour.h"

#include <optional>

namespace {
constexpr qint32 WindowText = StoredColour::SystemWindowText;
}

/// The colour groups as the settings store and the main window see them: their keys and
/// defaults, the stored colour form, and which link labels each group colours.
class TestColourGroups : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void groupsInListOrder_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fore");
        QTest::addColumn<QString>("back");
        const QString text = QString::number(WindowText);
        QTest::newRow("SymbolEntryBox") << 0 << "Symbol Entry Box"
                                        << "TE" << text << "8454016";
        QTest::newRow("StockList") << 1 << "Stock List"
                                   << "TL"
                                   << "16777215"
                                   << "8388608";
        QTest::newRow("PortfolioSelection") << 2 << "Portfolio Selection"
                                            << "PN"
                                            << "16777215"
                                            << "128";
        QTest::newRow("WizardSiteRealtime") << 3 << "Wizard/Site/Realtime"
                                            << "WSR" << text << "8454016";
        QTest::newRow("MessageBoards") << 4 << "Message Boards"
                                       << "MB" << text << "16777088";
        QTest::newRow("ChartingQuotes") << 5 << "Charting/Quotes"
                                        << "CQ"
                                        << "16777215"
                                        << "8421376";
        QTest::newRow("NewsResearch") << 6 << "News/Research"
                                      << "NR"
                                      << "16777215"
                                      << "128";
        QTest::newRow("TopLinkBar") << 7 << "Top Link Bar"
                                    << "TLB"
                                    << "8388608"
                                    << "12648447";
        QTest::newRow("NavigateSearch") << 8 << "Navigate/Search"
                                        << "NT" << text << "8454016";
        QTest::newRow("Brokers") << 9 << "Brokers"
                                 << "BRK" << text << "8454016";
        QTest::newRow("RightSideResearch") << 10 << "Right Side Research"
                                           << "RTS"
                                           << "0"
                                           << "16776960";
        QTest::newRow("UnusedCustom") << 11 << "Unused <Custom>"
                                      << "CUST" << text << "12648447";
        QTest::newRow("NavigateStatusBar") << 12 << "Navigate Status Bar"
                                           << "WS"
                                           << "16777215"
                                           << "12582912";
    }
    void groupsInListOrder() {
        QFETCH(int, index);
        QFETCH(QString, code);
        QCOMPARE(ColourGroups::all().size(), 13);
        const ColourGroups::Group group = ColourGroups::all().at(index);
        QTEST(group.caption, "caption");
        QCOMPARE(group.code, code);
        // An empty store reads each key of section "Colors" as the group's default.
        const SettingsStore &store = settings();
        QTEST(store.read(Setting::ColorFore(code)), "fore");
        QTEST(store.read(Setting::ColorBack(code)), "back");
        QCOMPARE(Setting::ColorFore(code).section, QString("Colors"));
        QCOMPARE(Setting::ColorBack(code).name, "b" + code);
    }

    void storedForm_data() {
        QTest::addColumn<qint32>("value");
        QTest::addColumn<qint64>("rgb");
        QTest::newRow("Black") << 0 << qint64(0x000000);
        QTest::newRow("Red") << 255 << qint64(0xFF0000);
        QTest::newRow("Maroon") << 128 << qint64(0x800000);
        QTest::newRow("Navy") << 8388608 << qint64(0x000080);
        QTest::newRow("LightGreen") << 8454016 << qint64(0x80FF80);
        QTest::newRow("LightYellow") << 12648447 << qint64(0xFFFFC0);
        QTest::newRow("Cyan") << 16776960 << qint64(0x00FFFF);
        QTest::newRow("DarkBlue") << 12582912 << qint64(0x0000C0);
        QTest::newRow("White") << 16777215 << qint64(0xFFFFFF);
        QTest::newRow("SystemWindowText") << WindowText << qint64(-1);
        QTest::newRow("OtherSystemColour") << qint32(0x8000000Fu) << qint64(-1);
    }
    void storedForm() {
        QFETCH(qint32, value);
        QFETCH(qint64, rgb);
        const std::optional<quint32> colour = StoredColour::rgb(value);
        QCOMPARE(colour ? qint64(*colour) : -1, rgb);
        if (colour)
            QCOMPARE(StoredColour::fromRgb(*colour), value);
    }

    void linkGroup_data() {
        QTest::addColumn<QString>("tag");
        QTest::addColumn<bool>("customSlot");
        QTest::addColumn<bool>("emptySlot");
        QTest::addColumn<QString>("group");
        QTest::newRow("ChartingTag") << "CQ" << false << false << "CQ";
        QTest::newRow("PortfolioTag") << "PN" << false << false << "PN";
        QTest::newRow("RightSideTag") << "RTS" << false << false << "RTS";
        QTest::newRow("NoTag") << "" << false << false << "";
        QTest::newRow("EntryBoxCodeIsNoLinkTag") << "TE" << false << false << "";
        QTest::newRow("StatusCodeIsNoLinkTag") << "WS" << false << false << "";
        QTest::newRow("EmptyCustomSlot") << "" << true << true << "CUST";
        QTest::newRow("CustomSlotInUse") << "" << true << false << "";
    }
    void linkGroup() {
        QFETCH(QString, tag);
        QFETCH(bool, customSlot);
        QFETCH(bool, emptySlot);
        QTEST(ColourGroups::linkGroup(tag, customSlot, emptySlot), "group");
    }

    void everyLinkTagIsAGroup() {
        for (const char *tag : {"PN", "WSR", "MB", "CQ", "NR", "TLB", "NT", "BRK", "RTS"}) {
            QCOMPARE(ColourGroups::linkGroup(tag, false, false), QString(tag));
            QCOMPARE(ColourGroups::byCode(tag).code, QString(tag));
        }
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestColourGroups)
#include "tst_colourgroups.moc"
