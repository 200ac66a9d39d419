// The end of the program: whatever closes the main window stops its timers and closes every other window
// first, so that each loaded one saves as it unloads.
#include "calendar/form9.h"
#include "dailytools/form10.h"
#include "dailytools/form2.h"
#include "dailytools/form7.h"
#include "dailytools/form8.h"
#include "mainwindow/form5.h"
#include "mainwindow/program_end.h"
#include "model/program.h"
#include "model/save_failure.h"
#include "platform/termination_signals.h"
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
    // Every window saves first; what failed is told once all of them were tried.
    SaveBatch batch(program_);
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

namespace {
void EndProgram(Program& program) {
    if (Form5* main = program.loaded<Form5>()) {
        program.Unload(*main);
    } else {
        program.Quit();
    }
}
}  // namespace

void EndProgramQuietly(Program& program) {
    program.SetQuiet(true);
    // Ending inside a box's own event loop would go on with the handler that showed it afterwards, on
    // windows already gone: the box closes, and the end runs once that handler has returned.
    if (platform::EndModalDialogs()) {
        program.RunLater([&program] { EndProgram(program); });
        return;
    }
    EndProgram(program);
}

void SaveForSessionEnd(Program& program) {
    const bool quiet = program.Quiet();
    program.SetQuiet(true);
    {
        SaveBatch batch(program);
        // The order of CloseAllWindows; every window that saves at its unload saves here.
        program.save<Form1>();
        program.save<Form2>();
        program.save<Form4>();
        program.save<Form7>();
        program.save<Form9>();
        program.save<Form10>();
    }
    program.SetQuiet(quiet);
}
