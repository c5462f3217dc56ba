#pragma once

#include <string>

#include "puzzle_states.h"

namespace quorvel {
class Multiple_Choice_form;
}

namespace quorvel::testing_tools {

// Plays a freshly opened warm-up screen into a named state by calling its click and tick handlers:
// open, problem (choices showing), hint, wrong (a red cross), right, three and four (the advanced chalk board
// with every solution of a problem with three or four of them), signs (the signs back in the grid after a
// find), gameover (writes math.txt in the working folder).
// False when the state cannot be reached on this screen.
bool play_warmup_into(Multiple_Choice_form& screen, manual_clock& time, const std::string& state);

} // namespace quorvel::testing_tools
