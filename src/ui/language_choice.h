#pragma once

#include <string>
#include <vector>

#include "foundation/translation.h"

// Which language the game speaks: the player's own choice from Settings › Language, kept in the user's
// settings for the next start, else the desktop's. The lookups themselves are foundation/translation.h's.
namespace quorvel {

// Where the catalogues are: the installed share/locale beside the program's folder, then the build tree's.
std::vector<std::string> locale_folders();

// The languages Settings › Language offers, English first and then the catalogues found, each by its own
// name.
const std::vector<shipped_language>& languages_offered();

// At start: the language kept from the last choice, else the desktop's. A kept language whose catalogue has
// gone, or is damaged, gives English for this run, and the choice is kept for when it comes back.
void use_language_at_start();

// The player's choice: used at once for every window opened from now on, and kept for the next start.
void choose_language(const std::string& code);

} // namespace quorvel
