// The end of the program: whatever closes the main window stops its timers and closes every other window
// first, so that each loaded one saves as it unloads.
#include "calendar/form9.h"
#include "mainwindow/form5.h"
#include "mainwindow/program_end.h"
#include "model/program.h"
#include "model/save_failure.h"
#include "platform/termination_signals.h"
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
    // The appearance and report windows (Form2, Form3) close here once they exist.
    program_.unload<Form4>();
    // The notes and help windows (Form7, Form8) close here once they exist.
    program_.unload<Form9>();
    // The calendar-plan window (Form10) closes here once it exists.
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
        // The appearance window (Form2) saves here once it exists.
        program.save<Form4>();
        // The notes window (Form7) saves here once it exists.
        program.save<Form9>();
        // The calendar-plan window (Form10) saves here once it exists.
    }
    program.SetQuiet(quiet);
}
