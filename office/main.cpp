// qm-office: plays one office export of qm on LibreOffice.
//
//   qm-office [--pipe NAME] [--start-wait-ms N] [--deadline-ms N] [--office-arg ARG]... < batch
//
// The batch (batch.h) comes on standard input. The helper connects to the office listening on the
// user's pipe, or starts the user's office, visible, with an acceptor on that pipe. It never ends an
// office and leaves the documents open and unsaved. It prints one line for each step that failed.
// Exit status: 0 every step ran, 1 some steps failed, 2 no office could be reached, 3 no batch.
//
// For tests, instead of a batch, one of: --dump (the open documents as JSON), --save-sheet-as-text PATH,
// --close-documents, --terminate (closes the documents unsaved and ends the office on the pipe). These never
// start an office.

#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <com/sun/star/uno/Exception.hpp>
#include <cstdio>

#include "batch.h"
#include "inspection.h"
#include "office_connection.h"

namespace {

enum ExitStatus { kAllRan = 0, kStepsFailed = 1, kNoOffice = 2, kNoBatch = 3 };

struct Options {
    ConnectionSettings connection;
    int deadlineMs = 0;
    QString mode;
    QString path;
};

bool Parse(const QStringList& arguments, Options& options) {
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& a = arguments[i];
        const bool hasValue = i + 1 < arguments.size();
        if (a == "--pipe" && hasValue) {
            options.connection.pipe = arguments[++i];
        } else if (a == "--start-wait-ms" && hasValue) {
            options.connection.startWaitMs = arguments[++i].toInt();
        } else if (a == "--deadline-ms" && hasValue) {
            options.deadlineMs = arguments[++i].toInt();
        } else if (a == "--office-arg" && hasValue) {
            options.connection.officeArguments << arguments[++i];
        } else if (a == "--save-sheet-as-text" && hasValue) {
            options.mode = a;
            options.path = arguments[++i];
        } else if (a == "--dump" || a == "--close-documents" || a == "--terminate") {
            options.mode = a;
        } else {
            return false;
        }
    }
    if (options.connection.pipe.isEmpty()) options.connection.pipe = DefaultPipeName();
    return true;
}

int RunTestMode(const Options& options, const css::uno::Reference<css::frame::XDesktop2>& desktop) {
    if (options.mode == "--dump") {
        const QByteArray dump = DumpDocuments(desktop);
        std::fwrite(dump.constData(), 1, size_t(dump.size()), stdout);
        std::fputc('\n', stdout);
        return kAllRan;
    }
    if (options.mode == "--save-sheet-as-text") {
        return SaveSpreadsheetAsText(desktop, options.path) ? kAllRan : kStepsFailed;
    }
    if (options.mode == "--close-documents") {
        CloseDocuments(desktop);
        return kAllRan;
    }
    // Documents left unsaved would make the office ask before it ends.
    CloseDocuments(desktop);
    desktop->terminate();
    return kAllRan;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    Options options;
    if (!Parse(QCoreApplication::arguments(), options)) {
        std::fputs("qm-office: unknown arguments\n", stderr);
        return kNoBatch;
    }
    // A helper that outlives its bound ends itself, also when qm is gone.
    if (options.deadlineMs > 0) alarm(unsigned((options.deadlineMs + 999) / 1000));

    std::optional<QJsonArray> steps;
    if (options.mode.isEmpty()) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly) || !(steps = ParseBatch(input.readAll()))) {
            std::fputs("qm-office: no batch on standard input\n", stderr);
            return kNoBatch;
        }
    } else {
        options.connection.mayStart = false;
    }

    try {
        const auto desktop = ConnectToOffice(options.connection);
        if (!desktop.is()) {
            std::fputs("qm-office: no office\n", stderr);
            return kNoOffice;
        }
        if (!options.mode.isEmpty()) return RunTestMode(options, desktop);
        const BatchOutcome outcome = RunBatch(*steps, desktop);
        QTextStream out(stdout);
        for (const QString& failure : outcome.failures) out << failure << '\n';
        return outcome.failures.isEmpty() ? kAllRan : kStepsFailed;
    } catch (const css::uno::Exception&) {
        std::fputs("qm-office: the office's runtime did not start\n", stderr);
        return kNoOffice;
    }
}
