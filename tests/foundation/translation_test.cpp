/*
 * Checks the translation layer. use_language switches catalogues stored in the gettext layout
 * (code/LC_MESSAGES/quorvel.mo), and translate, translate_in and translate_plural look texts up in
 * the one in use. Catalogues come from the build's locale folder, which holds a pseudo language,
 * or from temporary folders written by folder_with. read_catalogue must reject damaged files,
 * languages_in must list only sound ones, and language_from_environment picks a code from the
 * locale variables. The chosen language is process-wide, so the fixture puts English back around
 * each test.
 */
#include "foundation/translation.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace quorvel {
namespace {

// A single search folder: the catalogues built with the program.
const std::vector<std::string> build_catalogues{QUORVEL_BUILD_LOCALE_DIR};

std::string bytes_of(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The built pseudo catalogue, whose bytes also serve as the sound base for the damaged copies.
std::filesystem::path pseudo_catalogue() {
    return std::filesystem::path(QUORVEL_BUILD_LOCALE_DIR) / "pseudo/LC_MESSAGES/quorvel.mo";
}

// Every test starts and ends in English, the language every other test of the core expects.
class translation : public ::testing::Test {
protected:
    void SetUp() override { use_language({}, {}); }
    // Resets again after the test, so one that fails midway still leaves English for the next.
    void TearDown() override { use_language({}, {}); }

    // A locale folder of the test's own holding `bytes` as the catalogue of `code`.
    std::string folder_with(const std::string& code, const std::string& bytes) {
        // Writes the catalogue where use_language and languages_in look for it:
        // folder/code/LC_MESSAGES/quorvel.mo.
        const auto messages = std::filesystem::path(folder_) / code / "LC_MESSAGES";
        std::filesystem::create_directories(messages);
        std::ofstream(messages / "quorvel.mo", std::ios::binary) << bytes;
        return folder_;
    }

private:
    // The folder name joins the process id and the test name, so concurrent runs and different
    // tests never share files. The destructor removes it.
    std::string folder_ = (std::filesystem::temp_directory_path() /
                           ("quorvel-translation-" + std::to_string(::getpid()) + "-" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name()))
                              .string();

public:
    ~translation() override { std::filesystem::remove_all(folder_); }
};

TEST_F(translation, english_hands_back_the_very_text_and_counts_one_or_many) {
    const char* text = "Start";
    // With English in use, translate hands back the same pointer, not a copy. EXPECT_EQ on const
    // char* compares addresses.
    EXPECT_EQ(translate(text), text);
    EXPECT_EQ(translate_in("a menu", text), text);
    // English plural rule: exactly 1 takes the singular, while 0 and 2 take the plural.
    EXPECT_STREQ(translate_plural("%1 point", "%1 points", 1), "%1 point");
    EXPECT_STREQ(translate_plural("%1 point", "%1 points", 0), "%1 points");
    EXPECT_STREQ(translate_plural("%1 point", "%1 points", 2), "%1 points");
    EXPECT_EQ(language_in_use(), "");
}

TEST_F(translation, the_pseudo_language_brackets_and_lengthens_and_keeps_what_programs_read) {
    // LANGUAGE is set beforehand so the test can check that switching languages and back restores
    // the desktop's own value.
    setenv("LANGUAGE", "fr:de", 1);
    ASSERT_TRUE(use_language("pseudo", build_catalogues));
    EXPECT_EQ(language_in_use(), "pseudo");
    // The Settings › Language menu's own title is in every catalogue.
    EXPECT_STREQ(translate("Language"), "[Ļáñğûáğé····]");
    EXPECT_STREQ(translate_in("language's own name", "English"), "[Éñğļîšĥ···]");
    // The empty text must not return the catalogue's header entry, which gettext stores under the
    // empty key.
    EXPECT_STREQ(translate(""), "") << "not the catalogue's header";
    // A text the catalogue does not hold stays English.
    EXPECT_STREQ(translate("no such text in any catalogue"), "no such text in any catalogue");
    EXPECT_STREQ(translate_in("no such context", "Language"), "Language");

    ASSERT_TRUE(use_language({}, build_catalogues));
    EXPECT_STREQ(translate("Language"), "Language") << "back to English at once";
    EXPECT_STREQ(std::getenv("LANGUAGE"), "fr:de") << "the desktop's own setting is back";
    unsetenv("LANGUAGE");
}

TEST_F(translation, a_missing_or_damaged_catalogue_leaves_english_with_one_line_on_standard_error) {
    // The sound catalogue, checked to be long enough for the bytes the damaged copies overwrite.
    const std::string sound = bytes_of(pseudo_catalogue());
    ASSERT_GT(sound.size(), 28u);
    std::string wrong_magic = sound;
    wrong_magic[0] = 'X';
    std::string string_outside = sound;
    string_outside[36] = '\xff'; // the second text's length, running far past the end of the file
    string_outside[37] = '\xff';
    string_outside[38] = '\xff';
    const std::map<std::string, std::string> damaged{
        {"empty", ""},
        {"cut_in_header", sound.substr(0, 20)},
        {"wrong_magic", wrong_magic},
        {"cut_in_half", sound.substr(0, sound.size() / 2)},
        {"string_outside", string_outside},
    };
    // For each damaged form, read_catalogue reports it unsound, and use_language fails with
    // exactly one line on standard error naming the file. English stays in use.
    for (const auto& [name, bytes] : damaged) {
        const auto folder = folder_with(name, bytes);
        EXPECT_FALSE(read_catalogue(bytes, {}, {}).sound) << name;
        ::testing::internal::CaptureStderr();
        EXPECT_FALSE(use_language(name, {folder})) << name;
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(name + "/LC_MESSAGES/quorvel.mo is "), std::string::npos) << said;
        EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
        EXPECT_EQ(language_in_use(), "") << name;
        EXPECT_STREQ(translate("Language"), "Language") << name;
    }
    ::testing::internal::CaptureStderr();
    // A code with no catalogue in the folders prints this exact one-line message.
    EXPECT_FALSE(use_language("xx", build_catalogues));
    EXPECT_EQ(::testing::internal::GetCapturedStderr(),
              "quorvel: there is no catalogue for the language xx; the game speaks English\n");
}

// languages_in scans the folders in order and skips a catalogue that does not read as sound. A
// language found twice is listed once, from the first folder. own_name is the catalogue's
// translation of "English" in the "language's own name" context.
TEST_F(translation, a_damaged_catalogue_is_not_offered_and_a_sound_one_is_by_its_own_name) {
    const std::string first = folder_with("broken", "not a catalogue at all");
    folder_with("pseudo", bytes_of(pseudo_catalogue()));
    const std::string second = first + "-second";
    std::filesystem::create_directories(second + "/pseudo/LC_MESSAGES");
    std::filesystem::copy_file(pseudo_catalogue(), second + "/pseudo/LC_MESSAGES/quorvel.mo");
    const auto found = languages_in({first, second});
    // The second folder is outside folder_, so the fixture's destructor would not remove it; it is
    // removed here.
    std::filesystem::remove_all(second);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].code, "pseudo");
    EXPECT_EQ(found[0].own_name, "[Éñğļîšĥ···]");
    EXPECT_EQ(found[0].folder, first) << "the first folder wins a language found in both";
}

// language_from_environment reads the variables through a lookup function, so no real environment
// is touched. Worked cases: de_AT.UTF-8 matches de_AT exactly, de_DE.UTF-8 falls back to de, and
// sr_RS.UTF-8@latin keeps its modifier to reach sr@latin. C, POSIX and English give no code, while
// ja gives English with "ja" recorded as wanted.
TEST(language_from_environment, follows_the_desktops_variables_to_the_most_precise_catalogue) {
    struct row {
        std::map<std::string, std::string> variables;
        std::string code, wanted;
    };
    const std::vector<std::string> shipped{"de", "de_AT", "fr", "sr@latin"};
    for (const auto& [variables, code, wanted] : std::vector<row>{
             {{}, "", ""},
             {{{"LANG", "de_DE.UTF-8"}}, "de", ""},
             {{{"LANG", "de_AT.UTF-8"}}, "de_AT", ""},
             {{{"LANG", "sr_RS.UTF-8@latin"}}, "sr@latin", ""},
             {{{"LANG", "C.UTF-8"}}, "", ""},
             {{{"LANG", "POSIX"}}, "", ""},
             {{{"LANG", "en_GB.UTF-8"}}, "", ""},
             // LC_ALL outweighs LC_MESSAGES, which outweighs LANG; an empty one counts as unset.
             {{{"LC_ALL", "fr_FR.UTF-8"}, {"LC_MESSAGES", "de_DE"}, {"LANG", "de_DE"}}, "fr", ""},
             {{{"LC_ALL", ""}, {"LC_MESSAGES", "fr_CA"}, {"LANG", "de_DE"}}, "fr", ""},
             // LANGUAGE is a list by preference, before the locale; English in it stops the search.
             {{{"LANGUAGE", "ja:fr:de"}, {"LANG", "de_DE.UTF-8"}}, "fr", ""},
             {{{"LANGUAGE", "en:fr"}, {"LANG", "de_DE.UTF-8"}}, "", ""},
             {{{"LANGUAGE", ""}, {"LANG", "fr_FR.UTF-8"}}, "fr", ""},
             // A language with no catalogue gives English and names the language that was asked for.
             {{{"LANG", "ja_JP.UTF-8"}}, "", "ja"},
         }) {
        // An unset variable yields nullopt, which keeps it apart from one set to an empty value.
        const auto variable = [&](const char* name) -> std::optional<std::string> {
            const auto it = variables.find(name);
            if (it == variables.end()) return std::nullopt;
            return it->second;
        };
        const auto choice = language_from_environment(variable, shipped);
        // Lists the row's variables in any failure message, so the failing case can be told apart.
        std::string described;
        for (const auto& [k, v] : variables)
            described += k + "=" + v + " ";
        EXPECT_EQ(choice.code, code) << described;
        EXPECT_EQ(choice.wanted, wanted) << described;
    }
}

} // namespace
} // namespace quorvel
