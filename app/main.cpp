#include <QApplication>

#include "mainwindow/form5.h"
#include "model/program.h"
#include "platform/real_services.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setApplicationName("Qm");
    app.setQuitOnLastWindowClosed(false);

    platform::LockFileInstanceGuard instance;
    if (instance.PreviousInstance()) return 0;

    platform::SystemClock clock;
    platform::SystemRegional regional;
    platform::DialogMessageBoxes messages;
    platform::WaveSound sound;
    platform::PrimaryScreen screen;
    platform::NoAutomation automation;
    platform::ProcessFolders folders;
    platform::DesktopWindowSystem windows;
    Program program({clock, regional, messages, sound, screen, instance, automation, folders, windows});
    program.OnQuit = [] { QCoreApplication::quit(); };

    program.show<Form5>();
    if (program.QuitRequested()) return 0;
    return app.exec();
}
