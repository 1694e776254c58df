#include "app/commandline.h"

#include "app/linkcheckrunner.h"
#include "portfolio/portfoliofilerunner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace {
/// Arguments from here on belong to the web engine.
const QString WebEngineArguments = QStringLiteral("--webEngineArgs");

/// The options QGuiApplication and QApplication take from the command line themselves.
const char *const QtValueOptions[] = {
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
const char *const QtFlagOptions[] = {"reverse", "widgetcount"};

void addHidden(QCommandLineParser &parser, const QString &name, const QString &valueName) {
    QCommandLineOption option(name, QString(), valueName);
    option.setFlags(QCommandLineOption::HiddenFromHelp);
    parser.addOption(option);
}
} // namespace

CommandLine::CommandLine(const QStringList &arguments) {
    // Qt's options are written with one dash ("-platform offscreen").
    parser_.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser_.setApplicationDescription(
        QCoreApplication::translate("CommandLine", "A research browser for stock investors."));
    const QCommandLineOption help({"h", "help"},
                                  QCoreApplication::translate("CommandLine", "Shows this help."));
    const QCommandLineOption version(
        {"v", "version"}, QCoreApplication::translate("CommandLine", "Shows the version."));
    const QCommandLineOption home(
        "home",
        QCoreApplication::translate("CommandLine",
                                    "Keeps settings, notes and pages in <folder>, as the "
                                    "TALLYGLASS_HOME variable does."),
        QCoreApplication::translate("CommandLine", "folder"));
    parser_.addOptions({help, version, home});
    PortfolioFileRunner::addOptions(parser_);
    LinkCheckRunner::addOptions(parser_);
    for (const char *name : QtValueOptions)
        addHidden(parser_, name, "value");
    for (const char *name : QtFlagOptions)
        addHidden(parser_, name, QString());

    if (!parser_.parse(arguments.mid(0, arguments.indexOf(WebEngineArguments))))
        fault_ = parser_.errorText();
    else if (!parser_.positionalArguments().isEmpty())
        fault_ = QCoreApplication::translate("CommandLine", "Unexpected argument '%1'.")
                     .arg(parser_.positionalArguments().first());
    else if (parser_.isSet(home) && parser_.value(home).isEmpty())
        fault_ = QCoreApplication::translate("CommandLine", "--home needs a folder.");
    else if (PortfolioFileRunner::wanted(parser_) && LinkCheckRunner::wanted(parser_))
        fault_ = QCoreApplication::translate("CommandLine",
                                             "--check-links goes with no portfolio file.");
    else if (const QString files = PortfolioFileRunner::fault(parser_); !files.isEmpty())
        fault_ = files;
    else
        fault_ = LinkCheckRunner::fault(parser_);

    if (!fault_.isEmpty())
        action_ = Action::UsageError;
    else if (parser_.isSet(help))
        action_ = Action::ShowHelp;
    else if (parser_.isSet(version))
        action_ = Action::ShowVersion;
    else if (PortfolioFileRunner::wanted(parser_))
        action_ = Action::PortfolioFile;
    else if (LinkCheckRunner::wanted(parser_))
        action_ = Action::CheckLinks;
    if (action_ != Action::UsageError && parser_.isSet(home))
        home_ = QDir::cleanPath(QFileInfo(parser_.value(home)).absoluteFilePath());
}

QString CommandLine::platform() const {
    return parser_.value(QStringLiteral("platform"));
}

QString CommandLine::display() const {
    return parser_.value(QStringLiteral("display"));
}

QString CommandLine::text() const {
    switch (action_) {
    case Action::ShowHelp:
        return parser_.helpText();
    case Action::ShowVersion:
        return QCoreApplication::applicationName() + ' ' + QCoreApplication::applicationVersion() +
               '\n';
    case Action::UsageError:
        return fault_ + "\n\n" + parser_.helpText();
    case Action::Run:
    case Action::PortfolioFile:
    case Action::CheckLinks:
        break;
    }
    return QString();
}
