#pragma once

#include <string>

namespace quorvel {

// A number that follows a word in a caption ("Score ", "Level "): one leading blank when it is zero or
// positive, the minus sign when negative.
std::string signed_text(int n);

// The digits alone, with a minus sign when negative, for numbers that stand alone.
std::string plain_text(int n);

// The number formed by the last `count` characters of a caption, blanks ignored; 0 when they hold no number.
// Scores are read back from their captions this way, so the score counted is the score the player saw.
int number_at_end(const std::string& caption, std::size_t count);

} // namespace quorvel
