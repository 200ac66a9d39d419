#include <gtest/gtest.h>

#include <cfloat>

#include "mainwindow/main_window_fixture.h"
#include "structure/day_structure_file.h"
#include "structure/form4.h"

// A day structure whose file holds the largest double in its breaks and part minutes (no window writes
// one, a damaged file may): the program starts, shows it and follows the day on it, every conversion
// staying defined, as the sanitizer build checks.
namespace {

using main_window_testing::MainWindowTest;
using main_window_testing::SetFirstRunStructure;

class LargestDoubleInTheStructure : public MainWindowTest {
protected:
    void SetUp() override {
        Module1 stored;
        SetFirstRunStructure(stored);
        stored.BellSchedule.BreakAfter[1] = TaggedValue::Double(DBL_MAX);
        stored.BellSchedule.PartMinutes[1] = TaggedValue::Double(DBL_MAX);
        stored.DaySettings.StartMinute = TaggedValue::Double(-DBL_MAX);
        const RecordFile file(ProgramFile(DayStructureFileName), DayStructureRecordLength);
        ASSERT_EQ(WriteDayStructureFile(file, stored.BellSchedule, stored.DaySettings), RecordStatus::Ok);
        SetNow(SchoolMonday(), QTime(9, 30));
    }
};

TEST_F(LargestDoubleInTheStructure, StartsShowsTheValueAndTicks) {
    Form5& main = program().show<Form5>();
    for (int second = 0; second < 3; ++second) {
        fakes.clock.Advance(1);
        for (platform::Timer* timer : {&main.Timer3, &main.Timer2, &main.Timer1}) {
            if (timer->Enabled()) timer->Fire();
        }
    }
    Form4& structure = program().show<Form4>();
    EXPECT_EQ(structure.Label4[0].Caption(), "1.79769313486232e+308");
    EXPECT_EQ(structure.Label9[0].Caption(), "1.79769313486232e+308");
}

}  // namespace
