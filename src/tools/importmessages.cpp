/*
 * Builds the sentences shown around a settings import from the Plan or the program list it is
 * given; nothing here changes either of them. The helpers turn the lists of unused and damaged
 * entries into notes, which are empty when there is nothing to tell, and joined() drops the empty
 * ones. restored() and leftSomethingOut() share one test, so the plain success text and the
 * warning state cannot disagree.
 */
#include "tools/importmessages.h"

#include <QStringList>

namespace ImportMessages {

namespace {
using SettingsTransfer::Damaged;
using SettingsTransfer::Plan;
using SettingsTransfer::Program;
using SettingsTransfer::Unused;

// Limits that keep a message box readable whatever the file holds: the length of a name or
// command, and how many damaged settings are spelled out.
constexpr qsizetype LongestName = 60;
constexpr int DamagedListed = 5;

const QString Restart = QStringLiteral("Please restart the browser to initialize your settings.");

// A name as the file spells it, one line and short enough for a message box.
QString shown(const QString &name) {
    // simplified() turns line breaks and tabs into single spaces, so a value cannot add lines of
    // its own to the message. A text of 61 characters becomes its first 60 and "...".
    QString line = name.simplified();
    if (line.size() > LongestName)
        line = line.left(LongestName) + QStringLiteral("...");
    return line;
}

QString unusedNote(const QList<Unused> &unused) {
    if (unused.isEmpty())
        return QString();
    const Unused &first = unused.first();
    const QString what =
        "\"" + shown(first.entry.section + '/' + first.entry.key) + "\" (" +
        (first.reason == Unused::Reason::UnknownKey
             ? QStringLiteral("not a setting of this program")
             : QString("a value longer than %1 characters").arg(SettingsTransfer::LongestValue)) +
        ")";
    // Only the first entry is described, however many there are. In the plural form the name goes
    // in by the last arg(), so a "%1" inside it is not taken for a place to fill.
    if (unused.size() == 1)
        return "1 entry of the file was not used: " + what + ".";
    return QString("%1 entries of the file were not used; the first is %2.")
        .arg(unused.size())
        .arg(what);
}

QString damagedNote(const QList<Damaged> &damaged) {
    if (damaged.isEmpty())
        return QString();
    QStringList listed;
    for (const Damaged &setting : damaged.mid(0, DamagedListed))
        listed << QString("%1 on line %2").arg(shown(setting.entry.key)).arg(setting.line);
    // Seven damaged settings give five names and then "2 more".
    if (damaged.size() > DamagedListed)
        listed << QString("%1 more").arg(damaged.size() - DamagedListed);
    if (damaged.size() == 1)
        return "The setting " + listed.first() + " is damaged and was not restored.";
    return "These damaged settings were not restored: " + listed.join(", ") + ".";
}

// The sentences of `notes` that say something, each ended by the double space between them.
QString joined(const QStringList &notes) {
    QString text;
    for (const QString &note : notes)
        if (!note.isEmpty())
            text += note + "  ";
    return text;
}
} // namespace

QString programsQuestion(const QList<Program> &programs) {
    QStringList named;
    for (const Program &program : programs)
        named << shown(program.name) + " runs \"" + shown(program.command) + "\"";
    return "The import file names programs to run: " + named.join(", ") + ". Keep them?";
}

QString noSettings(const Plan &plan) {
    // joined() ends its text with two spaces, meant for a following sentence; none follows here,
    // so they are trimmed.
    return joined({QStringLiteral("The Ferncastle Import file holds no settings to restore."),
                   unusedNote(plan.unused), damagedNote(plan.damaged)})
        .trimmed();
}

bool leftSomethingOut(const Plan &plan) {
    return !plan.complete || !plan.unused.isEmpty() || !plan.damaged.isEmpty() ||
           plan.programsLeftOut;
}

QString restored(const Plan &plan) {
    if (!leftSomethingOut(plan))
        return "Your settings have been restored.  " + Restart;
    const QString headline =
        plan.complete ? QStringLiteral("The rest of your settings have been restored.")
                      : QStringLiteral("The Ferncastle Import file ends in the middle of a "
                                       "setting; the settings before it have been restored.");
    const QString programs =
        plan.programsLeftOut
            ? QStringLiteral("The programs the file names to run were left as they were.")
            : QString();
    // The order follows the headline's wording. A file cut short is announced first, and the notes
    // then add detail; otherwise the notes come first, so that "The rest of your settings" has
    // something to refer to.
    if (!plan.complete)
        return joined({headline, damagedNote(plan.damaged), unusedNote(plan.unused), programs}) +
               Restart;
    return joined({damagedNote(plan.damaged), unusedNote(plan.unused), programs, headline}) +
           Restart;
}

} // namespace ImportMessages
