/*
 * Tests the help screens and the no-solution explanation through fake services. Each screen is
 * built from the fake bundle, and its labels and buttons are found by object name. Clicks and
 * closes are then checked against what the fakes record: sounds played, screens opened and
 * questions asked. The checks cover the exact scoring wording, headings and OK buttons that hide
 * their screen, the scrolling text boxes, and the ten reasons fitting their picture. Laid-out text
 * is also tried at widths from 200 to 600 pixels to make sure no line break falls inside an
 * equation.
 */
#include "navigation/help_screens.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTextLayout>
#include <algorithm>

#include "navigation/instructions_form.h"
#include "puzzle_generation/combine.h"
#include "support/screen_test.h"

namespace quorvel {
namespace {

using namespace testing;

// Comparison is exact, including the seven leading spaces of each paragraph and the trailing
// spaces, so any change to wording or padding fails here.
TEST(help_screens, scoring_texts_stand_exactly_as_the_game_words_them) {
    fake_services f;
    scoring_form screen(f.bundle);
    EXPECT_EQ(text_of(screen, "Label4"), "Scoring");
    EXPECT_EQ(text_of(screen, "Label5"), "Bonuses");
    EXPECT_EQ(text_of(screen, "Label6"), "Ranks");
    EXPECT_EQ(text_of(screen, "Label1"),
              "       Each problem is worth a maximum of 100 points plus the time bonus.  However, each time "
              "you enter "
              "an incorrect solution or use a hint, the time bonus is set to zero and your score for that "
              "problem is "
              "cut in half.  For example, if you enter an incorrect solution or use the first hint in a "
              "four-number "
              "problem, the highest score you can then get on that problem is 50 points.   ");
    EXPECT_EQ(
        text_of(screen, "Label2"),
        "       The TIME BONUS decreases until it reaches zero, or you enter an incorrect solution or take a "
        "hint.\n       You can earn another bonus if you don't take any hints over the course of a "
        "time-trial "
        "game.  This bonus is 20 percent of your score.");
    EXPECT_EQ(
        text_of(screen, "Label3"),
        "       Every time you play a game, the computer remembers your score.  The scores for each level "
        "correspond to a rank.  For example, if you score 1230 on Level 3 of the four-number problems, your "
        "rank for that game will be 'Einstein.'  You also receive a rank for the average of your scores for "
        "each level of each of the games.  If you've played more than 10 games, the computer only uses the "
        "scores from your last 10 games to compute your average.");
}

// Sound is switched on so that a silent click can only come from the screen itself; only the grand
// overview's button is expected to play a sound.
TEST(help_screens, headings_buttons_and_closing) {
    fake_services f;
    f.state.sound_on = true;
    struct row {
        std::unique_ptr<game_window> screen;
        const char* heading_name;
        const char* heading;
        const char* button_name;
        const char* caption;
        bool musica;
    };
    std::vector<row> rows;
    rows.push_back({std::make_unique<grand_overview_form>(f.bundle), "Label3", "Grand Overview",
                    "play_button", "OK", true});
    rows.push_back({std::make_unique<overview_form>(f.bundle), "Label3", "Puzzle Game Overview", "ok_command",
                    "OK", false});
    rows.push_back(
        {std::make_unique<scoring_form>(f.bundle), "Label4", "Scoring", "ok_command", "OK", false});
    rows.push_back(
        {std::make_unique<why_play_form>(f.bundle), "Label4", "Why Play?", "ok_command", "OK", false});
    rows.push_back({std::make_unique<suggestions_form>(f.bundle), "Label3", "Puzzle Game Tips and Strategies",
                    "ok_command", "OK", false});
    rows.push_back({std::make_unique<combat_instructions_form>(f.bundle), "Label3",
                    "Combat Game Instructions", "ok_command", "OK", false});
    rows.push_back({std::make_unique<keyboard_help_form>(f.bundle), "Label3", "Playing with the keyboard",
                    "ok_command", "OK", false});
    for (auto& r : rows) {
        // The fake's sound log is shared by all rows, so it is cleared before each row to make the
        // count belong to this screen's click alone.
        f.sound.clear();
        EXPECT_EQ(text_of(*r.screen, r.heading_name), r.heading);
        auto* b = find<QAbstractButton>(*r.screen, r.button_name);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), r.caption);
        // BitmapCursor means the screen gave the button a custom pixmap cursor rather than a
        // standard shape.
        EXPECT_EQ(b->cursor().shape(), Qt::BitmapCursor);
        r.screen->show();
        click(*r.screen, r.button_name);
        EXPECT_FALSE(r.screen->isVisible()) << r.heading;
        EXPECT_EQ(f.sound.sounds().size(), r.musica ? 1u : 0u) << r.heading;
        // The click hid the screen, so it is shown again; close() returning true means nothing
        // vetoed the close.
        r.screen->show();
        EXPECT_TRUE(r.screen->close()) << "the frame closes a help screen without a question";
    }
    // After all seven screens, no question was asked and no screen was opened, so OK and the
    // frame's close only hide.
    EXPECT_TRUE(f.ask.shown.empty());
    EXPECT_TRUE(f.screens.opened.empty());
}

TEST(help_screens, long_texts_scroll_and_why_play_lists_ten_reasons) {
    fake_services f;
    grand_overview_form overview(f.bundle);
    EXPECT_TRUE(overview.Text1->isReadOnly());
    EXPECT_EQ(overview.Text1->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_NE(overview.Text1->toPlainText().indexOf("\"Ten Problem \""), -1);
    EXPECT_NE(overview.Text1->toPlainText().indexOf("Puzzle Games"), -1);
    suggestions_form tips(f.bundle);
    EXPECT_EQ(tips.Text1->toPlainText().count("++"), 7);
    why_play_form why(f.bundle);
    EXPECT_EQ(text_of(why, "Label1"), "There are many reasons to play Quorvel!  Here are just a few:");
    ASSERT_EQ(reasons_picture::reasons().size(), 10);
    const QFontMetrics metrics(reasons_picture::reason_font());
    // Each reason is measured in the picture's own font against the width left after the text's
    // left margin. For example, a 400 px picture with text_left 20 allows 380 px.
    for (const QString& reason : reasons_picture::reasons())
        EXPECT_LE(metrics.horizontalAdvance(reason), why.Picture1->width() - reasons_picture::text_left)
            << reason.toStdString() << " is cut off";
}

// The advanced warm-up's example asks for every choice that some operation on 3 and 6 gives.
TEST(help_screens, the_grand_overviews_advanced_example_names_every_right_choice) {
    // The choices are filtered by what combine(3, 6) actually yields, so the help text is tied to
    // the real puzzle rules. Per the assertion below, 6 is not among them.
    const std::vector<int> choices{2, 3, 6, 9, 18};
    const pair_results results = combine(3, 6);
    std::vector<int> right;
    for (int choice : choices)
        if (std::find(results.begin(), results.end(), choice) != results.end()) right.push_back(choice);
    QString listed;
    for (std::size_t i = 0; i < right.size(); ++i)
        listed += (i == 0 ? "" : i + 1 == right.size() ? " and " : ", ") + QString::number(right[i]);
    ASSERT_EQ(listed, "2, 3, 9 and 18");

    fake_services f;
    grand_overview_form overview(f.bundle);
    EXPECT_NE(overview.Text1->toPlainText().indexOf("with the choices 2, 3, 6, 9 and 18 you must click " +
                                                    listed + "."),
              -1);
}

// Where a line of `text` laid out `width` pixels wide splits an equation ("1" ending one line and "+ 5 = 6"
// beginning the next), that equation; empty when none is split.
std::string equation_split(const QString& text, const QFont& font, int width) {
    // An operand is a number or a parenthesised group with no nested parentheses. It is followed
    // by one or more " op operand" pairs, where op is one of - + x / ? = and may be followed by
    // U+2060.
    static const QRegularExpression equation(
        QStringLiteral(R"((\d+|\([^()]*\))( [-+x/?=]\x{2060}? (\d+|\([^()]*\)))+)"));
    // Non-breaking spaces become plain spaces so the pattern's spaces match them. Since one
    // character replaces one, offsets in read still line up with text.
    const QString read = QString(text).replace(QChar::Nbsp, u' ');
    qsizetype at = 0;
    // Each paragraph gets its own layout, and `at` holds where that paragraph begins in the whole
    // text.
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
            line.setLineWidth(width);
        layout.endLayout();
        for (int i = 1; i < layout.lineCount(); ++i) {
            // Line i, for i from 1, starts where a wrap fell; adding `at` turns that into an
            // offset in the whole text.
            const qsizetype split = at + layout.lineAt(i).textStart();
            for (auto it = equation.globalMatch(read); it.hasNext();) {
                const auto found = it.next();
                // The test is strict, so a break exactly at a match's start or end is not a split.
                // For example, a match spanning 10 to 19 with a line starting at 14 is returned.
                if (found.capturedStart() < split && split < found.capturedEnd())
                    return found.captured().toStdString();
            }
        }
        // The extra 1 accounts for the '\n' removed by split().
        at += paragraph.size() + 1;
    }
    return "";
}

// Every word-wrapped label and every text box on the three screens is tried at each width from 200
// to 600 px in steps of 4.
TEST(help_screens, no_line_splits_an_equation_at_any_width) {
    fake_services f;
    grand_overview_form overview(f.bundle);
    suggestions_form tips(f.bundle);
    instructions_form tutorial(f.bundle);
    int texts = 0;
    for (QWidget* screen : std::initializer_list<QWidget*>{&overview, &tips, &tutorial}) {
        std::vector<std::pair<QString, QFont>> shown;
        for (QLabel* label : screen->findChildren<QLabel*>())
            if (label->wordWrap()) shown.emplace_back(label->text(), label->font());
        for (QTextEdit* box : screen->findChildren<QTextEdit*>())
            shown.emplace_back(box->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'),
                               box->font());
        for (const auto& [text, font] : shown) {
            texts += text.contains(u'=');
            for (int width = 200; width <= 600; width += 4)
                ASSERT_EQ(equation_split(text, font, width), "")
                    << screen->objectName().toStdString() << " at " << width << " px";
        }
    }
    // This keeps the test from passing with nothing checked: at least three of the texts must
    // contain an equation.
    EXPECT_GE(texts, 3) << "the texts with equations were found";
}

// Rows give the state before Play!!! and the screens it must open. A first visit (no level menu
// yet), level -1 and level 0 open nothing. Level 7 with nothing below opens threeD4, and a threeDM
// already open below is reopened whatever the level.
TEST(no_solution_explanation, play_goes_on_to_the_game_or_back) {
    struct row {
        bool no_level_menu_yet;
        int level;
        std::set<screen_id> open_below;
        std::vector<screen_id> opened;
    };
    for (const auto& r :
         {row{true, 3, {}, {}}, row{false, 7, {}, {screen_id::threeD4}},
          // A game below, whatever level a tutorial left in the state, is the one to go on with.
          row{false, 7, {screen_id::threeDM}, {screen_id::threeDM}}, row{false, -1, {screen_id::threeD4}, {}},
          row{false, 0, {}, {}}}) {
        fake_services f;
        f.state.no_level_menu_yet = r.no_level_menu_yet;
        f.state.game_level = r.level;
        // These are the screens the fake reports as already shown beneath this one.
        f.screens.shown = r.open_below;
        no_solution_form screen(f.bundle);
        EXPECT_EQ(text_of(screen, "Label4"), "No Solution Explanation");
        EXPECT_EQ(screen.play_button->text(), "Play!!!");
        screen.show();
        click(screen, "play_button");
        EXPECT_EQ(f.screens.opened, r.opened) << r.level;
        EXPECT_FALSE(screen.isVisible()) << r.level;
        EXPECT_TRUE(f.ask.shown.empty());
        // Musica plays on every row, whether or not a game is opened.
        EXPECT_EQ(f.sound.sounds(), std::vector<sound>{sound::Musica});
    }
}

TEST(no_solution_explanation, closing_its_window_asks_the_quit_question) {
    fake_services f;
    no_solution_form screen(f.bundle);
    // Answering no to the quit question must make close() fail, with the question shown exactly
    // once.
    f.ask.answers = {false};
    EXPECT_FALSE(screen.close());
    EXPECT_EQ(f.ask.shown.size(), 1u);
}

} // namespace
} // namespace quorvel
