#pragma once

#include <QDateTime>
#include <limits>

namespace platform {

// The whole number of divisors in the value, rounded down for an instant before 1970 too: the second or
// minute it falls in.
constexpr qint64 FloorDivide(qint64 value, qint64 divisor) {
    return value >= 0 ? value / divisor : -((-value + divisor - 1) / divisor);
}

// The local date and time of instants that come a second apart, with one conversion to local time a
// minute: zones move their offset from UTC only at whole minutes, while each conversion of the system
// looks at the zone's file again.
class LocalTimes {
public:
    QDateTime At(qint64 secondsSinceEpoch);

private:
    qint64 minute_ = std::numeric_limits<qint64>::min();
    int offset_ = 0;
};

}  // namespace platform
