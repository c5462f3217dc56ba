/*
 * Takes a player name up to its first blank; with no blank, find gives npos and substr keeps the
 * whole name.
 */
#include "foundation/shared_state.h"

namespace quorvel {

std::string first_name_of(const std::string& player_name) {
    return player_name.substr(0, player_name.find(' '));
}

} // namespace quorvel
