#pragma once

#include <QByteArray>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "platform/services.h"

namespace platform {

// How qm reaches its office helper qm-office, the separate program that drives LibreOffice.
struct OfficeHelper {
    // The helper's path; empty when it is not installed, and then no office application starts.
    QString program;
    // Extra arguments: the office's pipe, or a private profile for an office that the helper starts.
    QStringList arguments;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // How long one export may take, the office's start included; then the helper is ended.
    int timeoutMs = 120000;
};

// The helper installed beside qm; its program is empty when qm was built without it.
OfficeHelper InstalledOfficeHelper();

// The office automation of the desktop. The objects only record the calls of one export; when the
// last reference to the application object and to every object reached from it is gone, the export
// goes to the helper in one batch, which plays it on the office in the same order, skipping each step
// that fails. The helper runs in its own process: qm never waits for it, a crash or a hang of the
// office never reaches qm, and a helper still running after the timeout is ended. Exports run one
// after another. Reads give no value: the exports read nothing back but the objects they chain.
class OfficeAutomation : public Automation {
public:
    explicit OfficeAutomation(OfficeHelper helper);
    // Ends a helper still running and drops the exports not yet started.
    ~OfficeAutomation() override;
    OfficeAutomation(const OfficeAutomation&) = delete;
    OfficeAutomation& operator=(const OfficeAutomation&) = delete;

    // Null when the helper is not installed: there is no office application to start.
    std::shared_ptr<AutomationObject> CreateObject(const QString& className) override;

    // How the last export handed to the helper ended.
    struct Outcome {
        bool started = false;   // the helper ran
        bool timedOut = false;  // it was ended at the timeout
        bool crashed = false;
        int exitCode = -1;
        QByteArray output;  // what it printed: one line for each step that failed
    };
    std::optional<Outcome> LastOutcome() const;
    // Whether an export runs or waits.
    bool Busy() const;
    // Waits on the helper's process until every export has ended; false when the bound came first.
    bool WaitUntilIdle(int milliseconds);
    // Ends the running export as its timeout does; the next one starts.
    void EndRunningExport();

    class Runner;

private:
    std::shared_ptr<Runner> runner_;
};

}  // namespace platform
