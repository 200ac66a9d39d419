/*
 * Checks the two ways a TextPair chooses between its Russian and Ukrainian text, and the exact
 * wording of one shared message.
 */
#include <gtest/gtest.h>

#include "model/text_pair.h"

namespace {

// The Russian text comes first, the Ukrainian second.
const TextPair kClose{"закрыть", "закрити"};

TEST(TextPair, PickGivesRussianOnlyForFlagOne) {
    EXPECT_EQ(kClose.pick(1), "закрыть");
    EXPECT_EQ(kClose.pick(0), "закрити");
    EXPECT_EQ(kClose.pick(2), "закрити");
    EXPECT_EQ(kClose.pick(-1), "закрити");
}

// Differs from pick for flags such as 2 and -1: pick gives Ukrainian there, pickNonZero Russian.
TEST(TextPair, PickNonZeroGivesRussianForEveryFlagButZero) {
    EXPECT_EQ(kClose.pickNonZero(1), "закрыть");
    EXPECT_EQ(kClose.pickNonZero(0), "закрити");
    EXPECT_EQ(kClose.pickNonZero(2), "закрыть");
    EXPECT_EQ(kClose.pickNonZero(-1), "закрыть");
}

TEST(TextPair, InvalidDateMessageIsExactlyTheseTexts) {
    EXPECT_EQ(InvalidDateMessage.pick(1).toStdString(), "попытка выбрать некорректную дату");
    EXPECT_EQ(InvalidDateMessage.pick(0).toStdString(), "спроба вибрати некоректну дату");
}

}  // namespace
