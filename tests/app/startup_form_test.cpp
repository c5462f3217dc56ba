#include "app/startup_form.h"
#include "app/title_key_hold.h"

#include <QApplication>
#include <QKeyEvent>
#include <condition_variable>
#include <mutex>

#include "records/name_form.h"

#include "support/screen_test.h"

namespace quorvel {
namespace {

using namespace testing;

// Games of Ann, Bob, Ann and ann, in this order.
void log_four_games(const score_log& log) {
    for (auto name : {"Ann", "Bob", "Ann", "ann"})
        ASSERT_TRUE(log.append({name, "01-01-2026", 1, false, 5, 15}).ok);
}

class title_screen : public ::testing::Test {
protected:
    void SetUp() override {
        log_four_games(f.log);
        f.state.game_level = 9;
        screen = std::make_unique<startup_form>(f.bundle);
        screen->Timer1->stop(); // the test drives the ticks
    }
    void TearDown() override { qDeleteAll(QCoreApplication::instance()->findChildren<title_key_hold*>()); }

    // The time of the hold the title left behind runs out.
    static void end_of_hold() {
        auto* hold = QCoreApplication::instance()->findChild<title_key_hold*>();
        ASSERT_NE(hold, nullptr);
        hold->on_timer();
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i)
            screen->on_timer1();
    }

    fake_services f;
    std::unique_ptr<startup_form> screen;
};

TEST_F(title_screen, opening_sets_start_up_values_and_collects_the_players) {
    EXPECT_EQ(f.state.game_level, -1);
    EXPECT_EQ(f.state.player_names, (std::vector<std::string>{"Ann", "Bob", "ann"}));
    EXPECT_EQ(f.random.reseeds, 1);
    EXPECT_EQ(screen->windowTitle(), "Quorvel");
    EXPECT_EQ(screen->palette().color(QPalette::Window), QColor(0, 0, 255));
    EXPECT_EQ(screen->Timer1->interval(), 100);
    EXPECT_EQ(text_colour(*screen->presenter_label), QColor(0, 0, 255)) << "captions start invisible";
    EXPECT_TRUE(screen->press_any_key_label->isVisibleTo(screen.get()));
    EXPECT_FALSE(screen->title_label->isVisibleTo(screen.get()));
}

TEST_F(title_screen, animation_runs_on_its_ticks_and_hands_over_at_7_3_seconds) {
    f.state.sound_on = false; // the drumroll plays whatever the setting
    ticks(1);
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::drumroll});
    ticks(10);
    EXPECT_EQ(text_colour(*screen->presenter_label), QColor(255, 255, 0));
    EXPECT_EQ(text_colour(*screen->presenter_shadow_label), QColor(0, 0, 0));
    ticks(1);
    EXPECT_FALSE(screen->bulb_left->isVisibleTo(screen.get()));
    ticks(1);
    EXPECT_TRUE(screen->bulb_left->isVisibleTo(screen.get()));
    EXPECT_TRUE(screen->bulb_right->isVisibleTo(screen.get()));
    ticks(28);
    EXPECT_FALSE(screen->title_label->isVisibleTo(screen.get()));
    ticks(1); // tick 42
    EXPECT_TRUE(screen->title_label->isVisibleTo(screen.get()));
    EXPECT_EQ(text_colour(*screen->title_label), QColor(26, 26, 230));
    ticks(9);
    EXPECT_EQ(text_colour(*screen->title_label), QColor(255, 255, 0));
    ticks(21); // tick 72
    EXPECT_TRUE(f.screens.opened.empty());
    ticks(1);
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::name_form});
    EXPECT_TRUE(f.ask.shown.empty());
    EXPECT_EQ(f.sound.sounds().size(), 1u);
}

// The captions draw nothing while they are the background's colour (sparing the first paint a font size) and
// show as soon as their fade colours them.
TEST_F(title_screen, the_presenter_caption_shows_once_its_fade_colours_it) {
    const auto caption_pixels = [&] {
        const QImage shot = screen->grab().toImage();
        const QRect area =
            screen->presenter_label->geometry().united(screen->presenter_shadow_label->geometry());
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                count += shot.pixelColor(x, y) != QColor(0, 0, 255);
        return count;
    };
    EXPECT_EQ(caption_pixels(), 0);
    ticks(1);
    EXPECT_EQ(caption_pixels(), 0) << "the first step of the fade is still the background";
    ticks(1);
    EXPECT_GT(caption_pixels(), 500);
}

TEST_F(title_screen, any_key_hands_over_at_once_without_a_question) {
    ticks(3);
    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::name_form});
    EXPECT_FALSE(screen->Timer1->isActive());
    EXPECT_TRUE(f.ask.shown.empty());
}

void key_event(QWidget* to, QEvent::Type type, Qt::Key key, const QString& text, quint64 ms,
               bool repeat = false) {
    QKeyEvent event(type, key, Qt::NoModifier, text, repeat);
    event.setTimestamp(ms);
    QApplication::sendEvent(to, &event);
}

// A child holds the key a moment: its repeats come after sign-in has opened, marked as repeats or, as many X
// servers send them, as a release and a press with one timestamp.
TEST_F(title_screen, the_key_that_skips_the_title_reaches_no_next_screen_until_it_is_let_go) {
    key_event(screen.get(), QEvent::KeyPress, Qt::Key_M, "m", 1000);
    ASSERT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::name_form});
    name_form sign_in(f.bundle);
    QLineEdit* box = sign_in.player_name_textbox;
    key_event(box, QEvent::KeyPress, Qt::Key_M, "m", 1500, true);
    for (quint64 ms = 1660; ms <= 1780; ms += 40) {
        key_event(box, QEvent::KeyRelease, Qt::Key_M, "m", ms);
        key_event(box, QEvent::ShortcutOverride, Qt::Key_M, "m", ms);
        key_event(box, QEvent::KeyPress, Qt::Key_M, "m", ms);
    }
    key_event(box, QEvent::KeyRelease, Qt::Key_M, "m", 1800); // let go
    EXPECT_EQ(box->text(), "");
    EXPECT_FALSE(sign_in.ok_button->isEnabled());
    key_event(box, QEvent::KeyPress, Qt::Key_M, "m", 2500);
    key_event(box, QEvent::KeyRelease, Qt::Key_M, "m", 2560);
    key_event(box, QEvent::KeyPress, Qt::Key_I, "i", 2600);
    EXPECT_EQ(box->text(), "mi") << "once let go, the key types again";
}

// The title closes before the skip key is let go, so the game may never see its release: the key must type
// again at its next press, however soon, whichever key skipped.
TEST_F(title_screen, a_name_typed_after_any_skip_key_arrives_whole) {
    for (auto [skip, text] : {std::pair{Qt::Key_Space, " "}, {Qt::Key_A, "a"}, {Qt::Key_X, "x"}}) {
        SetUp();
        key_event(screen.get(), QEvent::KeyPress, skip, text, 1000);
        name_form sign_in(f.bundle);
        QTest::keyClicks(sign_in.player_name_textbox, "Ann Xa Bo");
        EXPECT_EQ(sign_in.player_name_textbox->text(), "Ann Xa Bo") << text;
        TearDown();
    }
}

// Return pressed just as the title hands over by itself reaches the sign-in screen, where it would refuse the
// empty name before the child typed anything.
TEST_F(title_screen, a_key_pressed_as_the_title_hands_over_by_itself_is_the_skip_key) {
    ticks(73);
    ASSERT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::name_form});
    name_form sign_in(f.bundle);
    QLineEdit* box = sign_in.player_name_textbox;
    key_event(box, QEvent::ShortcutOverride, Qt::Key_Return, "\r", 7600);
    key_event(box, QEvent::KeyPress, Qt::Key_Return, "\r", 7600);
    key_event(box, QEvent::KeyPress, Qt::Key_Return, "\r", 8200, true);
    key_event(box, QEvent::KeyRelease, Qt::Key_Return, "\r", 8300);
    EXPECT_TRUE(f.ask.shown.empty());

    QTest::keyClicks(box, "Kim");
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_TRUE(f.ask.shown.empty());
    EXPECT_EQ(f.state.player_name, "Kim");
}

TEST_F(title_screen, once_the_hand_over_has_passed_a_key_is_the_next_screens) {
    ticks(73);
    name_form sign_in(f.bundle);
    end_of_hold();
    QTest::keyClick(sign_in.player_name_textbox, Qt::Key_Return);
    ASSERT_EQ(f.ask.shown.size(), 1u);
    EXPECT_EQ(f.ask.shown[0].text, "You must enter your name to play!");
}

// A key held down past the hold's time keeps being held back while its repeats come; once they stop, the hold
// ends even though its release never came.
TEST_F(title_screen, the_skip_key_is_held_back_only_while_it_is_still_held) {
    key_event(screen.get(), QEvent::KeyPress, Qt::Key_M, "m", 1000);
    name_form sign_in(f.bundle);
    QLineEdit* box = sign_in.player_name_textbox;
    for (quint64 ms = 1500; ms <= 3500; ms += 40)
        key_event(box, QEvent::KeyPress, Qt::Key_M, "m", ms, true);
    EXPECT_EQ(box->text(), "");
    end_of_hold();
    key_event(box, QEvent::KeyPress, Qt::Key_M, "m", 3600, true);
    EXPECT_EQ(box->text(), "m");
}

TEST_F(title_screen, closing_asks_the_quit_question) {
    screen->Timer1->start();
    f.ask.answers = {false};
    EXPECT_FALSE(screen->close());
    ASSERT_EQ(f.ask.shown.size(), 1u);
    EXPECT_EQ(f.ask.shown[0].title, "Quit?");
    EXPECT_EQ(f.ask.shown[0].text, "Are You Sure You Want To Quit?");
    EXPECT_TRUE(f.ask.shown[0].default_no);
    EXPECT_TRUE(screen->Timer1->isActive()) << "No leaves the animation running";
    EXPECT_TRUE(f.screens.opened.empty());

    f.ask.answers = {true};
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::Good_bye_form});
}

TEST(title_screen_log, a_missing_log_is_created_and_gives_no_names) {
    fake_services f;
    startup_form screen(f.bundle);
    EXPECT_TRUE(std::filesystem::exists(f.log.file()));
    EXPECT_EQ(f.state.player_count(), 0);
    EXPECT_TRUE(f.ask.shown.empty());
}

TEST(title_screen_log, a_log_that_cannot_be_created_is_reported) {
    fake_services f;
    score_log_file nowhere(f.folder / "missing-folder" / "math.txt");
    services bundle{f.state, f.time, f.random, f.sound, f.ask, f.screens, nowhere};
    ::testing::internal::CaptureStderr();
    startup_form screen(bundle);
    const std::string reason = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(f.ask.shown.size(), 1u);
    EXPECT_EQ(f.ask.shown[0].type, scripted_dialogs::kind::warn);
    EXPECT_EQ(f.ask.shown[0].text,
              "The score log could not be opened.\nScores of this session may not be saved.");
    EXPECT_NE(reason.find("missing-folder/math.txt could not be created"), std::string::npos) << reason;
}

// The game opens its title to paint first: a long log waits until the title is on the screen.
class title_screen_of_the_game : public ::testing::Test {
protected:
    void SetUp() override {
        log_four_games(f.log);
        f.state.game_level = 9;
        screen = std::make_unique<startup_form>(f.bundle, startup_form::log_work::after_first_paint);
        screen->Timer1->stop(); // the test drives the ticks
    }

    // The title reaches the screen, and the event loop turns once.
    void first_paint() {
        screen->grab();
        QCoreApplication::processEvents();
    }

    fake_services f;
    std::unique_ptr<startup_form> screen;
};

TEST_F(title_screen_of_the_game, reads_the_log_and_readies_the_sounds_after_its_first_paint) {
    EXPECT_EQ(f.state.game_level, -1) << "the start-up values come at once";
    EXPECT_EQ(f.random.reseeds, 1);
    EXPECT_EQ(f.state.player_count(), 0) << "the log waits for the title to show";
    EXPECT_EQ(f.sound.warm_ups, 0);

    first_paint();
    EXPECT_EQ(f.sound.warm_ups, 1);
    screen->wait_for_log(); // read on its own thread meanwhile
    EXPECT_EQ(f.state.player_names, (std::vector<std::string>{"Ann", "Bob", "ann"}));

    first_paint(); // later paints change nothing
    EXPECT_EQ(f.state.player_count(), 3);
    EXPECT_EQ(f.sound.warm_ups, 1);
}

TEST_F(title_screen_of_the_game, a_key_before_the_first_paint_reads_the_log_before_handing_over) {
    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::name_form});
    EXPECT_EQ(f.state.player_names, (std::vector<std::string>{"Ann", "Bob", "ann"}));
}

// A log whose reading goes on until the test lets it end (or the read is told to stop).
class held_log : public score_log {
public:
    explicit held_log(std::filesystem::path file) : log_(std::move(file)) {}

    const std::filesystem::path& file() const override { return log_.file(); }
    log_outcome ensure_exists() const override { return log_.ensure_exists(); }
    log_outcome append(const score_record& r) const override { return log_.append(r); }
    log_contents read_all() const override { return log_.read_all(); }
    std::vector<std::string> player_names() const override { return log_.player_names(); }
    std::vector<score_record> games_of(std::string_view name) const override { return log_.games_of(name); }
    int skipped_lines() const override { return log_.skipped_lines(); }

    log_outcome catch_up(const std::stop_token& stop) const override {
        {
            std::unique_lock lock(mutex_);
            if (!held_.wait(lock, stop, [this] { return released_; })) return {};
        }
        return log_.catch_up(stop);
    }
    void release() {
        {
            const std::lock_guard lock(mutex_);
            released_ = true;
        }
        held_.notify_all();
    }

private:
    score_log_file log_;
    mutable std::mutex mutex_;
    mutable std::condition_variable_any held_;
    bool released_ = false;
};

// A classroom's log takes a while to read; the title goes on meanwhile, and a key waits for the players.
class title_screen_over_a_long_log : public ::testing::Test {
protected:
    void SetUp() override {
        log_four_games(log);
        screen = std::make_unique<startup_form>(bundle, startup_form::log_work::after_first_paint);
        screen->Timer1->stop();
        screen->grab();
        QCoreApplication::processEvents(); // the read starts, and is held
    }

    fake_services f;
    held_log log{f.log.file()};
    services bundle{f.state, f.time, f.random, f.sound, f.ask, f.screens, log};
    std::unique_ptr<startup_form> screen;
};

TEST_F(title_screen_over_a_long_log, a_key_waits_for_the_players_with_a_note_and_the_title_goes_on) {
    EXPECT_FALSE(screen->reading_scores_label->isVisibleTo(screen.get()));
    QTest::keyClick(screen.get(), Qt::Key_Space);
    EXPECT_TRUE(f.screens.opened.empty());
    EXPECT_TRUE(screen->reading_scores_label->isVisibleTo(screen.get()));
    for (int t = 0; t < 80; ++t) // past the tick that hands over
        screen->on_timer1();
    EXPECT_TRUE(screen->title_label->isVisibleTo(screen.get()));
    EXPECT_TRUE(f.screens.opened.empty());

    log.release();
    screen->wait_for_log();
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::name_form});
    EXPECT_EQ(f.state.player_names, (std::vector<std::string>{"Ann", "Bob", "ann"}));
}

TEST_F(title_screen_over_a_long_log, leaving_stops_the_read_without_waiting_for_its_end) {
    f.ask.answers = {true};
    EXPECT_TRUE(screen->close());
    screen.reset(); // would hang here if the read were waited for
    EXPECT_TRUE(f.state.player_names.empty());
}

TEST(title_screen_of_the_game_log, a_missing_log_is_created_once_the_title_shows) {
    fake_services f;
    startup_form screen(f.bundle, startup_form::log_work::after_first_paint);
    EXPECT_FALSE(std::filesystem::exists(f.log.file()));
    screen.grab();
    QCoreApplication::processEvents();
    EXPECT_TRUE(std::filesystem::exists(f.log.file()));
    EXPECT_EQ(f.state.player_count(), 0);
    EXPECT_TRUE(f.ask.shown.empty());
}

} // namespace
} // namespace quorvel
