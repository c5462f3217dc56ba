#include "ui/announcer.h"

#include "ui/accessible_controls.h"

#include <QEvent>
#include <QTimer>

namespace quorvel {

announcer::announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("spoken_notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    make_notice(*this);
    hide();
    if (parent) window()->installEventFilter(this);
}

void announcer::say(const QString& sentence) {
    if (sentence.trimmed().isEmpty()) return;
    if (pending_.isEmpty()) QMetaObject::invokeMethod(this, &announcer::speak_pending, Qt::QueuedConnection);
    pending_.append(sentence.trimmed());
}

void announcer::speak_pending() {
    if (pending_.isEmpty()) return;
    const QString said = pending_.join(QLatin1Char(' '));
    pending_.clear();
    held_ = held_.isEmpty() ? said : held_ + QLatin1Char(' ') + said;
    Q_EMIT spoken(said);
    if (window()->isActiveWindow()) {
        show_held();
        return;
    }
    // A window that never becomes active (the desktop may keep another in front) still speaks, a little late.
    if (!hold_timer_running_) {
        hold_timer_running_ = true;
        QTimer::singleShot(1000, this, [this] {
            hold_timer_running_ = false;
            show_held();
        });
    }
}

bool announcer::eventFilter(QObject* watched, QEvent* event) {
    // A turn later, so that the bus has the window's activation and its focus before the notice.
    if (event->type() == QEvent::WindowActivate && !held_.isEmpty())
        QMetaObject::invokeMethod(this, &announcer::show_held, Qt::QueuedConnection);
    return QWidget::eventFilter(watched, event);
}

void announcer::show_held() {
    if (held_.isEmpty()) return;
    setAccessibleName(held_);
    held_.clear();
    // Only the move from hidden to shown is spoken, so the notice hides first, the same text too.
    hide();
    show();
}

} // namespace quorvel
