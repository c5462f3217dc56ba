/*
 * Runs score_log::catch_up on a jthread that starts at most once, stores the outcome under the
 * mutex, and queues deliver on this object's thread. deliver passes the outcome to the answer at
 * most once, whether it is reached from the queued call or from finish. When the application is
 * about to quit, the thread is asked to stop and joined, and a stopped read stores nothing.
 */
#include "ui/background_log_read.h"

#include <QCoreApplication>

namespace quorvel {

background_log_read::background_log_read(const score_log& log, answer_fn answer, QObject* parent)
    : QObject(parent), log_(log), answer_(std::move(answer)) {
    // The log is the program's and goes when the event loop ends, maybe before this window does.
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, [this] {
        // After this join, the jthread is no longer joinable, so destruction has nothing left to
        // wait for.
        thread_.request_stop();
        if (thread_.joinable()) thread_.join();
    });
}

background_log_read::~background_log_read() = default;

void background_log_read::start() {
    if (started_) return;
    started_ = true;
    thread_ = std::jthread([this](std::stop_token stop) {
        log_outcome outcome = log_.catch_up(stop);
        // A stopped read neither stores nor delivers its outcome.
        if (stop.stop_requested()) return;
        {
            const std::lock_guard lock(mutex_);
            outcome_ = std::move(outcome);
        }
        QMetaObject::invokeMethod(this, &background_log_read::deliver, Qt::QueuedConnection);
    });
}

void background_log_read::finish() {
    start();
    if (thread_.joinable()) thread_.join();
    deliver();
}

void background_log_read::deliver() {
    std::optional<log_outcome> outcome;
    {
        const std::lock_guard lock(mutex_);
        // Returns when the answer was already given or no outcome is stored yet, so the queued
        // call that follows finish finds nothing to do.
        if (delivered_ || !outcome_) return;
        delivered_ = true;
        outcome = std::move(outcome_);
    }
    // The answer runs after the lock is released.
    answer_(*outcome);
}

} // namespace quorvel
