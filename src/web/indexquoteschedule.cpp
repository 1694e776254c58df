#include "web/indexquoteschedule.h"

bool IndexQuoteSchedule::startIfDue(qint64 nowMs) {
    if (lastStartMs_ && nowMs - *lastStartMs_ <= gapMs_)
        return false;
    lastStartMs_ = nowMs;
    return true;
}
