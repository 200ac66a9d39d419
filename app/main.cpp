#include <QApplication>
#include <QSessionManager>

#include "mainwindow/form5.h"
#include "mainwindow/program_end.h"
#include "model/interrupted_saves.h"
#include "model/program.h"
#include "platform/application_setup.h"
#include "platform/font_database_warm_up.h"
#include "platform/office_automation.h"
#include "platform/real_services.h"
#include "platform/session_bus.h"
#include "platform/termination_signals.h"

namespace {

// The end of the desktop session reaches a Qt program as a Quit event sent to the application (nothing
// in Qm itself asks Qt to quit): it ends the program as a signal does.
class SessionEnd : public QObject {
public:
    explicit SessionEnd(Program& program) : program_(program) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == qApp && event->type() == QEvent::Quit) {
            EndProgramQuietly(program_);
            return true;
        }
        return false;
    }

private:
    Program& program_;
};

}  // namespace

int main(int argc, char** argv) {
    // First of all: a signal from here on ends the program cleanly, even in the middle of its start-up.
    platform::TerminationSignals::Install();
    platform::NameUserSessionBus();

    QApplication app(argc, argv);
    const platform::FontDatabaseWarmUp fonts;
    app.setApplicationName("Qm");
    platform::SetUpApplication();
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
    // exit(), not quit(): quit() would first ask every window to close, and a window closes only by
    // unloading.
    program.OnQuit = [] { QCoreApplication::exit(0); };

    // A save that was cut off by a kill in an earlier run left its temporary file: it goes now.
    RemoveInterruptedSaves(folders);

    // A signal or the end of the session closes the main window as the user would, so every window saves,
    // but without a box that nobody would answer.
    platform::TerminationSignals termination([&program] { EndProgramQuietly(program); });
    SessionEnd sessionEnd(program);
    app.installEventFilter(&sessionEnd);
    // A session manager asks to save before it ends the session; the logout may still be cancelled.
    QObject::connect(&app, &QGuiApplication::commitDataRequest,
                     [&program](QSessionManager&) { SaveForSessionEnd(program); });

    // A signal that came before the windows exist ends the program before it starts: nothing to save.
    if (platform::TerminationSignals::Pending()) return 0;
    program.show<Form5>();
    if (program.QuitRequested()) return 0;
    return app.exec();
}
