/*
 * Tests script_player, which runs a script of rows, each tied to a phase and a count. Starting a
 * phase returns its at_start rows, and each tick returns the rows whose count that phase's counter
 * has reached. child_at_the_screen plays a script as a user would, pressing each shown button a
 * fixed number of ticks late and recording every action with its count. This lets the whole puzzle
 * and warm-up tutorial scripts be compared with one expected list whatever the delay. Further
 * tests show that solved() stops the asking rows and that set_counter rewinds one phase.
 */
#include <gtest/gtest.h>
#include <map>
#include <ostream>

#include "navigation/tutorial_scripts.h"

namespace quorvel {
namespace {

// These short names let the expected tables below read as one row per action.
constexpr std::optional<sound> none;
constexpr auto laser = sound::laserppt;
constexpr auto pop = sound::pop;
constexpr auto type = sound::type;
constexpr auto musica = sound::Musica;

// What a tutorial did, with the count of its phase's counter when it did it.
template <typename phase, typename action> struct seen {
    phase in;
    int count;
    std::optional<sound> cue;
    action what;
    bool operator==(const seen&) const = default;
    // Enums are printed as integers so that a failed comparison of records still shows something
    // readable.
    friend std::ostream& operator<<(std::ostream& out, const seen& s) {
        return out << "{phase " << static_cast<int>(s.in) << ", count " << s.count << ", action "
                   << static_cast<int>(s.what) << "}";
    }
};

// Plays a script as a child would: each phase's button is pressed `waits` ticks after the action that shows
// it, and the ticks go on until nothing is left. Each action is written down with the count its phase had
// reached.
template <typename phase, typename action> class child_at_the_screen {
public:
    using row = script_row<phase, action>;
    using record = seen<phase, action>;

    child_at_the_screen(std::span<const row> script, std::map<action, phase> buttons)
        : player_(script), buttons_(std::move(buttons)) {}

    // Rows returned by a tick are recorded first, and any button they show is queued for tick +
    // waits. Queued presses start their phase after that tick's rows, so a new phase's first
    // counted tick is the following one.
    std::vector<record> play(phase opening, int waits, int ticks) {
        start(opening);
        std::vector<std::pair<int, phase>> presses; // tick at which a button is pressed
        for (int tick = 1; tick <= ticks; ++tick) {
            for (const row& r : player_.tick()) {
                // counter() is dereferenced as an optional. After the tick it already points one
                // past the row's count, so subtracting 1 gives the row's count. For example, a row
                // at 9 runs on the phase's tenth tick, leaving the counter at 10 and recording 9.
                note(r, *player_.counter(r.phase) - 1);
                if (auto b = buttons_.find(r.action); b != buttons_.end())
                    presses.push_back({tick + waits, b->second});
            }
            // Presses are never removed; each entry fires only on its own tick.
            for (auto& [at, p] : presses)
                if (at == tick) start(p);
        }
        return records_;
    }

    script_player<phase, action>& player() { return player_; }

private:
    void start(phase p) {
        // Rows run by a start are recorded with the count at_start.
        for (const row& r : player_.start(p))
            note(r, at_start);
    }
    void note(const row& r, int count) { records_.push_back({r.phase, count, r.cue, r.action}); }

    script_player<phase, action> player_;
    std::map<action, phase> buttons_;
    std::vector<record> records_;
};

TEST(script_player, each_phase_counts_from_its_own_start_and_runs_beside_the_others) {
    enum class phase { a, b };
    enum class act { a_at_5, a_at_20, b_starts, b_at_3 };
    using row = script_row<phase, act>;
    // Phase a starts before tick 1 and phase b just before tick 11's rows. So a_at_5 runs on tick
    // 6, b_at_3 on tick 14 (b's fourth tick) and a_at_20 on tick 21.
    static constexpr row script[] = {{phase::a, 5, none, act::a_at_5},
                                     {phase::a, 20, none, act::a_at_20},
                                     {phase::b, at_start, sound::Musica, act::b_starts},
                                     {phase::b, 3, none, act::b_at_3}};
    script_player<phase, act> player(script);
    EXPECT_TRUE(player.start(phase::a).empty());
    std::map<int, std::vector<act>> by_tick;
    for (int tick = 1; tick <= 25; ++tick) {
        if (tick == 11) {
            const auto started = player.start(phase::b);
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0].action, act::b_starts);
            // Starting a phase that is already running returns nothing.
            EXPECT_TRUE(player.start(phase::b).empty()) << "a phase runs once";
        }
        for (const row& r : player.tick())
            by_tick[tick].push_back(r.action);
    }
    // Count n runs on the (n + 1)th tick after the phase started.
    EXPECT_EQ(by_tick, (std::map<int, std::vector<act>>{
                           {6, {act::a_at_5}}, {14, {act::b_at_3}}, {21, {act::a_at_20}}}));
    // After 25 ticks, a has counted every tick and b has counted ticks 11 to 25, which is 15.
    EXPECT_EQ(player.counter(phase::a), 25);
    EXPECT_EQ(player.counter(phase::b), 15);

    // Rewinding a to 5 makes the next tick return the row at 5 again, while b still advances to
    // 16.
    player.set_counter(phase::a, 5);
    ASSERT_EQ(player.tick().size(), 1u) << "set back, the row at 5 runs again";
    EXPECT_EQ(player.counter(phase::b), 16) << "the other phase is not moved";
}

TEST(puzzle_tutorial_script, shows_every_piece_at_its_count_whenever_the_buttons_are_pressed) {
    using enum puzzle_tutorial_phase;
    using enum puzzle_tutorial_action;
    using record = seen<puzzle_tutorial_phase, puzzle_tutorial_action>;
    // Counts are measured from each phase's own start, so this one list must hold for any press
    // delay. step_one and step_two each hide two items at start, and only one of the two carries
    // Musica.
    const std::vector<record> expected{
        {opening, at_start, laser, show_heading},
        {opening, 9, laser, show_description},
        {opening, 39, laser, show_continue},
        {sample, at_start, musica, hide_continue},
        {sample, 14, laser, show_sample_label},
        {sample, 29, pop, show_sample_4},
        {sample, 30, pop, show_sample_3},
        {sample, 31, pop, show_sample_5},
        {sample, 32, type, show_sample_equal_sign},
        {sample, 33, pop, show_sample_answer_6},
        {sample, 53, laser, show_solution_label},
        {sample, 68, laser, show_Label4},
        {sample, 104, laser, show_first_step_button},
        {step_one, at_start, musica, hide_first_step_button},
        {step_one, at_start, none, hide_Label4},
        {step_one, 14, laser, show_step_one_panel},
        {step_one, 15, pop, use_sample_4},
        {step_one, 17, type, show_step_one_minus},
        {step_one, 19, pop, use_sample_3},
        {step_one, 21, type, show_step_one_equal_sign},
        {step_one, 23, pop, show_step_one_answer_1},
        {step_one, 38, laser, show_Label5},
        {step_one, 58, laser, show_second_step_button},
        {step_two, at_start, none, hide_Label5},
        {step_two, at_start, musica, hide_second_step_button},
        {step_two, 14, laser, show_step_two_panel},
        {step_two, 15, pop, use_sample_5},
        {step_two, 17, type, show_step_two_plus},
        {step_two, 19, pop, use_step_one_answer_1},
        {step_two, 21, type, show_step_two_equal_sign},
        {step_two, 23, pop, show_step_two_answer_6},
        {step_two, 39, laser, show_play_button},
    };
    // 600 ticks is enough even at 37 ticks late: the last row, step_two's count 39, runs on tick
    // 355.
    for (const int waits : {1, 4, 37}) {
        child_at_the_screen<puzzle_tutorial_phase, puzzle_tutorial_action> child(
            puzzle_tutorial_script(), {{show_continue, sample},
                                       {show_first_step_button, step_one},
                                       {show_second_step_button, step_two}});
        EXPECT_EQ(child.play(opening, waits, 600), expected) << "buttons pressed " << waits << " ticks late";
    }
}

TEST(warmup_tutorial_script, shows_the_sample_and_asks_twice_while_it_is_not_solved) {
    using enum warmup_tutorial_phase;
    using enum warmup_tutorial_action;
    using record = seen<warmup_tutorial_phase, warmup_tutorial_action>;
    const std::vector<record> expected{
        {opening, at_start, laser, show_heading},
        {opening, 9, laser, show_text},
        {opening, 39, laser, show_continue},
        {sample, at_start, musica, hide_continue},
        {sample, 14, laser, show_sample_label},
        {sample, 29, pop, show_given_5},
        {sample, 31, type, show_plus_sign},
        {sample, 32, type, show_minus_sign},
        {sample, 33, type, show_multiplication_sign},
        {sample, 34, type, show_division_sign},
        {sample, 36, pop, show_given_3},
        {sample, 38, type, show_equal_sign},
        {sample, 40, pop, show_answer_square},
        {sample, 55, laser, show_choices_label},
        {sample, 60, pop, show_choice_2},
        {sample, 61, pop, show_choice_3},
        {sample, 62, pop, show_choice_4},
        {sample, 63, pop, show_choice_5},
        {sample, 64, pop, show_choice_6},
        {sample, 74, laser, show_prompt},
        {sample, 154, laser, offer_answer},
    };
    // Only the continue button is pressed. The sample phase starts on tick 43, so offer_answer at
    // count 154 runs on tick 198, well within 400.
    child_at_the_screen<warmup_tutorial_phase, warmup_tutorial_action> child(warmup_tutorial_script(),
                                                                             {{show_continue, sample}});
    EXPECT_EQ(child.play(opening, 3, 400), expected);
}

// Ticks a warm-up sample phase from its start and writes down the count of each action run.
std::vector<std::pair<int, warmup_tutorial_action>>
sample_ticks(script_player<warmup_tutorial_phase, warmup_tutorial_action>& p, int ticks) {
    std::vector<std::pair<int, warmup_tutorial_action>> ran;
    for (int i = 0; i < ticks; ++i)
        for (const warmup_tutorial_row& r : p.tick())
            ran.push_back({*p.counter(warmup_tutorial_phase::sample) - 1, r.action});
    return ran;
}

TEST(warmup_tutorial_script, once_solved_the_choices_still_appear_but_nothing_asks_again) {
    using enum warmup_tutorial_action;
    script_player<warmup_tutorial_phase, warmup_tutorial_action> player(warmup_tutorial_script());
    player.start(warmup_tutorial_phase::sample);
    sample_ticks(player, 64); // counts 0 to 63: "15" shows at 63 and is clicked at once
    // With the counter at 64 and the sample solved, only the choice at 64 still appears; the
    // prompt at 74 and the offer at 154 no longer run.
    player.solved();
    EXPECT_EQ(sample_ticks(player, 200),
              (std::vector<std::pair<int, warmup_tutorial_action>>{{64, show_choice_6}}));
}

TEST(warmup_tutorial_script,
     a_counter_set_back_to_76_brings_the_answer_button_back_later_without_asking_again) {
    using enum warmup_tutorial_action;
    script_player<warmup_tutorial_phase, warmup_tutorial_action> player(warmup_tutorial_script());
    player.start(warmup_tutorial_phase::sample);
    sample_ticks(player, 120); // counts 0 to 119; a right choice is clicked now
    // With the counter set to 76, the next 78 ticks run counts 76 to 153, none of which has a row,
    // and the 79th tick runs count 154.
    player.set_counter(warmup_tutorial_phase::sample, sample_counter_after_a_find);
    using ran = std::vector<std::pair<int, warmup_tutorial_action>>;
    EXPECT_EQ(sample_ticks(player, 78), ran{}) << "nothing before count 154";
    EXPECT_EQ(sample_ticks(player, 1), (ran{{154, offer_answer}})) << "the 79th tick, 7.9 s after the click";

    player.set_counter(warmup_tutorial_phase::sample, sample_counter_after_a_find);
    // Rewound again but solved this time, the offer at 154 never comes.
    player.solved();
    EXPECT_EQ(sample_ticks(player, 200), ran{});
}

} // namespace
} // namespace quorvel
