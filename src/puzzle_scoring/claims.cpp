/*
 * Turns a no-solution claim into a lone beep, a right verdict that scores the problem, or a wrong
 * verdict carrying the score's wrong-entry cues and a prompt.
 */
#include "puzzle_scoring/claims.h"

#include "foundation/shared_state.h"

namespace quorvel {

bool has_no_solution_claims(int game_level) {
    return is_puzzle_level(game_level) && puzzle_size_of(game_level) <= 4 &&
           level_within_size(game_level) >= 3;
}

claim_result judge_claim(puzzle_score& score, bool no_solution_puzzle, double now, int problem_number,
                         bool nobody_answering) {
    claim_result result;
    // This returns before Musica is queued, so the beep is the only sound.
    if (score.mode == game_mode::combat && nobody_answering && puzzle_size_of(score.game_level) == 3) {
        result.sounds.push_back(sound_cue::beep_always());
        return result;
    }
    result.sounds.push_back(sound_cue::play(sound::Musica));
    // The caller passes whether the puzzle truly has no solution; only then is the claim right.
    if (no_solution_puzzle) {
        result.verdict = claim_verdict::right;
        result.sounds.push_back(sound_cue::play(sound::tada));
        result.problem_score = score.problem_done(now, problem_number);
        return result;
    }
    result.verdict = claim_verdict::wrong;
    // These cues follow Musica in the sound list.
    for (const auto& cue : score.wrong_entry())
        result.sounds.push_back(cue);
    result.prompt = wrong_claim_prompt;
    return result;
}

} // namespace quorvel
