#pragma once

#include <string>
#include <string_view>

namespace quorvel {

bool is_valid_utf8(std::string_view bytes);

// Logs written on other systems are Windows-1252; this keeps their accented names.
std::string windows1252_to_utf8(std::string_view bytes);

} // namespace quorvel
