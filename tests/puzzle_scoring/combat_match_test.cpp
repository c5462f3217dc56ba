#include "puzzle_scoring/combat_match.h"

#include <gtest/gtest.h>
#include <sstream>

#include "puzzle_scoring/game_end.h"

namespace quorvel {
namespace {

// A match played from a script of words, each at a time in seconds from the start of the match:
//   p@T q@T x@T   a key typed           tT   a Timer2 tick       mT   a tick while a wrong-step mark shows
//   pick@T        a number picked       wrong@T  the wrong-step mark clicked
//   claim@T       a wrong claim         solved   the solution complete or the claim right
//   skip          "Skip Problem"        done     a right claim with nobody answering
//   next          the next problem
struct played {
    combat_match match;
    std::string prompt; // the last prompt a turn wrote
    int closings = 0;   // turns that closed the problem
    int board_clears = 0;
    int points_won = 0;
};

played play(const std::string& script) {
    played g;
    g.match.start_problem();
    const auto take = [&](const combat_turn& turn) {
        if (turn.prompt) g.prompt = *turn.prompt;
        g.closings += turn.problem_closed ? 1 : 0;
        g.board_clears += turn.clear_board ? 1 : 0;
        g.points_won += turn.point_won ? 1 : 0;
    };
    std::istringstream words(script);
    for (std::string w; words >> w;) {
        const auto at = w.find('@');
        const std::string verb = at == std::string::npos ? w : w.substr(0, at);
        const double t = at == std::string::npos ? 0 : std::stod(w.substr(at + 1));
        if (verb.size() == 1 && at != std::string::npos)
            take(g.match.key(verb[0], t));
        else if (verb[0] == 't' || verb[0] == 'm')
            take(g.match.tick(std::stod(verb.substr(1)), verb[0] == 'm'));
        else if (verb == "pick")
            g.match.number_picked(t);
        else if (verb == "wrong")
            take(g.match.miss(combat_miss::wrong_step, t));
        else if (verb == "claim")
            take(g.match.miss(combat_miss::wrong_claim, t));
        else if (verb == "solved")
            take(g.match.success());
        else if (verb == "skip")
            take(g.match.skip());
        else if (verb == "done")
            take(g.match.done_without_answer());
        else if (verb == "next")
            g.match.start_problem();
        else
            ADD_FAILURE() << "unknown word " << w;
    }
    return g;
}

constexpr auto open = combat_phase::open;
constexpr auto answering = combat_phase::answering;
constexpr auto steal = combat_phase::steal;
constexpr auto closed = combat_phase::closed;

const std::string p_buzzed = "Player P please click on first number of your solution.";
const std::string q_buzzed = "Player Q please click on the first number of your solution.";
const std::string p_too_long = "Sorry, Player P, you took too long to answer.";
const std::string q_too_long = "Sorry, Player Q, you took too long to answer.";
const std::string next_problem = "Please click on next problem button.";

TEST(combat_match, scripted_matches) {
    struct row {
        const char* script;
        int p, q;
        combat_phase phase;
        int buzzes;
        std::string prompt;
        const char* countdown; // "" when hidden
        int closings;
    };
    for (const auto& [script, p, q, phase, buzzes, prompt, countdown, closings] : {
             // Buzzing: one buzz per player and problem, Q's key does nothing while P answers.
             row{"p@0", 0, 0, answering, 1, p_buzzed, "Time Left 8", 0},
             row{"q@0", 0, 0, answering, 1, q_buzzed, "Time Left 8", 0},
             row{"P@0 p@0.5 P@1", 0, 0, answering, 1, p_buzzed, "Time Left 8", 0},
             row{"p@0 q@1 Q@2", 0, 0, answering, 1, p_buzzed, "Time Left 8", 0},
             row{"x@0 o@1 !@2 0@3 t4", 0, 0, open, 0, "", "", 0},
             // 8 seconds to the first number: 8.5 rounds to 8, so only later is it too long; 0 goes to -1.
             row{"p@0 t8.5", 0, 0, answering, 1, p_buzzed, "Time Left 0", 0},
             row{"p@0 t8.5001", -1, 0, steal, 1, p_too_long, "Steal Time 15", 0},
             row{"q@0 t3 t9.5", 0, -1, steal, 1, q_too_long, "Steal Time 15", 0},
             // The steal: 15 whole seconds, and 15.5 already rounds to 16; nobody else loses a point.
             row{"p@0 t9 t24.49", -1, 0, steal, 1, p_too_long, "Steal Time 0", 0},
             row{"p@0 t9 t24.5", -1, 0, closed, 1, next_problem, "", 1},
             row{"p@0 t9 t30 t40 t100", -1, 0, closed, 1, next_problem, "", 1},
             row{"p@0 t9 p@10 t11", -1, 0, steal, 1, p_too_long, "Steal Time 13", 0},
             // 40 seconds from the first number; the countdown never shows less than 0.
             row{"p@0 pick@5 t45.5", 0, 0, answering, 1, p_buzzed, "Time Left 0", 0},
             row{"p@0 pick@5 t45.51", -1, 0, steal, 1, p_too_long, "Steal Time 15", 0},
             row{"p@0 pick@5 pick@20 t45.51", -1, 0, steal, 1, p_too_long, "Steal Time 15", 0},
             // A stolen problem: a point for the thief, or a second miss that closes the problem.
             row{"p@0 t9 q@12 pick@14 solved", -1, 1, closed, 2, q_buzzed, "", 0},
             row{"p@0 t9 q@12 t20.6", -1, -1, closed, 2, next_problem, "", 1},
             row{"p@0 claim@2 q@3 claim@4", -1, -1, closed, 2, next_problem, "", 1},
             row{"q@0 pick@1 wrong@6 p@7 pick@8 wrong@9", -1, -1, closed, 2, next_problem, "", 1},
             // A player who missed, or who waited out the steal, may not buzz again in this problem.
             row{"p@0 t9 p@10 t10", -1, 0, steal, 1, p_too_long, "Steal Time 14", 0},
             row{"p@0 t9 t25 q@26 p@27", -1, 0, closed, 1, next_problem, "", 1},
             // "Skip Problem" before anyone buzzed, and during a steal, which it ends for good.
             row{"skip p@1 q@2", 0, 0, closed, 0, next_problem, "", 1},
             row{"p@0 t9 skip t20 t30 q@31", -1, 0, closed, 1, next_problem, "", 1},
             row{"p@0 skip t8", 0, 0, answering, 1, p_buzzed, "Time Left 0", 0},
             // A right claim with nobody answering ends the problem: no point, and no buzz into it.
             row{"done p@1 t2", 0, 0, closed, 0, "", "", 0},
             row{"p@0 t9 done q@10", -1, 0, closed, 1, p_too_long, "", 0},
             // The wrong-step mark does not hold the board: at the end of the 40 seconds it counts as
             // clicked, one miss.
             row{"p@0 pick@1 m30 m41.6 m42 t43", -1, 0, steal, 1, p_buzzed, "Steal Time 14", 0},
             // Points carry over from problem to problem and may stay below 0.
             row{"p@0 t9 t25 next q@0 pick@1 solved next p@0 claim@1 t2 q@3 t12", -2, 0, closed, 2,
                 next_problem, "", 2},
             // No key counts before the first problem's set-up or after the problem is closed.
             row{"p@0 pick@1 solved p@2 q@3", 1, 0, closed, 1, p_buzzed, "", 0},
         }) {
        const played g = play(script);
        EXPECT_EQ(g.match.points(combat_player::p), p) << script;
        EXPECT_EQ(g.match.points(combat_player::q), q) << script;
        EXPECT_EQ(g.match.phase(), phase) << script;
        EXPECT_EQ(g.match.buzz_count(), buzzes) << script;
        EXPECT_EQ(g.prompt, prompt) << script;
        EXPECT_EQ(g.match.countdown().value_or(""), countdown) << script;
        EXPECT_EQ(g.closings, closings) << script;
    }
}

TEST(combat_match, the_panels_show_who_owns_the_board_and_who_is_out) {
    struct panel {
        bool answering, grey, instruction, frame;
    };
    struct row {
        const char* script;
        panel p, q;
        bool keys, skip, claim;
        std::optional<combat_player> thief = std::nullopt; // whose buzz a steal waits for
    };
    for (const auto& [script, p, q, keys, skip, claim, thief] : {
             row{"", {false, false, true, true}, {false, false, true, true}, true, true, false},
             row{"q@0", {false, true, false, true}, {true, false, false, true}, false, false, true},
             row{"q@0 t9",
                 {false, false, true, true},
                 {false, true, false, false},
                 true,
                 true,
                 false,
                 combat_player::p},
             row{"p@0 claim@1",
                 {false, true, false, false},
                 {false, false, true, true},
                 true,
                 true,
                 false,
                 combat_player::q},
             row{"q@0 t9 p@10", {true, false, false, true}, {false, true, false, false}, false, false, true},
             row{"q@0 t9 t25", {false, true, false, false}, {false, true, false, false}, false, false, false},
             row{"skip", {false, true, false, false}, {false, true, false, false}, false, false, false},
             row{"p@0 pick@1 solved",
                 {false, false, false, true},
                 {false, true, false, true},
                 false,
                 false,
                 false},
         }) {
        const played g = play(script);
        for (const auto& [who, want] : {std::pair{combat_player::p, p}, std::pair{combat_player::q, q}}) {
            const combat_side& s = g.match.side(who);
            const char* name = who == combat_player::p ? " P" : " Q";
            EXPECT_EQ(s.answering, want.answering) << script << name;
            EXPECT_EQ(s.grey, want.grey) << script << name;
            EXPECT_EQ(s.instruction_shown, want.instruction) << script << name;
            EXPECT_EQ(s.frame_shown, want.frame) << script << name;
        }
        EXPECT_EQ(g.match.key_capture(), keys) << script;
        EXPECT_EQ(g.match.skip_shown(), skip) << script;
        EXPECT_EQ(g.match.claim_clickable(), claim) << script;
        EXPECT_EQ(g.match.stealing(), thief) << script;
    }
}

TEST(combat_match, turns_tell_the_board_what_to_do) {
    combat_match m;
    m.start_problem();
    EXPECT_EQ(m.key('p', 0), (combat_turn{.squares_clickable = true, .prompt = p_buzzed}));
    m.number_picked(1);
    // The numbers of a wrong step stay until the mark is clicked; then the board is emptied for the thief.
    EXPECT_EQ(m.miss(combat_miss::wrong_step, 3),
              (combat_turn{.squares_clickable = false, .clear_board = true, .missed = true}));
    EXPECT_EQ(m.key('Q', 4), (combat_turn{.squares_clickable = true, .prompt = q_buzzed}));
    // A wrong claim is made on an empty board, and the claim button stays hidden.
    EXPECT_EQ(
        m.miss(combat_miss::wrong_claim, 5),
        (combat_turn{
            .squares_clickable = false, .prompt = next_problem, .problem_closed = true, .missed = true}));

    m.start_problem();
    m.key('q', 10);
    m.number_picked(11);
    EXPECT_EQ(
        m.tick(51.6, false),
        (combat_turn{.squares_clickable = false, .clear_board = true, .prompt = q_too_long, .missed = true}));
    EXPECT_EQ(m.tick(52, false), combat_turn{}) << "the steal runs";
    EXPECT_EQ(m.tick(67.6, false),
              (combat_turn{.squares_clickable = false, .prompt = next_problem, .problem_closed = true}));
}

TEST(combat_match, the_game_ends_at_the_answer_that_brings_a_player_to_exactly_five) {
    combat_match m;
    const auto over = [&] {
        return game_is_over(1, game_mode::combat,
                            {0, 0, 0, m.points(combat_player::p), m.points(combat_player::q)});
    };
    // Q misses twice first, so Q's way to 5 is longer.
    for (int i = 0; i < 2; ++i) {
        m.start_problem();
        m.key('q', 0);
        m.miss(combat_miss::wrong_claim, 1);
        m.key('p', 2);
        m.number_picked(3);
        EXPECT_TRUE(m.success().point_won);
    }
    for (int i = 0; i < 6; ++i) {
        m.start_problem();
        m.key('q', 0);
        m.number_picked(1);
        m.success();
        EXPECT_FALSE(over()) << "Q at " << m.points(combat_player::q);
    }
    EXPECT_EQ(m.points(combat_player::q), 4);
    EXPECT_EQ(m.points(combat_player::p), 2);
    m.start_problem();
    m.key('Q', 0);
    m.success(); // a right claim: no number picked
    EXPECT_EQ(m.points(combat_player::q), 5);
    EXPECT_TRUE(over());
}

TEST(combat_match, captions) {
    EXPECT_EQ(instructions_caption(combat_player::p),
              "P Player - if you see the answer, press the \"P\" key. ");
    EXPECT_EQ(instructions_caption(combat_player::q),
              "Q Player - if you see the answer, press the \"Q\" key. ");
    EXPECT_EQ(status_points_caption(combat_player::p, 3), "P's Score  3");
    EXPECT_EQ(status_points_caption(combat_player::q, -1), "Q's Score  -1");
}

} // namespace
} // namespace quorvel
