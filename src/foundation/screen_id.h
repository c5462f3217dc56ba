#pragma once

#include <string_view>

namespace quorvel {

// Every window of the game, named as the game names it.
enum class screen_id {
    startup_form,
    name_form,
    welcome_form,
    basic_warmup_selection_form,
    Multiple_Choice_form,
    threeDM,
    threeD4,
    threeDS,
    show_scores_form,
    instructions_form,
    multple_choice_instructions_form,
    no_solution_form,
    grand_overview_form,
    overview_form,
    scoring_form,
    why_play_form,
    suggestions_form,
    combat_instructions_form,
    keyboard_help_form,
    class_overview_form,
    Good_bye_form,
};

std::string_view name_of(screen_id id);

// What closing a screen's window by its frame does when the program is not closing it itself.
enum class close_policy {
    ask_quit_question, // Yes: goodbye screen; No: the screen stays
    close_only,        // help screens close and leave the screen below
    cannot_close,      // the goodbye screen has no close box
};

close_policy close_policy_of(screen_id id);

// The screens that play a game; only one of them is open at a time.
inline constexpr screen_id game_screens[] = {screen_id::Multiple_Choice_form, screen_id::threeDM,
                                             screen_id::threeD4, screen_id::threeDS};

// Help screens open over the screen that called them instead of replacing it.
bool opens_over_caller(screen_id id);

} // namespace quorvel
