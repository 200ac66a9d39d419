/*
 * Compares the time text of FakeRegional with a table of expected strings, one test to each time.
 * It pins down the form that other users of this fake can count on.
 */
#include <gtest/gtest.h>

#include <QTime>

#include "platform/testing/fakes.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

struct ClockCase {
    const char* name;
    QTime time;
    const char* shown;
};

class ClockText : public ::testing::TestWithParam<ClockCase> {};

TEST_P(ClockText, ShowsHoursUnpaddedAndMinutesAndSecondsInTwoDigits) {
    EXPECT_EQ(platform::testing::FakeRegional().TimeText(GetParam().time),
              QString::fromUtf8(GetParam().shown));
}

// Midnight and a default QTime are separate cases because QTime() is invalid and not 0:00:00. In
// milliseconds_dropped, 45.999 seconds must show as 45, so the text cuts off and does not round up
// to 46.
INSTANTIATE_TEST_SUITE_P(Times, ClockText,
                         ::testing::Values(ClockCase{"midnight", QTime(0, 0, 0), "0:00:00"},
                                           ClockCase{"one_digit_hour", QTime(9, 5, 7), "9:05:07"},
                                           ClockCase{"first_two_digit_hour", QTime(10, 0, 0), "10:00:00"},
                                           ClockCase{"last_second", QTime(23, 59, 59), "23:59:59"},
                                           ClockCase{"milliseconds_dropped", QTime(12, 30, 45, 999),
                                                     "12:30:45"},
                                           ClockCase{"invalid", QTime(), ""}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
