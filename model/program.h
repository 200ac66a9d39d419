#pragma once

#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <typeindex>
#include <vector>

#include "model/module1.h"
#include "model/quiet_message_boxes.h"
#include "model/save_failure.h"
#include "platform/form.h"
#include "platform/services.h"

// The running program: its services, the shared module and its windows. A window is loaded by the first
// reference to it and lives until it is unloaded; its window-level variables live here for the whole run.
class Program {
public:
    explicit Program(platform::Services services);
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::Services& services() { return services_; }
    Module1& module() { return module_; }

    // The window, loaded hidden first (its Load runs) when it is not loaded.
    template <class F>
    F& form() {
        const std::type_index key(typeid(F));
        if (const auto it = forms_.find(key); it != forms_.end()) return static_cast<F&>(*it->second);
        auto created = std::make_unique<F>(*this);
        F& window = *created;
        Attach(key, std::move(created));
        return window;
    }
    // The window when it is loaded, else null; never loads it.
    template <class F>
    F* loaded() {
        const auto it = forms_.find(std::type_index(typeid(F)));
        return it == forms_.end() ? nullptr : static_cast<F*>(it->second.get());
    }
    template <class F>
    bool isLoaded() const {
        return forms_.count(std::type_index(typeid(F))) != 0;
    }
    // Loads the window when needed, shows it and makes it the active window.
    template <class F>
    F& show() {
        F& window = form<F>();
        Show(window);
        return window;
    }
    // Unloading runs the window's Unload; a window that is not loaded is left alone.
    template <class F>
    void unload() {
        if (F* window = loaded<F>()) Unload(*window);
    }
    void Unload(platform::Form& window);
    void Show(platform::Form& window);
    // Saves what the window saves when it unloads, and leaves it loaded (a session manager's save
    // request); a window that is not loaded, or is unloading, is left alone.
    template <class F>
    void save() {
        F* window = loaded<F>();
        if (window && !unloading_.count(window)) static_cast<platform::Form*>(window)->Form_Save();
    }

    // The window-level variables of a window, kept across its unloads and loads.
    template <class S>
    S& state() {
        auto& slot = states_[std::type_index(typeid(S))];
        if (!slot) slot = std::make_shared<S>();
        return *static_cast<S*>(slot.get());
    }

    // Destroys the windows unloaded so far; runs by itself once the running handler has returned.
    void CollectUnloaded();
    // Ends the run of the event loop (the main window's exit). Whatever is still to be told about the
    // files is told first; from then on the program is quiet.
    void Quit();
    std::function<void()> OnQuit;
    bool QuitRequested() const { return quitRequested_; }

    // Save failures and damaged files still to be told (ReportSaveFailure, ReportDamagedFile).
    PendingReports& reports() { return reports_; }
    // Tells them once the running handler has returned.
    void TellReportsLater();
    // Runs the call once the running handler has returned (and never after the program has gone).
    void RunLater(std::function<void()> call);
    // No modal box from now on: the program is being ended by a signal or by the end of the session,
    // or a session manager's save request runs. Boxes go to standard error.
    void SetQuiet(bool quiet) { messages_.quiet = quiet; }
    bool Quiet() const { return messages_.quiet; }

private:
    void Attach(std::type_index key, std::unique_ptr<platform::Form> window);
    void Activated(platform::Form& window);

    // Declared before the services, which show their boxes through it.
    QuietMessageBoxes messages_;
    platform::Services services_;
    Module1 module_;
    PendingReports reports_;
    std::map<std::type_index, std::unique_ptr<platform::Form>> forms_;
    std::vector<std::unique_ptr<platform::Form>> unloaded_;
    std::set<const platform::Form*> unloading_;
    std::map<std::type_index, std::shared_ptr<void>> states_;
    const platform::Form* active_ = nullptr;
    QTimer collector_;
    QTimer reporter_;
    QObject later_;
    bool quitRequested_ = false;
};
