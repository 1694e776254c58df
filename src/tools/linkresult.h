#pragma once

#include <QString>

/// What a link check found for one address.
enum class LinkVerdict { Works, Moved, Gone, NoAnswer, Refused, NotChecked };

/// The verdict of one address and what explains it: the status for Works and Gone, the final
/// address for Moved, the reason for No answer, Refused and Not checked.
struct LinkResult {
    LinkVerdict verdict = LinkVerdict::NotChecked;
    QString detail;

    /// "Works", "Moved", "Gone", "No answer", "Refused", "Not checked": what the table shows and
    /// the record file keeps.
    static QString text(LinkVerdict verdict);
    /// The verdict of that text; false for any other text.
    static bool fromText(const QString &text, LinkVerdict *verdict);
    /// Gone, No answer and Refused: a click on the address leads nowhere.
    bool failed() const;
    bool operator==(const LinkResult &other) const {
        return verdict == other.verdict && detail == other.detail;
    }
};
