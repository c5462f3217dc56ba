/*
 * Plays a list of cues in order, skipping any cue not marked always while sound is off.
 */
#include "puzzle_scoring/sound_cues.h"

#include "foundation/services.h"

namespace quorvel {

void play_cues(const sound_cues& cues, sound_player& player, bool sound_on) {
    for (const auto& cue : cues) {
        if (!cue.always && !sound_on) continue;
        if (cue.is_beep)
            player.beep();
        else
            player.play(cue.which);
    }
}

} // namespace quorvel
