#include "testmain.h"

#include "app/updatecheck.h"
#include "base/settingkey.h"
#include "base/settingsstore.h"

#include <QMap>

namespace {
const QString Primary = QStringLiteral("http://primary.test/");
const QString Fallback = QStringLiteral("http://fallback.test/");
const QDate Today(2024, 5, 1);

/// Serves canned pages and records what was asked for.
struct FakeSite {
    QMap<QString, QString> pages;
    QStringList asked;

    UpdateCheck::Fetch fetch() {
        return [this](const QString &address) {
            asked.append(address);
            return pages.value(address);
        };
    }
};

QString suffixFor(const QString &date) {
    return " - ( Last update file posted " + date + " )";
}

/// One start-up's check: fetches as needed and applies the result.
QString runCheck(FakeSite &site, QDate today, UpdateCheck *check = nullptr) {
    UpdateCheck local(settings(), today);
    UpdateCheck &used = check ? *check : local;
    used.fetchNotice(Primary, Fallback, site.fetch());
    return used.apply();
}
} // namespace

class TestUpdateCheck : public QObject {
    Q_OBJECT

private slots:
    void init() { TestSupport::freshHome(); }

    void outcomes_data() {
        QTest::addColumn<QString>("primaryPage");
        QTest::addColumn<QString>("fallbackPage");
        QTest::addColumn<QString>("storedDate");
        QTest::addColumn<QString>("suffix");
        QTest::addColumn<QString>("dateAfter");
        QTest::addColumn<bool>("usedFallback");

        const QString good = "<body><p>LASTUPD:05/01/24 new sites added</p></body>";
        const QString other = "<body>LASTUPD:04/29/24</body>";
        const QString errorPage = "<body><h1>500 Internal Server Error</h1></body>";

        QTest::newRow("PrimaryGood")
            << good << other << "01/01/24" << suffixFor("05/01/24") << "05/01/24" << false;
        QTest::newRow("PrimaryFirstMarker") << "LASTUPD:05/01/24 LASTUPD:06/06/24" << other << ""
                                            << suffixFor("05/01/24") << "05/01/24" << false;
        QTest::newRow("PrimaryErrorPageUsesFallback")
            << errorPage << other << "01/01/24" << suffixFor("04/29/24") << "04/29/24" << true;
        QTest::newRow("PrimaryUnreachableUsesFallback")
            << "" << other << "01/01/24" << suffixFor("04/29/24") << "04/29/24" << true;
        QTest::newRow("PrimaryMarkerCaseExact")
            << "lastupd:05/01/24" << other << "" << suffixFor("04/29/24") << "04/29/24" << true;
        QTest::newRow("BothEmptyShowStoredDate")
            << ""
            << ""
            << "01/01/24" << suffixFor("01/01/24") << "01/01/24" << true;
        QTest::newRow("BothEmptyNothingStored") << ""
                                                << ""
                                                << "" << suffixFor("") << "" << true;
        QTest::newRow("FallbackErrorPageNoSuffix") << "" << errorPage << "01/01/24"
                                                   << ""
                                                   << "01/01/24" << true;
    }

    void outcomes() {
        QFETCH(QString, primaryPage);
        QFETCH(QString, fallbackPage);
        QFETCH(QString, storedDate);
        QFETCH(QString, suffix);
        QFETCH(QString, dateAfter);
        QFETCH(bool, usedFallback);
        settings().setText(Setting::LastUpdated(), storedDate);
        FakeSite site;
        site.pages = {{Primary + "upd.html", primaryPage}, {Fallback + "upd.html", fallbackPage}};

        UpdateCheck check(settings(), Today);
        QCOMPARE(runCheck(site, Today, &check), suffix);
        QCOMPARE(check.usedFallbackServer(), usedFallback);
        QVERIFY(check.fetched());
        QStringList asked{Primary + "upd.html"};
        if (usedFallback)
            asked.append(Fallback + "upd.html");
        QCOMPARE(site.asked, asked);
        QCOMPARE(settings().text(Setting::LastUpdated()), dateAfter);
        QCOMPARE(settings().text(Setting::LastUpd()), UpdateCheck::dateText(Today));
    }

    void sameDayFetchesNothing() {
        settings().setText(Setting::LastUpd(), UpdateCheck::dateText(Today));
        settings().setText(Setting::LastUpdated(), "04/30/24");
        FakeSite site;

        UpdateCheck check(settings(), Today);
        QCOMPARE(runCheck(site, Today, &check), suffixFor("04/30/24"));
        QVERIFY(site.asked.isEmpty());
        QVERIFY(!check.fetched());
        QVERIFY(!check.usedFallbackServer());
        QCOMPARE(settings().text(Setting::LastUpd()), UpdateCheck::dateText(Today));
    }

    void otherDayFetches_data() {
        QTest::addColumn<QString>("lastUpd");
        QTest::newRow("NeverChecked") << "";
        QTest::newRow("Yesterday") << UpdateCheck::dateText(Today.addDays(-1));
        QTest::newRow("LastYear") << UpdateCheck::dateText(Today.addYears(-1));
        QTest::newRow("Tomorrow") << UpdateCheck::dateText(Today.addDays(1));
        QTest::newRow("Unparsable") << "31/31/99";
        QTest::newRow("Garbage") << "soon";
    }

    void otherDayFetches() {
        QFETCH(QString, lastUpd);
        settings().setText(Setting::LastUpd(), lastUpd);
        FakeSite site;
        site.pages = {{Primary + "upd.html", "LASTUPD:05/01/24"}};

        QCOMPARE(runCheck(site, Today), suffixFor("05/01/24"));
        QCOMPARE(site.asked, QStringList{Primary + "upd.html"});
        QCOMPARE(settings().text(Setting::LastUpd()), UpdateCheck::dateText(Today));
    }

    void askedOncePerDay() {
        FakeSite site;
        site.pages = {{Primary + "upd.html", "LASTUPD:05/01/24"}};
        runCheck(site, Today);
        SettingsStore::resetInstance();

        site.pages = {{Primary + "upd.html", "LASTUPD:05/02/24"}};
        QCOMPARE(runCheck(site, Today), suffixFor("05/01/24"));
        QCOMPARE(site.asked.size(), 1);

        QCOMPARE(runCheck(site, Today.addDays(1)), suffixFor("05/02/24"));
        QCOMPARE(site.asked.size(), 2);
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestUpdateCheck)
#include "tst_updatecheck.moc"
