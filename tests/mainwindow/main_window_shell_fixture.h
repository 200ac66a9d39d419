#pragma once

#include <map>

#include "main_window_fixture.h"
#include "main_window_points.h"

namespace main_window_testing {

// The main window shown, driven with pointer events through the window at named points.
class MainWindowShellTest : public MainWindowTest {
protected:
    using Point = main_window_points::Point;

    Form5& Start() {
        Form5& main = program().form<Form5>();
        platform::testing::ShowForTest(main);
        return main;
    }
    Form5& StartSchoolDay() {
        Form5& main = LoadSchoolDay(QTime(10, 0, 30));
        platform::testing::ShowForTest(main);
        return main;
    }
    // Each point must reach its control: a transparent area behind a button must not take its events.
    static void ExpectReaches(Form5& main, const Point& p) {
        ASSERT_EQ(platform::testing::ControlAt(main, p.x, p.y), QString(p.control));
    }
    static void Click(Form5& main, const Point& p) {
        ExpectReaches(main, p);
        platform::testing::ClickAt(main, p.x, p.y);
    }
    static void DoubleClick(Form5& main, const Point& p) {
        ExpectReaches(main, p);
        platform::testing::DoubleClickAt(main, p.x, p.y);
    }
    static void Press(Form5& main, const Point& p, Qt::MouseButton button) {
        ExpectReaches(main, p);
        platform::testing::PressAt(main, p.x, p.y, button);
        platform::testing::ReleaseAt(main, p.x, p.y, button);
    }
    static void Hover(Form5& main, const Point& p) {
        ExpectReaches(main, p);
        platform::testing::MoveTo(main, p.x, p.y);
    }
};

}  // namespace main_window_testing
