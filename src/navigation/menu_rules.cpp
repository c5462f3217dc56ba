/*
 * Builds the five wordings of the game menu bar, each one derived from another by overriding only
 * the names and captions that differ, and keeps them in a table that menu_copy_for indexes by
 * screen. Three-number is the base: four-number and five-number start from it, and the warm-up and
 * score-report copies start from five-number. The file also holds the About text, the lookup from
 * a hint delay back to its menu item, and the rule by which an Options item changes the shared
 * mode fields.
 */
#include "navigation/menu_rules.h"

#include <climits>

#include "foundation/translation.h"

namespace quorvel {

namespace {

// TRANSLATORS: items of the menu bars of the game screens and the score report.
menu_copy three_number_copy() {
    menu_copy c;
    c.level_group_names = {"three_number_level_menu", "four_number_level_menu", "five_number_level_menu"};
    c.five_game_name = "Five_game";
    c.game_menu_name = "Game_menu";
    c.exit_menu_name = "Exit_menu";
    c.help_menu_name = "Help_menu";
    c.scoring_menu_name = "Scoring_menu";
    c.instructions_menu_name = "Instructions_menu";
    c.basic_menu_name = "warmup_menu";
    c.subtraction_caption = marked("Subtraction");
    c.intermediate_caption = marked("Intermediate Warmup Game");
    c.advanced_caption = marked("Advanced Warmup Game");
    c.has_combat = true;
    c.time_trial_caption = marked("Time Trial Game");
    c.tips_caption = marked("Game Tips");
    c.has_combat_instructions = true;
    c.has_no_solution_item = true;
    return c;
}

menu_copy four_number_copy() {
    // Starting from the three-number copy keeps combat, the combat instructions and the
    // no-solution item on; only menu names and captions change here.
    menu_copy c = three_number_copy();
    c.level_group_names = {"three_number_game_level", "four_number_game_level", "five_number_game_level"};
    c.five_game_name = "Five_numberg";
    c.intermediate_caption = marked("Intermediate Warm-up Game");
    c.advanced_caption = marked("Advanced Warm-up Game");
    c.time_trial_name = "time_trial_menu";
    c.tips_caption = marked("Puzzle Game Tips and Strategies");
    c.advanced_instructions_caption = marked("Advanced Multiple Choice Warm-up Game ");
    c.advanced_item_plays_musica = false;
    c.exit_ends_at_once = true;
    return c;
}

menu_copy five_number_copy() {
    // The five-number copy turns off combat, the combat instructions and the no-solution item; the
    // warm-up and score-report copies inherit those settings from it.
    menu_copy c = three_number_copy();
    c.intermediate_caption = marked("Intermediate Warm-up Game");
    c.advanced_caption = marked("Advanced Warm-up Game");
    c.has_combat = false;
    c.time_trial_caption = marked("Time Trial");
    c.tips_caption = marked("Game Tips and Strategies");
    c.puzzle_instructions_name = "puzzle_game_instructions";
    c.warmup_instructions_name = "multiple_choice_instructions";
    c.puzzle_overview_name = "puzzle_game_overview";
    c.has_combat_instructions = false;
    c.has_no_solution_item = false;
    return c;
}

menu_copy warmup_copy() {
    menu_copy c = five_number_copy();
    c.level_group_names = {"three_puzzle_level_menu", "Four_puzzle_level_menu", "five_puzzle_level_menu"};
    c.game_menu_name = "game_menu";
    c.exit_menu_name = "exit_menu";
    c.help_menu_name = "help_menu";
    c.scoring_menu_name = "scoring_menu";
    c.instructions_menu_name = "instructions_menu";
    c.basic_menu_name = "basic_menu";
    c.subtraction_caption = marked("Subtraction Only");
    c.ten_problem_name = "Ten_Problem_Game_Menu";
    c.time_trial_name = "Time_Trial_Menu";
    c.time_trial_caption = marked("Time Trial Game");
    c.tips_name = "suggestions_menu";
    c.tips_caption = marked("Puzzle Game Tips and Strategies");
    c.puzzle_instructions_name = "puzzle_game_instructions_menu";
    c.warmup_instructions_name = "multiple_choice_instructions_menu";
    c.puzzle_overview_name = "puzzle_game_overview_menu";
    return c;
}

menu_copy score_report_copy() {
    // The score report starts from the five-number copy, so it has no combat either, and it also
    // drops the Options and Settings menus.
    menu_copy c = five_number_copy();
    c.has_options = false;
    c.has_settings = false;
    c.puzzle_instructions_name = "puzzle_game_instructions_menu";
    c.puzzle_overview_name = "puzzle_game_overview_menu";
    c.warmup_instructions_name = "warmup_game_instructions";
    return c;
}

} // namespace

std::string about_text() {
    // The word size is the pointer width in bits: 8 bytes times CHAR_BIT of 8 gives 64 on a 64-bit
    // build.
    return "Quorvel\n\nVersion 2.8 " + std::to_string(sizeof(void*) * CHAR_BIT) + " bit\n\nVandrel Software";
}

const menu_copy& menu_copy_for(menu_host host) {
    // The table is built once, on the first call; its order must follow the menu_host enumerators,
    // because the enumerator's value is the index.
    static const menu_copy copies[] = {three_number_copy(), four_number_copy(), five_number_copy(),
                                       warmup_copy(), score_report_copy()};
    return copies[static_cast<int>(host)];
}

std::optional<int> hint_delay_item_for(int seconds) {
    // Linear search over the 13 items: 15 seconds matches item 2, since 2 * 5 + 5 = 15, while 7
    // seconds matches none and gives nullopt, so no item is checked.
    for (int item = 0; item < hint_delay_items; ++item)
        if (hint_delay_for_item(item) == seconds) return item;
    return std::nullopt;
}

void choose_mode(shared_state& state, menu_host host, mode_item item) {
    // On these two screens the three flags are mutually exclusive, and game_mode mirrors the item:
    // 1 for ten problems, 2 for time trial, 3 for combat.
    if (host == menu_host::threeDM || host == menu_host::threeD4) {
        state.ten_problem_mode = item == mode_item::ten_problem;
        state.time_trial_mode = item == mode_item::time_trial;
        state.combat_mode = item == mode_item::combat;
        state.game_mode = item == mode_item::ten_problem ? 1 : item == mode_item::time_trial ? 2 : 3;
        return;
    }
    // The five-number and warm-up screens have no combat and leave the other mode fields alone.
    if (item != mode_item::combat) state.time_trial_mode = item == mode_item::time_trial;
}

} // namespace quorvel
