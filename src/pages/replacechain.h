#pragma once

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <bitset>

/// Find-and-replace rules taken in their order, each over what the ones before it left, with
/// the result of calling QString::replace once per rule (case-sensitive; matches from the left
/// that do not overlap; what a rule writes is not searched by that rule again, but is by the
/// later ones), in one pass over the text. Each rule is a stage that hands on what it has read
/// as soon as that can no longer begin a match, so a later rule sees the earlier ones' output
/// in order, joins and all; text that begins no rule's find is copied in runs.
class ReplaceChain {
public:
    struct Rule {
        QString find;
        QString replacement;
    };
    static constexpr int MaxRules = 64;

    /// At most MaxRules rules, each with a find that is not empty. A run keeps what a character
    /// does for at most `keptStates` combinations of partial matches; past them it works each
    /// character out again.
    explicit ReplaceChain(const QList<Rule> &rules, int keptStates = 512);

    QString applied(QStringView text) const;

private:
    friend class ReplaceChainRun;

    struct Stage {
        QString find;
        QString replacement;
        /// For each length of a partial match, the length of its longest proper end that is
        /// also a beginning of the find: where the match goes on from when the next character
        /// does not fit.
        QList<qsizetype> fallback;
    };

    /// The stages whose find begins with `c`, one bit each.
    quint64 startingWith(char16_t c) const;
    /// Whether `c`, handed to stages none of which is in a partial match, comes out as it is
    /// and leaves them as they were when `next` follows: no find that `c` begins is `c` alone
    /// or goes on with `next`, and `next` reaches each stage that takes `c` right after it.
    /// Each such stage gives `c` back at `next` and is then where `next` alone puts it.
    bool passesBefore(char16_t c, char16_t next) const;

    QList<Stage> stages_;
    int keptStates_;
    quint64 asciiStarts_[128] = {};
    bool nonAsciiStarts_ = false;
    /// For an ASCII character, the ASCII characters before which it passes, one bit each.
    std::array<std::bitset<128>, 128> asciiPasses_;
};
