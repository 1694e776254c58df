#pragma once

#include <QCommandLineParser>
#include <QTextStream>

/// The link check from the command line, without a window: `--check-links [--ticker T]
/// [--csv FILE]` checks every address the program can open, prints a line for each that
/// failed and a summary, and keeps the results for the links' tips as the window does.
class LinkCheckRunner {
public:
    static constexpr int SomeFailed = 1;

    /// Declares --check-links, --ticker and --csv on `parser`.
    static void addOptions(QCommandLineParser &parser);
    static bool wanted(const QCommandLineParser &parser);
    /// What is wrong with these options as given; empty when nothing is.
    static QString fault(const QCommandLineParser &parser);

    /// Runs the check; 0 when every address checked answered, SomeFailed otherwise (a report
    /// that cannot be written too).
    static int run(const QCommandLineParser &parser, QTextStream &out, QTextStream &err);
};
