#pragma once

#include <array>
#include <optional>
#include <string>

#include "foundation/screen_id.h"
#include "foundation/shared_state.h"

namespace quorvel {

// The five screens that carry the game menu bar.
enum class menu_host { threeDM, threeD4, threeDS, Multiple_Choice_form, show_scores_form };

// How the five copies of the menu bar differ: names and captions as each screen words them.
struct menu_copy {
    std::array<std::string, 3> level_group_names; // three-, four-, five-number "Level 1".."Level 4" groups
    std::string five_game_name;                   // the five-number submenu, disabled in combat
    std::string game_menu_name, exit_menu_name, help_menu_name, scoring_menu_name, instructions_menu_name;
    std::string basic_menu_name;     // the "Basic Warm-up Game" submenu
    std::string subtraction_caption; // "Subtraction" or "Subtraction Only"
    std::string intermediate_caption, advanced_caption;
    bool has_options = true;
    bool has_settings = true;
    bool has_combat = false;
    std::string ten_problem_name = "Ten_Problem_Game_menu";
    std::string time_trial_name = "Time_Trial_menu";
    std::string time_trial_caption;
    std::string tips_name = "Suggestions_menu";
    std::string tips_caption;
    std::string puzzle_overview_name = "puzzle_game_overview_menu";
    std::string puzzle_instructions_name = "puzzle_game_instructions_menu";
    std::string warmup_instructions_name = "multiple_choice_instructions_menu";
    std::string advanced_instructions_caption = "Advanced Multiple Choice Warm-up Game";
    bool has_combat_instructions = false;
    bool has_no_solution_item = false;
    // The advanced warm-up item of the four-number screen makes no sound.
    bool advanced_item_plays_musica = true;
    // Exit's Yes ends the program at once instead of saying goodbye.
    bool exit_ends_at_once = false;
};

const menu_copy& menu_copy_for(menu_host host);

// Level item `position` (0 to 3) of the three-, four- or five-number group (`size_index` 0 to 2).
constexpr int level_code_for(int size_index, int position) {
    return position + 1 + 4 * size_index;
}
// Basic warm-up item i: addition -2, subtraction -3, multiplication -4, division -5.
constexpr int basic_warmup_code(int item) {
    return -item - 2;
}
// Warm-up instructions item i: intermediate -1, advanced 0.
constexpr int warmup_tutorial_code(int item) {
    return item - 1;
}

// Hint Delay item i: 5 to 60 seconds, the last ("No Hint") 1000.
inline constexpr int hint_delay_items = 13;
constexpr int hint_delay_for_item(int item) {
    return item == 12 ? no_hint_delay : item * 5 + 5;
}
// The item that shows a delay, when one does.
std::optional<int> hint_delay_item_for(int seconds);

enum class mode_item { ten_problem, time_trial, combat };
// The Options items: the three- and four-number screens set all four mode fields, the others the time-trial
// flag alone.
void choose_mode(shared_state& state, menu_host host, mode_item item);

// The About box. The word size is the build's own, so a teacher reads which build runs.
inline constexpr const char* about_title = "About Quorvel";
std::string about_text();

// The check marks and enabled items a screen sets as it opens.
struct menu_marks {
    std::optional<int> level_item; // the screen's own level group
    bool ten_problem = false, time_trial = false, combat = false;
    bool sound_on = true;
    std::optional<int> hint_delay_item; // nothing checked when the delay matches no item
    bool combat_locks = false;          // combat disables the five-number game and the warm-ups
    bool no_solution_item_enabled = true;
};

} // namespace quorvel
