#include <QApplication>

#include "mainwindow/form5.h"
#include "model/program.h"
#include "platform/office_automation.h"
#include "platform/real_services.h"
#include "platform/termination_signals.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Qm");
    // The windows are tool windows: the program ends when the main window unloads, not with the last window.
    app.setQuitOnLastWindowClosed(false);

    platform::LockFileInstanceGuard instance;
    if (instance.PreviousInstance()) return 0;

    platform::SystemClock clock;
    platform::SystemRegional regional;
    platform::DialogMessageBoxes messages;
    platform::WaveSound sound;
    platform::PrimaryScreen screen;
    platform::OfficeAutomation automation(platform::InstalledOfficeHelper());
    platform::ProcessFolders folders;
    platform::DesktopWindowSystem windows;
    Program program({clock, regional, messages, sound, screen, instance, automation, folders, windows});
    // exit(), not quit(): quit() would first ask every window to close, and a window closes only by unloading.
    program.OnQuit = [] { QCoreApplication::exit(0); };

    // The end of the session closes the main window as the user would, so every window saves.
    platform::TerminationSignals termination([&program] {
        if (Form5* main = program.loaded<Form5>()) {
            program.Unload(*main);
        } else {
            program.Quit();
        }
    });

    program.show<Form5>();
    if (program.QuitRequested()) return 0;
    return app.exec();
}
