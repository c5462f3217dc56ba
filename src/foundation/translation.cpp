#include "foundation/translation.h"

#include <algorithm>
#include <atomic>
#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <libintl.h>
#include <map>
#include <sstream>

namespace quorvel {

namespace {

// Read on every lookup, possibly from the log reader's thread; English costs one load and no call into
// libintl.
std::atomic<bool> catalogue_in_use{false};

std::string& code_in_use() {
    static std::string code;
    return code;
}

// The desktop's own LANGUAGE, from before a language of ours replaced it, put back with English: whatever the
// game starts later (a help browser) and the next choice from the environment see the desktop's wish again.
struct desktop_language {
    bool replaced = false;
    std::optional<std::string> value;
};

desktop_language& desktop_language_setting() {
    static desktop_language kept;
    return kept;
}

void point_libintl_at(const std::string& code) {
    auto& desktop = desktop_language_setting();
    if (!desktop.replaced) {
        const char* value = std::getenv("LANGUAGE");
        desktop = {true, value ? std::optional<std::string>(value) : std::nullopt};
    }
    setenv("LANGUAGE", code.c_str(), 1);
}

void give_the_desktop_its_language_back() {
    auto& desktop = desktop_language_setting();
    if (!desktop.replaced) return;
    if (desktop.value)
        setenv("LANGUAGE", desktop.value->c_str(), 1);
    else
        unsetenv("LANGUAGE");
    desktop = {};
}

// msgfmt joins a context to its text with an EOT byte.
constexpr char context_glue = '\x04';

} // namespace

const char* translate(const char* english) {
    // The empty text is the catalogue's key for its own header, never a text of the game.
    if (!catalogue_in_use.load(std::memory_order_acquire) || *english == '\0') return english;
    return dgettext(text_domain, english);
}

const char* translate_in(const char* context, const char* english) {
    if (!catalogue_in_use.load(std::memory_order_acquire)) return english;
    // libintl's pgettext is a macro of gettext.h, which glibc leaves out; this is what it expands to.
    std::string key = std::string(context) + context_glue + english;
    const char* found = dgettext(text_domain, key.c_str());
    return found == key.c_str() ? english : found;
}

const char* translate_plural(const char* english_one, const char* english_many, unsigned long n) {
    if (!catalogue_in_use.load(std::memory_order_acquire)) return n == 1 ? english_one : english_many;
    return dngettext(text_domain, english_one, english_many, n);
}

namespace {

struct mo_reader {
    std::string_view bytes;
    bool swapped = false;

    std::optional<std::uint32_t> word(std::size_t at) const {
        if (at > bytes.size() || bytes.size() - at < 4) return std::nullopt;
        std::uint32_t w = 0;
        std::memcpy(&w, bytes.data() + at, 4);
        return swapped ? __builtin_bswap32(w) : w;
    }

    // The string a table entry points at, which must lie inside the file and end in the NUL msgfmt writes.
    std::optional<std::string_view> string_at(std::uint32_t table, std::uint32_t i) const {
        const auto length = word(std::size_t{table} + 8u * i);
        const auto offset = word(std::size_t{table} + 8u * i + 4);
        if (!length || !offset) return std::nullopt;
        if (*offset > bytes.size() || bytes.size() - *offset <= *length) return std::nullopt;
        if (bytes[std::size_t{*offset} + *length] != '\0') return std::nullopt;
        return bytes.substr(*offset, *length);
    }
};

constexpr std::uint32_t mo_magic = 0x950412de;

} // namespace

catalogue_check read_catalogue(std::string_view bytes, std::string_view context, std::string_view english) {
    catalogue_check out;
    mo_reader mo{bytes};
    const auto magic = mo.word(0);
    if (!magic || (*magic != mo_magic && __builtin_bswap32(*magic) != mo_magic)) {
        out.problem = "not a message catalogue";
        return out;
    }
    mo.swapped = *magic != mo_magic;
    const auto revision = mo.word(4), count = mo.word(8), originals = mo.word(12), translations = mo.word(16),
               hash_size = mo.word(20), hash_at = mo.word(24);
    if (!revision || !count || !originals || !translations || !hash_size || !hash_at) {
        out.problem = "cut short in its header";
        return out;
    }
    if ((*revision >> 16) > 1) {
        out.problem = "of a later format than this game reads";
        return out;
    }
    // The hash table is what libintl searches first: an entry pointing past the tables would send it astray.
    if (*hash_size > 0 && !mo.word(std::size_t{*hash_at} + 4u * (std::size_t{*hash_size} - 1))) {
        out.problem = "cut short in its hash table";
        return out;
    }
    for (std::uint32_t h = 0; h < *hash_size; ++h) {
        if (*mo.word(std::size_t{*hash_at} + 4u * h) > *count) {
            out.problem = "damaged in its hash table";
            return out;
        }
    }
    std::string key(context);
    if (!context.empty()) key += context_glue;
    key += english;
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto original = mo.string_at(*originals, i);
        const auto translation = mo.string_at(*translations, i);
        if (!original || !translation) {
            out.problem = "damaged: a text lies outside the file";
            return out;
        }
        if (*original == key) out.translation = std::string(*translation);
    }
    out.sound = true;
    return out;
}

namespace {

std::optional<std::string> file_bytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::filesystem::path catalogue_path(const std::string& folder, const std::string& code) {
    return std::filesystem::path(folder) / code / "LC_MESSAGES" / (std::string(text_domain) + ".mo");
}

} // namespace

std::vector<shipped_language> languages_in(const std::vector<std::string>& locale_folders) {
    std::map<std::string, shipped_language> found;
    for (const auto& folder : locale_folders) {
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            const std::string code = entry.path().filename().string();
            if (found.contains(code)) continue;
            const auto bytes = file_bytes(catalogue_path(folder, code));
            if (!bytes) continue;
            // TRANSLATORS: the name of your language in your language ("Deutsch", "Français"), which
            // Settings › Language lists for a child to find their own.
            const auto check = read_catalogue(*bytes, "language's own name", "English");
            if (!check.sound) continue;
            found[code] = {code, check.translation.empty() ? code : check.translation, folder};
        }
    }
    std::vector<shipped_language> out;
    for (auto& [code, language] : found)
        out.push_back(std::move(language));
    return out;
}

namespace {

// English in any spelling, or no language at all: the texts as they are written.
bool is_english(std::string_view locale) {
    return locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.") ||
           locale == "en" || locale.starts_with("en_") || locale.starts_with("en.") ||
           locale.starts_with("en@");
}

// "de_AT.UTF-8@euro" gives de_AT@euro, de_AT, de@euro, de: the most precise catalogue first, as libintl does.
std::vector<std::string> catalogue_names(std::string_view locale) {
    std::string_view modifier, rest = locale;
    if (const auto at = rest.find('@'); at != std::string_view::npos) {
        modifier = rest.substr(at);
        rest = rest.substr(0, at);
    }
    if (const auto dot = rest.find('.'); dot != std::string_view::npos) rest = rest.substr(0, dot);
    const std::string_view language = rest.substr(0, rest.find('_'));
    std::vector<std::string> names;
    for (const std::string_view base : {rest, language}) {
        if (!modifier.empty()) names.push_back(std::string(base) + std::string(modifier));
        names.push_back(std::string(base));
    }
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

} // namespace

environment_choice
language_from_environment(const std::function<std::optional<std::string>(const char*)>& variable,
                          const std::vector<std::string>& shipped_codes) {
    std::vector<std::string> asked;
    if (const auto list = variable("LANGUAGE")) {
        std::istringstream in(*list);
        for (std::string item; std::getline(in, item, ':');)
            if (!item.empty()) asked.push_back(item);
    }
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const auto value = variable(name); value && !value->empty()) {
            asked.push_back(*value);
            break;
        }
    }
    environment_choice choice;
    for (const auto& locale : asked) {
        if (is_english(locale)) return choice;
        if (choice.wanted.empty()) choice.wanted = catalogue_names(locale).back();
        for (const auto& name : catalogue_names(locale)) {
            if (std::find(shipped_codes.begin(), shipped_codes.end(), name) != shipped_codes.end())
                return {name, {}};
        }
    }
    return choice;
}

bool use_language(const std::string& code, const std::vector<std::string>& locale_folders) {
    catalogue_in_use.store(false, std::memory_order_release);
    code_in_use().clear();
    give_the_desktop_its_language_back();
    if (code.empty()) return true;

    std::string problem = "there is no catalogue for the language " + code;
    std::string folder_found;
    for (const auto& folder : locale_folders) {
        const auto path = catalogue_path(folder, code);
        const auto bytes = file_bytes(path);
        if (!bytes) continue;
        const auto check = read_catalogue(*bytes, {}, {});
        if (check.sound) {
            folder_found = folder;
            break;
        }
        problem = path.string() + " is " + check.problem;
    }
    if (folder_found.empty()) {
        std::cerr << "quorvel: " << problem << "; the game speaks English\n";
        return false;
    }

    bindtextdomain(text_domain, folder_found.c_str());
    bind_textdomain_codeset(text_domain, "UTF-8");
    // libintl follows LANGUAGE only while the messages' locale is not plain C, which it is before Qt starts
    // and on a desktop set to C. C.UTF-8 changes nothing else: dates and numbers keep their own categories.
    const char* messages = std::setlocale(LC_MESSAGES, nullptr);
    if (messages == nullptr || std::strcmp(messages, "C") == 0 || std::strcmp(messages, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    point_libintl_at(code);
    // Setting the domain again empties libintl's cache of texts already looked up in the language before.
    textdomain(text_domain);
    code_in_use() = code;
    catalogue_in_use.store(true, std::memory_order_release);
    return true;
}

const std::string& language_in_use() {
    return code_in_use();
}

} // namespace quorvel
