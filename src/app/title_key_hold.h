#pragma once

#include <QKeyEvent>
#include <QObject>
#include <QTimer>
#include <optional>

namespace quorvel {

// Keeps the key that ended the title from reaching the screen after it: while a child still holds it, its
// repeats would type into the sign-in name box, and Return would try to sign in an empty name. Only that key
// is held back, and only until its own release or a short time without a sign of it; any other press, and any
// later press of the same key, is the player's. The release may never reach the game (no window has the
// keyboard while the title hands over), which is why a fresh press never waits for it.
class title_key_hold : public QObject {
    Q_OBJECT
public:
    // The title was skipped by this key.
    explicit title_key_hold(int key);
    // The title handed over by itself: a key pressed in that moment was meant for the title, not the next
    // screen.
    title_key_hold();

    // Ends the hold: a key pressed in the hand-over's moment, or any sign of the held key, restarts it.
    QTimer* Timer;
    void on_timer();

    // A press meant for the title can arrive until the sign-in screen has shown.
    static constexpr int hand_over_ms = 500;
    // Auto-repeat starts about half a second after a press; a held key repeats many times a second.
    static constexpr int hold_ms = 1000;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();
    bool still_held(const QKeyEvent& key) const;

    std::optional<int> key_;
    std::optional<quint64> released_at_;
};

} // namespace quorvel
