// The child of the session restart test: the program as main() starts it (splash, window, load),
// on the program folder the test set, with the yes/no question answered from its command line.
// Once the start is over it prints what was asked ("ASKED text"), then "OPEN", the tab in front
// and each Watch Wizard open, and "REPORTED" after the last of them. Its action then:
//   stay          runs on until it is killed;
//   setup BASE    opens BASE/page0..4 in the five tabs, tab 3 in front, and two wizards on
//                 BASE/wizard0 and BASE/wizard1 at 45 and 90 seconds, and prints "READY" once
//                 the session file holds them;
//   setupclose    the same, then closes the window as the user does, so the program ends.

#include "app/frmmain.h"
#include "app/frmsplash.h"
#include "base/apppaths.h"
#include "base/promptservice.h"
#include "scriptedprompts.h"
#include "testmain.h"
#include "web/browser.h"
#include "web/navigationhook.h"
#include "web/sessionfile.h"
#include "web/webareawidget.h"
#include "web/webprofile.h"
#include "web/webtabs.h"
#include "wizard/frmwiz.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace {
using TestSupport::named;
using TestSupport::numbered;
constexpr int WaitMs = 30000;
constexpr int WizardLink = 61;

void say(const QString &line) {
    std::printf("%s\n", qPrintable(line));
    std::fflush(stdout);
}

QList<frmWiz *> wizards() {
    QList<frmWiz *> open;
    for (QWidget *window : QApplication::topLevelWidgets())
        if (auto *wizard = qobject_cast<frmWiz *>(window); wizard && wizard->isVisible())
            open << wizard;
    std::sort(open.begin(), open.end(),
              [](const frmWiz *a, const frmWiz *b) { return a->Text1->text() < b->Text1->text(); });
    return open;
}

bool settled(const frmMain &window) {
    for (const Browser *browser : numbered<Browser>(&window, "TWeb"))
        if (browser->busy())
            return false;
    for (const frmWiz *wizard : wizards())
        if (wizard->Web->busy())
            return false;
    return !named<Browser>(&window, "WebB")->busy();
}

void report(frmMain &window, const ScriptedPrompts &prompts) {
    for (const ScriptedPrompts::Asked &asked : prompts.asked())
        if (asked.kind == ScriptedPrompts::Kind::YesNo)
            say("ASKED " + asked.title + ": " + asked.text + (asked.defaultButton == PromptService::Default::Yes ? " [Yes]" : " [No]"));
    if (!QTest::qWaitFor([&window] { return settled(window); }, WaitMs))
        say("UNSETTLED");
    say("OPEN");
    say(QString("FRONT %1 %2")
            .arg(named<QTabWidget>(&window, "TabWeb")->currentIndex())
            .arg(window.webArea().tabs()->brokerInFront()));
    for (const frmWiz *wizard : wizards())
        say(QString("WIZARD %1|%2|%3|%4,%5")
                .arg(wizard->windowTitle(), wizard->Text1->text(), wizard->txtsecs->text())
                .arg(wizard->x())
                .arg(wizard->y()));
    // Each line is a write of its own: the reader knows it has them all only at this one.
    say("REPORTED");
}

bool sessionHoldsSetup(const QString &base) {
    const SessionFile::Found found =
        SessionFile::read(AppPaths::programFile(SessionFile::FileName), {});
    if (found.status != SessionFile::Found::Status::Read || found.state.wizards.size() != 2)
        return false;
    for (int tab = 0; tab < WebTabs::Count; ++tab)
        if (found.state.tabs[tab].address != QString("%1/page%2").arg(base).arg(tab) ||
            found.state.tabs[tab].front != (tab == 3))
            return false;
    QList<int> seconds;
    for (const WizardSession &wizard : found.state.wizards)
        seconds << wizard.seconds;
    std::sort(seconds.begin(), seconds.end());
    return seconds == QList<int>{45, 90};
}

void setUp(frmMain &window, const QString &base) {
    for (int tab = 0; tab < WebTabs::Count; ++tab) {
        Browser *browser = named<Browser>(&window, QString("TWeb%1").arg(tab));
        browser->navigate(QString("%1/page%2").arg(base).arg(tab));
        browser->waitUntilComplete(WaitMs);
    }
    named<QTabWidget>(&window, "TabWeb")->setCurrentIndex(3);
    named<QLineEdit>(&window, "txtStock")->setText("MSFT");
    for (int wizard = 0; wizard < 2; ++wizard) {
        // As the research page of a ticker link, which the wizard watches.
        emit window.webArea().hook()->addressCaptured(QString("%1/wizard%2").arg(base).arg(wizard));
        window.lbllink_Click(WizardLink);
    }
    const QList<frmWiz *> open = wizards();
    for (int wizard = 0; wizard < open.size(); ++wizard) {
        open[wizard]->txtsecs->setText(wizard == 0 ? "45" : "90");
        open[wizard]->move(100 + 60 * wizard, 120 + 30 * wizard);
    }
    if (QTest::qWaitFor([&] { return settled(window) && sessionHoldsSetup(base); }, WaitMs))
        say("READY");
}
} // namespace

int main(int argc, char **argv) {
    QCoreApplication::setApplicationName("Tallyglass");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() < 3)
        return 2;
    ScriptedPrompts prompts;
    prompts.answerYesNo(arguments.at(1) == "yes");
    const QString action = arguments.at(2);
    AppPaths::ensureProgramFolder();
    app.setQuitOnLastWindowClosed(false);
    int result = 0;
    {
        frmSplash splash;
        splash.show();
        auto window = std::make_unique<frmMain>();
        window->setProcessEnder([] { QCoreApplication::exit(0); });
        PromptService::setParentWindow(window.get());
        window->Form_Load([&splash](int twips) { splash.setProgress(twips); });
        splash.close();
        QTimer::singleShot(0, window.get(), [&] {
            report(*window, prompts);
            if (action.startsWith("setup"))
                setUp(*window, arguments.value(3));
            if (action == "setupclose")
                window->close();
        });
        result = app.exec();
    }
    WebProfile::release();
    return result;
}
