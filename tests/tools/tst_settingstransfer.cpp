#include "testfiles.h"
#include "testmain.h"

#include "base/apppaths.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "colours/colourkeys.h"
#include "portfolio/portfoliokeys.h"
#include "tools/settingstransfer.h"
#include "web/webkeys.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

using SettingsTransfer::Damaged;
using SettingsTransfer::Entry;
using Entries = QList<Entry>;
using Damages = QList<Damaged>;
using Values = QMap<QString, QString>;

namespace {
// Every key of the settings file as a fresh reader sees it, "section/key" = value.
QMap<QString, QString> everyStoredKey() {
    const QSettings ini(AppPaths::settingsFile(), QSettings::IniFormat);
    QMap<QString, QString> values;
    for (const QString &key : ini.allKeys())
        values.insert(key, ini.value(key).toString());
    return values;
}

SettingsTransfer::Plan importText(const QString &text) {
    const SettingsTransfer::Plan plan = SettingsTransfer::plan(text, settings());
    SettingsTransfer::importPlan(settings(), plan);
    return plan;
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
        QTest::addColumn<Damages>("damaged");
        QTest::newRow("Empty") << "" << Entries{} << true << Damages{};
        QTest::newRow("NoSetting") << "just some text\r\n" << Entries{} << true << Damages{};
        QTest::newRow("OneSetting")
            << ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
            << Entries{{"Settings", "PortName1", "Tech"}} << true << Damages{};
        QTest::newRow("TwoSections")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>Colors>><<fTE<<>>-2147483640<<<<\r\n"
            << Entries{{"Settings", "TabLoc", "2"}, {"Colors", "fTE", "-2147483640"}} << true
            << Damages{};
        QTest::newRow("ValueHoldingEndMarkIsCut")
            << ">>>>Settings>><<PortName1<<>>ab<<<<cd<<<<\r\n>>>>Settings>><<TabLoc<<>>1<<<<\r\n"
            << Entries{{"Settings", "PortName1", "ab"}, {"Settings", "TabLoc", "1"}} << true
            << Damages{};
        QTest::newRow("ValueEndingInLessThan")
            << ">>>>Settings>><<CustomT101<<>>Quotes <<<<<<\r\n"
            << Entries{{"Settings", "CustomT101", "Quotes <<"}} << true << Damages{};
        QTest::newRow("EmptyValue") << ">>>>Settings>><<Stocks2<<>><<<<\r\n"
                                    << Entries{{"Settings", "Stocks2", ""}} << true << Damages{};
        QTest::newRow("ValueHoldingOtherMarks")
            << ">>>>Settings>><<Custom101<<>>a>>>>b>><<c<<>>d<<<<\r\n"
            << Entries{{"Settings", "Custom101", "a>>>>b>><<c<<>>d"}} << true << Damages{};
        QTest::newRow("ValueOverLines")
            << ">>>>Settings>><<PortName1<<>>one\r\ntwo<<<<\r\n"
            << Entries{{"Settings", "PortName1", "one\r\ntwo"}} << true << Damages{};
        QTest::newRow("NoLineEnds")
            << ">>>>Settings>><<A<<>>1<<<<>>>>Settings>><<B<<>>2<<<<"
            << Entries{{"Settings", "A", "1"}, {"Settings", "B", "2"}} << true << Damages{};
        QTest::newRow("OtherSectionIsRead")
            << ">>>>frmMain>><<Top<<>>0<<<<\r\n"
            << Entries{{"frmMain", "Top", "0"}} << true << Damages{};
        QTest::newRow("EndMarkMissing")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>Settings>><<PortName1<<>>Tech\r\n"
            << Entries{{"Settings", "TabLoc", "2"}} << false << Damages{};
        QTest::newRow("ValueMarkMissing")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>Settings>><<PortName1 Tech<<<<\r\n"
            << Entries{{"Settings", "TabLoc", "2"}} << false << Damages{};
        QTest::newRow("KeyMarkMissing") << ">>>>Settings PortName1<<>>Tech<<<<\r\n"
                                        << Entries{} << false << Damages{};
        QTest::newRow("SectionMarkAtTheEnd")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>" << Entries{{"Settings", "TabLoc", "2"}}
            << false << Damages{};
        // A lost "<" lets a value run on to the next setting's end mark: it ends at its line.
        QTest::newRow("OneLessThanMissing")
            << ">>>>Settings>><<PortName1<<>>Tech<<<\r\n>>>>Settings>><<PortName2<<>>Growth<<<<\r\n"
            << Entries{{"Settings", "PortName2", "Growth"}} << true
            << Damages{{1, {"Settings", "PortName1", "Tech<<<"}}};
        QTest::newRow("EndMarkMissingBeforeAKnownKey")
            << ">>>>Settings>><<TabLoc<<>>2<<<<\r\n>>>>Settings>><<PortName1<<>>Tech\r\n"
               ">>>>Colors>><<bTL<<>>255<<<<\r\n"
            << Entries{{"Settings", "TabLoc", "2"}, {"Colors", "bTL", "255"}} << true
            << Damages{{2, {"Settings", "PortName1", "Tech"}}};
        QTest::newRow("NextKeyInOtherCase")
            << ">>>>Settings>><<PortName1<<>>Tech\n>>>>settings>><<portname2<<>>Growth<<<<"
            << Entries{{"settings", "portname2", "Growth"}} << true
            << Damages{{1, {"Settings", "PortName1", "Tech"}}};
        QTest::newRow("LastSettingUnended")
            << ">>>>Settings>><<PortName1<<>>Tech\r\n\r\n>>>>Settings>><<PortName2<<>>Growth"
            << Entries{} << false << Damages{{1, {"Settings", "PortName1", "Tech\r\n"}}};
    }
    void parse() {
        QFETCH(QString, text);
        const SettingsTransfer::Parsed parsed = SettingsTransfer::parse(text);
        QTEST(parsed.entries, "entries");
        QTEST(parsed.complete, "complete");
        QTEST(parsed.damaged, "damaged");
    }

    void knownKey_data() {
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("known");
        QTest::newRow("Setting") << "Settings"
                                 << "PortName1"
                                 << "Settings/PortName1";
        QTest::newRow("Colour") << "Colors"
                                << "bTL"
                                << "Colors/bTL";
        QTest::newRow("KeyInOtherCase") << "Settings"
                                        << "portname10"
                                        << "Settings/PortName10";
        QTest::newRow("SectionInOtherCase") << "SETTINGS"
                                            << "TabLoc"
                                            << "Settings/TabLoc";
        QTest::newRow("CustomSlot") << "Settings"
                                    << "exelink170"
                                    << "Settings/ExeLink170";
        QTest::newRow("HistoryEntry") << "Settings"
                                      << "NAV40"
                                      << "Settings/NAV40";
        QTest::newRow("Calculator") << "Settings"
                                    << "Calculator"
                                    << "Settings/Calculator";
        QTest::newRow("RestoreSession") << "Settings"
                                        << "restoresession"
                                        << "Settings/RestoreSession";
        QTest::newRow("UnknownKeyOfTheSections") << "Settings"
                                                 << "Later"
                                                 << "";
        QTest::newRow("MisspeltSection") << "Setings"
                                         << "PortName1"
                                         << "";
        QTest::newRow("SlotOutOfRange") << "Settings"
                                        << "Custom171"
                                        << "";
        QTest::newRow("PortfolioOutOfRange") << "Settings"
                                             << "Stocks11"
                                             << "";
        QTest::newRow("ColourOfNoGroup") << "Colors"
                                         << "bXY"
                                         << "";
        QTest::newRow("ColourKeyInSettings") << "Settings"
                                             << "bTL"
                                             << "";
        QTest::newRow("WindowSection") << "frmMain"
                                       << "Top"
                                       << "";
        QTest::newRow("OtherSection") << "General"
                                      << "x"
                                      << "";
        QTest::newRow("SectionWithPath") << "Settings/../frmMain"
                                         << "Top"
                                         << "";
        QTest::newRow("KeyWithPath") << "Settings"
                                     << "../frmMain/Top"
                                     << "";
        QTest::newRow("KeyWithBackslash") << "Colors"
                                          << "a\\b"
                                          << "";
        QTest::newRow("EmptyKey") << "Settings"
                                  << ""
                                  << "";
    }
    void knownKey() {
        QFETCH(QString, section);
        QFETCH(QString, key);
        const std::optional<SettingKey> known = SettingsTransfer::knownKey(section, key);
        QTEST(known ? known->section + '/' + known->name : QString(), "known");
    }

    // What an import stores and leaves out; the store held PortName2 and Stocks1 before.
    void plan_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Values>("stored");
        QTest::addColumn<QStringList>("unused");
        const Values before = {{"Settings/PortName2", "Old"}, {"Settings/Stocks1", "IBM|"}};
        const QString longest(SettingsTransfer::LongestValue, QLatin1Char('A'));
        QTest::newRow("KeysInOtherCase")
            << ">>>>settings>><<portname1<<>>Tech<<<<\r\n>>>>COLORS>><<BTL<<>>255<<<<\r\n"
            << Values{{"Settings/PortName1", "Tech"}, {"Colors/bTL", "255"}} << QStringList{};
        QTest::newRow("UnknownKeysAreNotStored")
            << ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n>>>>Settings>><<PortNme2<<>>x<<<<\r\n"
               ">>>>Setings>><<PortName2<<>>y<<<<\r\n"
            << Values{{"Settings/PortName1", "Tech"}}
            << QStringList{"Settings/PortNme2", "Setings/PortName2"};
        QTest::newRow("DamagedValueLeavesTheStoredOne")
            << ">>>>Settings>><<PortName2<<>>Growth<<<\r\n>>>>Settings>><<PortName1<<>>Tech<<<<"
            << Values{{"Settings/PortName1", "Tech"}} << QStringList{};
        QTest::newRow("ValueOfTheLongestLength")
            << ">>>>Settings>><<Stocks1<<>>" + longest + "<<<<\r\n"
            << Values{{"Settings/Stocks1", longest}} << QStringList{};
        QTest::newRow("ValueLongerThanTheLongest")
            << ">>>>Settings>><<Stocks1<<>>" + longest +
                   "B<<<<\r\n>>>>Settings>><<PortName1<<>>Tech<<<<"
            << Values{{"Settings/PortName1", "Tech"}} << QStringList{"Settings/Stocks1"};
        QTest::newRow("ValueOf100MB")
            << ">>>>Settings>><<Stocks1<<>>" + QString(100 * 1024 * 1024, QLatin1Char('M')) +
                   "<<<<\r\n>>>>Settings>><<PortName1<<>>Tech<<<<"
            << Values{{"Settings/PortName1", "Tech"}} << QStringList{"Settings/Stocks1"};
    }
    void plan() {
        QFETCH(QString, text);
        QFETCH(Values, stored);
        settings().setText(Setting::PortName(2), "Old");
        settings().setText(Setting::Stocks(1), "IBM|");
        Values expected = {{"Settings/PortName2", "Old"}, {"Settings/Stocks1", "IBM|"}};
        for (auto it = stored.cbegin(); it != stored.cend(); ++it)
            expected.insert(it.key(), it.value());
        const SettingsTransfer::Plan plan = importText(text);
        QStringList unused;
        for (const SettingsTransfer::Unused &entry : plan.unused)
            unused << entry.entry.section + '/' + entry.entry.key;
        QTEST(unused, "unused");
        QCOMPARE(everyStoredKey(), expected);
    }

    // The settings that would have the program run something new.
    void programs_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("programs");
        QTest::newRow("Calculator")
            << ">>>>Settings>><<Calculator<<>>/opt/calc<<<<" << QStringList{"Calculator=/opt/calc"};
        QTest::newRow("CalculatorInOtherCase")
            << ">>>>settings>><<CALCULATOR<<>>/opt/calc<<<<" << QStringList{"Calculator=/opt/calc"};
        QTest::newRow("CalculatorLeftEmpty")
            << ">>>>Settings>><<Calculator<<>><<<<" << QStringList{};
        QTest::newRow("ExecutableLink")
            << ">>>>Settings>><<Custom102<<>>/opt/tool<<<<>>>>Settings>><<CustomT102<<>>Tool<<<<"
               ">>>>Settings>><<ExeLink102<<>>1<<<<"
            << QStringList{"Tool=/opt/tool"};
        QTest::newRow("StoredAddressMadeExecutable")
            << ">>>>Settings>><<ExeLink101<<>>1<<<<" << QStringList{"Quotes=http://q.test/"};
        QTest::newRow("WebLink") << ">>>>Settings>><<Custom102<<>>http://x.test/<<<<"
                                 << QStringList{};
        QTest::newRow("SameProgramAsStored") << ">>>>Settings>><<Custom103<<>>/opt/mine<<<<"
                                                ">>>>Settings>><<ExeLink103<<>>1<<<<"
                                             << QStringList{};
        QTest::newRow("StoredProgramChanged")
            << ">>>>Settings>><<Custom103<<>>/opt/other<<<<" << QStringList{"Mine=/opt/other"};
    }
    void programs() {
        QFETCH(QString, text);
        settings().setText(Setting::Custom(101), "http://q.test/");
        settings().setText(Setting::CustomT(101), "Quotes");
        settings().setText(Setting::Custom(103), "/opt/mine");
        settings().setText(Setting::CustomT(103), "Mine");
        settings().setNumber(Setting::ExeLink(103), 1);
        QStringList programs;
        for (const SettingsTransfer::Program &program :
             SettingsTransfer::plan(text, settings()).programs)
            programs << program.name + '=' + program.command;
        QTEST(programs, "programs");
    }

    // Left out, a program's setting and every key of its link stay as they were.
    void leavingProgramsOutKeepsTheirKeys() {
        settings().setText(Setting::Custom(102), "http://q.test/");
        settings().setText(Setting::CustomT(102), "Quotes");
        const Values before = everyStoredKey();
        SettingsTransfer::Plan plan =
            SettingsTransfer::plan(">>>>Settings>><<Calculator<<>>/opt/calc<<<<\r\n"
                                   ">>>>Settings>><<CustomT102<<>>Innocent<<<<\r\n"
                                   ">>>>Settings>><<ExeLink102<<>>1<<<<\r\n"
                                   ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n",
                                   settings());
        QCOMPARE(plan.programs.size(), 2);
        plan.leaveProgramsOut();
        SettingsTransfer::importPlan(settings(), plan);
        Values expected = before;
        expected.insert("Settings/PortName1", "Tech");
        QCOMPARE(everyStoredKey(), expected);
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
        const SettingsTransfer::Plan imported = importText(SettingsTransfer::readFile(copied).text);
        QVERIFY(imported.complete);
        QCOMPARE(imported.values.size(), before.size() - 1);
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
        const SettingsTransfer::Plan imported = importText(text);
        QCOMPARE(imported.values.size(), 2);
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
                             ">>>>Settings>><<Custom102<<>>" +
                             command +
                             "<<<<\r\n"
                             ">>>>Settings>><<ExeLink102<<>>1<<<<\r\n";
        QCOMPARE(importText(text).values.size(), 3);
        QCOMPARE(settings().text(Setting::Custom(101)), QString("MULTILINK:../../outside"));
        QCOMPARE(settings().text(Setting::Custom(102)), command);
        QCOMPARE(settings().number(Setting::ExeLink(102)), 1);
        QVERIFY(!QFileInfo::exists(marker));
    }

    void incompleteFileKeepsWhatWasRead() {
        const QString text = ">>>>Settings>><<PortName1<<>>Tech<<<<\r\n"
                             ">>>>Settings>><<PortName2<<>>Inc";
        const SettingsTransfer::Plan imported = importText(text);
        QVERIFY(!imported.complete);
        QCOMPARE(imported.values.size(), 1);
        QCOMPARE(settings().text(Setting::PortName(1)), QString("Tech"));
        QCOMPARE(settings().text(Setting::PortName(2)), QString("Portfolio #2"));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSettingsTransfer)
#include "tst_settingstransfer.moc"
