#include "app/title_key_hold.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace quorvel {

namespace {
// Without detectable auto-repeat an X server sends each repeat as a release and a press with one timestamp.
constexpr quint64 repeat_gap_ms = 20;
} // namespace

title_key_hold::title_key_hold(int key) : title_key_hold() {
    key_ = key;
    Timer->start(hold_ms);
}

title_key_hold::title_key_hold() : QObject(QCoreApplication::instance()), Timer(new QTimer(this)) {
    Timer->setSingleShot(true);
    connect(Timer, &QTimer::timeout, this, &title_key_hold::on_timer);
    Timer->start(hand_over_ms);
    QCoreApplication::instance()->installEventFilter(this);
}

void title_key_hold::on_timer() {
    end();
}

void title_key_hold::end() {
    QCoreApplication::instance()->removeEventFilter(this);
    Timer->stop();
    deleteLater();
}

bool title_key_hold::still_held(const QKeyEvent& key) const {
    if (key.isAutoRepeat()) return true;
    // An event that carries no time (one the program made itself) cannot be a server's repeat.
    return released_at_ && key.timestamp() != 0 && key.timestamp() <= *released_at_ + repeat_gap_ms;
}

bool title_key_hold::eventFilter(QObject*, QEvent* event) {
    const auto type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::KeyRelease && type != QEvent::ShortcutOverride)
        return false;
    const auto& key = *static_cast<const QKeyEvent*>(event);
    if (!key_) {
        if (type == QEvent::KeyRelease) return false; // pressed before the hold began
        if (type == QEvent::KeyPress) {
            key_ = key.key();
            Timer->start(hold_ms);
        }
        return true;
    }
    if (key.key() != *key_) return false;
    if (type == QEvent::KeyRelease) {
        released_at_ = key.timestamp();
        return true;
    }
    if (still_held(key)) {
        Timer->start(hold_ms);
        return true;
    }
    if (type == QEvent::KeyPress) end();
    return false;
}

} // namespace quorvel
