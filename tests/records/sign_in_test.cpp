/*
 * Checks how names are vetted, stored and sorted when a player signs in, and how a returning
 * player's state is rebuilt from the score log. `check_new_name` returns an optional refusal
 * holding a title and a text: the title "Name" is for a missing or badly formed name, and "Name
 * Error" is for one that clashes with a known name. The returning-player tests build logs in
 * memory with `game` and check which screen is chosen, and which fields of the shared state are
 * replaced or left alone.
 */
#include "records/sign_in.h"

#include <gtest/gtest.h>

#include <tuple>

#include "records/player_names.h"

namespace quorvel {
namespace {

// Builds one log record with a fixed score of 500, where `delay` sets the hint delay that sign-in
// reads back.
score_record game(int level, bool time_trial = false, int delay = 15, std::string name = "Kim") {
    return {std::move(name), "12-13-2026", level, time_trial, 500, delay};
}

TEST(new_name, refusals_and_acceptances) {
    const std::vector<std::string> known = {"Ann", "Bob", "Ren\xC3\xA9"};
    struct row {
        std::string typed;
        // An empty title stands for a name that was accepted.
        std::string refused_title; // empty: accepted
    };
    // The rows expect that letter case and surrounding blanks do not make a name new, and that
    // blanks alone count as no name. Quotes and tabs give the "Name" title rather than a clash.
    for (const auto& [typed, title] : std::vector<row>{
             {"", "Name"},
             {"bob", "Name Error"},
             {"BoB", "Name Error"},
             {"ann", "Name Error"}, // the first known name counts too
             {"REN\xC3\x89", "Name Error"},
             {"Bob Smith", ""},
             {"Bobby", ""},
             {"Ann \"Nan\" Lee", "Name"},
             {"Ann\tLee", "Name"},
             {" ", "Name"}, // blanks only: no name at all
             {" \t\xC2\xA0 ", "Name"},
             {"  Bob  ", "Name Error"},
             {"Bob Smith ", ""},
         }) {
        auto refusal = check_new_name(typed, known);
        EXPECT_EQ(refusal ? refusal->title : "", title) << "'" << typed << "'";
    }
    // The last three checks pin down the full message text for each kind of refusal.
    EXPECT_EQ(check_new_name("", known)->text, "You must enter your name to play!");
    EXPECT_EQ(check_new_name("bob", known)->text, "Sorry, your first name is already being used by another "
                                                  "player.  Please enter your first and last name.");
    EXPECT_EQ(check_new_name("a\"b", known)->text,
              "Sorry, a name cannot contain quotation marks or control characters.");
}

// Characters that show nothing, spelled out.
const std::string zero_width_space = "\u200B", zero_width_joiner = "\u200D",
                  right_to_left_override = "\u202E", next_line = "\u0085", line_separator = "\u2028",
                  byte_order_mark = "\uFEFF";

// Names that look alike on the screen belong to one child: the same letters in another case, with blanks or
// invisible marks around them, with an accent written as a separate mark.
TEST(new_name, a_name_that_looks_like_a_known_one_is_refused) {
    // The known list itself holds a name with a leading blank and one with an invisible mark in
    // front, so a clash is expected whichever side carries the marks.
    const std::vector<std::string> known = {"Ann",    " Cy",    "René",
                                            "ŁUKASZ", "Straße", zero_width_space + "Dee"};
    const std::string e_and_accent_apart = "Rene\u0301";
    for (const std::string& typed :
         {std::string("Ann "), std::string(" Ann"), std::string("ann"), std::string("Cy"), e_and_accent_apart,
          std::string("łukasz"), std::string("STRASSE"), std::string("STRAẞE"), std::string("dee")}) {
        auto refusal = check_new_name(typed, known);
        ASSERT_TRUE(refusal) << typed;
        EXPECT_EQ(refusal->title, "Name Error") << typed;
    }
    // Names that only nearly match a known one are accepted.
    EXPECT_FALSE(check_new_name("Anne", known));
    EXPECT_FALSE(check_new_name("Rena", known));
}

// Letters of other scripts or widths that show as the known ones, and blanks that show as one, would split a
// child's history between two names.
TEST(new_name, a_look_alike_of_a_known_name_is_refused_and_a_different_name_is_not) {
    const std::vector<std::string> known = {"Ann", "Ann Lee", "Zo\u00EB"};
    struct row {
        std::string typed;
        bool refused;
        const char* why;
    };
    // The rows expect letters from other scripts or widths that look the same to clash. A real
    // Cyrillic name, a name without its diaeresis and a name without the blank are all expected to
    // be accepted.
    for (const auto& [typed, refused, why] : std::vector<row>{
             {"\uFF21\uFF4E\uFF4E", true, "fullwidth letters"},
             {"\u0410nn", true, "a Cyrillic A"},
             {"Z\u043E\u00EB", true, "a Cyrillic o"},
             {"Ann  Lee", true, "two blanks"},
             {"Ann\u00A0Lee", true, "a no-break space"},
             {"Ann\u2003\u3000Lee", true, "wide spaces"},
             {"ANN LEE", true, "capitals"},
             {"Anna", false, "a longer name"},
             {"AnnLee", false, "no blank"},
             {"Ann Leo", false, "another family name"},
             {"Zoe", false, "no diaeresis"},
             {"\u0417\u043E\u044F", false, "Zoya in Cyrillic"},
         }) {
        const auto refusal = check_new_name(typed, known);
        EXPECT_EQ(refusal.has_value(), refused) << why;
        if (refusal) {
            EXPECT_EQ(refusal->title, "Name Error") << why;
        }
    }
}

TEST(new_name, invisible_characters_are_refused_like_control_characters) {
    // Every typed name here holds one invisible or control character and must be refused with the
    // same text used for quotes.
    for (const std::string& typed :
         {zero_width_space + "Ann", "Ann" + zero_width_joiner + "Lee", right_to_left_override + "nnA",
          "Ann" + next_line + "Lee", "Ann" + line_separator + "Lee", byte_order_mark + "Ann"}) {
        auto refusal = check_new_name(typed, {});
        ASSERT_TRUE(refusal) << typed;
        EXPECT_EQ(refusal->text, "Sorry, a name cannot contain quotation marks or control characters.");
    }
    // Letters from any script are accepted when nothing invisible is mixed in.
    EXPECT_FALSE(check_new_name("Zoë Ærø 李", {})) << "letters of any script";
}

TEST(new_name, is_kept_without_the_blanks_around_it_and_its_first_name_is_up_to_the_first_blank) {
    shared_state state;
    // Blanks are trimmed only at the ends, so inner runs such as two spaces stay, and the first
    // name stops at the first blank.
    for (auto [typed, name, first] : {std::tuple{"Mary Jane Lee", "Mary Jane Lee", "Mary"},
                                      {"Mary", "Mary", "Mary"},
                                      {" Mia", "Mia", "Mia"},
                                      {"\tMia  Lee \xC2\xA0", "Mia  Lee", "Mia"}}) {
        sign_in_new_player(state, typed);
        EXPECT_EQ(state.player_name, name);
        EXPECT_EQ(state.player_first_name, first);
    }
    // A new player starts with no games played and without the tutorial marked as seen.
    EXPECT_EQ(state.games_played, 0);
    EXPECT_FALSE(state.puzzle_tutorial_seen);
}

TEST(known_names, are_sorted_as_people_read_them_in_their_language) {
    using names = std::vector<std::string>;
    // Sorting ignores letter case, so lower-case names are not pushed ahead of capitals.
    EXPECT_EQ(sorted_as_people_read({"Carl", "Zed", "ann", "bob"}, "en"),
              (names{"ann", "bob", "Carl", "Zed"}));
    const names with_a_ring = {"Zed", "\xC3\x85sa", "Bob"}; // Åsa
    EXPECT_EQ(sorted_as_people_read(with_a_ring, "de"), (names{"\xC3\x85sa", "Bob", "Zed"}));
    // The same list sorts differently by locale, so the locale argument must be passed through to
    // the comparison.
    EXPECT_EQ(sorted_as_people_read(with_a_ring, "sv"), (names{"Bob", "Zed", "\xC3\x85sa"})) << "Å after Z";
}

TEST(returning_player, is_sent_back_to_the_last_puzzle_game_with_its_settings) {
    shared_state state;
    // The last record is for "kim", which does not match "Kim", so the time-trial game at level 6
    // decides the result. The games counted are the two records with "Kim" exactly.
    const std::vector<score_record> log = {game(3), game(1, false, 15, "Other"), game(6, true, 1000),
                                           game(12, false, 30, "kim")};
    EXPECT_EQ(sign_in_returning_player(state, "Kim", log), screen_id::threeD4);
    EXPECT_EQ(state.game_level, 6);
    EXPECT_TRUE(state.time_trial_mode);
    EXPECT_FALSE(state.ten_problem_mode);
    EXPECT_EQ(state.game_mode, 2);
    EXPECT_EQ(state.time_trial_seconds, 240);
    // The hint delay is taken from the chosen record's delay.
    EXPECT_EQ(state.hint_delay_seconds, 1000);
    EXPECT_EQ(state.games_played, 2);
    EXPECT_TRUE(state.puzzle_tutorial_seen);
    EXPECT_TRUE(state.no_solution_explained);
    EXPECT_TRUE(state.time_trial_tried);
    EXPECT_FALSE(state.intermediate_warmup_played);
    EXPECT_FALSE(state.advanced_warmup_played);
}

TEST(returning_player, last_record_decides_the_screen) {
    struct row {
        std::vector<score_record> log;
        screen_id opens;
        int level;
        int trial_seconds; // 0: left as it was
    };
    // Levels 2, 7 and 11 open the three puzzle screens, and only those screens set the time-trial
    // length. Warm-up levels (0 and below), level 13 and an empty log go to the welcome form and
    // leave the length at 0.
    for (const auto& [log, opens, level, seconds] : std::vector<row>{
             {{game(2)}, screen_id::threeDM, 2, 150},
             {{game(7)}, screen_id::threeD4, 7, 240},
             {{game(11)}, screen_id::threeDS, 11, 240},
             {{game(5), game(-2)}, screen_id::welcome_form, -2, 0},
             {{game(0)}, screen_id::welcome_form, 0, 0},
             {{game(13)}, screen_id::welcome_form, 13, 0},
             {{}, screen_id::welcome_form, 0, 0},
         }) {
        shared_state state;
        EXPECT_EQ(sign_in_returning_player(state, "Kim", log), opens) << level;
        EXPECT_EQ(state.game_level, level);
        EXPECT_EQ(state.time_trial_seconds, seconds) << level;
    }
}

TEST(returning_player, flags_are_rebuilt_from_this_players_records_only) {
    shared_state state;
    // Every flag starts true, so the test shows that sign-in clears the ones this player's records
    // do not support.
    state.puzzle_tutorial_seen = state.no_solution_explained = state.time_trial_tried = true;
    state.intermediate_warmup_played = state.advanced_warmup_played = true;
    state.games_played = 9;
    state.combat_mode = true;
    // The "Ann" record must not count, which leaves three warm-up records for Kim and no puzzle
    // game.
    const std::vector<score_record> log = {game(0, false, 15, "Ann"), game(-1), game(0), game(-4, false, 45)};
    EXPECT_EQ(sign_in_returning_player(state, "Kim", log), screen_id::welcome_form);
    EXPECT_EQ(state.games_played, 3);
    EXPECT_FALSE(state.puzzle_tutorial_seen);
    EXPECT_FALSE(state.no_solution_explained);
    EXPECT_FALSE(state.time_trial_tried);
    EXPECT_TRUE(state.intermediate_warmup_played);
    EXPECT_TRUE(state.advanced_warmup_played);
    // The delay and the ten-problem mode come from Kim's last record, the one at level -4.
    EXPECT_EQ(state.hint_delay_seconds, 45);
    EXPECT_TRUE(state.ten_problem_mode);
    EXPECT_EQ(state.game_mode, 1);
    EXPECT_TRUE(state.combat_mode) << "sign-in leaves combat alone";
}

} // namespace
} // namespace quorvel
