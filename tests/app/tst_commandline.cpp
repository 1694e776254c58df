#include "testmain.h"

#include "app/commandline.h"

#include <QDir>

Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void actions_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<CommandLine::Action>("action");
        QTest::addColumn<QString>("home");

        using A = CommandLine::Action;
        const QString cwd = QDir::currentPath();
        QTest::newRow("NoArguments") << QStringList() << A::Run << QString();
        QTest::newRow("Help") << QStringList{"--help"} << A::ShowHelp << QString();
        QTest::newRow("HelpShort") << QStringList{"-h"} << A::ShowHelp << QString();
        QTest::newRow("Version") << QStringList{"--version"} << A::ShowVersion << QString();
        QTest::newRow("VersionShort") << QStringList{"-v"} << A::ShowVersion << QString();
        QTest::newRow("HelpBeforeVersion")
            << QStringList{"--version", "--help"} << A::ShowHelp << QString();
        QTest::newRow("HomeSeparate") << QStringList{"--home", "/srv/tg"} << A::Run << "/srv/tg";
        QTest::newRow("HomeEquals") << QStringList{"--home=/srv/tg"} << A::Run << "/srv/tg";
        QTest::newRow("HomeWithBlank")
            << QStringList{"--home", "/srv/my tg"} << A::Run << "/srv/my tg";
        QTest::newRow("HomeRelative") << QStringList{"--home", "tg"} << A::Run << cwd + "/tg";
        QTest::newRow("HomeDotted")
            << QStringList{"--home", "/srv/a/../tg/"} << A::Run << "/srv/tg";
        QTest::newRow("HomeMissingValue") << QStringList{"--home"} << A::UsageError << QString();
        QTest::newRow("HomeEmpty") << QStringList{"--home="} << A::UsageError << QString();
        QTest::newRow("UnknownOption") << QStringList{"--bogus"} << A::UsageError << QString();
        QTest::newRow("UnknownBesideHelp")
            << QStringList{"--help", "--bogus"} << A::UsageError << QString();
        QTest::newRow("UnknownShortOption") << QStringList{"-x"} << A::UsageError << QString();
        QTest::newRow("Positional") << QStringList{"portfolio.txt"} << A::UsageError << QString();
        QTest::newRow("AfterDoubleDash")
            << QStringList{"--", "--home"} << A::UsageError << QString();
        QTest::newRow("QtPlatform") << QStringList{"-platform", "offscreen"} << A::Run << QString();
        QTest::newRow("QtStyleAndHome")
            << QStringList{"-style", "fusion", "--home", "/srv/tg", "-reverse"} << A::Run
            << "/srv/tg";
        QTest::newRow("SessionRestore")
            << QStringList{"-session", "10d3f2a"} << A::Run << QString();
        QTest::newRow("WebEngineArguments")
            << QStringList{"--home", "/srv/tg", "--webEngineArgs", "--remote-debugging-port=9222"}
            << A::Run << "/srv/tg";
        QTest::newRow("CheckLinks") << QStringList{"--check-links"} << A::CheckLinks << QString();
        QTest::newRow("CheckLinksTickerCsv")
            << QStringList{"--check-links", "--ticker", "ibm", "--csv", "out.csv"}
            << A::CheckLinks << QString();
        QTest::newRow("UnknownBeforeWebEngineArguments")
            << QStringList{"--bogus", "--webEngineArgs", "--disable-gpu"} << A::UsageError
            << QString();
    }

    void actions() {
        QFETCH(QStringList, arguments);
        QFETCH(CommandLine::Action, action);
        QFETCH(QString, home);

        const CommandLine line(QStringList{"tallyglass"} + arguments);
        QCOMPARE(line.action(), action);
        QCOMPARE(line.home(), home);
    }

    void helpListsOnlyTheProgramsOptions() {
        const QString help = CommandLine({"tallyglass", "--help"}).text();
        for (const char *option : {"--help", "--version", "--home <folder>", "TALLYGLASS_HOME"})
            QVERIFY2(help.contains(option), option);
        for (const char *option : {"platform", "session", "style", "webEngineArgs"})
            QVERIFY2(!help.contains(option), option);
    }

    void linkCheckFaults_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("fault");
        QTest::newRow("TickerWithoutCheck")
            << QStringList{"--ticker", "ibm"} << "--ticker and --csv go with --check-links.";
        QTest::newRow("CsvWithoutCheck")
            << QStringList{"--csv", "out.csv"} << "--ticker and --csv go with --check-links.";
        QTest::newRow("EmptyTicker") << QStringList{"--check-links", "--ticker="}
                                     << "--ticker needs a ticker without blanks.";
        QTest::newRow("TickerWithBlank") << QStringList{"--check-links", "--ticker", "a b"}
                                         << "--ticker needs a ticker without blanks.";
        QTest::newRow("EmptyCsv") << QStringList{"--check-links", "--csv="} << "--csv needs a file.";
        QTest::newRow("WithExport") << QStringList{"--check-links", "--export", "p.txt"}
                                    << "--check-links goes with no portfolio file.";
    }

    void linkCheckFaults() {
        QFETCH(QStringList, arguments);
        QFETCH(QString, fault);
        const CommandLine line(QStringList{"tallyglass"} + arguments);
        QCOMPARE(line.action(), CommandLine::Action::UsageError);
        QVERIFY2(line.text().startsWith(fault + "\n"), qPrintable(line.text()));
    }

    void usageErrorNamesTheFaultAboveTheHelp() {
        const QString text = CommandLine({"tallyglass", "--bogus"}).text();
        QVERIFY(text.startsWith("Unknown option 'bogus'."));
        QVERIFY(text.contains("--home <folder>"));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
