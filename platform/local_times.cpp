/*
 * Turns epoch seconds into local date and time, asking for the zone's offset again only when the
 * minute changes.
 */
#include "platform/local_times.h"

namespace platform {

QDateTime LocalTimes::At(qint64 secondsSinceEpoch) {
    // Second -1 falls in minute -1, second 0 in minute 0.
    const qint64 minute = FloorDivide(secondsSinceEpoch, 60);
    if (minute != minute_) {
        offset_ = QDateTime::fromSecsSinceEpoch(minute * 60).offsetFromUtc();
        minute_ = minute;
    }
    return QDateTime::fromSecsSinceEpoch(secondsSinceEpoch, Qt::OffsetFromUTC, offset_);
}

}  // namespace platform
