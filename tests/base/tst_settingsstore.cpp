#include "testmain.h"

#include "base/apppaths.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"
#include "colours/colourkeys.h"
#include "portfolio/portfoliokeys.h"
#include "web/webkeys.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QSignalSpy>
#include <QRegularExpression>
#include <sys/stat.h>

namespace {
using Pairs = QList<QPair<QString, QString>>;

Pairs sorted(Pairs pairs) {
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

QByteArray fileBytes(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList damagedCopies() {
    return QDir(AppPaths::programFolder())
        .entryList({"Tallyglass.ini.damaged-*"}, QDir::Files, QDir::Name);
}

const QByteArray TechFile = "[Settings]\r\nPortName3=Tech\r\n";

using Values = QList<StoredSetting>;
} // namespace

Q_DECLARE_METATYPE(Values)

class TestSettingsStore : public QObject {
    Q_OBJECT

private slots:
    void init() { TestSupport::freshHome(); }

    // An unchanged value leaves the file alone; a changed one replaces it (a new file).
    void unchangedValueIsNotRewritten() {
        const auto fileId = [] {
            struct stat info {};
            return ::stat(qPrintable(AppPaths::settingsFile()), &info) == 0 ? info.st_ino : 0;
        };
        settings().setText(Setting::PortName(3), "Growth");
        const auto written = fileId();
        QVERIFY(written != 0);
        settings().setText(Setting::PortName(3), "Growth");
        QCOMPARE(fileId(), written);
        settings().setText(Setting::PortName(3), "Income");
        QVERIFY(fileId() != written);
        QCOMPARE(settings().text(Setting::PortName(3)), QString("Income"));
    }

    void defaults_data() {
        QTest::addColumn<SettingKey>("key");
        QTest::addColumn<QString>("expected");

        QTest::newRow("PortName4") << SettingKey(Setting::PortName(4)) << "Portfolio #4";
        QTest::newRow("PortName10") << SettingKey(Setting::PortName(10)) << "Portfolio #10";
        QTest::newRow("TabName0") << SettingKey(Setting::TabName(0)) << "1";
        QTest::newRow("TabName2") << SettingKey(Setting::TabName(2)) << "3";
        QTest::newRow("TickerList") << SettingKey(Setting::TickerList()) << "1";
        QTest::newRow("MinPortSize") << SettingKey(Setting::MinPortSize()) << "4";
        QTest::newRow("FontSize") << SettingKey(Setting::FontSize()) << "8";
        QTest::newRow("CustomT") << SettingKey(Setting::CustomT(170)) << "< Custom >";
        QTest::newRow("TBroker") << SettingKey(Setting::TBroker(87)) << "< Set Broker >";
        QTest::newRow("AEMode") << SettingKey(Setting::AEMode()) << "Auto";
        QTest::newRow("Stocks") << SettingKey(Setting::Stocks(2)) << "";
        QTest::newRow("LastUpd") << SettingKey(Setting::LastUpd()) << "";
        QTest::newRow("WindowHeight") << SettingKey(Setting::WindowHeight("frmMain")) << "8500";
        QTest::newRow("WindowWidth") << SettingKey(Setting::WindowWidth("frmWiz")) << "10000";
    }

    void defaults() {
        QFETCH(SettingKey, key);
        QFETCH(QString, expected);
        QCOMPARE(settings().read(key), expected);
    }

    void keyNames_data() {
        QTest::addColumn<SettingKey>("key");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("name");

        QTest::newRow("Stocks3") << SettingKey(Setting::Stocks(3)) << "Settings"
                                 << "Stocks3";
        QTest::newRow("TabName0") << SettingKey(Setting::TabName(0)) << "Settings"
                                  << "TabName0";
        QTest::newRow("Custom101") << SettingKey(Setting::Custom(101)) << "Settings"
                                   << "Custom101";
        QTest::newRow("LBroker90") << SettingKey(Setting::LBroker(90)) << "Settings"
                                   << "LBroker90";
        QTest::newRow("NAV40") << SettingKey(Setting::NAV(40)) << "Settings"
                               << "NAV40";
        QTest::newRow("ForeTE") << SettingKey(Setting::ColorFore("TE")) << "Colors"
                                << "fTE";
        QTest::newRow("BackWS") << SettingKey(Setting::ColorBack("WS")) << "Colors"
                                << "bWS";
        QTest::newRow("WizTop") << SettingKey(Setting::WindowTop("frmWiz")) << "frmWiz"
                                << "Top";
    }

    void keyNames() {
        QFETCH(SettingKey, key);
        QFETCH(QString, section);
        QFETCH(QString, name);
        settings().write(section, name, "stored");
        QCOMPARE(settings().read(key), QString("stored"));
    }

    void emptyTextIsNotDefault_data() {
        QTest::addColumn<QString>("empty");
        QTest::newRow("EmptyString") << QString("");
        QTest::newRow("NullString") << QString();
    }

    void emptyTextIsNotDefault() {
        QFETCH(QString, empty);
        settings().setText(Setting::PortName(2), empty);
        QCOMPARE(settings().text(Setting::PortName(2)), QString(""));
        SettingsStore::resetInstance();
        QCOMPARE(settings().text(Setting::PortName(2)), QString(""));
    }

    void valueSurvivesRestart_data() {
        QTest::addColumn<QString>("value");
        QTest::newRow("TickerList") << "AOL|YHOO|MSFT|";
        QTest::newRow("Commas") << "a,b,c";
        QTest::newRow("Address") << "http://host/q?s=^dji+^ixic&d=t";
        QTest::newRow("EqualsAndSemicolon") << "x=y;z";
        QTest::newRow("OuterSpaces") << "  padded  ";
        QTest::newRow("Quotes") << "say \"hi\"";
        QTest::newRow("LeadingAt") << "@Invalid()";
        QTest::newRow("Hash") << "#not a comment";
        QTest::newRow("NonAscii") << QString::fromUtf8("caf\xc3\xa9 \xe2\x82\xac");
        QTest::newRow("LineBreak") << "one\r\ntwo";
    }

    void valueSurvivesRestart() {
        QFETCH(QString, value);
        settings().setText(Setting::Stocks(3), value);
        QCOMPARE(settings().text(Setting::Stocks(3)), value);
        SettingsStore::resetInstance();
        QCOMPARE(settings().text(Setting::Stocks(3)), value);
        // What the store writes, it reads as it should.
        QVERIFY(!settings().wasDamaged());
    }

    void damagedFile_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("portName");

        const QString tech = "Tech";
        const QString unset = "Portfolio #3";
        QTest::newRow("BinaryGarbage")
            << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\xff\xfe\x01\x80=\x90[\xc3", 24) << true
            << unset;
        QTest::newRow("UnterminatedSection") << TechFile + "[Colors\r\nfTE=255\r\n" << true << tech;
        QTest::newRow("Utf16WithMark")
            << QByteArray("\xff\xfe") +
                   QByteArray(reinterpret_cast<const char *>(QString(TechFile).utf16()),
                              TechFile.size() * 2)
            << true << tech;
        QStringEncoder utf32(QStringConverter::Utf32BE, QStringConverter::Flag::WriteBom);
        QTest::newRow("Utf32WithMark")
            << QByteArray(utf32.encode(QString(TechFile))) << true << tech;
        QTest::newRow("NulInALine")
            << QByteArray("[Settings]\r\nPortName3=Te\0ch\r\n", 28) << true << tech;
        QTest::newRow("NulsAfterTheText") << TechFile + QByteArray(64, '\0') << true << tech;
        QTest::newRow("Latin1") << QByteArray("[Settings]\r\nPortName3=Caf\xe9\r\n") << true
                                << QString::fromUtf8("Caf\xc3\xa9");
        QTest::newRow("LineWithoutValue") << TechFile + "stray words\r\n" << true << tech;
        QTest::newRow("Utf8Mark") << "\xef\xbb\xbf" + TechFile << true << tech;

        QTest::newRow("Missing") << QByteArray() << false << unset;
        QTest::newRow("Empty") << QByteArray("") << false << unset;
        QTest::newRow("CommentsBlankLinesAndSpaces")
            << QByteArray("; kept by hand\r\n\r\n[Settings]\r\n  PortName3 = Tech\r\n") << false
            << tech;
        QTest::newRow("CrLineEnds") << QByteArray("[Settings]\rPortName3=Tech\r") << false << tech;
    }

    void damagedFile() {
        QFETCH(QByteArray, file);
        QFETCH(bool, damaged);
        QFETCH(QString, portName);
        const QString path = AppPaths::settingsFile();
        if (!file.isNull())
            writeFile(path, file);
        SettingsStore::resetInstance();

        QCOMPARE(settings().wasDamaged(), damaged);
        QCOMPARE(settings().text(Setting::PortName(3)), portName);
        QVERIFY(settings().isWritable());
        const QStringList copies = damagedCopies();
        if (!damaged) {
            QCOMPARE(copies, QStringList());
            QCOMPARE(settings().damagedCopy(), QString());
            QCOMPARE(fileBytes(path), file);
            return;
        }
        QCOMPARE(copies.size(), 1);
        QVERIFY2(QRegularExpression("^Tallyglass\\.ini\\.damaged-\\d{8}-\\d{6}$")
                     .match(copies.first())
                     .hasMatch(),
                 qPrintable(copies.first()));
        QCOMPARE(settings().damagedCopy(), AppPaths::programFile(copies.first()));
        QCOMPARE(fileBytes(settings().damagedCopy()), file);

        // Rewritten with what could be read, and nothing else: a new reader finds it sound.
        // (It reads a copy, as readers of one file in one process share what was read.)
        const QString reread = AppPaths::programFile("reread.ini");
        QVERIFY(QFile::copy(path, reread));
        const SettingsStore next(reread);
        QVERIFY(!next.wasDamaged());
        QCOMPARE(next.text(Setting::PortName(3)), portName);
        QCOMPARE(next.readSection("General"), Pairs());
        QCOMPARE(damagedCopies(), copies);
    }

    // Empty locks are left by writers killed before they wrote their owner in, at any depth of
    // the locks that guard removing a stale lock; locks with an owner and other files stay.
    void abandonedLocksAreDropped_data() {
        QTest::addColumn<QStringList>("emptyFiles");
        QTest::addColumn<QStringList>("ownedFiles");
        QTest::addColumn<QStringList>("left");

        const QString lock = "Tallyglass.ini.lock";
        const QString removal = lock + ".rmlock";
        const QString removalOfRemoval = removal + ".rmlock";
        QTest::newRow("EmptyLock") << QStringList{lock} << QStringList() << QStringList();
        QTest::newRow("EmptyRemovalLocks")
            << QStringList{removal, removalOfRemoval} << QStringList() << QStringList();
        QTest::newRow("EmptyUnderOwnedLocks")
            << QStringList{removalOfRemoval} << QStringList{lock, removal}
            << QStringList{lock, removal};
        QTest::newRow("OtherEmptyFiles")
            << QStringList{lock + "out", removal + "x", "Tallyglass.ini.rmlock"} << QStringList()
            << QStringList{lock + "out", removal + "x", "Tallyglass.ini.rmlock"};
    }

    void abandonedLocksAreDropped() {
        QFETCH(QStringList, emptyFiles);
        QFETCH(QStringList, ownedFiles);
        QFETCH(QStringList, left);
        for (const QString &name : emptyFiles)
            writeFile(AppPaths::programFile(name), "");
        for (const QString &name : ownedFiles)
            writeFile(AppPaths::programFile(name), "4242\nTallyglass\nelsewhere\n");
        SettingsStore::resetInstance();
        (void)settings();

        QStringList found = QDir(AppPaths::programFolder())
                                .entryList({"Tallyglass.ini*"}, QDir::Files, QDir::Name);
        found.removeOne("Tallyglass.ini");
        left.sort();
        QCOMPARE(found, left);
    }

    void writeReachesFileAtOnce() {
        settings().setText(Setting::Stocks(3), "AOL|");
        QFile file(AppPaths::settingsFile());
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(text.contains("[Settings]"), text.constData());
        QVERIFY2(text.contains("Stocks3=AOL|"), text.constData());
    }

    // Many values at once reach the file together; the last of a key holds.
    void valuesWrittenTogetherReachTheFile() {
        settings().write(QList<StoredSetting>{{"Settings", "Stocks3", "AOL|"},
                                              {"Colors", "bTL", "255"},
                                              {"Settings", "Stocks3", "IBM|"}});
        const QSettings ini(AppPaths::settingsFile(), QSettings::IniFormat);
        QCOMPARE(ini.value("Settings/Stocks3").toString(), QString("IBM|"));
        QCOMPARE(ini.value("Colors/bTL").toString(), QString("255"));
    }

    // A write announces each key whose stored value it changed, once, when the file holds it.
    void changedAnnouncesWhatAWriteChanged_data() {
        QTest::addColumn<Values>("stored");
        QTest::addColumn<Values>("written");
        QTest::addColumn<bool>("together");
        QTest::addColumn<QStringList>("announced");

        const StoredSetting aol{"Settings", "Stocks3", "AOL|"};
        const StoredSetting ibm{"Settings", "Stocks3", "IBM|"};
        const StoredSetting colour{"Colors", "bTL", "255"};
        const StoredSetting tab{"Settings", "TabLoc", "2"};
        QTest::newRow("NewValue") << Values() << Values{aol} << false
                                  << QStringList{"Settings/Stocks3"};
        QTest::newRow("SameValueAgain") << Values{aol} << Values{aol} << false << QStringList();
        QTest::newRow("OtherValue")
            << Values{aol} << Values{ibm} << false << QStringList{"Settings/Stocks3"};
        QTest::newRow("EmptyWhereNoneWas") << Values() << Values{{"Settings", "Stocks3", ""}}
                                           << false << QStringList{"Settings/Stocks3"};
        QTest::newRow("Batch") << Values{colour} << Values{aol, colour, ibm, tab} << true
                               << QStringList{"Settings/Stocks3", "Settings/TabLoc"};
        QTest::newRow("BatchUnchanged")
            << Values{aol, colour} << Values{colour, aol} << true << QStringList();
    }

    void changedAnnouncesWhatAWriteChanged() {
        QFETCH(Values, stored);
        QFETCH(Values, written);
        QFETCH(bool, together);
        SettingsStore &store = settings();
        store.write(stored);
        QStringList announced;
        const QObject listener;
        connect(&store, &SettingsStore::changed, &listener, [&announced](const QString &key) {
            announced << key;
            const QSettings ini(AppPaths::settingsFile(), QSettings::IniFormat);
            QVERIFY2(ini.contains(key), qPrintable(key));
        });
        if (together) {
            store.write(written);
        } else {
            for (const StoredSetting &value : std::as_const(written))
                store.write(value.section, value.key, value.value);
        }
        QTEST(announced, "announced");
    }

    void typedSettersAnnounceTheKeyPath() {
        QSignalSpy changed(&settings(), &SettingsStore::changed);
        settings().setFlag(Setting::ActiveEdge(), true);
        settings().setNumber(Setting::ColorFore("TE"), 255);
        QCOMPARE(changed.count(), 2);
        QCOMPARE(changed.at(0).at(0).toString(), Setting::ActiveEdge().path());
        QCOMPARE(changed.at(1).at(0).toString(), QString("Colors/fTE"));
    }

    void writtenForms() {
        settings().setFlag(Setting::ActiveEdge(), true);
        settings().setFlag(Setting::FontBold(), false);
        settings().setNumber(Setting::TickerList(), 7);
        QCOMPARE(settings().read("Settings", "ActiveEdge", "x"), QString("True"));
        QCOMPARE(settings().read("Settings", "FontBold", "x"), QString("False"));
        QCOMPARE(settings().read("Settings", "TickerList", "x"), QString("7"));
        // Measures keep their fraction; a system colour is a large negative number.
        settings().setNumber(Setting::WindowLeft("frmMain"), 1234.75);
        settings().setNumber(Setting::ColorFore("TE"), qint32(0x80000008u));
        QCOMPARE(settings().read("frmMain", "Left", "x"), QString("1234.75"));
        QCOMPARE(settings().read("Colors", "fTE", "x"), QString("-2147483640"));
    }

    void flags_data() {
        QTest::addColumn<FlagKey>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("expected");

        const FlagKey onByDefault = Setting::PortLabels();
        const FlagKey offByDefault = Setting::FontBold();
        QTest::newRow("TrueWord") << offByDefault << "True" << true;
        QTest::newRow("TrueLower") << offByDefault << "true" << true;
        QTest::newRow("TrueUpper") << offByDefault << "TRUE" << true;
        QTest::newRow("FalseWord") << onByDefault << "False" << false;
        QTest::newRow("FalseMixed") << onByDefault << "fAlSe" << false;
        QTest::newRow("FalseSpaced") << onByDefault << " False " << false;
        QTest::newRow("One") << offByDefault << "1" << true;
        QTest::newRow("MinusOne") << offByDefault << "-1" << true;
        QTest::newRow("Two") << offByDefault << "2" << true;
        QTest::newRow("Zero") << onByDefault << "0" << false;
        QTest::newRow("GarbageDefaultOn") << onByDefault << "yes please" << true;
        QTest::newRow("GarbageDefaultOff") << offByDefault << "yes please" << false;
        QTest::newRow("EmptyDefaultOn") << onByDefault << "" << true;
        QTest::newRow("NotANumberDefaultOff") << offByDefault << "nan" << false;
        QTest::newRow("InfiniteDefaultOff") << offByDefault << "inf" << false;
    }

    void flags() {
        QFETCH(FlagKey, key);
        QFETCH(QString, stored);
        QFETCH(bool, expected);
        settings().write(key, stored);
        QCOMPARE(settings().flag(key), expected);
    }

    void unsetFlagIsDefault() {
        QCOMPARE(settings().flag(Setting::PortLabels()), true);
        QCOMPARE(settings().flag(Setting::AutoRefresh(4)), false);
    }

    void numbers_data() {
        QTest::addColumn<NumberKey>("key");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<int>("expected");

        QTest::newRow("Plain") << Setting::TickerList() << "7" << 7;
        QTest::newRow("Spaced") << Setting::TickerList() << " 7 " << 7;
        QTest::newRow("Negative") << Setting::WindowTop("frmMain") << "-120" << -120;
        QTest::newRow("Fraction") << Setting::WindowLeft("frmMain") << "1234.75" << 1235;
        QTest::newRow("Letters") << Setting::TickerList() << "abc" << 1;
        QTest::newRow("TrailingLetters") << Setting::TickerList() << "7abc" << 1;
        QTest::newRow("OneLetter") << Setting::MinPortSize() << "x" << 4;
        QTest::newRow("Empty") << Setting::MinPortSize() << "" << 4;
        QTest::newRow("TooLarge") << Setting::FontSize() << "99999999999" << 8;
        QTest::newRow("NotANumber") << Setting::TickerList() << "nan" << 1;
        QTest::newRow("Infinite") << Setting::MinPortSize() << "-inf" << 4;
    }

    void numbers() {
        QFETCH(NumberKey, key);
        QFETCH(QString, stored);
        QFETCH(int, expected);
        settings().write(key, stored);
        QCOMPARE(settings().number(key), expected);
    }

    void readSectionHoldsOneSection() {
        settings().setText(Setting::Stocks(1), "AOL|");
        settings().setNumber(Setting::ColorFore("TE"), 255);
        settings().setNumber(Setting::WindowTop("frmMain"), 100);
        settings().setNumber(Setting::WindowWidth("frmMain"), 9000);
        settings().setNumber(Setting::WindowTop("frmWiz"), 200);

        const Pairs expected{{"Top", "100"}, {"Width", "9000"}};
        QCOMPARE(sorted(settings().readSection("frmMain")), expected);
        QCOMPARE(settings().readSection("Colors"), (Pairs{{"fTE", "255"}}));
        QCOMPARE(settings().readSection("NoSuchSection"), Pairs());
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSettingsStore)
#include "tst_settingsstore.moc"
