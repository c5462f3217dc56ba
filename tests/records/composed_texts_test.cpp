// The texts the rules compose from a pattern and values (names, numbers, other texts): unchanged in English,
// and in the pseudo-language the whole pattern translated with each value in its place, so a translation that
// reorders a sentence gets every value where it belongs.
#include <gtest/gtest.h>

#include <functional>

#include "foundation/shared_state.h"
#include "foundation/translation.h"
#include "puzzle_scoring/combat_match.h"
#include "puzzle_scoring/game_end.h"
#include "records/score_report.h"
#include "warmup/warmup_game.h"

namespace quorvel {
namespace {

// One case: a label for failure messages, a thunk that builds the text under whatever language is
// active when it is called, the exact English, and the values the translation must still carry.
struct composed {
    const char* what;
    std::function<std::string()> text;
    std::string english;
    std::vector<std::string> values; // what the text carries, in the English order
};

// Nothing is composed here; each lambda runs only when a test calls text(), after it has chosen
// the language, so one list serves both tests.
std::vector<composed> composed_texts() {
    score_report promoted;
    promoted.previous_rank = 2;
    promoted.average_rank = 3;
    shared_state state;
    state.player_first_name = "Zoë";
    state.game_level = -2;
    // The [=] lambdas hold their own copies of promoted and state, and mutable lets the warm-up
    // cases pass that copy as non-const.
    return {
        {"well done", [] { return well_done_caption("Ann"); }, "Well Done, Ann!!! ", {"Ann"}},
        {"no-hint bonus",
         [] { return bonus_congratulations_caption("Ann"); },
         "Congratulations, Ann!!!",
         {"Ann"}},
        {"report window title",
         [] { return report_window_caption(6, true, "Ann"); },
         "Quorvel / 4 Numbers Puzzle Game / Time Trial Game / Ann Playing",
         {"4", "Ann"}},
        {"one last game", [] { return last_games_caption(1); }, "YOUR LAST  1 GAME", {" 1"}},
        {"several last games", [] { return last_games_caption(7); }, "YOUR LAST  7 GAMES", {" 7"}},
        {"rank for one game", [] { return rank_for_last_games_caption(1); }, "For Your Last  1 Game", {" 1"}},
        {"best scores",
         [] {
             // The padded run of both scores is one value, so the translation must keep the
             // spacing the pattern filled in as well as the numbers.
             return best_scores_caption({310, 250});
         },
         "Your Highest Scores:   310    250   ",
         {" 310    250   "}},
        {"promotion",
         [=] { return promotion_texts_for(promoted, "Ann").congratulations; },
         "Congratulations, Ann!!!!",
         {"Ann"}},
        {"old rank",
         [=] { return promotion_texts_for(promoted, "Ann").old_rank; },
         "Your old rank was VETERAN.",
         {}},
        {"combat points", [] { return status_points_caption(combat_player::q, 3); }, "Q's Score  3", {"3"}},
        {"warm-up window title",
         [=]() mutable { return warmup_game(state).view().window_title; },
         "Quorvel / Basic Multiple Choice Warm-up Game - Addition / Zoë Playing",
         {"Zoë"}},
        {"warm-up level",
         [=]() mutable { return warmup_game(state).view().game_level_label; },
         "Level  1",
         {" 1"}},
    };
}

TEST(composed_texts, read_in_english_as_they_always_have) {
    // An empty language with no locale folders leaves every pattern untranslated, so each composed
    // text must equal its English byte for byte.
    ASSERT_TRUE(use_language({}, {}));
    for (const auto& [what, text, english, values] : composed_texts())
        EXPECT_EQ(text(), english) << what;
}

TEST(composed_texts, in_the_pseudo_language_are_whole_translated_sentences_with_every_value_in_place) {
    ASSERT_TRUE(use_language("pseudo", {QUORVEL_BUILD_LOCALE_DIR}));
    for (const auto& [what, text, english, values] : composed_texts()) {
        const std::string shown = text();
        // Brackets around the whole result show the pattern was translated as one sentence, not
        // pieced together from translated fragments.
        EXPECT_TRUE(shown.starts_with('[') && shown.ends_with(']')) << what << ": " << shown;
        // A leftover percent sign marks a placeholder the composing code never filled.
        EXPECT_EQ(shown.find("%"), std::string::npos) << what << ": a place left unfilled in " << shown;
        // Each value is searched for after the end of the previous match, so the values must
        // appear in English order without overlapping; in the report title "Ann" must come after
        // the "4".
        std::size_t from = 0;
        for (const auto& value : values) {
            const auto at = shown.find(value, from);
            EXPECT_NE(at, std::string::npos) << what << ": " << shown << " lacks \"" << value << "\"";
            if (at != std::string::npos) from = at + value.size();
        }
    }
    // English is restored so later tests in the same process see untranslated text; its result is
    // not checked here.
    use_language({}, {});
}

} // namespace
} // namespace quorvel
