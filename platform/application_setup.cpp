#include "platform/application_setup.h"

#include <QApplication>
#include <QThreadPool>

#include "platform/control.h"

namespace platform {

void SetUpApplication() {
    // Every control draws in the classic face: inner widgets and tool tips take it too, so the desktop's
    // default face is never loaded for text that is laid out before a control's own face is applied, and
    // a control in the default face needs no face of its own.
    QApplication::setFont(DefaultQFont());
    // Qt splits large fills among a pool of threads. Qm's pictures are small: starting a thread per core
    // costs more at start-up than it saves, and live threads make every unmapping of memory interrupt their
    // cores.
    QThreadPool::globalInstance()->setMaxThreadCount(1);
}

}  // namespace platform
