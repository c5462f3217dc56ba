#pragma once

#include "foundation/translation.h"

#include <array>
#include <optional>
#include <string>

#include "foundation/game_choice.h"
#include "foundation/warmup_squares.h"
#include "puzzle_scoring/sound_cues.h"
#include "warmup/warmup_problem.h"

namespace quorvel {

class random_source;

// The four sign images stand in a grid between the given numbers, or one over the other at the centre.
struct sign_state {
    bool shown = false;
    bool centred = false;
};

// One chalk board row: first number, operation, second number, "=", answer.
struct chalk_row {
    bool written = false;
    int first_number = 0;
    step_operation operation = step_operation::plus;
    int second_number = 0;
    int answer = 0;
};

enum class instruction_style { guidance, warning }; // transparent, or on yellow

// TRANSLATORS: the warm-up's instruction line, over the problem, after a click.
inline constexpr const char* wait_for_choices_text = marked("Please wait until all choices are visible.");
inline constexpr const char* not_a_given_number_text = marked("Please click one of the five purple squares.");
inline constexpr const char* not_a_sign_text = marked("Please click on one of the purple squares.");
inline constexpr const char* next_problem_text = marked("Please click on next problem button.");
inline constexpr const char* another_solution_text = marked("CORRECT !!! Now click on another solution.");
inline constexpr const char* show_scores_text =
    marked("Now click on the show scores button to see your results.");

// A time trial lasts one minute.
inline constexpr int warmup_time_trial_seconds = 60;

// What a click says stays this long, unless the next click says something else, before the ticks bring back
// the kind's instruction: the ticks come every 70 ms, which no child can read in.
inline constexpr double click_message_seconds = 3;

// What the warm-up screen shows, as the rules leave it after every click and tick.
struct warmup_view {
    std::array<bool, warmup_squares> square_shown{}; // with its black background
    std::array<int, warmup_squares> square_value{};
    bool choices_clickable = false; // the hand pointer on squares 2 to 6; no-drop otherwise
    std::array<bool, warmup_squares> red_cross{};
    std::array<sign_state, 4> signs{}; // plus, minus, times, divides
    bool busy = false;                 // the hourglass, from a problem's start to the first tick

    std::string instruction;
    instruction_style style = instruction_style::guidance;
    bool instruction_shown = false;

    std::string window_title;
    std::string game_level_label;
    std::string problem_number_label;
    bool problem_number_shown = false;
    std::string time_bonus = "Time Bonus 25";
    bool time_bonus_shown = false;
    std::string score_label;
    bool score_shown = false;
    std::string total_game_score_label = " ";
    bool total_shown = false;

    std::string start_caption = "start";
    bool start_small = false; // 12-point "Next Problem" and "show scores"
    bool start_shown = true;
    bool start_yellow = true; // the caption blinks black and yellow

    bool correct_shown = false;
    // Basic and intermediate: the right answer beside the given numbers once the problem is closed, so the
    // whole sum stands on the screen.
    bool answer_shown = false;
    int answer_value = 0;

    bool chalk_board_shown = false;
    std::array<chalk_row, 4> chalk_rows{};
    bool game_over_shown = false; // advanced_game_over, on the chalk board
    std::string well_done;        // advanced_well_done_label
};

// The warm-up game of one screen opening: the problems, their scores and the end of the game. The game keeps
// the level, mode and time limit it started with, whatever is chosen over it meanwhile.
class warmup_game {
public:
    // Opens the screen for a new game: takes the game from the shared state and tells the state the screen is
    // open (a one-minute time trial, no report to return to, the time-trial suggestion counted).
    explicit warmup_game(shared_state& state);

    const game_choice& choice() const { return choice_; }
    const warmup_kind& kind() const { return kind_; }
    const warmup_view& view() const { return view_; }
    const warmup_problem& problem() const { return problem_; }
    bool suggest_time_trial() const { return suggest_time_trial_; }

    struct start_result {
        sound_cues sounds;
        bool game_over = false; // the click after the last problem: on to the score report
    };
    // The start button: a new problem, then the game-end test.
    start_result click_start(double now, random_source& random);

    // A click on square 0 to 6. The praise sound is drawn only while sound is on.
    sound_cues click_square(int square, bool sound_on, random_source& random, double now);
    // A click on a sign image, which is not an answer.
    sound_cues click_sign(double now);

    struct tick_result {
        sound_cues sounds;
        std::optional<int> record_score; // the game has just ended: log this total, once
    };
    // Timer1, every 70 ms: pointers, the hint, the time left, the time bonus, and the closing of a solved
    // problem. The hint delay is read at every tick, so a new delay counts at once.
    tick_result tick1(double now, int hint_delay_seconds);
    // Timer2, every 100 ms: the blinking caption, the signs' return, the game-over panel.
    sound_cues tick2();

    // Readings for tests and the screen.
    bool problem_open() const { return problem_open_; }
    bool problem_unsolved() const { return problem_unsolved_; }
    int problem_count() const { return problem_count_; }
    int problem_score() const { return problem_score_; }
    int time_bonus_points() const { return time_bonus_points_; }
    int game_total_score() const { return game_total_; }
    int time_used_seconds() const { return time_used_; }
    int found_count() const { return found_count_; }

private:
    bool basic() const { return kind_.basic(); }
    void show_signs_for_kind();
    void centre_sign(step_operation op, bool make_visible);
    void wrong_answer(int square, sound_cues& sounds);
    void right_answer(sound_cues& sounds, double now);
    void advanced_find(int square, bool sound_on, random_source& random, sound_cues& sounds, double now);
    void hide_choices();
    void close_problem(double now, tick_result& result);
    void set_instruction(std::string text, instruction_style style);
    void say_after_click(std::string text, instruction_style style, double now);

    game_choice choice_;
    const warmup_kind& kind_;
    bool suggest_time_trial_ = false;
    warmup_view view_;
    warmup_problem problem_;

    int problem_count_ = 0;
    int game_total_ = 0;
    int time_used_ = 0;

    bool problem_open_ = false;
    bool problem_unsolved_ = false;
    bool wrong_answer_given_ = false;
    int problem_score_ = 100;
    int time_bonus_points_ = 0;
    double problem_start_time_ = 0;

    int found_count_ = 0;
    std::array<bool, 4> found_operations_{};
    std::optional<step_operation> answer_operation_;
    bool sign_restore_pending_ = false;
    int sign_restore_ticks_ = 0;

    double click_message_until_ = 0;

    int start_blink_ticks_ = 0;
    int game_over_ticks_ = 0;
};

} // namespace quorvel
