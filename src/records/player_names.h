#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// Names as children see them on the screen, which is not byte for byte.

// Without the blanks (of any script) around it.
std::string trimmed_name(std::string_view name);

// Whether sign-in would take the name as a new player's, leaving aside the names already known: something
// visible once the blanks around it are gone, and nothing that breaks a record or hides in it (control and
// format characters such as zero-width marks and direction overrides, line and paragraph separators: a name
// with them looks like another name). The log's
// reader passes over records whose name this refuses, as no game of ours wrote them.
bool sign_in_takes_name(std::string_view name);

// The form in which two names that look alike are equal: without invisible characters, in compatibility form
// and fully case-folded (NFKC_Casefold), blanks of any kind trimmed and each run of them inside made one
// space, then the confusable skeleton of Unicode's security mechanisms. So "Ann " and "ann", "ＡＮＮ" and
// "Ann", "Ann  Lee" and "Ann Lee" with a no-break space, "RENÉ" with a separate accent and "René", "STRASSE"
// and "Straße", and "Zoë" with a Cyrillic о and "Zoë" all meet.
std::string look_alike_key(std::string_view name);

// As a person sorts a list of names: case aside, accented letters beside their plain ones, in the order of
// the given locale (the user's when empty; the common order in the C locale).
std::vector<std::string> sorted_as_people_read(std::vector<std::string> names, const char* locale = nullptr);

} // namespace quorvel
