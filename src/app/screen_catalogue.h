#pragma once

#include "app/window_navigator.h"

namespace quorvel {

// Registers every screen the game has built; a way into any other screen goes to its stand-in.
void add_built_screens(window_navigator& screens);

} // namespace quorvel
