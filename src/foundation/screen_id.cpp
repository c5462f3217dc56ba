/*
 * Names each screen and decides what closing its window by the frame does. close_policy_of builds
 * on opens_over_caller, so a screen added to that list also closes without the quit question.
 */
#include "foundation/screen_id.h"

namespace quorvel {

std::string_view name_of(screen_id id) {
    // Each case returns the enumerator's spelling letter for letter, capitals included.
    switch (id) {
    case screen_id::startup_form:
        return "startup_form";
    case screen_id::name_form:
        return "name_form";
    case screen_id::welcome_form:
        return "welcome_form";
    case screen_id::basic_warmup_selection_form:
        return "basic_warmup_selection_form";
    case screen_id::Multiple_Choice_form:
        return "Multiple_Choice_form";
    case screen_id::threeDM:
        return "threeDM";
    case screen_id::threeD4:
        return "threeD4";
    case screen_id::threeDS:
        return "threeDS";
    case screen_id::show_scores_form:
        return "show_scores_form";
    case screen_id::instructions_form:
        return "instructions_form";
    case screen_id::multple_choice_instructions_form:
        return "multple_choice_instructions_form";
    case screen_id::no_solution_form:
        return "no_solution_form";
    case screen_id::grand_overview_form:
        return "grand_overview_form";
    case screen_id::overview_form:
        return "overview_form";
    case screen_id::scoring_form:
        return "scoring_form";
    case screen_id::why_play_form:
        return "why_play_form";
    case screen_id::suggestions_form:
        return "suggestions_form";
    case screen_id::combat_instructions_form:
        return "combat_instructions_form";
    case screen_id::keyboard_help_form:
        return "keyboard_help_form";
    case screen_id::class_overview_form:
        return "class_overview_form";
    case screen_id::Good_bye_form:
        return "Good_bye_form";
    }
    // Reached only by a value outside the enumerators, which gets an empty name.
    return "";
}

close_policy close_policy_of(screen_id id) {
    // Every game screen asks, the four-number one too: ending at once would lose the game in progress.
    switch (id) {
    // Checked before the help test, so the goodbye screen always gets cannot_close whatever
    // opens_over_caller says.
    case screen_id::Good_bye_form:
        return close_policy::cannot_close;
    default:
        // Help screens just close; all others, the start-up, name, score and game screens among
        // them, ask the quit question.
        return opens_over_caller(id) ? close_policy::close_only : close_policy::ask_quit_question;
    }
}

bool opens_over_caller(screen_id id) {
    // Only these eight; the instructions and no-solution screens are not listed, so they replace
    // their caller rather than open over it.
    switch (id) {
    case screen_id::grand_overview_form:
    case screen_id::overview_form:
    case screen_id::scoring_form:
    case screen_id::why_play_form:
    case screen_id::suggestions_form:
    case screen_id::combat_instructions_form:
    case screen_id::keyboard_help_form:
    case screen_id::class_overview_form: // a teacher's look, over whatever game is open
        return true;
    default:
        return false;
    }
}

} // namespace quorvel
