#include "testmain.h"

#include "base/apppaths.h"
#include "base/siteconfig.h"

#include <QFile>
#include <QJsonDocument>
#include <QUrl>

namespace {
const QStringList BaseNames{"OwnSiteBase",    "OwnSiteFallbackBase", "QuoteServiceBase",
                            "ChartImageBase", "IntradayChartBase",   "PortalLogoBase",
                            "ClickTrackBase"};

QString value(const QString &name) {
    return SiteConfig::instance().value(name);
}

QMap<QString, QString> baseValues() {
    QMap<QString, QString> values;
    for (const QString &name : BaseNames)
        values.insert(name, value(name));
    return values;
}

QJsonObject object(const QByteArray &json) {
    return QJsonDocument::fromJson(json).object();
}

QString siteBase() {
    return QUrl::fromLocalFile(AppPaths::siteFolder()).toString() + '/';
}
} // namespace

class TestSiteConfig : public QObject {
    Q_OBJECT

private slots:
    void init() { TestSupport::freshHome(); }

    void defaultsPresent_data() {
        QTest::addColumn<QString>("name");
        for (const QString &name : BaseNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    void defaultsPresent() {
        QFETCH(QString, name);
        const QUrl url(value(name));
        QVERIFY2(url.isValid(), qPrintable(value(name)));
        if (url.isLocalFile()) {
            QVERIFY(value(name).endsWith('/'));
        } else {
            QVERIFY2(url.scheme() == "http" || url.scheme() == "https", qPrintable(value(name)));
            QVERIFY(!url.host().isEmpty());
        }
        QVERIFY(SiteConfig::instance().userFileError().isEmpty());
    }

    void ownSiteIsShippedFolder_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("page");
        for (const QString &name : QStringList{"OwnSiteBase", "OwnSiteFallbackBase"})
            for (const QString &page : QStringList{"upd.html", "help.html", "thankyou.html"})
                QTest::addRow("%s %s", qPrintable(name), qPrintable(page)) << name << page;
    }

    void ownSiteIsShippedFolder() {
        QFETCH(QString, name);
        QFETCH(QString, page);
        QCOMPARE(value(name), siteBase());
        const QString path = QUrl(value(name) + page).toLocalFile();
        QVERIFY2(QFile::exists(path), qPrintable(path));
    }

    void overrideWins() {
        const QMap<QString, QString> defaults = baseValues();
        TestSupport::writeSitesJson("{\"QuoteServiceBase\": \"http://127.0.0.1:8123\", "
                                    "\"LinkHost.3\": \"http://quote.test\"}");

        QCOMPARE(value("QuoteServiceBase"), QString("http://127.0.0.1:8123"));
        QCOMPARE(value("LinkHost.3"), QString("http://quote.test"));
        for (const QString &name : BaseNames)
            if (name != "QuoteServiceBase")
                QCOMPARE(value(name), defaults.value(name));
        QVERIFY(SiteConfig::instance().userFileError().isEmpty());
    }

    void userFileWithByteOrderMark() {
        TestSupport::writeSitesJson(
            "\xef\xbb\xbf{\"QuoteServiceBase\": \"http://127.0.0.1:8123\"}");
        QCOMPARE(value("QuoteServiceBase"), QString("http://127.0.0.1:8123"));
    }

    void unknownNameGivesFallback() {
        QCOMPARE(SiteConfig::instance().value("NoSuchValue", "fallback"), QString("fallback"));
        QCOMPARE(value("NoSuchValue"), QString());
    }

    void brokenUserFileIgnored_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("NotJson") << QByteArray("QuoteServiceBase = http://x");
        QTest::newRow("MissingBrace") << QByteArray("{\"QuoteServiceBase\": \"http://x\"");
        QTest::newRow("MissingComma")
            << QByteArray("{\n\"QuoteServiceBase\": \"http://x\"\n\"ChartImageBase\": \"y\"\n}");
        QTest::newRow("Array") << QByteArray("[\"QuoteServiceBase\", \"http://x\"]");
        QTest::newRow("Empty") << QByteArray();
    }

    void brokenUserFileIgnored() {
        QFETCH(QByteArray, json);
        const QMap<QString, QString> defaults = baseValues();
        TestSupport::writeSitesJson(json);

        const QString error = SiteConfig::instance().userFileError();
        QVERIFY2(error.contains("sites.json"), qPrintable(error));
        QVERIFY2(error.size() > QString("sites.json: ").size() + AppPaths::programFolder().size(),
                 qPrintable(error));
        QCOMPARE(baseValues(), defaults);
    }

    void merge_data() {
        QTest::addColumn<QByteArray>("defaults");
        QTest::addColumn<QByteArray>("overrides");
        QTest::addColumn<QByteArray>("expected");

        const QByteArray base = "{\"A\": \"a\", \"B\": \"b\"}";
        QTest::newRow("NoOverrides") << base << QByteArray("{}") << base;
        QTest::newRow("ReplacesNamed")
            << base << QByteArray("{\"A\": \"x\"}") << QByteArray("{\"A\": \"x\", \"B\": \"b\"}");
        QTest::newRow("AddsNew") << base << QByteArray("{\"C\": \"c\"}")
                                 << QByteArray("{\"A\": \"a\", \"B\": \"b\", \"C\": \"c\"}");
        QTest::newRow("EmptyTextReplaces")
            << base << QByteArray("{\"A\": \"\"}") << QByteArray("{\"A\": \"\", \"B\": \"b\"}");
        QTest::newRow("NonTextIgnored")
            << base
            << QByteArray("{\"A\": 5, \"B\": null, \"C\": [1], \"D\": {\"E\": \"e\"}, \"F\": true}")
            << base;
        QTest::newRow("NamesCaseExact") << base << QByteArray("{\"a\": \"x\"}")
                                        << QByteArray("{\"A\": \"a\", \"B\": \"b\", \"a\": \"x\"}");
        QTest::newRow("EmptyDefaults")
            << QByteArray("{}") << QByteArray("{\"A\": \"x\"}") << QByteArray("{\"A\": \"x\"}");
    }

    void merge() {
        QFETCH(QByteArray, defaults);
        QFETCH(QByteArray, overrides);
        QFETCH(QByteArray, expected);
        QCOMPARE(SiteConfig::merge(object(defaults), object(overrides)), object(expected));
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestSiteConfig)
#include "tst_siteconfig.moc"
