#pragma once

#include <optional>
#include <string>

#include "foundation/calendar_date.h"
#include "foundation/score_log.h"
#include "foundation/screen_id.h"
#include "foundation/shared_state.h"
#include "foundation/sounds.h"

namespace quorvel {

// Seconds as a double, monotonic from program start: elapsed times never go negative, so a game played across
// midnight keeps its times.
class clock {
public:
    virtual ~clock() = default;
    virtual double now() = 0;
    virtual calendar_date today() = 0; // the local date, for score records
};

class random_source {
public:
    virtual ~random_source() = default;
    virtual double uniform() = 0; // in [0, 1)
    virtual void reseed_from_clock() = 0;
    // Int(n * r) + 1: 1 to n.
    int draw(int n) { return static_cast<int>(n * uniform()) + 1; }
};

// Fire-and-forget playback; a new sound cuts off the one playing. Callers test `sound_on` first, except for
// the few sounds that always play.
class sound_player {
public:
    virtual ~sound_player() = default;
    virtual void play(sound s) = 0;
    virtual void beep() = 0;
    // Gets every sound ready ahead of its first play, without holding up the caller; the title screen asks
    // once it has shown.
    virtual void warm_up() {}
};

// Message boxes that return their answer, so tests answer them by script.
class dialogs {
public:
    virtual ~dialogs() = default;
    virtual bool yes_no(const std::string& title, const std::string& text, bool default_no) = 0;
    virtual void inform(const std::string& title, const std::string& text) = 0;
    virtual void warn(const std::string& title, const std::string& text) = 0; // exclamation icon, OK only
    // The file a save goes to, chosen by the player: `suggested` is the name offered, `kind` the file type's
    // description with its pattern ("CSV files (*.csv)"). Nothing when the player cancels.
    virtual std::optional<std::string> save_file(const std::string& title, const std::string& suggested,
                                                 const std::string& kind) = 0;

    // Whether a box is open now. The windows' timers hold still meanwhile, so nothing moves on behind a
    // question (see game_window).
    bool asking() const { return open_boxes_ > 0; }

protected:
    // An implementation holds one while its box is open.
    class box_open {
    public:
        explicit box_open(dialogs& d) : d_(d) { ++d_.open_boxes_; }
        ~box_open() { --d_.open_boxes_; }
        box_open(const box_open&) = delete;
        box_open& operator=(const box_open&) = delete;

    private:
        dialogs& d_;
    };

private:
    int open_boxes_ = 0;
};

// Opens screens by id. The screen that hands over closes itself quietly first (see game_window::leave_for).
class navigator {
public:
    virtual ~navigator() = default;
    // Opens the screen; one the navigator has no way to build (a test's partial catalogue) opens the welcome
    // screen instead.
    virtual void open(screen_id id) = 0;
    // Opens a new copy of the screen, closing the copy that is open: a new game's score report must not be
    // the last game's brought to the front.
    virtual void open_afresh(screen_id id) = 0;
    // Whether a way into this screen leads somewhere real, not back to the welcome screen.
    virtual bool can_open(screen_id id) const = 0;
    // Whether the navigator can build the screen itself.
    virtual bool has_screen(screen_id id) const = 0;
    // Whether the screen is open now, in front or under another.
    virtual bool is_open(screen_id id) const = 0;
    // Ends the program at once.
    virtual void quit() = 0;
};

struct services {
    shared_state& state;
    clock& time;
    random_source& random;
    sound_player& sound;
    dialogs& ask;
    navigator& screens;
    const score_log& log; // the game's only file
};

} // namespace quorvel

namespace quorvel {

// Most sounds play only while sound is on; the callers of the few that always play call sound.play directly.
inline void play_if_sound_on(services& s, sound which) {
    if (s.state.sound_on) s.sound.play(which);
}

} // namespace quorvel
