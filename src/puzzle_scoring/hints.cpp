/*
 * Picks the hint offers that appear on one tick, from the time waited and from what the board and
 * the hints already show.
 */
#include "puzzle_scoring/hints.h"

#include "foundation/shared_state.h"

namespace quorvel {

hint_offers hint_offers_due(int game_level, double now, double problem_start_time, int hint_delay_seconds,
                            const solution_progress& progress, const hint_view& view) {
    hint_offers due;
    if (hint_delay_seconds == no_hint_delay) return due;
    if (!progress.solution_started && !view.first_hint && !view.first_offer &&
        now - problem_start_time > hint_delay_seconds) {
        due.first = true;
        due.sounds.push_back(sound_cue::beep());
    }
    const int size = puzzle_size_of(game_level);
    // A first_step_ok_time of 0 means step 1 is not accepted yet; with a delay of 30 and
    // acceptance at 100, the offer comes on the first tick past 130.
    if (size >= 4 && progress.first_step_ok_time > 0 && !view.second_hint && !progress.second_step_started &&
        !view.second_offer && now - progress.first_step_ok_time > hint_delay_seconds) {
        due.second = true;
        if (size == 5) due.sounds.push_back(sound_cue::beep());
    }
    return due;
}

} // namespace quorvel
