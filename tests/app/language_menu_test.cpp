// Settings › Language, as a child uses it: the languages listed by their own names, the choice used by every
// window opened after it and kept for the next start.
#include <QAction>
#include <QLabel>
#include <QSettings>

#include "foundation/translation.h"
#include "support/real_screens.h"
#include "ui/language_choice.h"

namespace quorvel {
namespace {

using namespace testing;

class language_menu : public real_screens {
protected:
    // The player and level are set before the base SetUp runs.
    void SetUp() override {
        f.state.player_name = "Ann Lee";
        f.state.player_first_name = "Ann";
        f.state.game_level = 1;
        real_screens::SetUp();
    }
    // English is restored and the kept choice removed, so the next test starts in English with
    // nothing saved.
    void TearDown() override {
        real_screens::TearDown();
        use_language({}, {});
        settings().remove(QStringLiteral("language"));
    }
    // The user-scope INI settings for organisation and application "quorvel", read here to see the
    // kept choice.
    static QSettings settings() {
        return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("quorvel"),
                         QStringLiteral("quorvel"));
    }

    QAction* item(const char* name) {
        // A missing item fails the test by name and returns null, which callers check before use.
        QAction* a = screens.front()->findChild<QAction*>(QLatin1String(name));
        EXPECT_NE(a, nullptr) << "no menu item " << name;
        return a;
    }
    std::string welcome_heading() {
        // The welcome screen is opened fresh, so its heading shows the language in use when it
        // opens.
        screens.open(screen_id::welcome_form);
        return screens.front()->findChild<QLabel*>(QStringLiteral("welcome_label"))->text().toStdString();
    }
};

TEST_F(language_menu, lists_the_languages_by_their_own_names_and_marks_the_one_in_use) {
    screens.open(screen_id::threeDM);
    struct row {
        const char* item;
        const char* caption;
        bool marked;
    };
    for (auto [name, caption, marked] :
         {row{"language_menu_en", "English", true}, row{"language_menu_de", "Deutsch", false},
          row{"language_menu_pseudo", "[Éñğļîšĥ···]", false}}) {
        QAction* a = item(name);
        // A missing item is already reported by `item`, so its row is skipped.
        if (!a) continue;
        EXPECT_EQ(a->text().toStdString(), caption);
        EXPECT_EQ(a->isChecked(), marked) << name;
    }
}

TEST_F(language_menu, a_choice_speaks_in_every_window_opened_after_it_and_is_kept_for_the_next_start) {
    screens.open(screen_id::threeDM);
    QAction* german = item("language_menu_de");
    ASSERT_NE(german, nullptr);
    german->trigger();
    EXPECT_TRUE(german->isChecked());
    EXPECT_FALSE(item("language_menu_en")->isChecked());
    // The choice is written to the settings as soon as it is made.
    EXPECT_EQ(settings().value(QStringLiteral("language")).toString(), QStringLiteral("de"));
    EXPECT_EQ(welcome_heading(), "Willkommen, Ann!!!");

    // The next start: English at first, as any program starts, then the kept choice.
    use_language({}, {});
    // The kept choice is restored at start over the English that the previous line set.
    use_language_at_start();
    EXPECT_EQ(language_in_use(), "de");

    close_every_window();
    screens.open(screen_id::threeDM);
    item("language_menu_en")->trigger();
    EXPECT_EQ(welcome_heading(), "Welcome, Ann!!!");
    // A German desktop language must not override the English chosen and kept in the settings; the
    // variable is set back afterwards.
    qputenv("LANGUAGE", "de");
    use_language_at_start();
    qputenv("LANGUAGE", "en");
    // English is reported as the empty language.
    EXPECT_EQ(language_in_use(), "") << "English chosen on purpose outlasts a German desktop";
}

} // namespace
} // namespace quorvel
