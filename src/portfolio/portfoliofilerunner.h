#pragma once

#include <QCommandLineParser>
#include <QString>
#include <QTextStream>

/// Importing and exporting portfolio files from the command line, without a window:
/// `--import FILE --portfolio N` adds the file's tickers to portfolio N as the import dialog's
/// OK does; `--export FILE [--portfolio N]` writes portfolio N, or all ten. It says what was
/// added and refused, with the dialog's words.
class PortfolioFileRunner {
public:
    static constexpr int CannotReadOrWrite = 1;

    /// Declares --import, --export and --portfolio on `parser`.
    static void addOptions(QCommandLineParser &parser);
    /// Whether the parsed command line asks for an import or an export.
    static bool wanted(const QCommandLineParser &parser);
    /// What is wrong with these options as given; empty when nothing is.
    static QString fault(const QCommandLineParser &parser);

    /// Carries out the import or export the parsed `parser` asks for, telling `out` what was
    /// done and `err` what failed. 0, or CannotReadOrWrite.
    static int run(const QCommandLineParser &parser, QTextStream &out, QTextStream &err);
};
