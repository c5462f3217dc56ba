#pragma once

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <cstddef>

#include "foundation/services.h"
#include "ui/real_services.h"

namespace quorvel {

// The first opening of a puzzle screen in a run loads every font size its captions try and show (each size
// costs the font configuration a lookup of its own), fits the captions and draws their glyphs for the first
// time: several times the cost of a later opening. So once the title has painted, while it shows, each puzzle
// screen is built once offscreen and thrown away, a pause before each so that the title's own work and a key
// that hands over come first: what it loaded stays for the run. The throwaway screens get services of their
// own that play, ask, open and save nothing.
class screen_warm_up : public QObject {
public:
    static constexpr int pause_between_screens_ms = 250;
    screen_warm_up(const navigator& screens, const score_log& log, int pause_ms = pause_between_screens_ms);
    ~screen_warm_up() override;

    // Starts after the first paint of `window`.
    void after_first_paint_of(QWidget& window);
    // Builds and draws the next puzzle screen; false when all are built.
    bool build_next();
    std::size_t built() const { return next_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class quiet_sound : public sound_player {
    public:
        void play(sound) override {}
        void beep() override {}
    };
    class quiet_dialogs : public dialogs {
    public:
        bool yes_no(const std::string&, const std::string&, bool default_no) override { return !default_no; }
        void inform(const std::string&, const std::string&) override {}
        void warn(const std::string&, const std::string&) override {}
        std::optional<std::string> save_file(const std::string&, const std::string&,
                                             const std::string&) override {
            return std::nullopt;
        }
    };
    // Opens nothing, and answers what the game's navigator answers, so the menus come out as in the game.
    class quiet_navigator : public navigator {
    public:
        explicit quiet_navigator(const navigator& screens) : screens_(screens) {}
        void open(screen_id) override {}
        void open_afresh(screen_id) override {}
        bool can_open(screen_id id) const override { return screens_.can_open(id); }
        bool has_screen(screen_id id) const override { return screens_.has_screen(id); }
        bool is_open(screen_id) const override { return false; }
        void quit() override {}

    private:
        const navigator& screens_;
    };

    void build_after_pause();

    int pause_ms_;
    shared_state state_;
    system_clock time_;
    system_random random_{time_};
    quiet_sound sound_;
    quiet_dialogs ask_;
    quiet_navigator screens_;
    services bundle_;
    QPointer<QWidget> watched_;
    std::size_t next_ = 0;
};

} // namespace quorvel
