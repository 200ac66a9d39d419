#pragma once

#include <QDateTime>
#include <limits>

namespace platform {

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
