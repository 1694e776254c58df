// The program's total memory after start-up with one page open and four blank tabs, against a
// bare web view showing the same page. Each side runs in a child process of its own, so neither
// counts the other's renderers; the figures are the summed PSS (RSS where PSS cannot be read) of
// the child and all its descendants.

#include "processmemory.h"

#include "app/frmmain.h"
#include "app/updatecheck.h"
#include "base/settingsstore.h"
#include "web/browser.h"
#include "web/webkeys.h"
#include "web/webprofile.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUrl>
#include <QWebEngineView>
#include <cstdio>
#include <unistd.h>

namespace {

/// Lets the renderers finish their first frames before memory is read.
constexpr int SettleMs = 3000;
constexpr int LoadTimeoutMs = 30000;

/// Lets the loaded page settle, prints this process tree's memory and ends the event loop.
void measureAndQuit() {
    QTimer::singleShot(SettleMs, qApp, [] {
        std::printf("kB %lld\n", static_cast<long long>(ProcessMemory::treeKb(getpid())));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
}

int runUntilMeasured() {
    QTimer::singleShot(LoadTimeoutMs, qApp, [] { QCoreApplication::exit(2); });
    return QApplication::exec();
}

int runProgram(const QString &page) {
    QTemporaryDir home;
    qputenv("TALLYGLASS_HOME", home.path().toLocal8Bit());
    // The index quote bar fetches at start-up; here it finds nothing, without going online.
    QFile sites(home.filePath("sites.json"));
    if (sites.open(QIODevice::WriteOnly))
        sites.write(QString(R"({"QuoteServiceBase": "%1"})")
                        .arg(QUrl::fromLocalFile(home.path()).toString())
                        .toUtf8());
    sites.close();
    SettingsStore &store = settings();
    store.setText(Setting::First(), "OK");
    store.setText(Setting::LastUpd(), UpdateCheck::dateText(QDate::currentDate()));
    // Local pages are shown from the program folder only.
    const QString shown = home.filePath("quotes.html");
    if (!QFile::copy(page, shown))
        return 1;
    store.setText(Setting::DefaultWeb(0), shown);
    int code = 0;
    {
        frmMain window;
        window.setProcessEnder([] {});
        QObject::connect(window.findChild<Browser *>("TWeb0"), &Browser::loadEnded, qApp,
                         measureAndQuit, Qt::SingleShotConnection);
        window.Form_Load();
        code = runUntilMeasured();
    }
    WebProfile::release();
    return code;
}

int runBare(const QString &page) {
    QWebEngineView view;
    view.resize(860, 650);
    view.show();
    QObject::connect(&view, &QWebEngineView::loadFinished, qApp, measureAndQuit,
                     Qt::SingleShotConnection);
    view.load(QUrl::fromLocalFile(page));
    return runUntilMeasured();
}

QByteArray samplePage() {
    QByteArray rows;
    for (int row = 1; row <= 60; ++row)
        rows += "<tr><td>TICK" + QByteArray::number(row) + "</td><td>" +
                QByteArray::number(10 + row * 1.25) + "</td><td>+0." +
                QByteArray::number(row % 10) + "</td></tr>";
    return "<html><head><title>Quotes</title><style>body{font-family:sans-serif}"
           "td{padding:2px 8px}tr:nth-child(odd){background:#eef}</style></head><body>"
           "<h1>Market quotes</h1><table>" +
           rows +
           "</table><script>document.title += ' ' + new "
           "Date().getFullYear();</script></body></html>";
}

qint64 childFigure(const QString &mode, const QString &page) {
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {mode, page});
    if (!child.waitForFinished(2 * LoadTimeoutMs) || child.exitCode() != 0)
        return -1;
    const auto match =
        QRegularExpression("kB (\\d+)").match(QString::fromLatin1(child.readAllStandardOutput()));
    return match.hasMatch() ? match.captured(1).toLongLong() : -1;
}

} // namespace

int main(int argc, char **argv) {
    if (argc == 3) {
        if (geteuid() == 0)
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
        QApplication app(argc, argv);
        app.setApplicationName("Tallyglass");
        const QString mode = QString::fromLocal8Bit(argv[1]);
        const QString page = QString::fromLocal8Bit(argv[2]);
        return mode == "--program" ? runProgram(page) : runBare(page);
    }

    QCoreApplication app(argc, argv);
    QTemporaryDir folder;
    const QString page = folder.filePath("quotes.html");
    QFile file(page);
    if (!file.open(QIODevice::WriteOnly) || file.write(samplePage()) < 0)
        return 1;
    file.close();

    const qint64 program = childFigure("--program", page);
    const qint64 bare = childFigure("--bare", page);
    QTextStream out(stdout);
    out << "Program memory, one page and four blank tabs (kB): " << program << "\n";
    out << "Bare web view memory, same page (kB): " << bare << "\n";
    if (program <= 0 || bare <= 0) {
        out << "Ratio: unavailable\n";
        return 1;
    }
    out << "Ratio program / bare: " << QString::number(double(program) / bare, 'f', 2) << "\n";
    return 0;
}
