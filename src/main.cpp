#include "app/frmmain.h"
#include "app/frmsplash.h"
#include "base/promptservice.h"
#include "web/webprofile.h"

#include <QApplication>
#include <memory>
#include <unistd.h>

int main(int argc, char **argv) {
    // Chromium refuses to start as root with its sandbox on; a user's run keeps it.
    if (geteuid() == 0)
        qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    app.setApplicationName("Tallyglass");
    app.setQuitOnLastWindowClosed(false);

    int result = 0;
    {
        frmSplash splash;
        splash.show();
        splash.repaint();
        auto window = std::make_unique<frmMain>();
        PromptService::setParentWindow(window.get());
        window->Form_Load([&splash](int twips) { splash.setProgress(twips); });
        splash.close();
        result = app.exec();
    }
    WebProfile::release();
    return result;
}
