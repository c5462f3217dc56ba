#pragma once

#include <QObject>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "foundation/score_log.h"

namespace quorvel {

// Catches the score log up on a thread of its own, so a window keeps painting and answering however long the
// log; the answer comes back on the window's thread. Going away stops the read and waits for it, so the
// thread never outlives the log or the window.
class background_log_read : public QObject {
public:
    using answer_fn = std::function<void(const log_outcome&)>;
    background_log_read(const score_log& log, answer_fn answer, QObject* parent);
    ~background_log_read() override;

    void start();
    // Waits for the read, and gives its answer now if it has not come yet.
    void finish();

private:
    void deliver();

    const score_log& log_;
    answer_fn answer_;
    std::mutex mutex_;
    std::optional<log_outcome> outcome_;
    bool started_ = false;
    bool delivered_ = false;
    std::jthread thread_; // last, so it stops and is joined before the rest goes
};

} // namespace quorvel
