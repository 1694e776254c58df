#include "testmain.h"

#include "base/settingsstore.h"
#include "colours/colourkeys.h"
#include "links/customlink.h"
#include "links/linkaddress.h"

#include <QFileInfo>
#include <sys/inotify.h>
#include <unistd.h>

Q_DECLARE_METATYPE(CustomLink)

namespace {
const TickerValues Msft = {"MSFT", "msft", "m"};

CustomLink linkTo(const QString &address, bool broker = false, bool newWindow = false,
                  bool executable = false) {
    CustomLink link;
    link.title = "Link";
    link.address = address;
    link.broker = broker;
    link.newWindow = newWindow;
    link.executable = executable;
    return link;
}
} // namespace

class TestCustomLink : public QObject {
    Q_OBJECT
private slots:
    void init() { TestSupport::freshHome(); }

    void storesSevenValuesUnderSlotKeys() {
        CustomLink link = linkTo("www.example.com/q=UCASETICK", false, true, false);
        link.title = "Quotes";
        link.fore = 65793;
        link.back = 12640511;
        link.store(105);
        SettingsStore &store = settings();
        QCOMPARE(store.read("Settings", "Custom105", "?"), "www.example.com/q=UCASETICK");
        QCOMPARE(store.read("Settings", "CustomT105", "?"), "Quotes");
        QCOMPARE(store.read("Settings", "CustomF105", "?"), "65793");
        QCOMPARE(store.read("Settings", "CustomB105", "?"), "12640511");
        QCOMPARE(store.read("Settings", "Broker105", "?"), "0");
        QCOMPARE(store.read("Settings", "EWin105", "?"), "1");
        QCOMPARE(store.read("Settings", "ExeLink105", "?"), "0");

        const CustomLink read = CustomLink::load(105);
        QCOMPARE(read.address, link.address);
        QCOMPARE(read.title, link.title);
        QCOMPARE(read.fore, 65793);
        QCOMPARE(read.back, 12640511);
        QVERIFY(!read.broker && read.newWindow && !read.executable);
    }

    // Each write of the store replaces the whole file; a link is stored with one of them.
    void storeReplacesSettingsFileOnce() {
        settings().setText(Setting::First(), "written");
        const QFileInfo ini(settings().fileName());
        const int watch = inotify_init1(IN_NONBLOCK);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(ini.path()).constData(),
                                  IN_MOVED_FROM | IN_MOVED_TO) >= 0);

        CustomLink link = linkTo("www.example.com/q=UCASETICK", true, true, true);
        link.fore = 65793;
        link.back = 255;
        link.store(120);

        int replaced = 0;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t size; (size = ::read(watch, buffer, sizeof buffer)) > 0;)
            for (char *at = buffer; at < buffer + size;) {
                const auto *event = reinterpret_cast<const inotify_event *>(at);
                // Each side file moved over it comes between, so no two of these are merged.
                if ((event->mask & IN_MOVED_TO) && event->len > 0 &&
                    ini.fileName() == QString::fromLocal8Bit(event->name))
                    ++replaced;
                at += sizeof(inotify_event) + event->len;
            }
        ::close(watch);
        QCOMPARE(replaced, 1);
        QCOMPARE(CustomLink::load(120).address, link.address);
    }

    void emptiedSlotTakesUnusedColours() {
        settings().setNumber(Setting::ColorBack("CUST"), 255);
        const CustomLink empty = CustomLink::emptied();
        QVERIFY(empty.isEmpty());
        QCOMPARE(empty.fore, qint32(0x80000008u));
        QCOMPARE(empty.back, 255);
    }

    void missingSlotIsEmpty() {
        const CustomLink link = CustomLink::load(170);
        QVERIFY(link.isEmpty());
        QCOMPARE(link.title, "< Custom >");
        QVERIFY(link.address.isEmpty());
        QCOMPARE(link.fore, 0);
        QCOMPARE(link.back, 0);
        QVERIFY(!link.broker && !link.newWindow && !link.executable);
    }

    void storedColor_data() {
        QTest::addColumn<qint32>("chosen");
        QTest::addColumn<qint32>("stored");
        QTest::newRow("BlackIsNotNone") << 0 << 65793;
        QTest::newRow("NearBlackStays") << 65793 << 65793;
        QTest::newRow("Red") << 255 << 255;
        QTest::newRow("White") << 16777215 << 16777215;
        QTest::newRow("SystemWindowText") << qint32(0x80000008u) << qint32(0x80000008u);
    }
    void storedColor() {
        QFETCH(qint32, chosen);
        QTEST(CustomLink::storedColor(chosen), "stored");
    }

    void addressFor_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("Upper") << "x.com/a?q=UCASETICK"
                               << "x.com/a?q=MSFT";
        QTest::newRow("Lower") << "x.com/a?q=LCASETICK"
                               << "x.com/a?q=msft";
        QTest::newRow("BothEveryTime") << "x.com/LCASETICK/UCASETICK?s=LCASETICK"
                                       << "x.com/msft/MSFT?s=msft";
        QTest::newRow("FirstLetterStays") << "x.com/LEFTONE/LCASETICK"
                                          << "x.com/LEFTONE/msft";
        QTest::newRow("ExactCaseOnly") << "x.com/?q=ucasetick"
                                       << "x.com/?q=ucasetick";
        QTest::newRow("NoPlaceholder") << "x.com/news"
                                       << "x.com/news";
    }
    void addressFor() {
        QFETCH(QString, address);
        QTEST(linkTo(address).addressFor(Msft), "opened");
    }

    void kindOfAddress_data() {
        QTest::addColumn<CustomLink>("link");
        QTest::addColumn<bool>("needsTicker");
        QTest::addColumn<bool>("multiLink");
        QTest::addColumn<bool>("opensInTab");
        QTest::newRow("Plain") << linkTo("x.com/news") << false << false << true;
        QTest::newRow("Placeholder") << linkTo("x.com/q=UCASETICK") << true << false << true;
        QTest::newRow("StoredMultiLink") << linkTo("MULTILINK:Tech.mlnk") << false << true << false;
        QTest::newRow("WordMultiLinkWithoutColon")
            << linkTo("x.com/MULTILINKS") << false << false << false;
        QTest::newRow("Broker") << linkTo("broker.com", true) << false << false << false;
        QTest::newRow("NewWindow") << linkTo("x.com", false, true) << false << false << false;
        QTest::newRow("Executable")
            << linkTo("/usr/bin/xcalc", false, false, true) << false << false << false;
        QTest::newRow("EmptySlot") << CustomLink::emptied() << false << false << true;
    }
    void kindOfAddress() {
        QFETCH(CustomLink, link);
        QTEST(link.needsTicker(), "needsTicker");
        QTEST(link.isMultiLink(), "multiLink");
        QTEST(link.opensInTab(), "opensInTab");
    }
};

TALLYGLASS_CORE_TEST_MAIN(TestCustomLink)
#include "tst_customlink.moc"
