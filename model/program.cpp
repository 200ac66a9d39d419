#include "model/program.h"

#include <QCoreApplication>

Program::Program(platform::Services services) : services_(services) {
    collector_.setSingleShot(true);
    collector_.setInterval(0);
    QObject::connect(&collector_, &QTimer::timeout, [this] { CollectUnloaded(); });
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
    quitRequested_ = true;
    if (OnQuit) OnQuit();
}
