#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Names as children see them on the screen, which is not byte for byte.

// Without the blanks (of any script) around it.
std::string trimmed_name(std::string_view name);

// Characters that show nothing or break a line: control and format characters (zero-width, direction marks
// and overrides), line and paragraph separators. A name with them looks like another name.
bool has_invisible_characters(std::string_view name);

// The form in which two names that look alike are equal: trimmed, without invisible characters, composed
// (NFC) and fully case-folded, so "Ann " and "ann", "RENÉ" with a separate accent and "René", "STRASSE" and
// "Straße" meet.
std::string look_alike_key(std::string_view name);

// As a person sorts a list of names: case aside, accented letters beside their plain ones, in the order of
// the given locale (the user's when empty; the common order in the C locale).
std::vector<std::string> sorted_as_people_read(std::vector<std::string> names, const char* locale = nullptr);

} // namespace quorvel
