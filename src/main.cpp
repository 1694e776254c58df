#include "app/commandline.h"
#include "app/displaycheck.h"
#include "app/frmmain.h"
#include "app/frmsplash.h"
#include "app/instanceguard.h"
#include "app/linkcheckrunner.h"
#include "base/apppaths.h"
#include "base/promptservice.h"
#include "portfolio/portfoliofilerunner.h"
#include "web/webprofile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QTextStream>
#include <QWindow>
#include <cstdio>
#include <future>
#include <memory>
#include <unistd.h>

namespace {
QStringList argumentList(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}

/// The window icon's pictures, decoded on a thread of their own while the splash and the window
/// are built: only the window shows them.
std::future<QList<QImage>> decodeWindowIcon() {
    return std::async(std::launch::async, [] {
        QList<QImage> pictures;
        const QDir icons(":/icons");
        for (const QString &size : icons.entryList())
            pictures << QImage(icons.filePath(size));
        return pictures;
    });
}

QIcon windowIcon(const QList<QImage> &pictures) {
    QIcon icon;
    for (const QImage &picture : pictures)
        icon.addPixmap(QPixmap::fromImage(picture));
    return icon;
}

/// How long a second start waits for the running program to answer; it may be busy starting.
constexpr int WakeWaitMs = 20000;

/// Brings the window forward for a later start on the same folder.
void bringToFront(QWidget *window) {
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
    window->activateWindow();
    const auto reportActive = [] { qCInfo(instanceLog, "Window active for a later start"); };
    if (window->isActiveWindow()) {
        reportActive();
        return;
    }
    auto *watch = new QObject(window);
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, watch,
                     [window, watch, reportActive](QWindow *focused) {
                         if (focused != window->windowHandle())
                             return;
                         reportActive();
                         watch->deleteLater();
                     });
}

/// Answers --help, --version or a wrong command line; no window, no display needed.
int answer(const CommandLine &line, int argc, char **argv) {
    const QCoreApplication app(argc, argv);
    const bool fault = line.action() == CommandLine::Action::UsageError;
    std::fputs(qPrintable(line.text()), fault ? stderr : stdout);
    return fault ? CommandLine::UsageErrorStatus : 0;
}
/// Imports or exports a portfolio file, or checks the links, without a window.
int runWithoutWindow(const CommandLine &line, int argc, char **argv) {
    const QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (line.action() == CommandLine::Action::CheckLinks)
        return LinkCheckRunner::run(line.parser(), out, err);
    // An open window would store its own lists over what the import adds.
    AppPaths::ensureProgramFolder();
    InstanceGuard guard(AppPaths::programFolder(), AppPaths::programFolderKey());
    if (line.parser().isSet(QStringLiteral("import")) &&
        guard.claim() == InstanceGuard::Claim::HeldElsewhere) {
        err << "tallyglass: Ferncastle is open on "
            << QDir::toNativeSeparators(AppPaths::programFolder())
            << "; close it before importing into its portfolios\n";
        return 1;
    }
    return PortfolioFileRunner::run(line.parser(), out, err);
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setApplicationName("Tallyglass");
    QCoreApplication::setApplicationVersion(TALLYGLASS_VERSION);
    const CommandLine line(argumentList(argc, argv));
    const bool withoutWindow = line.action() == CommandLine::Action::PortfolioFile ||
                               line.action() == CommandLine::Action::CheckLinks;
    if (line.action() != CommandLine::Action::Run && !withoutWindow)
        return answer(line, argc, argv);
    // Before anything asks where the program folder is.
    if (!line.home().isEmpty())
        qputenv("TALLYGLASS_HOME", QFile::encodeName(line.home()));
    if (withoutWindow)
        return runWithoutWindow(line, argc, argv);

    if (DisplayCheck::lacksDisplay(line.platform(), line.display(),
                                   QProcessEnvironment::systemEnvironment())) {
        std::fputs(DisplayCheck::NoDisplayMessage, stderr);
        return 1;
    }

    // Chromium refuses to start as root with its sandbox on; a user's run keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    AppPaths::ensureProgramFolder();
    InstanceGuard guard(AppPaths::programFolder(), AppPaths::programFolderKey());
    if (guard.claim() == InstanceGuard::Claim::HeldElsewhere) {
        if (guard.wakeHolder(WakeWaitMs))
            return 0;
        std::fprintf(stderr, "tallyglass: another Tallyglass keeps %s and does not answer\n",
                     qPrintable(QDir::toNativeSeparators(AppPaths::programFolder())));
        return 1;
    }
    // Not before: reading a picture may load a plugin, which needs the application.
    std::future<QList<QImage>> iconPictures = decodeWindowIcon();
    app.setQuitOnLastWindowClosed(false);
    // The launcher's name, so the desktop puts the window under the program's own entry.
    QGuiApplication::setDesktopFileName(TALLYGLASS_APP_ID);

    int result = 0;
    {
        frmSplash splash;
        splash.show();
        splash.repaint();
        auto window = std::make_unique<frmMain>();
        QObject::connect(&guard, &InstanceGuard::wakeRequested, window.get(),
                         [w = window.get()] { bringToFront(w); });
        QApplication::setWindowIcon(windowIcon(iconPictures.get()));
        PromptService::setParentWindow(window.get());
        window->Form_Load([&splash](int twips) { splash.setProgress(twips); });
        splash.close();
        result = app.exec();
    }
    WebProfile::release();
    return result;
}
