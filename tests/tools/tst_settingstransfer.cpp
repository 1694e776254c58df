#include "testfiles.h"
#include "testmain.h"

#include "base/apppaths.h"
#include "base/recordfile.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "colours/colourkeys.h"
#include "tools/settingstransfer.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using SettingsTransfer::Entry;
using Entries = QList<Entry>;
Q_DECLARE_METATYPE(Entry)

namespace {
// Every key of the settings file as a fresh reader sees it, "section/key" = value.
QMap<QString, QString> everyStoredKey() {
    const QSettings ini(AppPaths::settingsFile(), QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

// A store as a user's looks after a while: portfolios, a custom link, colours, a window.
void fillStore(SettingsStore &store) {
    store.setText(Setting::First(), "OK");
    store.setText(Setting::PortName(3), "Tech, Growth");
    store.setText(Setting::Stocks(3), "IBM|MSFT|");
    store.setText(Setting::CustomT(101), "Quotes <");
    store.setText(Setting::Custom(101), "http://q.test/q?s=UCASETICK&d=2b");
    store.setNumber(Setting::MinPortSize(), 9);
    store.setText(Setting::AEMode(), "Click");
    store.setText(Setting::TabName(0), "  padded  ");
    store.setNumber(Setting::ColorBack("TL"), 255);
    store.setNumber(Setting::ColorFore("TE"), -2147483640);
    store.setNumber(Setting::WindowTop("frmMain"), 1200);
}
} // namespace

/// The export file's text, its reading, and what an import may store.
class TestSettingsTransfer : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void exportTextIsOneLinePerSetting() {
        const Entries entries = {{"Settings", "PortName1", "Tech"}, {"Colors", "bTL", "255"}};
        QCOMPARE(SettingsTransfer::exportText(entries),
                 QString(">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                         ">>>>Colors>><<bTL<<>>255<<<<\r\n"));
    }

    void parse_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Entries>("entries");
        QTest::addColumn<bool>("complete");
        QTest::newRow("Empty") << "" << Entries{} << true;
        QTest::newRow("NoSetting") << "just some text\r\n" << Entries{} << true;
        QTest::newRow("OneSetting") << ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                                    << Entries{{"Settings", "PortName1", "Tech"}} << true;
        QTest::newRow("TwoSections")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>Colors>><<fTE<<>>-2147483640<<<<\r\n"
            << Entries{{"Settings", "TabLoc", "2"}, {"Colors", "fTE", "-2147483640"}} << true;
        QTest::newRow("ValueHoldingEndMarkIsCut")
            << ">>>>Settings>><<PortName1<<>>ab<<<<cd<<<<\r\n>>>>Settings>><<TabLoc<<>>1<<<<\r\n"
            << Entries{{"Settings", "PortName1", "ab"}, {"Settings", "TabLoc", "1"}} << true;
        QTest::newRow("ValueEndingInLessThan")
            << ">>>>Settings>><<CustomT101<<>>Quotes <<<<<<\r\n"
            << Entries{{"Settings", "CustomT101", "Quotes <<"}} << true;
        QTest::newRow("EmptyValue") << ">>>>Settings>><<Stocks2<<>><<<<\r\n"
                                    << Entries{{"Settings", "Stocks2", ""}} << true;
        QTest::newRow("ValueHoldingOtherMarks")
            << ">>>>Settings>><<Custom101<<>>a>>>>b>><<c<<>>d<<<<\r\n"
            << Entries{{"Settings", "Custom101", "a>>>>b>><<c<<>>d"}} << true;
        QTest::newRow("ValueOverLines") << ">>>>Settings>><<PortName1<<>>one\r\ntwo<<<<\r\n"
                                        << Entries{{"Settings", "PortName1", "one\r\ntwo"}} << true;
        QTest::newRow("NoLineEnds")
            << ">>>>Settings>><<A<<>>1<<<<>>>>Settings>><<B<<>>2<<<<"
            << Entries{{"Settings", "A", "1"}, {"Settings", "B", "2"}} << true;
        QTest::newRow("OtherSectionIsRead") << ">>>>frmMain>><<Top<<>>0<<<<\r\n"
                                            << Entries{{"frmMain", "Top", "0"}} << true;
        QTest::newRow("EndMarkMissing")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>Settings>><<PortName1<<>>Tech\r\n"
            << Entries{{"Settings", "TabLoc", "2"}} << false;
        QTest::newRow("ValueMarkMissing")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>Settings>><<PortName1 Tech<<<<\r\n"
            << Entries{{"Settings", "TabLoc", "2"}} << false;
        QTest::newRow("KeyMarkMissing") << ">>>>Settings PortName1<<>>Tech<<<<\r\n"
                                        << Entries{} << false;
        QTest::newRow("SectionMarkAtTheEnd") << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>"
                                             << Entries{{"Settings", "TabLoc", "2"}} << false;
    }
    void parse() {
        QFETCH(QString, text);
        const SettingsTransfer::Parsed parsed = SettingsTransfer::parse(text);
        QTEST(parsed.entries, "entries");
        QTEST(parsed.complete, "complete");
    }

    void importable_data() {
        QTest::addColumn<Entry>("entry");
        QTest::addColumn<bool>("importable");
        QTest::newRow("Setting") << Entry{"Settings", "PortName1", "Tech"} << true;
        QTest::newRow("Colour") << Entry{"Colors", "bTL", "255"} << true;
        QTest::newRow("UnknownKeyOfTheSections") << Entry{"Settings", "Later", "x"} << true;
        QTest::newRow("WindowSection") << Entry{"frmMain", "Top", "0"} << false;
        QTest::newRow("OtherSection") << Entry{"General", "x", "1"} << false;
        QTest::newRow("SectionInOtherCase") << Entry{"settings", "TabLoc", "1"} << false;
        QTest::newRow("SectionWithPath") << Entry{"Settings/../frmMain", "Top", "0"} << false;
        QTest::newRow("KeyWithPath") << Entry{"Settings", "../frmMain/Top", "0"} << false;
        QTest::newRow("KeyWithBackslash") << Entry{"Colors", "a\\b", "0"} << false;
        QTest::newRow("EmptyKey") << Entry{"Settings", "", "0"} << false;
    }
    void importable() {
        QFETCH(Entry, entry);
        QTEST(SettingsTransfer::importable(entry), "importable");
    }

    void exportThenImportKeepsEverySetting() {
        SettingsStore &store = settings();
        fillStore(store);
        const QString path = AppPaths::programFile(SettingsTransfer::FileName);
        QString error;
        QVERIFY2(SettingsTransfer::exportFile(store, path, &error), qPrintable(error));
        const QMap<QString, QString> before = everyStoredKey();

        // Another computer: an empty store with the copied file.
        const QByteArray file = TestSupport::fileBytes(path);
        TestSupport::freshHome();
        const QString copied = AppPaths::programFile(SettingsTransfer::FileName);
        QVERIFY(TestSupport::writeFile(copied, file));
        const SettingsTransfer::Imported imported =
            SettingsTransfer::importText(settings(), ReadWholeFile(copied));
        QVERIFY(imported.complete);
        QCOMPARE(imported.stored, before.size() - 1);
        QMap<QString, QString> expected = before;
        expected.remove("frmMain/Top");
        QCOMPARE(everyStoredKey(), expected);
        SettingsStore::resetInstance();
        QCOMPARE(settings().text(Setting::TabName(0)), QString("  padded  "));
        QCOMPARE(settings().text(Setting::CustomT(101)), QString("Quotes <"));
        QCOMPARE(settings().number(Setting::ColorFore("TE")), -2147483640);
    }

    void exportFileHoldsTheSettingsSectionFirst() {
        settings().setNumber(Setting::ColorBack("TL"), 255);
        settings().setText(Setting::PortName(1), "Tech");
        settings().setNumber(Setting::WindowTop("frmMain"), 1200);
        const QString path = AppPaths::programFile(SettingsTransfer::FileName);
        QVERIFY(SettingsTransfer::exportFile(settings(), path, nullptr));
        QCOMPARE(TestSupport::fileBytes(path),
                 QByteArray(">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                            ">>>>Colors>><<bTL<<>>255<<<<\r\n"));
    }

    void exportToAFolderThatIsNotThereFails() {
        QString error;
        QVERIFY(!SettingsTransfer::exportFile(
            settings(), AppPaths::programFile("missing/" + SettingsTransfer::FileName), &error));
        QVERIFY(!error.isEmpty());
    }

    // The file may come from anyone: it sets keys of the two sections and nothing else.
    void importStoresOnlyKeysOfTheTwoSections() {
        settings().setNumber(Setting::WindowTop("frmMain"), 1200);
        const QString text = ">>>>frmMain>><<Top<<>>0<<<<\r\n"
                             ">>>>Settings>><<../frmMain/Left<<>>0<<<<\r\n"
                             ">>>>Trojan>><<Run<<>>1<<<<\r\n"
                             ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                             ">>>>Colors>><<bTL<<>>255<<<<\r\n";
        const SettingsTransfer::Imported imported = SettingsTransfer::importText(settings(), text);
        QCOMPARE(imported.stored, 2);
        const QMap<QString, QString> expected = {
            {"frmMain/Top", "1200"}, {"Settings/PortName1", "Tech"}, {"Colors/bTL", "255"}};
        QCOMPARE(everyStoredKey(), expected);
    }

    // A link that runs a program or names a Multi Link file is the user's choice: kept as it is,
    // and only stored, never run. The command would leave a marker if it ever ran.
    void importKeepsLinksAsTheyAre() {
        const QString marker = AppPaths::programFile("ran.marker");
        const QString command = "/bin/sh -c 'echo ran > " + marker + "'";
        const QString text = ">>>>Settings>><<Custom101<<>>MULTILINK:../../outside<<<<\r\n"
                             ">>>>Settings>><<Custom102<<>>" + command + "<<<<\r\n"
                             ">>>>Settings>><<ExeLink102<<>>1<<<<\r\n";
        QCOMPARE(SettingsTransfer::importText(settings(), text).stored, 3);
        QCOMPARE(settings().text(Setting::Custom(101)), QString("MULTILINK:../../outside"));
        QCOMPARE(settings().text(Setting::Custom(102)), command);
        QCOMPARE(settings().number(Setting::ExeLink(102)), 1);
        QVERIFY(!QFileInfo::exists(marker));
    }

    void incompleteFileKeepsWhatWasRead() {
        const QString text = ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                             ">>>>Settings>><<PortName2<<>>Inc";
        const SettingsTransfer::Imported imported = SettingsTransfer::importText(settings(), text);
        QVERIFY(!imported.complete);
        QCOMPARE(imported.stored, 1);
        QCOMPARE(settings().text(Setting::PortName(1)), QString("Tech"));
        QCOMPARE(settings().text(Setting::PortName(2)), QString("Portfolio #2"));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSettingsTransfer)
#include "tst_settingstransfer.moc"
