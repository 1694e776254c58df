#pragma once

#include <QtGlobal>
#include <optional>

/// When the index quote bar fetches its page: at its first tick, then at the first tick more
/// than the gap (200 s) after the previous fetch began. Times come from a monotonic clock, so
/// neither midnight nor a change of the system clock holds the bar up.
class IndexQuoteSchedule {
public:
    static constexpr qint64 GapMs = 200000;

    explicit IndexQuoteSchedule(qint64 gapMs = GapMs)
        : gapMs_(gapMs) {}

    /// True when a fetch is due at `nowMs` (milliseconds of a monotonic clock); the fetch is
    /// then taken as begun at that time.
    bool startIfDue(qint64 nowMs);

private:
    qint64 gapMs_;
    std::optional<qint64> lastStartMs_;
};
