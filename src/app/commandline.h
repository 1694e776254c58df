#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QStringList>

/// The program's command line: `--help`, `--version` and `--home DIR` (the command-line form of
/// TALLYGLASS_HOME). It is read before any application object exists, so asking for help or
/// giving a wrong option needs no display. Qt's own window-system options (-platform, -style,
/// -session as a session manager passes it, ...) and the web engine's arguments after
/// "--webEngineArgs" are left for Qt.
class CommandLine {
public:
    enum class Action { Run, ShowHelp, ShowVersion, UsageError, PortfolioFile, CheckLinks };
    /// The exit status of a usage error.
    static constexpr int UsageErrorStatus = 2;

    /// Reads `arguments`, the program's name first.
    explicit CommandLine(const QStringList &arguments);

    Action action() const { return action_; }
    /// The folder given with --home, made absolute and clean; empty when none was given.
    QString home() const { return home_; }
    /// The parsed options, for the runs without a window (portfolio files, the link check).
    const QCommandLineParser &parser() const { return parser_; }
    /// Qt's -platform and -display options, as given; empty when not given.
    QString platform() const;
    QString display() const;
    /// What to print for the action: the help, the version line, or the fault and the help.
    /// The usage line names the program only once an application object exists.
    QString text() const;

private:
    QCommandLineParser parser_;
    Action action_ = Action::Run;
    QString home_;
    QString fault_;
};
