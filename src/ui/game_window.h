#pragma once

#include <QWidget>
#include <optional>

#include "foundation/services.h"

namespace quorvel {

// What every window of the game shares: its caption, the cyan look, a fixed size, centring when it opens, the
// quit question when the player closes it (unless the program is closing it itself), and timers that hold
// still while a question box is open.
class game_window : public QWidget {
    Q_OBJECT
public:
    game_window(services& s, screen_id id, QSize size, QWidget* parent = nullptr);

    screen_id id() const { return id_; }

    // Set just before the program closes the screen itself, so the closing asks nothing.
    bool quiet_unload = false;

    // Closes this screen quietly and opens the next one.
    void leave_for(screen_id next);
    // The same, closing any copy of the next screen that is open and opening a new one: a game's end opens
    // its own score report.
    void leave_for_new(screen_id next);
    // Closes this screen quietly and leads on to a game: to the game open below it, if there is one, since a
    // second game beside it would run on with its timers unseen; else to `next`.
    void leave_for_game(screen_id next);

    // The level of the game this screen plays, on a screen that plays one.
    virtual std::optional<int> level_played() const { return std::nullopt; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void childEvent(QChildEvent* event) override;

    services& s;

private:
    void centre_on_screen();

    screen_id id_;
    bool centred_ = false;
    QObject* hold_ = nullptr; // watches the window's timers
};

} // namespace quorvel
