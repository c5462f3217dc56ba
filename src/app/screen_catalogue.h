#pragma once

#include "app/window_navigator.h"

namespace quorvel {

// Registers every screen of the game with the navigator.
void add_built_screens(window_navigator& screens);

} // namespace quorvel
