#include <gtest/gtest.h>

#include "main_window_fixture.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

using main_window_testing::MainWindowTest;

// What a countdown tick can change that is seen or heard.
struct Seen {
    QRect cover;
    QString passed, left;
    std::size_t sounds;
    bool counting;
    bool operator==(const Seen&) const = default;
};

struct LookAheadCase {
    const char* name;
    QTime find;
    int breakAfterFirst;
};

class CountdownLookAhead : public MainWindowTest, public ::testing::WithParamInterface<LookAheadCase> {
protected:
    Seen Now(const Form5& main) const {
        return {main.Shape1.geometry(), main.Label8.Caption(), main.Label9.Caption(),
                fakes.sound.played.size(), main.Timer1.Enabled()};
    }
};

// Through a whole period, the ticks called quiet change nothing seen or heard, and the tick after them
// does: the program may sleep through exactly those.
TEST_P(CountdownLookAhead, QuietTicksChangeNothingAndTheNextOneDoes) {
    Form5& main = LoadDay(SchoolMonday(), GetParam().find, GetParam().breakAfterFirst);
    main.Timer2.Fire();
    ASSERT_TRUE(main.Timer1.Enabled());
    int wakes = 0;
    int ticks = 0;
    while (main.Timer1.Enabled()) {
        const int quiet = main.QuietCountdownTicks(60);
        const Seen before = Now(main);
        for (int k = 0; k < quiet; ++k) {
            main.Timer1.Fire();
            ASSERT_EQ(Now(main), before)
                << "quiet tick " << k + 1 << " of " << quiet << " after tick " << ticks;
        }
        ticks += quiet;
        main.Timer1.Fire();
        ++ticks;
        ++wakes;
        if (quiet < 60) {
            ASSERT_NE(Now(main), before) << "the tick after " << quiet << " quiet ones, tick " << ticks;
        }
    }
    EXPECT_EQ(ticks, main.PeriodSeconds);
    RecordProperty("wakes", wakes);
}

INSTANTIATE_TEST_SUITE_P(Periods, CountdownLookAhead,
                         ::testing::Values(LookAheadCase{"lesson_2_found_at_10_00_30", QTime(10, 0, 30), 5},
                                           LookAheadCase{"break_of_5_found_at_9_47_10", QTime(9, 47, 10), 5},
                                           LookAheadCase{"break_of_40_with_part_signals", QTime(9, 45, 0),
                                                         40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MainWindowTest, ALessonWakesTheDockedWindowFarLessThanOnceASecond) {
    Form5& main = LoadSchoolDay(QTime(10, 0, 30));
    main.Timer2.Fire();
    int wakes = 0;
    while (main.Timer1.Enabled()) {
        for (int k = main.QuietCountdownTicks(60); k > 0; --k) main.Timer1.Fire();
        main.Timer1.Fire();
        ++wakes;
    }
    // The cover moves a pixel about every seven seconds, the minutes step once a minute.
    EXPECT_LT(wakes, 2070 / 5);
}

TEST_F(MainWindowTest, AChangedLessonLengthMakesTheNewPartSignalTickLoud) {
    Form5& main = LoadSchoolDay(QTime(9, 50, 0));
    main.Timer2.Fire();
    main.Timer1.Fire();  // 9:50:01, the cover on its pixels for a while
    ASSERT_GT(main.QuietCountdownTicks(60), 1);
    // The look-ahead reads the lesson's length and parts as they stand, as the tick does: a part I that
    // a file gives in a fraction of a minute ends two ticks from now, between two pixels of the cover.
    module().DaySettings.LessonLength = TaggedValue::Single(45);
    module().BellSchedule.PartMinutes[1] = TaggedValue::Double(45 - (2700 - 1 - 2) / 60.0);
    EXPECT_EQ(main.QuietCountdownTicks(60), 1);
}

}  // namespace
