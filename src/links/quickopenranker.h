#pragma once

#include "links/quickopenentry.h"

#include <QList>
#include <QString>
#include <QVector>

class QuickOpenUsage;

/// Finds and orders quick-open entries for what the user typed. Every word of the query must be
/// found, in any order and without regard to case, in the caption, the path or the tip: as the
/// start of a word ("bigch"), as the starts of words that follow one another ("bc" for
/// BigCharts, "1y" for 1-Year), or inside a word. A word start counts more than a run of word
/// starts, which counts more than a match inside a word, and the caption more than the rest; a
/// query that is the caption itself comes first. Entries that match as well are ordered by how
/// often, then how recently, the user opened them. An empty query lists every entry that way.
class QuickOpenRanker {
public:
    explicit QuickOpenRanker(QList<QuickOpenEntry> entries);

    const QList<QuickOpenEntry> &entries() const { return entries_; }

    /// The positions in entries() of the entries that match `query`, best first.
    QList<int> rank(const QString &query, const QuickOpenUsage &usage) const;

private:
    /// A text of an entry as it is searched: folded to lower case, where its words begin, and
    /// the words themselves.
    struct Field {
        QString text;
        QVector<bool> wordStart;
        QStringList words;
    };
    struct Indexed {
        Field fields[3]; ///< caption, path, tip
        QString caption;
    };

    static Field index(const QString &text);
    static int tokenScore(const Indexed &entry, const QString &token);

    QList<QuickOpenEntry> entries_;
    QVector<Indexed> indexed_;
};
