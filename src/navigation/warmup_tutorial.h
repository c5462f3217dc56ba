#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/sounds.h"
#include "foundation/step_operation.h"

#include "foundation/warmup_squares.h"

namespace quorvel {

// The warm-up tutorial's sample: the given numbers 5 and 3, five choices, and the answers of the version the
// tutorial shows. The window only shows what this says.

enum class tutorial_version { intermediate, advanced };

// The advanced version when `game_level` is 0 as the window opens, else the intermediate one.
tutorial_version tutorial_version_for(int game_level);
// The `game_level` of the warm-up the version leads to.
int game_level_of(tutorial_version version);

inline constexpr std::array<int, 2> given_numbers{5, 3};

struct tutorial_wording {
    const char* heading;
    const char* instructions;
    std::array<int, choice_count> choices; // squares 2 to 6
    const char* question;                  // the prompt at count 74
};
const tutorial_wording& wording_of(tutorial_version version);

// The solutions, numbered as their highlights are (yellow_cover 0 to 2).
enum class solution { subtraction, addition, multiplication };
inline constexpr int solution_count = 3;

inline constexpr const char* now_click_the_next = "Now Click On The Next Correct Solution.";
inline constexpr const char* solution_prompt = "Solution";
inline constexpr const char* click_a_purple_square = "Please click on one of the purple squares.";
inline constexpr const char* all_solutions_note =
    "Note:  You would have to click on ALL of the solutions to answer the problem correctly.";

// What the advanced version says as it shows a solution, given the solutions found before it.
std::string reveal_prompt(solution shown, const std::array<bool, solution_count>& found_before);

class warmup_sample {
public:
    explicit warmup_sample(tutorial_version version);

    // What a click or a scripted moment asks of the window beside showing the new state.
    struct response {
        std::vector<sound> sounds; // in order; played while sound is on
        bool counter_back = false; // the sample phase's counter goes back to sample_counter_after_a_find
    };

    // The script's two moments.
    void ask_question();
    void offer_answer();

    // Clicks.
    response choose(int square); // a choice square, 2 to 6
    void not_a_choice();         // a sign image or a given number: the window beeps
    response show_answer();      // "Show me the answer."
    response ok();               // "OK", advanced version

    // The sample is solved: the intermediate 15 is found or shown, or all three advanced solutions are.
    bool solved() const;

    // ---- what the sample shows ----
    tutorial_version version() const { return version_; }
    bool prompt_shown() const { return prompt_shown_; }
    const std::string& prompt() const { return prompt_; }
    bool answer_button_shown() const { return answer_button_shown_; }
    bool ok_shown() const { return ok_shown_; }
    bool note_shown() const { return note_shown_; }
    bool play_shown() const { return play_shown_; }
    bool correct_shown() const { return correct_shown_; }
    bool error_line_shown() const { return error_line_shown_; }
    // The operation whose sign stands in the centre with its result in the answer square; none while the
    // four signs stand in the grid and the answer square reads "?".
    std::optional<step_operation> centre() const { return centre_; }
    std::string answer_text() const;
    bool highlighted(solution s) const { return found_[static_cast<std::size_t>(s)]; }
    bool crossed(int square) const {
        return crossed_[static_cast<std::size_t>(square - first_choice_square)];
    }

private:
    void show_in_centre(solution s);
    // A solution found or shown: its highlight, and the answer button goes once nothing is left to show.
    void find(solution s);
    std::optional<solution> solution_on(int square) const;
    std::optional<solution> first_unfound(const std::array<solution, solution_count>& order) const;
    bool all_found() const;

    tutorial_version version_;
    std::string prompt_;
    bool prompt_shown_ = false;
    bool answer_button_shown_ = false;
    bool ok_shown_ = false;
    bool note_shown_ = false;
    bool play_shown_ = false;
    bool correct_shown_ = false;
    bool error_line_shown_ = false;
    std::optional<step_operation> centre_;
    int centre_result_ = 0;
    std::array<bool, solution_count> found_{};
    std::array<bool, choice_count> crossed_{};
};

} // namespace quorvel
