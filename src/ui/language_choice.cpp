#include "ui/language_choice.h"

#include "ui/player_settings.h"

#include <QCoreApplication>
#include <QDir>
#include <cstdlib>

namespace quorvel {

namespace {

// The settings file is the game's own, so the key needs no group; "en" is English chosen on purpose, which
// outlasts a desktop set to another language.
constexpr auto language_key = "language";
constexpr auto english_code = "en";

std::optional<std::string> environment_variable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

} // namespace

std::vector<std::string> locale_folders() {
    std::vector<std::string> folders{QDir(QCoreApplication::applicationDirPath())
                                         .absoluteFilePath(QStringLiteral("../share/locale"))
                                         .toStdString()};
#ifdef QUORVEL_BUILD_LOCALE_DIR
    folders.emplace_back(QUORVEL_BUILD_LOCALE_DIR);
#endif
    return folders;
}

const std::vector<shipped_language>& languages_offered() {
    // Every game screen's menu bar lists them, and the catalogues do not change while the game runs.
    static const std::vector<shipped_language> offered = [] {
        std::vector<shipped_language> all{{english_code, "English", ""}};
        for (auto& language : languages_in(locale_folders()))
            all.push_back(std::move(language));
        return all;
    }();
    return offered;
}

void use_language_at_start() {
    const auto folders = locale_folders();
    const QString kept = player_settings()->value(QLatin1String(language_key)).toString();
    if (!kept.isEmpty()) {
        const std::string code = kept.toStdString();
        use_language(code == english_code ? std::string() : code, folders);
        return;
    }
    std::vector<std::string> codes;
    for (const auto& language : languages_in(folders))
        codes.push_back(language.code);
    const auto choice = language_from_environment(environment_variable, codes);
    if (choice.code.empty() && !choice.wanted.empty()) {
        use_language(choice.wanted, folders); // says on standard error that it has no catalogue
        return;
    }
    use_language(choice.code, folders);
}

void choose_language(const std::string& code) {
    use_language(code == english_code ? std::string() : code, locale_folders());
    player_settings()->setValue(QLatin1String(language_key), QString::fromStdString(code));
}

} // namespace quorvel
