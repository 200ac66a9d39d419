#pragma once

#include <QSemaphore>
#include <QThreadPool>
#include <atomic>

// Whether something handed work to Qt's pool of threads (which Qt's painting hands large fills to) while
// this watch lived. The watch holds the pool's one thread: work handed to the pool then waits behind it
// until the watch lets go, which it does at the latest after two seconds.
class PoolHandOverWatch {
public:
    PoolHandOverWatch() {
        QThreadPool* pool = QThreadPool::globalInstance();
        pool->setMaxThreadCount(1);
        pool->start([this] {
            holding_.release();
            waitedOut_ = !letGo_.tryAcquire(1, 2000);
        });
        holding_.acquire();
    }
    ~PoolHandOverWatch() { HandedOver(); }
    // Ends the watch.
    bool HandedOver() {
        if (!ended_) {
            ended_ = true;
            letGo_.release();
            QThreadPool::globalInstance()->waitForDone();
        }
        return waitedOut_;
    }

private:
    QSemaphore holding_, letGo_;
    std::atomic<bool> waitedOut_{false};
    bool ended_ = false;
};
