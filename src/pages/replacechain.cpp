#include "pages/replacechain.h"

#include <QHash>
#include <QVarLengthArray>

namespace {

constexpr quint64 bit(int stage) {
    return quint64(1) << stage;
}

/// The stages from `stage` on.
constexpr quint64 from(int stage) {
    return stage >= ReplaceChain::MaxRules ? 0 : ~quint64(0) << stage;
}

QList<qsizetype> fallbackOf(QStringView find) {
    QList<qsizetype> fallback(find.size(), 0);
    for (qsizetype length = 2; length < find.size(); ++length) {
        qsizetype border = fallback[length - 1];
        while (border > 0 && find[border] != find[length - 1])
            border = fallback[border];
        fallback[length] = find[border] == find[length - 1] ? border + 1 : 0;
    }
    return fallback;
}

/// Text written at its end, a character or a few at a time, without a call into QString for
/// each piece.
class Output {
public:
    explicit Output(qsizetype capacity)
        : text_(qMax<qsizetype>(capacity, 16), Qt::Uninitialized), chars_(text_.data()) {}

    qsizetype size() const { return size_; }
    QStringView from(qsizetype at) const { return QStringView(chars_ + at, size_ - at); }

    void put(QChar c) {
        if (size_ == text_.size())
            grow(1);
        chars_[size_++] = c;
    }
    void put(QStringView piece) {
        if (text_.size() - size_ < piece.size())
            grow(piece.size());
        std::copy(piece.begin(), piece.end(), chars_ + size_);
        size_ += piece.size();
    }

    QString taken() {
        text_.truncate(size_);
        return std::move(text_);
    }

private:
    void grow(qsizetype more) {
        text_.resize(qMax(text_.size() * 2, size_ + more));
        chars_ = text_.data();
    }

    QString text_;
    /// text_'s characters, held so that writing asks nothing of text_.
    QChar *chars_;
    qsizetype size_ = 0;
};

} // namespace

ReplaceChain::ReplaceChain(const QList<Rule> &rules, int keptStates)
    : keptStates_(qMax(1, keptStates)) {
    Q_ASSERT(rules.size() <= MaxRules);
    for (const Rule &rule : rules) {
        Q_ASSERT(!rule.find.isEmpty());
        const char16_t first = rule.find.front().unicode();
        if (first < 128)
            asciiStarts_[first] |= bit(int(stages_.size()));
        else
            nonAsciiStarts_ = true;
        stages_.append({rule.find, rule.replacement, fallbackOf(rule.find)});
    }
    for (char16_t c = 0; c < 128; ++c) {
        for (char16_t next = 0; next < 128; ++next) {
            // `next` reaches each stage that took `c` right after it while no stage before
            // that one begins with `next`.
            const int firstTakingNext = qCountTrailingZeroBits(asciiStarts_[next] | bit(63));
            bool passes = true;
            for (int stage = 0; stage < stages_.size(); ++stage) {
                const QString &find = stages_[stage].find;
                passes = passes && (find.front() != c || (find.size() > 1 && find[1] != next &&
                                                          stage <= firstTakingNext));
            }
            asciiPasses_[c][next] = passes;
        }
    }
}

quint64 ReplaceChain::startingWith(char16_t c) const {
    if (c < 128)
        return asciiStarts_[c];
    quint64 stages = 0;
    if (nonAsciiStarts_)
        for (int stage = 0; stage < stages_.size(); ++stage)
            if (stages_[stage].find.front() == c)
                stages |= bit(stage);
    return stages;
}

bool ReplaceChain::passesBefore(char16_t c, char16_t next) const {
    return c < 128 && next < 128 && asciiPasses_[c][next];
}

/// One text through the chain: each stage's partial match (how much of its find the text it
/// was handed ends with) and the output so far. The partial matches of all stages together are
/// a state, and what a character does to a state is worked out once: the next state and the
/// output, kept for the ASCII characters of the first states met.
class ReplaceChainRun {
public:
    ReplaceChainRun(const ReplaceChain &chain, qsizetype size)
        : chain_(chain), matched_(chain.stages_.size(), 0), out_(size + size / 4) {
        stateOf(matched_);
    }

    QString run(QStringView text) {
        // The state now, or Unknown once there are too many to keep: then matched_ is it.
        int state = Idle;
        for (qsizetype at = 0; at < text.size();) {
            if (state == Idle) {
                const qsizetype end = passingFrom(text, at, ~quint64(0));
                out_.put(text.mid(at, end - at));
                if (end == text.size())
                    break;
                at = end;
            }
            const char16_t c = text[at++].unicode();
            if (state != Unknown && c < 128 && std::as_const(moves_)[state][c].next != Unknown) {
                const Move &move = std::as_const(moves_)[state][c];
                out_.put(QStringView(outputs_.constData() + move.outputAt, move.outputLength));
                state = move.next;
                continue;
            }
            if (state != Unknown)
                load(state);
            const qsizetype outputAt = out_.size();
            hand(0, c);
            const int next = stateOf(matched_);
            if (state != Unknown && c < 128 && next != Unknown) {
                moves_[state][c] = {next, int(outputs_.size()), int(out_.size() - outputAt)};
                outputs_ += out_.from(outputAt);
            }
            state = next;
        }
        if (state != Unknown)
            load(state);
        // At the end a partial match is text after all, for the stages after it to see.
        for (int stage = 0; stage < chain_.stages_.size(); ++stage) {
            const qsizetype length = matched_[stage];
            matched_[stage] = 0;
            partial_ &= ~bit(stage);
            hand(stage + 1, QStringView(chain_.stages_[stage].find).left(length));
        }
        return out_.taken();
    }

private:
    static constexpr int Idle = 0;
    static constexpr int Unknown = -1;

    struct Move {
        int next = Unknown;
        int outputAt = 0;
        int outputLength = 0;
    };
    using Matched = QVarLengthArray<qsizetype, ReplaceChain::MaxRules>;

    int stateOf(const Matched &matched) {
        const QList<qsizetype> key(matched.begin(), matched.end());
        const auto known = states_.constFind(key);
        if (known != states_.constEnd())
            return *known;
        if (states_.size() == chain_.keptStates_)
            return Unknown;
        moves_.append(std::array<Move, 128>{});
        keys_.append(key);
        return *states_.insert(key, int(states_.size()));
    }

    void load(int state) {
        const QList<qsizetype> &key = keys_[state];
        partial_ = 0;
        for (int stage = 0; stage < key.size(); ++stage) {
            matched_[stage] = key[stage];
            if (key[stage] > 0)
                partial_ |= bit(stage);
        }
    }

    /// The end of what, from `at`, passes the `stages` as it is while none of them is in a
    /// partial match.
    qsizetype passingFrom(QStringView text, qsizetype at, quint64 stages) const {
        while (at < text.size()) {
            const char16_t c = text[at].unicode();
            if ((chain_.startingWith(c) & stages) == 0)
                ++at;
            else if (at + 1 < text.size() && chain_.passesBefore(c, text[at + 1].unicode()))
                ++at;
            else
                break;
        }
        return at;
    }

    /// `text` to the stages from `stage` on.
    void hand(int stage, QStringView text) {
        const quint64 stages = from(stage);
        for (qsizetype at = 0; at < text.size();) {
            if ((partial_ & stages) == 0) {
                const qsizetype end = passingFrom(text, at, stages);
                out_.put(text.mid(at, end - at));
                if (end == text.size())
                    break;
                at = end;
            }
            hand(stage, text[at++].unicode());
        }
    }

    /// `c` to the first stage from `stage` on that may take it: one in a partial match, or
    /// one whose find begins with it; past them all it is output.
    void hand(int stage, char16_t c) {
        const quint64 takers = (chain_.startingWith(c) | partial_) & from(stage);
        if (takers == 0) {
            out_.put(QChar(c));
            return;
        }
        const int taker = qCountTrailingZeroBits(takers);
        const ReplaceChain::Stage &at = chain_.stages_[taker];
        qsizetype &matched = matched_[taker];
        if (at.find[matched] == c) {
            if (++matched < at.find.size()) {
                partial_ |= bit(taker);
                return;
            }
            matched = 0;
            partial_ &= ~bit(taker);
            hand(taker + 1, at.replacement);
            return;
        }
        // The partial match and `c` end with a shorter partial match (or none); what stands
        // before it can begin no match of this stage and goes on.
        const qsizetype before = matched;
        qsizetype kept = at.fallback[before];
        while (kept > 0 && at.find[kept] != c)
            kept = at.fallback[kept];
        if (at.find[kept] == c)
            ++kept;
        matched = kept;
        if (kept == 0)
            partial_ &= ~bit(taker);
        const qsizetype released = before + 1 - kept;
        hand(taker + 1, QStringView(at.find).left(qMin(released, before)));
        if (released > before)
            hand(taker + 1, c);
    }

    const ReplaceChain &chain_;
    Matched matched_;
    quint64 partial_ = 0;
    Output out_;
    QHash<QList<qsizetype>, int> states_;
    QList<QList<qsizetype>> keys_;
    QList<std::array<Move, 128>> moves_;
    QString outputs_;
};

QString ReplaceChain::applied(QStringView text) const {
    return ReplaceChainRun(*this, text.size()).run(text);
}
