#include "fixtureserver.h"
#include "uitestmain.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QImageReader>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTimer>
#include <QXmlStreamReader>

namespace {
const QString AppId = QStringLiteral(APP_ID);
const QString BuildFolder = QStringLiteral(BUILD_FOLDER);
constexpr int StartWaitMs = 30000;
constexpr int ToolWaitMs = 240000;

struct Outcome {
    bool finished = false;
    int exitCode = -1;
    QString out;
    QString err;
};

Outcome runTool(const QString &program, const QStringList &arguments,
                const QProcessEnvironment &environment = QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    Outcome outcome;
    outcome.finished =
        process.waitForFinished(ToolWaitMs) && process.exitStatus() == QProcess::NormalExit;
    outcome.exitCode = process.exitCode();
    outcome.out = QString::fromLocal8Bit(process.readAllStandardOutput());
    outcome.err = QString::fromLocal8Bit(process.readAllStandardError());
    return outcome;
}

QString describe(const QString &program, const Outcome &outcome) {
    return QStringLiteral("%1: exit %2\n%3%4")
        .arg(program)
        .arg(outcome.finished ? QString::number(outcome.exitCode) : QStringLiteral("crash/hang"))
        .arg(outcome.out, outcome.err);
}

QString tool(const QString &name, const QString &package) {
    const QString found = QStandardPaths::findExecutable(name);
    if (found.isEmpty())
        qWarning("%s is missing: scripts/setup --tests installs %s", qPrintable(name),
                 qPrintable(package));
    return found;
}

/// A file the install puts under its prefix; `pixels` is the side of an icon image.
struct InstalledFile {
    QString path;
    int pixels = 0;
};

QList<InstalledFile> installedFiles() {
    QList<InstalledFile> files{{"bin/tallyglass"},
                               {"share/tallyglass/site/thankyou.html"},
                               {"share/applications/" + AppId + ".desktop"},
                               {"share/metainfo/" + AppId + ".metainfo.xml"},
                               {"share/icons/hicolor/scalable/apps/" + AppId + ".svg"},
                               {"share/man/man1/tallyglass.1.gz"},
                               {"share/doc/tallyglass/copyright"},
                               {"share/doc/tallyglass/changelog.gz"}};
    for (int side : {48, 256})
        files.append(
            {QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(side).arg(AppId), side});
    return files;
}

/// The keys of a desktop file's main group.
QHash<QString, QString> desktopEntry(const QString &path) {
    QFile file(path);
    QHash<QString, QString> entry;
    if (!file.open(QIODevice::ReadOnly))
        return entry;
    bool inMain = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (line.startsWith('['))
            inMain = line.trimmed() == "[Desktop Entry]";
        else if (inMain && line.contains('='))
            entry.insert(line.section('=', 0, 0).trimmed(), line.section('=', 1).trimmed());
    }
    return entry;
}

/// The text of each element of an XML file, the first of each name, and under "name@" the
/// first `type` attribute an element of that name carries.
QHash<QString, QString> xmlTexts(const QString &path, QString *error) {
    QFile file(path);
    QHash<QString, QString> texts;
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return texts;
    }
    QXmlStreamReader xml(&file);
    QStringList open;
    QSet<QString> done;
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            const QString name = xml.name().toString();
            open.append(name);
            texts.insert(name, texts.value(name));
            const QString type = xml.attributes().value("type").toString();
            if (!type.isEmpty() && !texts.contains(name + '@'))
                texts.insert(name + '@', type);
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.isEmpty() && !done.contains(open.last()))
                texts[open.last()] += xml.text();
            break;
        case QXmlStreamReader::EndElement:
            done.insert(open.takeLast());
            break;
        default:
            break;
        }
    }
    if (xml.hasError())
        *error = xml.errorString();
    for (QString &text : texts)
        text = text.simplified();
    return texts;
}

/// The errors and warnings in a checker's report (lines "E: ..." and "W: ..."); its hints and
/// pedantic remarks are not counted.
QStringList complaints(const QString &report) {
    QStringList found;
    for (const QString &line : report.split('\n'))
        if (line.startsWith("E:") || line.startsWith("W:"))
            found << line;
    return found;
}

quint16 freeLoopbackPort() {
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

/// The pages a running web engine reports on its debugging port: address and title of each.
QList<QPair<QString, QString>> pagesShown(QNetworkAccessManager &network, quint16 port) {
    QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/json/list").arg(port)));
    request.setTransferTimeout(2000);
    QNetworkReply *reply = network.get(request);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    reply->deleteLater();
    QList<QPair<QString, QString>> pages;
    for (const QJsonValue &target : QJsonDocument::fromJson(reply->readAll()).array())
        if (target["type"].toString() == "page")
            pages.append({target["url"].toString(), target["title"].toString()});
    return pages;
}

QString pageTitle(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QRegularExpression("<title>([^<]*)</title>")
        .match(QString::fromUtf8(file.readAll()))
        .captured(1);
}
} // namespace

class TestInstall : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void installedFiles_data();
    void installedFiles();
    void oneIdNamesLauncherIconsAndMetainfo();
    void validators_data();
    void validators();
    void commandLine_data();
    void commandLine();
    void firstStartShowsInstalledThankYouPage();
    void debianPackage();

private:
    QString installed(const QString &path) const { return prefix_.filePath(path); }

    QTemporaryDir prefix_;
};

void TestInstall::initTestCase() {
    QVERIFY(prefix_.isValid());
    const Outcome install =
        runTool(CMAKE_PROGRAM, {"--install", BuildFolder, "--prefix", prefix_.path()});
    QVERIFY2(install.finished && install.exitCode == 0,
             qPrintable(describe("cmake --install", install)));
}

void TestInstall::installedFiles_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<int>("pixels");
    for (const InstalledFile &file : ::installedFiles())
        QTest::newRow(qPrintable(file.path)) << file.path << file.pixels;
}

void TestInstall::installedFiles() {
    QFETCH(QString, path);
    QFETCH(int, pixels);
    QVERIFY2(QFileInfo(installed(path)).isFile(), qPrintable(path));
    if (pixels) {
        QImageReader image(installed(path));
        QCOMPARE(image.format(), QByteArray("png"));
        QCOMPARE(image.size(), QSize(pixels, pixels));
    } else if (path.endsWith(".svg")) {
        QString error;
        const QHash<QString, QString> svg = xmlTexts(installed(path), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(svg.contains("svg"));
    }
}

void TestInstall::oneIdNamesLauncherIconsAndMetainfo() {
    const QHash<QString, QString> launcher =
        desktopEntry(installed("share/applications/" + AppId + ".desktop"));
    QCOMPARE(launcher.value("Name"), QString("Ferncastle"));
    QCOMPARE(launcher.value("Icon"), AppId);
    QCOMPARE(launcher.value("Categories"), QString("Office;Finance;"));
    QVERIFY(!launcher.value("GenericName").isEmpty());
    QVERIFY(!launcher.value("Comment").isEmpty());
    QVERIFY(!launcher.value("Keywords").isEmpty());
    // The launcher starts the installed program by its name on PATH, and docks find its window
    // by the class the program gives it.
    QCOMPARE(launcher.value("Exec"), QString("tallyglass"));
    QCOMPARE(launcher.value("StartupWMClass"), QString("Tallyglass"));

    QString error;
    const QHash<QString, QString> metainfo =
        xmlTexts(installed("share/metainfo/" + AppId + ".metainfo.xml"), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(metainfo.value("id"), AppId);
    QCOMPARE(metainfo.value("launchable"), AppId + ".desktop");
    QCOMPARE(metainfo.value("launchable@"), QString("desktop-id"));
    QCOMPARE(metainfo.value("binary"), QString("tallyglass"));
    QCOMPARE(metainfo.value("name"), QString("Ferncastle"));
    for (const char *element : {"summary", "p", "image"})
        QVERIFY2(!metainfo.value(element).isEmpty(), element);
    QVERIFY(metainfo.contains("content_rating"));
    QFile metainfoFile(installed("share/metainfo/" + AppId + ".metainfo.xml"));
    QVERIFY(metainfoFile.open(QIODevice::ReadOnly));
    QVERIFY(QString::fromUtf8(metainfoFile.readAll())
                .contains(QRegularExpression(
                    R"(<release version=")" PROGRAM_VERSION R"(" date="\d{4}-\d\d-\d\d"/>)")));
}

void TestInstall::validators_data() {
    QTest::addColumn<QString>("program");
    QTest::addColumn<QString>("package");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("quiet");

    QTest::newRow("Launcher") << "desktop-file-validate"
                              << "desktop-file-utils"
                              << QStringList{installed("share/applications/" + AppId + ".desktop")}
                              << true;
    QTest::newRow("Metainfo") << "appstreamcli"
                              << "appstream"
                              << QStringList{"validate", "--pedantic", "--no-net",
                                             installed("share/metainfo/" + AppId + ".metainfo.xml")}
                              << false;
    // The tree check also finds the launcher and the icon the metainfo names.
    QTest::newRow("InstalledTree")
        << "appstreamcli"
        << "appstream" << QStringList{"validate-tree", "--pedantic", "--no-net", prefix_.path()}
        << false;
}

void TestInstall::validators() {
    QFETCH(QString, program);
    QFETCH(QString, package);
    QFETCH(QStringList, arguments);
    QFETCH(bool, quiet);

    const QString found = tool(program, package);
    QVERIFY(!found.isEmpty());
    const Outcome outcome = runTool(found, arguments);
    QVERIFY2(outcome.finished && outcome.exitCode == 0, qPrintable(describe(program, outcome)));
    QVERIFY2(complaints(outcome.out + outcome.err).isEmpty(), qPrintable(describe(program, outcome)));
    if (quiet)
        QVERIFY2(outcome.out.isEmpty() && outcome.err.isEmpty(),
                 qPrintable(describe(program, outcome)));
}

void TestInstall::commandLine_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    const QString usage = "Usage: " + installed("bin/tallyglass") + " [options]";
    QTest::newRow("Help") << QStringList{"--help"} << 0 << usage << QString();
    QTest::newRow("Version") << QStringList{"--version"} << 0
                             << QStringLiteral("Tallyglass " PROGRAM_VERSION "\n") << QString();
    QTest::newRow("Bogus") << QStringList{"--bogus"} << 2 << QString()
                           << "Unknown option 'bogus'.\n\n" + usage;
    QTest::newRow("HomeWithoutFolder")
        << QStringList{"--home"} << 2 << QString() << "Missing value after '--home'.\n\n" + usage;
}

void TestInstall::commandLine() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, out);
    QFETCH(QString, err);

    // No display of any kind: a program that made its window here would fail to start.
    QProcessEnvironment headless = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
        headless.remove(name);
    const Outcome outcome = runTool(installed("bin/tallyglass"), arguments, headless);
    QVERIFY2(outcome.finished, qPrintable(describe("tallyglass", outcome)));
    QCOMPARE(outcome.exitCode, exitCode);
    QVERIFY2(out.isEmpty() ? outcome.out.isEmpty() : outcome.out.startsWith(out),
             qPrintable(outcome.out));
    QVERIFY2(err.isEmpty() ? outcome.err.isEmpty() : outcome.err.startsWith(err),
             qPrintable(outcome.err));
}

void TestInstall::firstStartShowsInstalledThankYouPage() {
    // Own pages stay the installed ones; outside services go to a local server.
    FixtureServer server;
    QVERIFY(server.start());
    TestSupport::freshHome();
    TestSupport::writeSitesJson(TestSupport::outsideSitesOn(server.base()));

    const QString pagePath = installed("share/tallyglass/site/thankyou.html");
    const QPair<QString, QString> expected{QUrl::fromLocalFile(pagePath).toString(),
                                           pageTitle(pagePath)};
    QVERIFY(!expected.second.isEmpty());

    const quint16 port = freeLoopbackPort();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QTWEBENGINE_REMOTE_DEBUGGING", QStringLiteral("127.0.0.1:%1").arg(port));
    QProcess program;
    program.setProcessEnvironment(environment);
    program.setProcessChannelMode(QProcess::MergedChannels);
    program.start(installed("bin/tallyglass"));
    QVERIFY(program.waitForStarted());

    QNetworkAccessManager network;
    network.setProxy(QNetworkProxy::NoProxy);
    QList<QPair<QString, QString>> shown;
    QTRY_VERIFY2_WITH_TIMEOUT((shown = pagesShown(network, port)).contains(expected) ||
                                  program.state() == QProcess::NotRunning,
                              "no page shown", StartWaitMs);
    const bool running = program.state() == QProcess::Running;
    program.terminate();
    if (!program.waitForFinished(10000))
        program.kill();
    program.waitForFinished(10000);
    QVERIFY2(running && shown.contains(expected), qPrintable(program.readAll()));
}

void TestInstall::debianPackage() {
    const QString shlibdeps = tool("dpkg-shlibdeps", "dpkg-dev");
    QVERIFY(!shlibdeps.isEmpty());
    QTemporaryDir output;
    const Outcome pack =
        runTool(CPACK_PROGRAM,
                {"-G", "DEB", "--config", BuildFolder + "/CPackConfig.cmake", "-B", output.path()});
    QVERIFY2(pack.finished && pack.exitCode == 0, qPrintable(describe("cpack", pack)));
    const QStringList debs = QDir(output.path()).entryList({"*.deb"}, QDir::Files);
    QCOMPARE(debs.size(), 1);
    const QString deb = output.filePath(debs.first());

    const Outcome control = runTool("dpkg-deb", {"--field", deb, "Package", "Depends"});
    QVERIFY2(control.exitCode == 0, qPrintable(describe("dpkg-deb", control)));
    QVERIFY(control.out.contains("Package: tallyglass\n"));
    const QString depends = control.out.section("Depends:", 1).simplified();
    for (const char *package :
         {"libc6", "libqt6core6", "libqt6widgets6", "libqt6webenginewidgets6"})
        QVERIFY2(
            depends.contains(QRegularExpression(QStringLiteral("(^|, )%1( |,|$)").arg(package))),
            qPrintable(depends));
    QVERIFY2(!depends.contains("-dev"), qPrintable(depends));

    const Outcome contents = runTool("dpkg-deb", {"--contents", deb});
    QVERIFY2(contents.exitCode == 0, qPrintable(describe("dpkg-deb", contents)));
    for (const InstalledFile &file : ::installedFiles())
        QVERIFY2(contents.out.contains(" ./usr/" + file.path + '\n'), qPrintable(file.path));

    // Debian's own package checker, asked for its pedantic tags too: no error, no warning.
    const QString lintian = tool("lintian", "lintian");
    QVERIFY(!lintian.isEmpty());
    const Outcome review = runTool(lintian, {"--pedantic", deb});
    QVERIFY2(review.finished, qPrintable(describe("lintian", review)));
    QVERIFY2(complaints(review.out + review.err).isEmpty(), qPrintable(describe("lintian", review)));
}

TALLYGLASS_UI_TEST_MAIN(TestInstall)
#include "tst_install.moc"
