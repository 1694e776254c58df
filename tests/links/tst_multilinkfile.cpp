#include "testmain.h"

#include "base/apppaths.h"
#include "links/multilinkfile.h"

#include <QDir>
#include <QFile>

class TestMultiLinkFile : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void referencedPath_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("name");
        QTest::newRow("Stored") << "MULTILINK:Tech.mlnk"
                                << "Tech.mlnk";
        QTest::newRow("FromEleventhCharacter") << "MULTILINK:My Tech.mlnk"
                                               << "My Tech.mlnk";
        QTest::newRow("ParentFolder") << "MULTILINK:../x"
                                      << "";
        QTest::newRow("DotsInside") << "MULTILINK:a..b.mlnk"
                                    << "";
        QTest::newRow("Subfolder") << "MULTILINK:sub/x.mlnk"
                                   << "";
        QTest::newRow("AbsolutePath") << "MULTILINK:/etc/passwd"
                                      << "";
        QTest::newRow("Backslash") << "MULTILINK:..\\x.mlnk"
                                   << "";
        QTest::newRow("NothingAfterPrefix") << "MULTILINK:"
                                            << "";
        QTest::newRow("NotesFile") << "MULTILINK:TickNotes.txt"
                                   << "";
        QTest::newRow("SettingsFile") << "MULTILINK:Tallyglass.ini"
                                      << "";
        QTest::newRow("OnlyTheExtension") << "MULTILINK:.mlnk"
                                          << "";
    }
    void referencedPath() {
        QFETCH(QString, address);
        QFETCH(QString, name);
        QCOMPARE(MultiLinkFile::referencedPath(address),
                 name.isEmpty() ? QString() : AppPaths::programFile(name));
    }

    void templateOfTitle() {
        QCOMPARE(MultiLinkFile::reference("Tech"), "MULTILINK:Tech.mlnk");
        QCOMPARE(MultiLinkFile::templatePath("Tech"), AppPaths::programFile("Tech.mlnk"));
        QVERIFY(MultiLinkFile::templatePath("../Tech").isEmpty());
        QCOMPARE(MultiLinkFile::pagePath(), AppPaths::programFile("multiweb.html"));
    }

    void checkNewTitle_data() {
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("existing");
        QTest::addColumn<MultiLinkFile::TitleCheck>("check");
        using Check = MultiLinkFile::TitleCheck;
        QTest::newRow("Plain") << "Tech" << false << Check::Accepted;
        QTest::newRow("WithBlank") << "My Tech" << false << Check::Accepted;
        QTest::newRow("Empty") << "" << false << Check::NoTitle;
        QTest::newRow("EmptySlotCaption") << "< Custom >" << false << Check::NoTitle;
        QTest::newRow("SecondOfTheSameTitle") << "Tech" << true << Check::Exists;
        QTest::newRow("Slash") << "a/b" << false << Check::Invalid;
        QTest::newRow("Backslash") << "a\\b" << false << Check::Invalid;
        QTest::newRow("ParentFolder") << ".." << false << Check::Invalid;
        QTest::newRow("ParentPath") << "../Tech" << false << Check::Invalid;
    }
    void checkNewTitle() {
        QFETCH(QString, title);
        QFETCH(bool, existing);
        if (existing) {
            QFile file(AppPaths::programFile(title + ".mlnk"));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        const QStringList before = QDir(AppPaths::programFolder()).entryList(QDir::Files);
        QTEST(MultiLinkFile::checkNewTitle(title), "check");
        // The probe leaves nothing behind, and nothing outside the folder is touched.
        QCOMPARE(QDir(AppPaths::programFolder()).entryList(QDir::Files), before);
        QVERIFY(!QFile::exists(AppPaths::programFolder() + "/../Tech.mlnk"));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestMultiLinkFile)
#include "tst_multilinkfile.moc"
