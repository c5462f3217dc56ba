/*
 * Checks the multiple-choice warm-up tutorial: how a game level picks the intermediate or advanced
 * version and maps back, and how a warmup_sample responds to square choices, the answer button and
 * OK. Each test builds a fresh sample and drives it through ask_question, offer_answer, choose,
 * show_answer and ok. It then reads what the sample shows and the sounds each call returned. In
 * the intermediate version, 15 by multiplication solves it. The advanced version has three
 * solutions, 2, 8 and 15, found by clicks or revealed in turn, and it ends on a note that OK
 * dismisses to bring back play.
 */
#include "navigation/warmup_tutorial.h"

#include <gtest/gtest.h>

namespace quorvel {
namespace {

using sounds = std::vector<sound>;
// The intermediate tests reuse square_15 for their right square and pass bare numbers for wrong
// ones, so these names are square numbers for choose, not values to compare.
constexpr int square_2 = 2, square_3 = 3, square_8 = 4, square_15 = 5; // advanced choices 2, 3, 8, 15, 20

TEST(warmup_tutorial, the_version_follows_game_level_and_leads_back_to_it) {
    EXPECT_EQ(tutorial_version_for(0), tutorial_version::advanced);
    // Negative, zero-adjacent and positive levels other than 0 all give intermediate, so
    // game_level_of cannot restore them: intermediate maps back to -1 whatever level chose it.
    for (int level : {-1, -3, 1})
        EXPECT_EQ(tutorial_version_for(level), tutorial_version::intermediate) << level;
    EXPECT_EQ(game_level_of(tutorial_version::advanced), 0);
    EXPECT_EQ(game_level_of(tutorial_version::intermediate), -1);
    EXPECT_EQ(std::string(wording_of(tutorial_version::intermediate).heading),
              "Intermediate Multiple Choice Warm-up Game Instructions ");
    EXPECT_EQ(std::string(wording_of(tutorial_version::advanced).heading),
              "Advanced Multiple Choice Warm-up Game Instructions");
    // Each version lists five values on its squares; the two lists share 3, 15 and 20.
    EXPECT_EQ(wording_of(tutorial_version::intermediate).choices, (std::array{1, 3, 4, 15, 20}));
    EXPECT_EQ(wording_of(tutorial_version::advanced).choices, (std::array{2, 3, 8, 15, 20}));
}

TEST(intermediate_sample, a_wrong_choice_is_crossed_and_15_solves_it) {
    warmup_sample s(tutorial_version::intermediate);
    s.ask_question();
    EXPECT_EQ(s.prompt(), "Do you see the solution?  If you do, click on it.");
    // Not a choice: shows the red error line without crossing any square.
    s.not_a_choice();
    EXPECT_TRUE(s.error_line_shown());
    // Each wrong square sounds one m_error, is crossed out and leaves the sample unsolved.
    for (int square : {2, 3, 4, 6}) {
        EXPECT_EQ(s.choose(square).sounds, sounds{sound::m_error});
        EXPECT_TRUE(s.crossed(square));
        EXPECT_FALSE(s.solved());
    }
    EXPECT_FALSE(s.error_line_shown()) << "any choice hides the red line";
    // The answer box keeps "?" until a solution is found.
    EXPECT_EQ(s.answer_text(), "?");

    // The one right square plays only tada, with no m_error before it as in the advanced version,
    // and counter_back stays false.
    const auto r = s.choose(square_15);
    EXPECT_EQ(r.sounds, sounds{sound::tada});
    EXPECT_FALSE(r.counter_back);
    EXPECT_TRUE(s.solved());
    EXPECT_FALSE(s.crossed(square_15));
    // Solving shows the correct mark, play and the multiplication highlight, and hides the prompt,
    // the answer button and OK.
    EXPECT_TRUE(s.correct_shown() && s.play_shown() && s.highlighted(solution::multiplication));
    EXPECT_FALSE(s.prompt_shown() || s.answer_button_shown() || s.ok_shown());
    EXPECT_EQ(s.centre(), step_operation::times);
    EXPECT_EQ(s.answer_text(), "15");
}

TEST(intermediate_sample, the_answer_button_shows_the_product) {
    warmup_sample s(tutorial_version::intermediate);
    // offer_answer shows the "Solution" prompt with its button; show_answer then reaches the same
    // solved state as clicking square 5.
    s.offer_answer();
    EXPECT_EQ(s.prompt(), "Solution");
    EXPECT_TRUE(s.prompt_shown() && s.answer_button_shown());
    EXPECT_EQ(s.show_answer().sounds, sounds{sound::tada});
    EXPECT_FALSE(s.prompt_shown() || s.answer_button_shown());
    EXPECT_TRUE(s.correct_shown() && s.play_shown() && s.highlighted(solution::multiplication) && s.solved());
    EXPECT_EQ(s.centre(), step_operation::times);
    EXPECT_TRUE(s.ok().sounds.empty()) << "the intermediate version has no OK";
}

TEST(advanced_sample, clicks_find_the_solutions_one_by_one_and_ok_ends_it) {
    warmup_sample s(tutorial_version::advanced);
    s.ask_question();
    EXPECT_EQ(s.prompt(), "Do you see a solution?  If you do, click on it.");
    // The button is offered before any click, so the loop below can check that a right click takes
    // it away.
    s.offer_answer();

    // What one click should produce: its sounds, whether the counter goes back, the operation in
    // the centre and the answer text.
    struct click {
        int square;
        sounds heard;
        bool counter_back;
        std::optional<step_operation> centre;
        std::string answer;
    };
    // Square 3 is wrong, so only m_error plays and it stays crossed; squares 8 and 2 are right, so
    // they play m_error then tada and set the centre to plus or minus.
    for (const auto& [square, heard, back, centre, answer] :
         {click{square_3, {sound::m_error}, false, std::nullopt, "?"},
          click{square_8, {sound::m_error, sound::tada}, true, step_operation::plus, "8"},
          click{square_2, {sound::m_error, sound::tada}, true, step_operation::minus, "2"}}) {
        const auto r = s.choose(square);
        EXPECT_EQ(r.sounds, heard) << square;
        EXPECT_EQ(r.counter_back, back) << square;
        EXPECT_EQ(s.centre(), centre) << square;
        EXPECT_EQ(s.answer_text(), answer) << square;
        EXPECT_EQ(s.crossed(square), !back) << "a right choice loses its cross at once";
    }
    // With two of three found, the prompt asks for the next one and the answer button stays hidden
    // after the right click.
    EXPECT_EQ(s.prompt(), "Now Click On The Next Correct Solution.");
    EXPECT_TRUE(s.prompt_shown());
    EXPECT_FALSE(s.answer_button_shown());
    EXPECT_FALSE(s.ok_shown() || s.note_shown() || s.solved());

    // The third solution solves the sample: counter_back is false, OK and the note appear, and
    // play is hidden until OK.
    const auto last = s.choose(square_15);
    EXPECT_EQ(last.sounds, (sounds{sound::m_error, sound::tada}));
    EXPECT_FALSE(last.counter_back);
    EXPECT_TRUE(s.solved());
    EXPECT_FALSE(s.prompt_shown() || s.answer_button_shown() || s.play_shown());
    EXPECT_TRUE(s.ok_shown() && s.note_shown());
    // All three solutions stay highlighted once solved.
    for (auto found : {solution::subtraction, solution::addition, solution::multiplication})
        EXPECT_TRUE(s.highlighted(found));

    // OK on the note plays Musica then tada, and swaps the note and OK for play and the correct
    // mark.
    EXPECT_EQ(s.ok().sounds, (sounds{sound::Musica, sound::tada}));
    EXPECT_TRUE(s.play_shown() && s.correct_shown());
    EXPECT_FALSE(s.note_shown() || s.ok_shown());

    // A solution clicked again afterwards does not take the sample back to the note.
    EXPECT_EQ(s.choose(square_8).sounds, (sounds{sound::m_error, sound::tada}));
    EXPECT_FALSE(s.note_shown() || s.ok_shown());
    EXPECT_TRUE(s.play_shown());
}

// Which solutions were found by clicking before the player asks for one.
struct reveal_case {
    // Squares chosen before the reveal, each a right one.
    std::vector<int> clicked;
    // Expected reveal and prompt from the answer button, then from OK; every case fills both.
    std::optional<solution> shown_by_answer_button;
    std::string answer_prompt;
    std::optional<solution> shown_by_ok;
    std::string ok_prompt;
};

TEST(advanced_sample, the_answer_button_and_ok_reveal_in_their_own_orders_with_their_prompts) {
    const std::string first_sub = "First, using subtraction, you get 5 - 3 = 2.";
    const std::string next_sub = "Next, using subtraction, you get 5 - 3 = 2.";
    const std::string finally_sub = "Finally, using subtraction, you get 5 - 3 = 2.";
    const std::string next_add = "Next, using addition, you get 5 + 3 = 8.";
    const std::string finally_add = "Finally, using addition, you get 5 + 3 = 8.";
    const std::string next_mul = "Next, using multiplication, you get 5 x 3 = 15.";
    const std::string finally_mul = "Finally, using multiplication, you get 5 x 3 = 15.";
    using enum solution;
    // Rows trace the two orders: the button takes the first unfound of subtraction, addition,
    // multiplication, and OK the first unfound of addition, multiplication, subtraction. For
    // example, with 8 found, the button shows subtraction but OK shows multiplication. Prompts say
    // Next or Finally by how many are already found; only the button on a fresh sample says First.
    const std::vector<reveal_case> cases{
        {{}, subtraction, first_sub, addition, next_add},
        {{square_2}, addition, next_add, addition, next_add},
        {{square_8}, subtraction, next_sub, multiplication, next_mul},
        {{square_15}, subtraction, next_sub, addition, next_add},
        {{square_2, square_8}, multiplication, finally_mul, multiplication, finally_mul},
        {{square_2, square_15}, addition, finally_add, addition, finally_add},
        {{square_8, square_15}, subtraction, finally_sub, subtraction, finally_sub},
    };
    for (const auto& c : cases) {
        // Each case runs twice on fresh samples, once per way of revealing.
        for (const bool by_ok : {false, true}) {
            warmup_sample s(tutorial_version::advanced);
            for (int square : c.clicked)
                s.choose(square);
            const auto r = by_ok ? s.ok() : s.show_answer();
            const solution shown = *(by_ok ? c.shown_by_ok : c.shown_by_answer_button);
            const std::string& prompt = by_ok ? c.ok_prompt : c.answer_prompt;
            SCOPED_TRACE(prompt);
            // OK plays Musica before laserppt; the button plays laserppt alone.
            const sounds heard = by_ok ? sounds{sound::Musica, sound::laserppt} : sounds{sound::laserppt};
            EXPECT_EQ(r.sounds, heard);
            EXPECT_EQ(s.prompt(), prompt);
            EXPECT_TRUE(s.prompt_shown() && s.highlighted(shown));
            // The answer box shows the revealed solution's value: 2, 8 or 15.
            EXPECT_EQ(s.answer_text(), shown == solution::subtraction ? "2"
                                       : shown == solution::addition  ? "8"
                                                                      : "15");
            EXPECT_TRUE(by_ok || s.ok_shown()) << "the answer button brings OK";
            EXPECT_FALSE(s.answer_button_shown());
            EXPECT_FALSE(r.counter_back);
        }
    }
}

TEST(advanced_sample, ok_after_the_answer_button_reveals_the_rest_then_the_note_then_play) {
    warmup_sample s(tutorial_version::advanced);
    s.offer_answer();
    s.show_answer();
    EXPECT_EQ(s.prompt(), "First, using subtraction, you get 5 - 3 = 2.");
    // Each OK after the button reveals the next in OK's order, here addition then multiplication.
    EXPECT_EQ(s.ok().sounds, (sounds{sound::Musica, sound::laserppt}));
    EXPECT_EQ(s.prompt(), "Next, using addition, you get 5 + 3 = 8.");
    EXPECT_EQ(s.answer_text(), "8");
    EXPECT_EQ(s.ok().sounds, (sounds{sound::Musica, sound::laserppt}));
    EXPECT_EQ(s.prompt(), "Finally, using multiplication, you get 5 x 3 = 15.");
    EXPECT_EQ(s.centre(), step_operation::times);
    // Revealing the last solution solves the sample, but the note waits for one more OK.
    EXPECT_TRUE(s.solved());
    EXPECT_FALSE(s.note_shown());
    // This OK, with nothing left to reveal, still plays laserppt and brings the note.
    EXPECT_EQ(s.ok().sounds, (sounds{sound::Musica, sound::laserppt}));
    EXPECT_TRUE(s.note_shown());
    EXPECT_FALSE(s.prompt_shown() || s.play_shown());
    // The OK on the note ends the tutorial with Musica and tada.
    EXPECT_EQ(s.ok().sounds, (sounds{sound::Musica, sound::tada}));
    EXPECT_TRUE(s.play_shown() && s.correct_shown());
    EXPECT_FALSE(s.note_shown() || s.ok_shown());
    EXPECT_TRUE(s.show_answer().sounds.empty()) << "with all three found the answer button does nothing";
}

TEST(advanced_sample, the_answer_button_goes_once_ok_has_shown_the_last_solution) {
    // The button came back after a right click while "OK" still stood from an earlier answer.
    warmup_sample s(tutorial_version::advanced);
    s.offer_answer();
    s.show_answer(); // subtraction
    s.choose(square_8);
    s.offer_answer();
    // Both controls stand at once, which is the state this test needs.
    ASSERT_TRUE(s.answer_button_shown() && s.ok_shown());
    s.ok(); // multiplication, the last
    EXPECT_TRUE(s.solved());
    EXPECT_FALSE(s.answer_button_shown()) << "nothing is left for it to show";
}

} // namespace
} // namespace quorvel
