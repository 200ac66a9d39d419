#pragma once

#include <QString>

#include "platform/controls.h"

class Program;

// The main window: a narrow borderless window docked at the right edge of the screen that follows the
// school day and opens every other window.
class Form5 : public platform::Form {
public:
    explicit Form5(Program& program);

    // The colour layer that carries the theme colour, and the background picture.
    platform::Shape Shape3{"Shape3"};
    platform::ControlArray<platform::Image> Image2{"Image2", {3}};
    // The current lesson number and the class and subject of the current lesson (or the day's status).
    platform::Label Label5{"Label5"};
    platform::Label Label6{"Label6"};

    // Stops and restarts the day tracking with the bell times and lesson parts as they are now.
    void RestartLessonTracking();
    // Refills today's lesson list.
    void ListTodaysLessons();
    QString CurrentLessonNumber() const { return Label5.Caption(); }

    void Form_Load() override;
    void Form_Unload() override;

private:
    Program& program_;
};
