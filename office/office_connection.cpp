/*
 * Reaches the office's desktop over a named pipe and starts the office when nothing answers and
 * the settings allow it. One local UNO context serves each attempt; a failed attempt gives a null
 * reference, so waiting for a started office is a plain retry loop. The pipe name in the accept
 * argument and in the resolver's address must stay the same, or the two processes never meet.
 */
#include "office_connection.h"

#include <unistd.h>
#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <cppuhelper/bootstrap.hxx>

#include <QDeadlineTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QThread>
#include <cstdlib>

#include "uno_text.h"

using namespace css;

QString DefaultPipeName() {
    return QStringLiteral("qm_office_%1").arg(getuid());
}

uno::Reference<uno::XComponentContext> LocalContext() {
    // The office's fundamental bootstrap file names the URE's type and service registries.
    if (!std::getenv("URE_BOOTSTRAP")) {
        // Must be set before the bootstrap call below reads it; a value already in the environment
        // is kept.
        setenv("URE_BOOTSTRAP", "vnd.sun.star.pathname:" QM_OFFICE_PROGRAM_DIR "/fundamentalrc", 1);
    }
    return cppu::defaultBootstrap_InitialComponentContext();
}

namespace {

uno::Reference<frame::XDesktop2> TryConnect(const uno::Reference<uno::XComponentContext>& local,
                                            const QString& pipe) {
    try {
        auto resolver = bridge::UnoUrlResolver::create(local);
        uno::Reference<uno::XComponentContext> remote(
            resolver->resolve(ToUno("uno:pipe,name=" + pipe + ";urp;StarOffice.ComponentContext")),
            uno::UNO_QUERY_THROW);
        return frame::Desktop::create(remote);
    } catch (const uno::Exception&) {
        // A pipe without a listener ends here, so callers see null and may try again.
        return nullptr;
    }
}

// Starts the office detached from the helper, so that ending the helper never ends the office.
bool StartOffice(const ConnectionSettings& settings) {
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty()) return false;
    QStringList arguments{"--accept=pipe,name=" + settings.pipe + ";urp;StarOffice.ComponentContext"};
    arguments << settings.officeArguments;
    QProcess process;
    process.setProgram(office);
    process.setArguments(arguments);
    // The office outlives the helper: holding the inherited output open would keep a reader of the
    // helper's report waiting for its end.
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached();
}

}  // namespace

uno::Reference<frame::XDesktop2> ConnectToOffice(const ConnectionSettings& settings) {
    const auto local = LocalContext();
    if (auto desktop = TryConnect(local, settings.pipe); desktop.is()) return desktop;
    // A running office without the acceptor takes the argument from the second start and opens it.
    if (!settings.mayStart || !StartOffice(settings)) return nullptr;
    QDeadlineTimer deadline(settings.startWaitMs);
    // 60000 ms allows at most about 240 attempts, one after each pause; 0 expires at once.
    while (!deadline.hasExpired()) {
        QThread::msleep(250);
        if (auto desktop = TryConnect(local, settings.pipe); desktop.is()) return desktop;
    }
    return nullptr;
}
