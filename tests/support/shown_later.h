#pragma once

#include <gtest/gtest.h>

#include <QWidget>
#include <string>
#include <vector>

#include "platform/testing/drive.h"

// A control that keeps its values until its window is first shown must answer the same whenever that is.
namespace qm_shown_later {

// The window is shown before the step of this number, or never.
constexpr int kNeverShown = -1;

// Runs the steps, showing the window before step `shownBefore`: the answer after each step and at the end.
template <class Step, class Run, class Answer>
std::vector<std::string> AnswersOfSteps(QWidget& window, const std::vector<Step>& steps, int shownBefore,
                                        Run run, Answer answer) {
    std::vector<std::string> answers;
    for (int i = 0; i <= int(steps.size()); ++i) {
        if (i == shownBefore) platform::testing::ShowForTest(window);
        if (i == int(steps.size())) break;
        run(steps[i]);
        answers.push_back(answer());
    }
    answers.push_back(answer());
    return answers;
}

// The answers of a window never shown, and of one shown before each of the steps, are those of a window
// shown from the start. `answers(shownBefore)` runs the steps anew.
template <class Answers>
void ExpectTheSameAnswersWheneverShown(Answers answers, int steps) {
    const std::vector<std::string> built = answers(0);
    EXPECT_EQ(answers(kNeverShown), built);
    for (int k = 1; k <= steps; ++k) EXPECT_EQ(answers(k), built) << "shown before step " << k;
}

}  // namespace qm_shown_later
