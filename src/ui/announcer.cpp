#include "ui/announcer.h"

#include "ui/accessible_controls.h"

namespace quorvel {

announcer::announcer(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("spoken_notice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0);
    make_notice(*this);
    hide();
}

void announcer::say(const QString& sentence) {
    if (sentence.trimmed().isEmpty()) return;
    if (pending_.isEmpty()) QMetaObject::invokeMethod(this, &announcer::speak_pending, Qt::QueuedConnection);
    pending_.append(sentence.trimmed());
}

void announcer::speak_pending() {
    if (pending_.isEmpty()) return;
    const QString text = pending_.join(QLatin1Char(' '));
    pending_.clear();
    setAccessibleName(text);
    // Only the move from hidden to shown is spoken, so the notice hides first, the same text too.
    hide();
    show();
    Q_EMIT spoken(text);
}

} // namespace quorvel
