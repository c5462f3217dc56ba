#pragma once

#include <string>
#include <string_view>

namespace quorvel {

bool is_valid_utf8(std::string_view bytes);

// Whether any byte is beyond ASCII: plain ASCII text needs neither decoding nor Unicode's rules.
bool has_high_bytes(std::string_view text);

// Logs written on other systems are Windows-1252; this keeps their accented names.
std::string windows1252_to_utf8(std::string_view bytes);

} // namespace quorvel
