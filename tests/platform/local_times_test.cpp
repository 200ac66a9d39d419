#include <gtest/gtest.h>

#include <QDateTime>
#include <ctime>

#include "platform/local_times.h"
#include "support/case_names.h"

namespace {

using qm_cases::PrintTo;

// A zone of its own for the test, in the POSIX form the C library reads without a zone file: Kyiv's
// offsets, summer time from the last Sunday of March 03:00 to the last Sunday of October 04:00.
class InKyiv : public ::testing::Test {
protected:
    void SetUp() override {
        saved_ = qgetenv("TZ");
        hadZone_ = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "EET-2EEST,M3.5.0/3,M10.5.0/4");
        tzset();
    }
    void TearDown() override {
        if (hadZone_) {
            qputenv("TZ", saved_);
        } else {
            qunsetenv("TZ");
        }
        tzset();
    }

private:
    QByteArray saved_;
    bool hadZone_ = false;
};

struct Change {
    const char* name;
    const char* utc;  // the moment the offset or the date changes
    bool offsetChanges;
};

class LocalTimesAroundAChange : public InKyiv, public ::testing::WithParamInterface<Change> {};

TEST_P(LocalTimesAroundAChange, AreTheSystemsLocalTimesAtEverySecond) {
    const qint64 change = QDateTime::fromString(GetParam().utc, Qt::ISODate).toSecsSinceEpoch();
    platform::LocalTimes times;
    // Second by second across the change, then back across it at once, as a clock set back does.
    for (qint64 s = change - 150; s <= change + 150; ++s) {
        const QDateTime system = QDateTime::fromSecsSinceEpoch(s);
        const QDateTime kept = times.At(s);
        ASSERT_EQ(kept.date(), system.date()) << s - change;
        ASSERT_EQ(kept.time(), system.time()) << s - change;
    }
    for (const qint64 s : {change - 1, change, change - 61, change + 59, change + 60}) {
        EXPECT_EQ(times.At(s).time(), QDateTime::fromSecsSinceEpoch(s).time()) << s - change;
    }
    EXPECT_EQ(times.At(change - 1).offsetFromUtc() != times.At(change).offsetFromUtc(),
              GetParam().offsetChanges);
}

INSTANTIATE_TEST_SUITE_P(Kyiv, LocalTimesAroundAChange,
                         ::testing::Values(Change{"summer_time_begins", "2026-03-29T01:00:00Z", true},
                                           Change{"summer_time_ends", "2026-10-25T01:00:00Z", true},
                                           Change{"new_year", "2026-12-31T22:00:00Z", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
