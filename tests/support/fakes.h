#pragma once

#include <deque>
#include <functional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "foundation/services.h"
#include "records/score_log_file.h"
#include "support/temp_dir.h"

namespace quorvel::testing {

// Time moves only when a test says so.
class fake_clock : public clock {
public:
    double now() override { return seconds; }
    calendar_date today() override { return date; }
    void advance(double by) { seconds += by; }

    double seconds = 1000.0;
    calendar_date date{2026, 12, 13};
};

// Plays back a script of uniform values, then a fixed-seed sequence, so every draw in a test is known.
class fake_random : public random_source {
public:
    explicit fake_random(std::vector<double> script = {}, unsigned seed = 1)
        : script_(script.begin(), script.end()), engine_(seed) {}
    double uniform() override {
        if (!script_.empty()) {
            const double r = script_.front();
            script_.pop_front();
            return r;
        }
        return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
    }
    void reseed_from_clock() override { ++reseeds; }
    void script(std::vector<double> values) { script_.insert(script_.end(), values.begin(), values.end()); }

    int reseeds = 0;

private:
    std::deque<double> script_;
    std::mt19937_64 engine_;
};

// Remembers every sound in order; the beep is recorded as its own entry.
class recording_sound : public sound_player {
public:
    struct event {
        bool is_beep = false;
        sound which = sound::pop;
        bool operator==(const event&) const = default;
    };
    void play(sound s) override { events.push_back({false, s}); }
    void beep() override { events.push_back({true, sound::pop}); }
    void warm_up() override { ++warm_ups; }

    std::vector<sound> sounds() const {
        std::vector<sound> out;
        for (const auto& e : events)
            if (!e.is_beep) out.push_back(e.which);
        return out;
    }
    int beeps() const {
        int n = 0;
        for (const auto& e : events)
            n += e.is_beep ? 1 : 0;
        return n;
    }
    void clear() { events.clear(); }

    std::vector<event> events;
    int warm_ups = 0;
};

// Answers the yes/no questions from a script (No when the script runs out) and remembers every box shown.
// `while_open` runs while a box is open, as the events that reach the program behind a real box do.
class scripted_dialogs : public dialogs {
public:
    enum class kind { yes_no, inform, warn, save_file };
    struct box {
        kind type;
        std::string title;
        std::string text;
        bool default_no = false;
    };

    bool yes_no(const std::string& title, const std::string& text, bool default_no) override {
        open({kind::yes_no, title, text, default_no});
        if (answers.empty()) return false;
        const bool answer = answers.front();
        answers.pop_front();
        return answer;
    }
    void inform(const std::string& title, const std::string& text) override {
        open({kind::inform, title, text});
    }
    void warn(const std::string& title, const std::string& text) override { open({kind::warn, title, text}); }
    // Answers with the next of `files` (a cancel when they run out).
    std::optional<std::string> save_file(const std::string& title, const std::string& suggested,
                                         const std::string&) override {
        open({kind::save_file, title, suggested});
        if (files.empty()) return std::nullopt;
        std::string file = files.front();
        files.pop_front();
        return file;
    }

    std::deque<bool> answers;
    std::deque<std::string> files;
    std::vector<box> shown;
    std::function<void()> while_open;

private:
    void open(box b) {
        const box_open held(*this);
        shown.push_back(std::move(b));
        if (while_open) while_open();
    }
};

// Records where the game would go instead of opening windows.
class recording_navigator : public navigator {
public:
    void open(screen_id id) override { opened.push_back(id); }
    void open_afresh(screen_id id) override {
        opened.push_back(id);
        opened_afresh.push_back(id);
    }
    bool can_open(screen_id id) const override { return !missing.contains(id); }
    bool has_screen(screen_id id) const override { return !missing.contains(id); }
    bool is_open(screen_id id) const override { return shown.contains(id); }
    void quit() override { ++quits; }

    std::vector<screen_id> opened;
    std::vector<screen_id> opened_afresh; // also in `opened`
    std::set<screen_id> missing;
    std::set<screen_id> shown; // the screens open under the one a test drives
    int quits = 0;
};

// Every fake in one place, wired into a services bundle; the score log lives in a fresh folder.
struct fake_services {
    temp_dir folder;
    score_log_file log{folder / "math.txt"};
    shared_state state;
    fake_clock time;
    fake_random random;
    recording_sound sound;
    scripted_dialogs ask;
    recording_navigator screens;
    services bundle{state, time, random, sound, ask, screens, log};
};

} // namespace quorvel::testing
