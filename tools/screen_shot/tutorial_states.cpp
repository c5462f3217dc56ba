/*
 * Plays a tutorial screen into a named state by stopping its own timer and calling its tick
 * handler a fixed number of times between button clicks, so each state comes from the same count
 * of ticks. play_tutorial_into picks the puzzle or warm-up tutorial by qobject_cast and returns
 * false for any other widget.
 */
#include "tutorial_states.h"

#include "navigation/instructions_form.h"
#include "navigation/multple_choice_instructions_form.h"

namespace quorvel::testing_tools {

namespace {

// Calls the member tick handler n times on s; nothing happens when n is zero.
template <typename screen> void ticks(screen& s, int n, void (screen::*tick)()) {
    for (int i = 0; i < n; ++i)
        (s.*tick)();
}

bool play_puzzle_tutorial(instructions_form& t, const std::string& state) {
    // With the timer stopped, only the ticks below move the tutorial on.
    t.Timer2->stop();
    // Tick counts per stage: 40 to open, 105 after continue for sample, 59 after the first step,
    // 40 after the second.
    ticks(t, 40, &instructions_form::on_timer2);
    if (state == "open") return true;
    t.on_continue();
    ticks(t, 105, &instructions_form::on_timer2);
    if (state == "sample") return true;
    t.on_first_step();
    ticks(t, 59, &instructions_form::on_timer2);
    if (state == "step_one") return true;
    t.on_second_step();
    ticks(t, 40, &instructions_form::on_timer2);
    // Any unknown name plays the whole tutorial and returns false.
    return state == "end";
}

bool play_warmup_tutorial(multple_choice_instructions_form& t, const std::string& state) {
    t.Timer1->stop();
    ticks(t, 40, &multple_choice_instructions_form::on_timer1);
    if (state == "open") return true;
    t.on_continue();
    ticks(t, 75, &multple_choice_instructions_form::on_timer1);
    if (state == "sample") return true;
    if (state == "wrong") {
        // Clicks choice 3, then a spot that is not a choice, and reports success without checking
        // the screen.
        t.on_choice(3);
        t.on_not_a_choice();
        return true;
    }
    if (state == "highlights") {
        for (int square : {2, 4, 5})
            t.on_choice(square);
        // Clicks squares 2, 4 and 5; succeeds only for the advanced version.
        return t.sample().version() == tutorial_version::advanced;
    }
    ticks(t, 80, &multple_choice_instructions_form::on_timer1);
    if (state == "answer") return true;
    t.on_show_answer();
    // Clicks OK while OK shows and Play is not yet shown.
    while (!t.sample().play_shown() && t.sample().ok_shown())
        t.on_ok();
    return state == "end";
}

} // namespace

bool play_tutorial_into(QWidget& screen, const std::string& state) {
    if (auto* t = qobject_cast<instructions_form*>(&screen)) return play_puzzle_tutorial(*t, state);
    if (auto* t = qobject_cast<multple_choice_instructions_form*>(&screen))
        return play_warmup_tutorial(*t, state);
    return false;
}

} // namespace quorvel::testing_tools
