/*
 * Calls made on the automation objects are not carried out here but recorded as JSON steps, and
 * the finished recording runs in a separate helper process. CreateObject opens a Recording shared
 * by the objects reached from it. When the last of them goes, the Recording's destructor queues
 * the steps with the Runner, which starts one process per batch, writes the batch to its standard
 * input and keeps the outcome. Process signals and the timer drive the Runner from one batch to
 * the next.
 */
#include "platform/office_automation.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTimer>
#include <deque>
#include <vector>

namespace platform {

OfficeHelper InstalledOfficeHelper() {
    OfficeHelper helper;
    const QString beside = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("qm-office"));
    if (QFileInfo(beside).isExecutable()) helper.program = beside;
    return helper;
}

// Runs the exports' batches through the helper, one at a time, each bounded by the timeout.
class OfficeAutomation::Runner {
public:
    explicit Runner(OfficeHelper helper) : helper_(std::move(helper)) {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] { EndRunning(); });
    }

    // Signals are cut off before the kill; otherwise the end of the process would run Done on a
    // runner being destroyed. The wait for the killed process is bounded to one second.
    ~Runner() {
        waiting_.clear();
        if (process_) {
            process_->disconnect();
            process_->kill();
            process_->waitForFinished(1000);
        }
    }

    bool Available() const { return !helper_.program.isEmpty(); }

    // A batch waits only while another runs: with no process it starts at once, otherwise Done
    // starts it later.
    void Enqueue(QByteArray batch) {
        retired_.clear();
        waiting_.push_back(std::move(batch));
        if (!process_) StartNext();
    }

    bool Busy() const { return process_ != nullptr || !waiting_.empty(); }

    // The loop turns once per process. The local pointer stays valid when a wait ends the process,
    // because Done moves it to retired_ instead of deleting it; comparing it with process_ tells
    // whether the next batch has already taken over.
    bool WaitUntilIdle(int milliseconds) {
        QDeadlineTimer deadline(milliseconds);
        while (process_ && !deadline.hasExpired()) {
            QProcess* process = process_.get();
            if (process->state() == QProcess::Starting)
                process->waitForStarted(int(deadline.remainingTime()));
            // Finishing (or failing to start) hands over to the next batch, inside these waits.
            if (process_.get() == process && process->state() != QProcess::NotRunning) {
                process->waitForFinished(int(deadline.remainingTime()));
            }
        }
        return !Busy();
    }

    // The flag is set before the kill because the finished handler reads it to tell this end from
    // a crash. The next batch starts from that handler, not from here.
    void EndRunning() {
        if (!process_) return;
        current_.timedOut = true;
        process_->kill();
    }

    std::optional<Outcome> last;

private:
    void StartNext() {
        if (waiting_.empty()) return;
        const QByteArray batch = std::move(waiting_.front());
        waiting_.pop_front();
        // A fresh outcome, so that a timeout of the previous batch is not reported for this one.
        current_ = Outcome{};
        process_ = std::make_unique<QProcess>();
        QProcess* process = process_.get();
        process->setProgram(helper_.program);
        process->setArguments(QStringList{"--deadline-ms", QString::number(helper_.timeoutMs)} +
                              helper_.arguments);
        process->setProcessEnvironment(helper_.environment);
        // Error output joins standard output, so the readAll in Done collects both.
        process->setProcessChannelMode(QProcess::MergedChannels);
        QObject::connect(process, &QProcess::finished, process,
                         [this](int exitCode, QProcess::ExitStatus status) {
                             current_.started = true;
                             // A killed process also reports CrashExit, so an end at the timeout
                             // is kept apart.
                             current_.crashed = status == QProcess::CrashExit && !current_.timedOut;
                             current_.exitCode = exitCode;
                             Done();
                         });
        // Other errors must not call Done: a crash is also reported by finished, and a second Done
        // would find process_ already moved away.
        QObject::connect(process, &QProcess::errorOccurred, process, [this](QProcess::ProcessError error) {
            if (error == QProcess::FailedToStart) Done();
        });
        process->start();
        // A helper that failed at once has been handed over already.
        if (process_.get() != process) return;
        process->write(batch);
        // Gives the helper the end of its input once the pending bytes are written.
        process->closeWriteChannel();
        timer_.start(helper_.timeoutMs);
    }

    // The helper ended or never started: keep its outcome, then the next batch.
    void Done() {
        // Stopped first, since StartNext may start it again for the next batch.
        timer_.stop();
        current_.output = process_->readAll();
        last = current_;
        // The process is inside its own signal here: it is deleted at the next export or with the runner.
        retired_.push_back(std::move(process_));
        StartNext();
    }

    OfficeHelper helper_;
    std::deque<QByteArray> waiting_;
    std::unique_ptr<QProcess> process_;
    std::vector<std::unique_ptr<QProcess>> retired_;
    QTimer timer_;
    Outcome current_;
};

namespace {

// The calls of one export, kept until the last of its objects is gone, then handed to the runner.
struct Recording {
    explicit Recording(std::weak_ptr<OfficeAutomation::Runner> to) : runner(std::move(to)) {}
    ~Recording() {
        if (const auto to = runner.lock()) {
            to->Enqueue(QJsonDocument(QJsonObject{{"steps", steps}}).toJson(QJsonDocument::Compact));
        }
    }
    // Appends one step and returns the number of the object it makes, or 0 when it makes none.
    // Numbers are given while recording, before any object exists in the office: the created
    // application is 1, the first Object call on it returns 2, and later steps on that object
    // carry "object": 2.
    int Add(const QString& op, int object, const QString& member, const QVariantList& arguments,
            bool makesObject) {
        QJsonObject step{{"op", op},
                         {"object", object},
                         {"member", member},
                         {"args", QJsonArray::fromVariantList(arguments)}};
        int made = 0;
        if (makesObject) {
            made = ++lastObject;
            step.insert("result", made);
        }
        steps.append(step);
        return made;
    }
    std::weak_ptr<OfficeAutomation::Runner> runner;
    QJsonArray steps;
    int lastObject = 0;
};

// Stands for an office object by its number alone; sharing the recording is what keeps the export
// open.
class RecordedObject : public AutomationObject {
public:
    RecordedObject(std::shared_ptr<Recording> recording, int id)
        : recording_(std::move(recording)), id_(id) {}
    QVariant Call(const QString& member, const QVariantList& arguments) override {
        recording_->Add("call", id_, member, arguments, false);
        return {};
    }
    QVariant Get(const QString& property) override {
        recording_->Add("get", id_, property, {}, false);
        return {};
    }
    void Set(const QString& property, const QVariant& value) override {
        recording_->Add("set", id_, property, {value}, false);
    }
    std::shared_ptr<AutomationObject> Object(const QString& member, const QVariantList& arguments) override {
        return std::make_shared<RecordedObject>(recording_,
                                                recording_->Add("object", id_, member, arguments, true));
    }

private:
    std::shared_ptr<Recording> recording_;
    int id_;
};

}  // namespace

OfficeAutomation::OfficeAutomation(OfficeHelper helper)
    : runner_(std::make_shared<Runner>(std::move(helper))) {}

OfficeAutomation::~OfficeAutomation() = default;

std::shared_ptr<AutomationObject> OfficeAutomation::CreateObject(const QString& className) {
    if (!runner_->Available()) return nullptr;
    auto recording = std::make_shared<Recording>(runner_);
    const int id = ++recording->lastObject;
    // Written directly because this step names a class instead of an object and member.
    recording->steps.append(QJsonObject{{"op", "create"}, {"class", className}, {"result", id}});
    return std::make_shared<RecordedObject>(std::move(recording), id);
}

// Empty until a first batch has ended; while another runs it still holds the previous outcome.
std::optional<OfficeAutomation::Outcome> OfficeAutomation::LastOutcome() const {
    return runner_->last;
}

bool OfficeAutomation::Busy() const {
    return runner_->Busy();
}

bool OfficeAutomation::WaitUntilIdle(int milliseconds) {
    return runner_->WaitUntilIdle(milliseconds);
}

void OfficeAutomation::EndRunningExport() {
    runner_->EndRunning();
}

}  // namespace platform
