/*
 * Registers with the navigator, for each screen id, a factory that builds that screen's window
 * from the service bundle. Most screens take only the services and come from the generic helper;
 * the title and the three puzzle screens need a second constructor argument and get lambdas of
 * their own.
 */
#include "app/screen_catalogue.h"

#include "app/startup_form.h"
#include "class_overview/class_overview_form.h"
#include "navigation/Good_bye_form.h"
#include "navigation/help_screens.h"
#include "navigation/instructions_form.h"
#include "navigation/multple_choice_instructions_form.h"
#include "navigation/welcome_form.h"
#include "puzzle_board/puzzle_screen.h"
#include "records/name_form.h"
#include "records/show_scores_form.h"
#include "warmup/Multiple_Choice_form.h"
#include "warmup/basic_warmup_selection_form.h"

namespace quorvel {

namespace {
// A capture-free lambda that creates a `screen` from the services alone, so one instantiation
// serves each screen type whose constructor takes just the bundle.
template <typename screen> window_navigator::factory make() {
    return [](services& s) -> QWidget* { return new screen(s); };
}
} // namespace

void add_built_screens(window_navigator& screens) {
    // The title is told to do its score-log work after its first paint rather than in its
    // constructor, so the log is neither created nor read before the title first shows.
    screens.add(screen_id::startup_form, [](services& s) -> QWidget* {
        return new startup_form(s, startup_form::log_work::after_first_paint);
    });
    screens.add(screen_id::name_form, make<name_form>());
    screens.add(screen_id::welcome_form, make<welcome_form>());
    screens.add(screen_id::show_scores_form, make<show_scores_form>());
    screens.add(screen_id::Good_bye_form, make<Good_bye_form>());
    screens.add(screen_id::class_overview_form, make<class_overview_form>());
    screens.add(screen_id::grand_overview_form, make<grand_overview_form>());
    screens.add(screen_id::overview_form, make<overview_form>());
    screens.add(screen_id::scoring_form, make<scoring_form>());
    screens.add(screen_id::why_play_form, make<why_play_form>());
    screens.add(screen_id::suggestions_form, make<suggestions_form>());
    screens.add(screen_id::no_solution_form, make<no_solution_form>());
    screens.add(screen_id::combat_instructions_form, make<combat_instructions_form>());
    screens.add(screen_id::keyboard_help_form, make<keyboard_help_form>());
    screens.add(screen_id::basic_warmup_selection_form, make<basic_warmup_selection_form>());
    screens.add(screen_id::Multiple_Choice_form, make<Multiple_Choice_form>());
    screens.add(screen_id::instructions_form, make<instructions_form>());
    screens.add(screen_id::multple_choice_instructions_form, make<multple_choice_instructions_form>());
    // The three puzzle ids build the same class and differ only in the variant passed in.
    screens.add(screen_id::threeDM,
                [](services& s) -> QWidget* { return new puzzle_screen(s, puzzle_variant::threeDM()); });
    screens.add(screen_id::threeD4,
                [](services& s) -> QWidget* { return new puzzle_screen(s, puzzle_variant::threeD4()); });
    screens.add(screen_id::threeDS,
                [](services& s) -> QWidget* { return new puzzle_screen(s, puzzle_variant::threeDS()); });
}

} // namespace quorvel
