#pragma once

#include <thread>

namespace platform {

// The first text laid out makes Qt read the desktop's fonts and their configuration, a good part of the
// program's start-up. Read on a thread of its own while the windows are built, the font database is
// ready, or nearly, when the first caption is measured: Qt's font database is shared by all threads and
// guarded by its own lock, so that measure waits for the reading if it still runs. Made once the
// application exists; the thread ends before the application does.
class FontDatabaseWarmUp {
public:
    FontDatabaseWarmUp();

private:
    std::jthread thread_;
};

}  // namespace platform
