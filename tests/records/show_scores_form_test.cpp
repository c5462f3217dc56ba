/*
 * Drives the score report screen through a fake service bundle and checks what it shows, plays,
 * speaks and opens. The fixture appends games to the fake log file, fills the shared state the way
 * a finished game leaves it, and only then builds the screen, because the screen reads both as it
 * is constructed. Tests that loop over rows reset the state, the screen and the log file first, so
 * that no earlier row's games are counted. The ladder animation is stepped by calling the timer
 * slot directly, with the fake clock advanced where timing matters.
 */
#include "records/show_scores_form.h"

#include <QAccessible>
#include <algorithm>
#include <fstream>

#include "support/screen_test.h"
#include "support/spoken.h"

namespace quorvel {
namespace {

using namespace testing;

// Builds a run of `times` equal scores, so a long game history fits in one expression.
std::vector<int> repeat(int score, int times) {
    return std::vector<int>(static_cast<std::size_t>(times), score);
}

// Joins two score lists in order; `a` is taken by value, so the caller's list is left unchanged.
std::vector<int> operator+(std::vector<int> a, const std::vector<int>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

class report_screen : public ::testing::Test {
protected:
    // Written straight to the file: appending one synced record at a time would make a big log slow to
    // prepare.
    void log_games(int level, bool time_trial, const std::vector<int>& scores,
                   const std::string& name = "Kim Lee") {
        // The stream is opened in append mode, so games logged earlier in the same test stay in
        // the file ahead of these.
        std::ofstream out(f.log.file(), std::ios::binary | std::ios::app);
        for (int score : scores)
            out << format_record({name, "12-13-2026", level, time_trial, score, 15});
    }

    // The game just logged was the last of `scores`.
    show_scores_form& open(int level, bool time_trial, const std::vector<int>& scores,
                           const std::string& name = "Kim Lee") {
        // The games go into the log before the state is set and the screen is built, because the
        // screen reads the log while it is constructed.
        log_games(level, time_trial, scores, name);
        f.state.player_name = name;
        f.state.player_first_name = first_name_of(name);
        f.state.game_level = level;
        f.state.time_trial_mode = time_trial;
        f.state.ten_problem_mode = !time_trial;
        // An empty list gives a last score of 0 rather than reading past the end of the vector.
        f.state.last_game_score = scores.empty() ? 0 : scores.back();
        screen = std::make_unique<show_scores_form>(f.bundle);
        return *screen;
    }

    // Both ladders, '#' for a step drawn and '.' for one gone dark; '?' when a shadow parts from its label.
    std::string ladders() const {
        // A step counts as drawn only if it is visible and its text colour is not fully
        // transparent, so a step hidden by either means shows as dark.
        const auto drawn = [](const QLabel* label) {
            return !label->isHidden() && label->palette().color(QPalette::WindowText).alpha() != 0;
        };
        std::string frame;
        // The first `rank_count` entries form the first ladder and the rest form the second, with
        // a space written between the two.
        for (int j = 0; j < 2 * rank_count; ++j) {
            const bool shown = drawn(screen->rank_name_label[static_cast<std::size_t>(j)]);
            const bool shadow = drawn(screen->rank_name_background[static_cast<std::size_t>(j)]);
            frame += shown != shadow ? '?' : shown ? '#' : '.';
            if (j == rank_count - 1) frame += ' ';
        }
        return frame;
    }

    fake_services f;
    std::unique_ptr<show_scores_form> screen;
};

TEST_F(report_screen, a_climb_from_novice_shows_the_promotion_before_the_ladders) {
    // Each of these three logs differs from the opened game in just one way (mode, level or player
    // name), so none of them may count toward the totals, the highest score or the average.
    log_games(5, true, {1300});               // another mode
    log_games(6, false, {1300});              // another level
    log_games(5, false, {1300, 1290}, "Kim"); // another player
    f.state.sound_on = false;
    auto& report = open(5, false, repeat(790, 10) + std::vector{900});

    EXPECT_EQ(text_of(report, "player_score"), " 900");
    EXPECT_EQ(text_of(report, "player_highest_score"), " 900");
    // Only the last ten of the eleven games are averaged: nine 790s plus 900 is 8010, which gives
    // 801.
    EXPECT_EQ(text_of(report, "player_average_score"), " 801");
    EXPECT_EQ(text_of(report, "your_last_10_game_label"), "YOUR LAST  10 GAMES");
    EXPECT_EQ(text_of(report, "rank_for_10_label"), "For Your Last  10 Games");
    EXPECT_EQ(text_of(report, "high_scores_label"),
              "Your Highest Scores:   900    790    790    790    790    790    790    790    790    790   ");
    EXPECT_EQ(report.report().game_rank, 2);
    EXPECT_EQ(report.report().average_rank, 1);

    EXPECT_FALSE(report.Promotion_screen_container->isHidden());
    EXPECT_EQ(report.Promotion_screen_container->geometry(), report.body->rect())
        << "the menu bar stays usable";
    EXPECT_EQ(text_of(report, "congratulations_label"), "Congratulations, Kim!!!!");
    EXPECT_EQ(text_of(report, "promotion_label"), "You've been promoted...");
    EXPECT_EQ(text_of(report, "old_rank_label"), "Your old rank was NOVICE.");
    EXPECT_EQ(text_of(report, "new_rank_label"), "Your new rank is PLAYER.");
    EXPECT_EQ(text_of(report, "good_work_label"), "Keep up the good work!!!");
    // The sting is expected even though sound_on was cleared just above.
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::ds9sting}) << "the sting plays with sound off";

    EXPECT_FALSE(report.Timer1->isActive()) << "the ladders wait for the promotion screen";
    EXPECT_TRUE(report.promotion_timer->isActive());
    EXPECT_TRUE(report.promotion_timer->isSingleShot());
    EXPECT_EQ(report.promotion_timer->interval(), 10000);

    // Ending the promotion by hand stands in for the single-shot timer firing.
    report.on_promotion_end();
    EXPECT_TRUE(report.Promotion_screen_container->isHidden());
    EXPECT_TRUE(report.Timer1->isActive());
    EXPECT_EQ(report.Timer1->interval(), 500);
}

// A child who cannot see the report hears the promotion as it shows, then the scores and the ranks reached
// once, as the ladders start, and nothing again while the ranks blink.
TEST_F(report_screen, the_promotion_then_the_scores_and_ranks_are_heard_once) {
    f.state.sound_on = false;
    auto& report = open(5, false, repeat(790, 10) + std::vector{900});
    spoken_log heard(report);
    EXPECT_EQ(heard.take(),
              std::vector<std::string>{"Congratulations, Kim!!!! You've been promoted... Your old "
                                       "rank was NOVICE. Your new rank is PLAYER. Keep up the "
                                       "good work!!!"});
    report.on_promotion_end();
    EXPECT_EQ(heard.take(), std::vector<std::string>{
                                "THIS GAME: 900. YOUR HIGHEST SCORE: 900. YOUR LAST  10 GAMES AVERAGE: "
                                "801. Rank for this game: VETERAN. Rank for your last 10 games: LEARNER."});
    // Twelve ticks go past several blinks of the ladders, which shows that blinking announces
    // nothing new.
    for (int tick = 0; tick < 12; ++tick)
        report.on_timer1();
    EXPECT_EQ(heard.take(), std::vector<std::string>{});

    struct row {
        bool saved;
        std::vector<int> scores;
        const char* heard;
    };
    for (const auto& r : std::vector<row>{
             {true, {640}, "THIS GAME: 640. YOUR HIGHEST SCORE: 640. Rank for this game: NOVICE."},
             {false,
              {1274},
              "THIS GAME NOT SAVED: 1274. YOUR HIGHEST SCORE: 1274. Rank for this game: "
              "EINSTEIN."}}) {
        // The state, screen and log are reset for each row, so the sentence heard depends on that
        // row's single game alone.
        f.state = {};
        f.state.last_game_saved = r.saved;
        screen.reset();
        std::filesystem::remove(f.log.file());
        spoken_log first(open(7, false, r.scores));
        // With one game there is no ten-game line, and a game that was not saved is announced with
        // those words.
        EXPECT_EQ(first.take(), std::vector<std::string>{r.heard}) << "without a promotion, at once";
    }
}

TEST_F(report_screen, no_promotion_screen_without_a_climb_across_ranks) {
    struct row {
        const char* why;
        std::vector<int> scores;
        const char *this_game, *highest, *average;
        bool average_shown;
    };
    for (const auto& r : std::vector<row>{
             {"exactly ten games", repeat(100, 9) + std::vector{1300}, " 1300", " 1300", " 220", true},
             {"1260 to 1270, both Einstein", repeat(1260, 10) + std::vector{1360}, " 1360", " 1360", " 1270",
              true},
             {"the first game at the level", {640}, " 640", " 640", " 640", false},
         }) {
        f.state = {};
        screen.reset();
        std::filesystem::remove(f.log.file());
        auto& report = open(7, false, r.scores);
        EXPECT_TRUE(report.Promotion_screen_container->isHidden()) << r.why;
        EXPECT_TRUE(report.Timer1->isActive()) << r.why;
        EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::applause}) << r.why;
        // The sound log is cleared after each row, so the next row is checked against its own
        // sounds only.
        f.sound.clear();
        EXPECT_EQ(text_of(report, "player_score"), r.this_game) << r.why;
        EXPECT_EQ(text_of(report, "player_highest_score"), r.highest) << r.why;
        EXPECT_EQ(text_of(report, "player_average_score"), r.average) << r.why;
        EXPECT_EQ(!report.your_last_10_game_container->isHidden(), r.average_shown) << r.why;
        // The last panel is expected to follow the average container: both are hidden for the
        // single-game row and shown for the others.
        EXPECT_EQ(!report.last_panel->isHidden(), r.average_shown) << r.why;
    }
}

TEST_F(report_screen, captions_name_the_game_and_the_ladders_follow_the_mode) {
    struct row {
        int level;
        bool time_trial;
        const char *level_label, *level_number, *title, *calculator, *einstein;
    };
    // Levels below 1 are warm-up games with their own captions, and the ladder thresholds follow
    // the mode rather than the level: 1000 and 1230 for ten-problem games, 450 and 1250 for time
    // trials.
    for (const auto& r : {
             row{7, false, "4 Numbers Game", " LEVEL 3",
                 "Quorvel / 4 Numbers Puzzle Game / Ten Problem Game / Kim Playing", "  1000   CALCULATOR",
                 "  1230   EINSTEIN"},
             row{2, true, "3 Numbers Game", " LEVEL 2",
                 "Quorvel / 3 Numbers Puzzle Game / Time Trial Game / Kim Playing", "    450   CALCULATOR",
                 "  1250   EINSTEIN"},
             row{-4, true, "Basic Warm-up Game", " Multiplication",
                 "Quorvel / Basic Warm-up Game  - Multiplication / Time Trial Game / Kim Playing",
                 "    450   CALCULATOR", "  1250   EINSTEIN"},
             row{-1, false, "Warm-up Game", "Intermediate ",
                 "Quorvel / Intermediate Warm-up Game / Ten Problem Game / Kim Playing",
                 "  1000   CALCULATOR", "  1230   EINSTEIN"},
         }) {
        f.state = {};
        screen.reset();
        auto& report = open(r.level, r.time_trial, {500, 600});
        EXPECT_EQ(report.windowTitle().toStdString(), r.title);
        for (const char* name : {"level_label", "level_label_shadow"})
            EXPECT_EQ(text_of(report, name), r.level_label);
        for (const char* name : {"level_number_label", "level_number_label_shadow"})
            EXPECT_EQ(text_of(report, name), r.level_number);
        // Indexes 3 and 11 are the same step on the two ladders, which checks that both ladders
        // carry the same captions.
        for (int j : {3, 11}) {
            EXPECT_EQ(report.rank_name_label[j]->text().toStdString(), r.calculator)
                << r.level << " label " << j;
            EXPECT_EQ(report.rank_name_background[j]->text().toStdString(), r.calculator) << r.level;
        }
        for (int j : {7, 15})
            EXPECT_EQ(report.rank_name_background[j]->text().toStdString(), r.einstein) << r.level;
    }

    // Every shadow is black, one pixel right of and below its label, and behind it.
    const std::vector<std::pair<QLabel*, QLabel*>> shadowed = [&] {
        std::vector<std::pair<QLabel*, QLabel*>> pairs;
        for (int j = 0; j < 2 * rank_count; ++j)
            pairs.emplace_back(screen->rank_name_label[j], screen->rank_name_background[j]);
        for (const char* name : {"score_summary_header", "this_label", "game_label", "your_highest_label",
                                 "score_label", "your_last_10_game_label", "average_label", "rank_label_0",
                                 "rank_label_1", "level_label", "level_number_label"})
            pairs.emplace_back(find<QLabel>(*screen, name),
                               find<QLabel>(*screen, (std::string(name) + "_shadow").c_str()));
        return pairs;
    }();
    for (auto [label, shadow] : shadowed) {
        ASSERT_TRUE(label && shadow);
        const auto name = label->objectName().toStdString();
        EXPECT_EQ(shadow->geometry(), label->geometry().translated(1, 1)) << name;
        EXPECT_EQ(shadow->text(), label->text()) << name;
        EXPECT_EQ(text_colour(*shadow), QColor(Qt::black)) << name;
        EXPECT_NE(text_colour(*label), QColor(Qt::black)) << name;
        const auto siblings = label->parentWidget()->children();
        // The shadow comes earlier among the parent's children, so it is painted first and the
        // label is drawn on top of it.
        EXPECT_LT(siblings.indexOf(shadow), siblings.indexOf(label)) << name << " shadow in front";
    }

    for (auto [name, caption] :
         {std::pair{"score_summary_header", "SCORE SUMMARY"},
          {"this_label", "THIS"},
          {"game_label", "GAME"},
          {"your_highest_label", "YOUR HIGHEST"},
          {"score_label", "SCORE"},
          {"average_label", "AVERAGE"},
          {"rank_label_0", "RANK"},
          {"rank_label_1", "RANK"},
          {"rank_permanance", "This Game"},
          {"play_different_label", "To play another game at a different level click on the "
                                   "Game menu at the top of the form."}})
        EXPECT_EQ(text_of(*screen, name), caption);
    EXPECT_EQ(screen->PLAY_AGAIN_COMMAND->text().toStdString(), "PLAY SAME LEVEL AGAIN");
}

TEST_F(report_screen, numbers_end_under_the_last_digit_of_a_four_digit_number) {
    // The average of 1234, 64 and 102 is 1400 / 3, about 466.67, and only its whole part is shown.
    auto& report = open(9, false, {1234, 64, 102});
    EXPECT_EQ(text_of(report, "player_score"), " 102");
    EXPECT_EQ(text_of(report, "player_highest_score"), " 1234");
    EXPECT_EQ(text_of(report, "player_average_score"), " 466") << "466.67 shows its whole part";
    std::vector<int> right_edges;
    for (QLabel* number : {report.player_score, report.player_highest_score, report.player_average_score}) {
        EXPECT_TRUE(number->alignment() & Qt::AlignRight);
        // Each label's right edge is mapped into `body` coordinates, so labels under different
        // parents can be compared.
        right_edges.push_back(number->mapTo(report.body, QPoint(number->width(), 0)).x());
    }
    EXPECT_EQ(right_edges[0], right_edges[1]);
    EXPECT_EQ(right_edges[0], right_edges[2]);
}

TEST_F(report_screen, every_caption_fits_its_label) {
    struct row {
        int level;
        bool time_trial;
        std::vector<int> scores;
        const char* name;
    };
    // The rows push on the layout with a long hyphenated name, large scores and a high level, so
    // any caption that could grow is tried at its widest.
    for (const auto& r : {row{-4, false, repeat(790, 10) + std::vector{9999}, "Alexandrina-Josephine Lee"},
                          row{6, true, repeat(1000, 10) + std::vector{8888}, "Kim Lee"},
                          row{11, false, repeat(1230, 10) + std::vector{1240}, "Kim Lee"}}) {
        f.state = {};
        screen.reset();
        std::filesystem::remove(f.log.file());
        auto& report = open(r.level, r.time_trial, r.scores, r.name);
        // This checks that only the rows whose last game is above 8000 reach the promotion screen,
        // so its labels are checked exactly where the rows expect.
        ASSERT_EQ(report.report().promoted, r.scores.back() > 8000);
        for (QLabel* label : report.findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const auto what = label->objectName().toStdString() + ": " + label->text().toStdString();
            // A word-wrapped label is checked on height at its current width, and any other label
            // is checked on both width and height of its size hint.
            if (label->wordWrap()) {
                EXPECT_LE(label->heightForWidth(label->width()), label->height()) << what;
            } else {
                EXPECT_LE(label->sizeHint().width(), label->width()) << what;
                EXPECT_LE(label->sizeHint().height(), label->height()) << what;
            }
            // The walk climbs from the label up to `body` and checks that every widget along the
            // way lies inside its parent.
            for (QWidget* inner = label; inner && inner != report.body; inner = inner->parentWidget())
                EXPECT_TRUE(inner->parentWidget()->rect().contains(inner->geometry()))
                    << what << " reaches out of " << inner->parentWidget()->objectName().toStdString();
        }
    }
}

// A time trial can pass 10,000: the whole total is logged, read back, shown and ranked.
TEST_F(report_screen, a_five_digit_total_is_shown_whole_and_ranks) {
    auto& report = open(9, true, {700, 12345});
    EXPECT_EQ(text_of(report, "player_score"), " 12345");
    EXPECT_EQ(text_of(report, "player_highest_score"), " 12345");
    // A five-digit total is expected to rank at 7.
    EXPECT_EQ(report.report().game_rank, 7);
    EXPECT_EQ(text_of(report, "high_scores_label"), "Your Highest Scores:   12345    700   ");
    EXPECT_LE(report.player_score->sizeHint().width(), report.player_score->width());
}

// The log could not take the game (a full disk): the score still shows, and beside it that it was not saved,
// so a highest score below it makes sense.
TEST_F(report_screen, a_game_the_log_could_not_take_says_so_beside_its_score) {
    // Only the 700 is written to the log, while the state reports a larger game that was not
    // saved, so the highest score stays at 700.
    log_games(9, true, {700});
    f.state.player_name = "Kim Lee";
    f.state.player_first_name = "Kim";
    f.state.game_level = 9;
    f.state.time_trial_mode = true;
    f.state.ten_problem_mode = false;
    f.state.last_game_score = 1274;
    f.state.last_game_saved = false;
    screen = std::make_unique<show_scores_form>(f.bundle);
    for (auto [name, caption] : {std::pair{"this_label", "THIS GAME"},
                                 {"this_label_shadow", "THIS GAME"},
                                 {"game_label", "NOT SAVED"},
                                 {"game_label_shadow", "NOT SAVED"},
                                 {"player_score", " 1274"},
                                 {"player_highest_score", " 700"}})
        EXPECT_EQ(text_of(*screen, name), caption) << name;
    for (QLabel* label : {screen->this_label, screen->game_label})
        EXPECT_LE(label->sizeHint().width(), label->width());
}

TEST_F(report_screen, the_ladders_walk_to_their_ranks_and_blink_each_on_its_own) {
    // 800, 820 and 1000 sum to 2620, an average of about 873.
    auto& report = open(5, false, {800, 820, 1000}); // this game rank 3, average 873 rank 1
    // Both ladders start fully drawn before any tick.
    EXPECT_EQ(ladders(), "######## ########");
    std::vector<std::string> frames;
    for (int tick = 0; tick < 6; ++tick) {
        report.on_timer1();
        frames.push_back(ladders());
    }
    // On each tick a ladder darkens one step further, starting at index 0. Once it reaches its
    // rank (3 for this game, 1 for the average) it switches between all drawn and that step dark,
    // and each ladder keeps its own pace.
    EXPECT_EQ(frames,
              (std::vector<std::string>{".####### .#######", "#.###### #.######", "##.##### ########",
                                        "###.#### #.######", "######## ########", "###.#### #.######"}));
}

// What a screen reader reads of the report, line by line in reading order.
void read_aloud(QAccessibleInterface& node, std::vector<std::string>& lines) {
    // An invisible node is skipped together with all its children, the way a screen reader passes
    // over a hidden panel.
    if (node.state().invisible) return;
    const QString name = node.text(QAccessible::Name).trimmed();
    if (!name.isEmpty()) lines.push_back(name.toStdString());
    for (int i = 0; i < node.childCount(); ++i)
        if (QAccessibleInterface* child = node.child(i)) read_aloud(*child, lines);
}

std::vector<std::string> read_aloud(QWidget& window) {
    std::vector<std::string> lines;
    // Without an accessible interface for the window the list stays empty.
    if (QAccessibleInterface* root = QAccessible::queryAccessibleInterface(&window)) read_aloud(*root, lines);
    return lines;
}

TEST_F(report_screen, says_each_rank_in_words_and_blinks_for_five_seconds_by_drawing_alone) {
    auto& report = open(5, false, {800, 820, 1000}); // this game rank 3, average 873 rank 1
    report.show();
    EXPECT_EQ(text_of(report, "rank_sentence_label_0"), "Your rank is CALCULATOR.");
    EXPECT_EQ(text_of(report, "rank_sentence_label_1"), "Your rank is LEARNER.");

    // Each number once, with its box's words; no line twice.
    const std::vector<std::string> read_at_opening = read_aloud(report);
    for (const std::string& line : read_at_opening) {
        // Each line is expected exactly once, and no caption may be read apart from the number it
        // describes.
        EXPECT_EQ(std::count(read_at_opening.begin(), read_at_opening.end(), line), 1) << line;
        for (const char* apart : {"THIS", "GAME", "YOUR HIGHEST", "SCORE", "AVERAGE", "1000"})
            EXPECT_NE(line, apart) << "read apart from its number";
    }
    std::string all;
    for (const std::string& line : read_at_opening)
        all += "\n  " + line;
    EXPECT_EQ(std::count(read_at_opening.begin(), read_at_opening.end(), "THIS GAME: 1000"), 1) << all;

    std::vector<std::string> frames;
    // At most 14 ticks, each moving the fake clock by half a second, and the loop stops early once
    // Timer1 stops.
    for (int tick = 1; tick <= 14 && report.Timer1->isActive(); ++tick) {
        f.time.advance(0.5);
        report.on_timer1();
        frames.push_back(ladders());
        // The blinking must not change what is read aloud at any tick.
        EXPECT_EQ(read_aloud(report), read_at_opening) << "after tick " << tick << ": " << frames.back();
    }
    // Ten ticks of 0.5 s make the five seconds in the test's name.
    ASSERT_EQ(frames.size(), 10u) << "the ladders stop after five seconds";
    // Frames 7 and 8 fall within the fifth second, so they must still differ.
    EXPECT_NE(frames[7], frames[8]) << "still blinking in the fifth second";
    EXPECT_EQ(frames.back(), "######## ########");
}

TEST_F(report_screen, play_same_level_again_reopens_the_game_from_its_first_problem) {
    // Problem number is set to 10 so that the reset to 0 can be seen.
    f.state.problem_number = 10;
    auto& report = open(6, true, {300, 350});
    // The sound log is cleared so that only the sound played by the click is checked.
    f.sound.clear();
    click(report, "PLAY_AGAIN_COMMAND");
    EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
    EXPECT_EQ(f.state.problem_number, 0);
    EXPECT_EQ(f.state.game_level, 6);
    EXPECT_TRUE(f.state.time_trial_mode);
    // Level 6 opens the threeD4 screen, and time trial mode is kept as it was.
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::threeD4});
    EXPECT_TRUE(f.ask.shown.empty()) << "the report closes quietly";
}

TEST_F(report_screen, closing_the_window_asks_and_yes_says_goodbye) {
    auto& report = open(1, false, {500});
    // The fake prompt answers no to the first close and yes to the second.
    f.ask.answers = {false, true};
    // A refused close keeps the window open and opens no other screen.
    EXPECT_FALSE(report.close());
    EXPECT_TRUE(f.screens.opened.empty());
    EXPECT_TRUE(report.close());
    EXPECT_EQ(f.screens.opened, std::vector<screen_id>{screen_id::Good_bye_form});
    ASSERT_EQ(f.ask.shown.size(), 2u);
    EXPECT_EQ(f.ask.shown[0].title, "Quit?");
    EXPECT_EQ(f.ask.shown[0].text, "Are You Sure You Want To Quit?");
    EXPECT_TRUE(f.ask.shown[0].default_no);
}

TEST_F(report_screen, a_log_of_tens_of_thousands_of_games_counts_them_all) {
    // Twenty thousand games in the same mode and five thousand time-trial games come first; the
    // time trials must not be counted.
    log_games(9, false, repeat(1200, 20000));
    log_games(9, true, repeat(1299, 5000));
    auto& report = open(9, false, repeat(300, 10000) + std::vector{1298} + repeat(400, 9) + std::vector{500});
    // 20000 earlier games plus the 10011 logged by `open` make 30011, and the 5000 time trials are
    // left out.
    EXPECT_EQ(report.report().games, 30011);
    EXPECT_EQ(text_of(report, "player_highest_score"), " 1298")
        << "a best game far past the first ten thousand";
    // The last ten games are nine 400s and 500, so 4100 / 10 = 410.
    EXPECT_EQ(text_of(report, "player_average_score"), " 410");
    EXPECT_EQ(text_of(report, "your_last_10_game_label"), "YOUR LAST  10 GAMES");
    EXPECT_EQ(text_of(report, "high_scores_label"), "Your Highest Scores:   1298    1200    1200    1200    "
                                                    "1200    1200    1200    1200    1200    1200   ");
}

} // namespace
} // namespace quorvel
