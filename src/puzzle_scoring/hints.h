#pragma once

#include "puzzle_scoring/sound_cues.h"

namespace quorvel {

// What the player can see of the hints at the moment of a tick.
struct hint_view {
    bool first_offer = false;  // SHOW_FIRST_HINT_LABEL and SHOW_FIRST_HINT_IMAGE
    bool first_hint = false;   // HINT_LABEL
    bool second_offer = false; // show_second_hint_label and show_second_hint_image
    bool second_hint = false;  // second_hint_label
};

// How far the player's solution has come, as the board tells it.
struct solution_progress {
    bool solution_started = false;    // the first number of step 1 is picked
    bool second_step_started = false; // the first number of step 2 is picked
    double first_step_ok_time = 0;    // clock reading when step 1 was accepted; 0 before that
};

// The offers that appear on this tick, and their beeps.
struct hint_offers {
    bool first = false;
    bool second = false;
    sound_cues sounds;
};

// Part of every scoring tick while the problem is live. An offer comes once the wait is longer than the hint
// delay; with "No Hint" none ever comes, however long the problem takes. The second hint exists on the four-
// and five-number screens only, and only the five-number screen beeps for it.
hint_offers hint_offers_due(int game_level, double now, double problem_start_time, int hint_delay_seconds,
                            const solution_progress& progress, const hint_view& view);

} // namespace quorvel
