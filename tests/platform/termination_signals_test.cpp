#include <gtest/gtest.h>

#include <QCoreApplication>
#include <csignal>

#include "platform/termination_signals.h"

namespace {

// A signal that comes before the event loop runs, even before the program has its windows, waits in
// the pipe and ends the program through the loop instead of by the signal's default action.
TEST(TerminationSignals, ASignalBeforeTheHandlerObjectIsKeptAndHandledOnTheEventLoop) {
    platform::TerminationSignals::Install();
    ASSERT_EQ(::raise(SIGTERM), 0);  // would end the test program without the handler
    EXPECT_TRUE(platform::TerminationSignals::Pending());
    int calls = 0;
    {
        platform::TerminationSignals handler([&] { ++calls; });
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 1);
        EXPECT_FALSE(platform::TerminationSignals::Pending());
        ASSERT_EQ(::raise(SIGHUP), 0);
        QCoreApplication::processEvents();
        EXPECT_EQ(calls, 2);
    }
    // Once the object is gone a signal still does not end the program.
    ASSERT_EQ(::raise(SIGINT), 0);
    EXPECT_TRUE(platform::TerminationSignals::Pending());
    platform::TerminationSignals drain([] {});
    QCoreApplication::processEvents();
}

}  // namespace
