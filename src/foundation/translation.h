#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The game's texts in the player's language, through GNU gettext (the C library's libintl), so that the rules
// core, which has no Qt, and the screens look their texts up in one catalogue. The English texts are the
// catalogue's keys: with no language chosen every lookup hands back the very text it was given.
//
// xgettext finds the texts by these functions' names (po/CMakeLists.txt lists them with their arguments), so
// a text must be written as a literal inside the call, and a comment starting "TRANSLATORS:" just above the
// call reaches the translator beside it.
namespace quorvel {

const char* translate(const char* english);
// For an English word that means two things (a "Level" heading and a "Level" menu): the context tells them
// apart.
const char* translate_in(const char* context, const char* english);
// A counted thing: the catalogue's plural rule picks the form for n (English: one for 1, many otherwise).
const char* translate_plural(const char* english_one, const char* english_many, unsigned long n);

// Marks a text in a table for the catalogue; whoever shows it calls translate() on it then.
constexpr const char* marked(const char* english) {
    return english;
}

// The catalogues' file name, <folder>/<language>/LC_MESSAGES/quorvel.mo.
inline constexpr const char* text_domain = "quorvel";

struct shipped_language {
    std::string code;     // the catalogue's folder name: "de", "pt_BR", "en@pseudo"
    std::string own_name; // the language's name in itself, as its translator wrote it
    std::string folder;   // the locale folder that holds its catalogue
    bool operator==(const shipped_language&) const = default;
};

// Every language with a sound catalogue in the folders, the first folder winning a language found twice,
// sorted by code. English is never listed: it needs no catalogue.
std::vector<shipped_language> languages_in(const std::vector<std::string>& locale_folders);

// Whether the bytes are a catalogue msgfmt could have written (the header, both tables and every string
// inside the file), and if so the translation of `english` in `context` it holds (empty when it has none).
struct catalogue_check {
    bool sound = false;
    std::string problem; // why not, for standard error
    std::string translation;
};
catalogue_check read_catalogue(std::string_view bytes, std::string_view context, std::string_view english);

// The language the desktop asks for (LANGUAGE, a list by preference, then the first set of LC_ALL,
// LC_MESSAGES, LANG), matched against the codes shipped from the most to the least precise
// ("de_AT.UTF-8@euro" tries de_AT@euro, de_AT, de@euro, de). `code` is empty for English; `wanted` is then
// the first language asked for that is not English ("de"), whose catalogue is missing or damaged, for saying
// so.
struct environment_choice {
    std::string code;
    std::string wanted;
};
environment_choice
language_from_environment(const std::function<std::optional<std::string>(const char*)>& variable,
                          const std::vector<std::string>& shipped_codes);

// From now on every lookup answers in this language, from its catalogue in the first of the folders that
// holds one, or in English for an empty code. A missing or damaged catalogue leaves English in use, says so
// in one line on standard error and returns false. Call it on the main thread while no other thread looks a
// text up: it changes the process's environment.
bool use_language(const std::string& code, const std::vector<std::string>& locale_folders);
// The code in use, empty for English.
const std::string& language_in_use();

} // namespace quorvel
