#include "model/program.h"

#include <QCoreApplication>

namespace {
platform::Services WithMessages(const platform::Services& services, platform::MessageBoxes& messages) {
    return platform::Services{services.clock,      services.regional, messages,
                              services.sound,      services.screen,   services.instance,
                              services.automation, services.folders,  services.windows};
}
}  // namespace

Program::Program(platform::Services services)
    : messages_(services.messages), services_(WithMessages(services, messages_)) {
    collector_.setSingleShot(true);
    collector_.setInterval(0);
    QObject::connect(&collector_, &QTimer::timeout, [this] { CollectUnloaded(); });
    reporter_.setSingleShot(true);
    reporter_.setInterval(0);
    QObject::connect(&reporter_, &QTimer::timeout, [this] { TellPendingReports(*this); });
}

Program::~Program() {
    // The windows go first: they refer to the program while they are destroyed.
    unloaded_.clear();
    forms_.clear();
}

void Program::Attach(std::type_index key, std::unique_ptr<platform::Form> window) {
    platform::Form& form = *window;
    form.CloseRequested = [this, &form] { Unload(form); };
    form.Activated = [this, &form] { Activated(form); };
    form.Hidden = [this, &form] {
        if (active_ == &form) active_ = nullptr;
    };
    forms_.emplace(key, std::move(window));
    form.Form_Load();
}

void Program::Show(platform::Form& window) {
    window.show();
    window.raise();
    window.activateWindow();
    Activated(window);
}

void Program::Activated(platform::Form& window) {
    // Activate runs when the window becomes the active one among the program's windows, not when the
    // user returns to it from another program.
    if (active_ == &window) return;
    active_ = &window;
    window.Form_Activate();
}

void Program::Unload(platform::Form& window) {
    const auto find = [this, &window] {
        return std::find_if(forms_.begin(), forms_.end(),
                            [&](const auto& entry) { return entry.second.get() == &window; });
    };
    if (find() == forms_.end() || unloading_.count(&window)) return;
    unloading_.insert(&window);
    // What fails to save while it unloads (and while the windows it unloads do) is told at the end.
    SaveBatch batch(*this);
    window.Form_Unload();
    // Unload may have loaded or unloaded other windows: look the window up again.
    const auto it = find();
    std::unique_ptr<platform::Form> owned = std::move(it->second);
    forms_.erase(it);
    unloading_.erase(&window);
    if (active_ == &window) active_ = nullptr;
    owned->CloseRequested = nullptr;
    owned->Activated = nullptr;
    owned->Hidden = nullptr;
    owned->hide();
    // The object may still be running the handler that unloaded it: it goes once that has returned.
    unloaded_.push_back(std::move(owned));
    collector_.start();
}

void Program::CollectUnloaded() {
    unloaded_.clear();
}

void Program::Quit() {
    // Every window has saved by now: the failures of the whole exit are told together, before the event
    // loop is told to end (a box shown after that would close at once).
    if (!quitRequested_) TellPendingReports(*this, true);
    quitRequested_ = true;
    SetQuiet(true);
    if (OnQuit) OnQuit();
}

void Program::RunLater(std::function<void()> call) {
    QTimer::singleShot(0, &later_, std::move(call));
}

void Program::TellReportsLater() {
    if (quitRequested_) {
        TellPendingReports(*this, true);
        return;
    }
    reporter_.start();
}
