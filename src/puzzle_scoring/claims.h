#pragma once

#include <string>
#include <string_view>

#include "puzzle_scoring/puzzle_score.h"
#include "puzzle_scoring/sound_cues.h"

namespace quorvel {

// Three- and four-number levels 3 and 4 have problems without a solution, which the player may claim.
bool has_no_solution_claims(int game_level);

inline constexpr std::string_view wrong_claim_prompt =
    "Oops, there is an answer.  Click on the correct number.";

enum class claim_verdict {
    ignored, // three-number combat before anybody buzzed: only a beep
    right,   // a done problem in every respect; the game-end check follows
    wrong,   // costs like a wrong step; the problem goes on
};

struct claim_result {
    claim_verdict verdict = claim_verdict::ignored;
    int problem_score = 0; // right: what the problem added to the game total
    std::string prompt;    // wrong: the prompt line, font size 12, warning style
    sound_cues sounds;
};

// The click on `no_solution_image`. `nobody_answering` is for combat (nobody has buzzed, or a steal waits for
// a buzz), whose points the combat rules settle apart; the four-number screen judges a claim before any buzz
// like any other.
claim_result judge_claim(puzzle_score& score, bool no_solution_puzzle, double now, int problem_number,
                         bool nobody_answering = false);

// The combat "Skip Problem" button closes the problem for both players with no point changing hands: it plays
// Musica.wav, shows the first step of a solution, writes this prompt in guidance style and offers "Next
// Problem". Combat rules build the rest of it on these texts.
inline constexpr std::string_view next_problem_prompt = "Please click on next problem button.";
inline constexpr std::string_view next_problem_caption = "Next Problem";

} // namespace quorvel
