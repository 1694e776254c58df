#include "testmain.h"

#include "base/settingkey.h"
#include "tools/settingregistry.h"

#include <QSet>

namespace {
QSet<QString> foldedPaths(const QList<SettingKey> &keys) {
    QSet<QString> paths;
    for (const SettingKey &key : keys)
        paths.insert(key.path().toLower());
    return paths;
}
} // namespace

/// The one list of keys that the settings transfer exports and imports by, gathered from the
/// features that keep them.
class TestSettingRegistry : public QObject {
    Q_OBJECT

private slots:
    // An import folds the case of names, so no two keys may differ in case only.
    void namesEachKeyOnce() {
        const QList<SettingKey> keys = SettingRegistry::all();
        QCOMPARE(foldedPaths(keys).size(), keys.size());
    }

    void holdsEveryFeaturesKeys_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<bool>("listed");
        QTest::newRow("Window") << "Settings/First" << true;
        QTest::newRow("CustomLink") << "Settings/ExeLink170" << true;
        QTest::newRow("Broker") << "Settings/TBroker90" << true;
        QTest::newRow("ActiveEdges") << "Settings/AEMode" << true;
        QTest::newRow("Portfolio") << "Settings/Stocks10" << true;
        QTest::newRow("ListFont") << "Settings/FontBold" << true;
        QTest::newRow("Tab") << "Settings/DefaultWeb4" << true;
        QTest::newRow("History") << "Settings/NAV40" << true;
        QTest::newRow("Session") << "Settings/RestoreSession" << true;
        QTest::newRow("Colour") << "Colors/bTL" << true;
        QTest::newRow("PortfolioFileFolder") << "Settings/PortFileFolder" << false;
        QTest::newRow("WindowPosition") << "frmMain/Top" << false;
        QTest::newRow("PastTheLastTab") << "Settings/TabName5" << false;
    }

    void holdsEveryFeaturesKeys() {
        QFETCH(QString, path);
        QTEST(foldedPaths(SettingRegistry::all()).contains(path.toLower()), "listed");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSettingRegistry)
#include "tst_settingregistry.moc"
