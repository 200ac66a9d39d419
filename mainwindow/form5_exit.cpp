// The end of the program: whatever closes the main window stops its timers and closes every other window
// first, so that each loaded one saves as it unloads.
#include "calendar/form9.h"
#include "dailytools/form10.h"
#include "dailytools/form2.h"
#include "dailytools/form7.h"
#include "dailytools/form8.h"
#include "mainwindow/form5.h"
#include "model/program.h"
#include "reports/form3.h"
#include "structure/form4.h"
#include "timetable/form1.h"

void Form5::Form_Unload() {
    StopTimers();
    CloseAllWindows();
    // The structure window's unload restarts the tracking on a school day: this window is closing.
    StopTimers();
    program_.Quit();
}

void Form5::StopTimers() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    Timer3.SetEnabled(false);
}

void Form5::CloseAllWindows() {
    program_.unload<Form1>();
    program_.unload<Form2>();
    program_.unload<Form3>();
    program_.unload<Form4>();
    program_.unload<Form7>();
    program_.unload<Form8>();
    program_.unload<Form9>();
    program_.unload<Form10>();
    // Already unloading when its own Unload runs this: then it is not unloaded twice.
    program_.Unload(*this);
}

void Form5::ExitProgram() {
    Timer1.SetEnabled(false);
    Timer2.SetEnabled(false);
    CloseAllWindows();
}
