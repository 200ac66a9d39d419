#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QTest>
#include <chrono>
#include <thread>

#include "platform/timer.h"

using platform::Timer;

namespace {

constexpr int Interval = 20;

// Sleeps without letting the event loop run: ticks that fall due meanwhile can only wait.
void SleepTicks(int ticks) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ticks * Interval));
}

// Notes how many ticks had run when an event reached it.
class Receiver : public QObject {
public:
    explicit Receiver(const int& ticks) : ticks_(ticks) {}
    int seen = -1;

protected:
    bool event(QEvent* e) override {
        if (e->type() != QEvent::User) return QObject::event(e);
        seen = ticks_;
        return true;
    }

private:
    const int& ticks_;
};

// A timer of 20 ms whose ticks are all quiet until told otherwise, started and past its first tick.
class QuietTicks : public ::testing::Test {
protected:
    void SetUp() override {
        timer.OnTimer = [this] {
            ++ticks;
            if (ticks == stopAt) timer.SetEnabled(false);
        };
        timer.SetQuietTicks([this](int most) { return quiet ? most : 0; });
        timer.SetInterval(Interval);
        ASSERT_TRUE(QTest::qWaitFor([this] { return ticks == 1; }, 5000));
    }
    void SendEvent() {
        QEvent event(QEvent::User);
        QCoreApplication::sendEvent(&receiver, &event);
    }

    Timer timer{"Timer1"};
    int ticks = 0;
    int stopAt = -1;
    bool quiet = true;
    Receiver receiver{ticks};
};

TEST_F(QuietTicks, QuietTicksWaitUntilAnotherEventAndRunBeforeIt) {
    SleepTicks(5);
    QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1) << "nothing happened: the quiet ticks due wait";
    EXPECT_EQ(ticks + timer.WaitingTicks(), 61) << "the first tick and the most that may wait";

    SendEvent();
    EXPECT_GE(receiver.seen, 6) << "the five ticks due ran before the event reached its receiver";
    EXPECT_EQ(receiver.seen, ticks);
    EXPECT_EQ(ticks + timer.WaitingTicks(), 61) << "only ticks due ran, each once";
}

TEST_F(QuietTicks, ATickThatWouldBeSeenIsNotKeptWaiting) {
    // Something happens that makes the coming ticks ones that are seen: the timer is asked again after
    // the event and beats every interval from then on.
    quiet = false;
    SendEvent();
    QCoreApplication::processEvents();
    EXPECT_EQ(timer.WaitingTicks(), 0);
    const int before = ticks;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= before + 3; }, 5000));
    EXPECT_EQ(timer.WaitingTicks(), 0);
}

TEST_F(QuietTicks, AWaitingTickThatStopsTheTimerEndsTheCatchUp) {
    stopAt = 3;
    SleepTicks(6);
    SendEvent();
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(timer.WaitingTicks(), 0);
    SleepTicks(3);
    SendEvent();
    QTest::qWait(3 * Interval);
    EXPECT_EQ(ticks, 3) << "a stopped timer runs none of the ticks it had waiting";
}

TEST_F(QuietTicks, StartingAgainDropsTheWaitingTicksAndBeatsFromNow) {
    timer.SetInterval(Interval);
    EXPECT_EQ(timer.WaitingTicks(), 0);
    SleepTicks(3);
    SendEvent();
    EXPECT_EQ(ticks, 1) << "the timer started again has not ticked yet";
    EXPECT_TRUE(QTest::qWaitFor([this] { return ticks == 2; }, 5000));
}

}  // namespace
