/*
 * Builds the help screens. help_window gives each one a heading, wrapped paragraphs or a read-only
 * scrolling text box, and a button in the same bottom-right place, and each form lays its controls
 * out at fixed positions. Most buttons just close their screen, and close-only screens also close
 * on Escape; the grand overview plays Musica first. The why-play screen draws its reasons as a
 * bulleted list in reasons_picture and gives screen readers the same words. The no-solution
 * explanation asks the routing rules where to go next, either closing or leaving for a game.
 */
#include "navigation/help_screens.h"

#include <QPainter>
#include <QScrollBar>
#include <QShortcut>

#include "navigation/routing.h"
#include "ui/accessible_controls.h"
#include "ui/look.h"

namespace quorvel {

// The shortcut is a child of this window, so it acts only while this window is the active one.
help_window::help_window(services& services_, screen_id id)
    : game_window(services_, id, look::main_screen_size) {
    // Escape closes a help screen as its close box does, leaving the screen below as it was. (The no-solution
    // explanation stands in the way into a game, so it keeps its quit question.)
    if (close_policy_of(id) == close_policy::close_only)
        connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
                &QWidget::close);
}

// adjustSize fits the label to its text in the heading font before it is moved. A caller that
// changes the font afterwards must call adjustSize again, as scoring_form does.
QLabel* help_window::heading(const char* name, const QString& text, QPoint where) {
    auto* label = new QLabel(text, this);
    label->setObjectName(QLatin1String(name));
    label->setFont(look::heading_font());
    look::set_text_colour(*label, look::heading_blue);
    label->adjustSize();
    label->move(where);
    return label;
}

// Every help paragraph is made through look::wrapped_label, so all of them wrap and look alike.
QLabel* help_window::paragraph(const char* name, const QString& text, QRect where, int point_size) {
    return look::wrapped_label(this, name, text, where, point_size);
}

// Every box is named Text1 whatever its text, and the name argument becomes its accessible name;
// the callers pass their heading's text. With the vertical bar always shown, the text area keeps
// the same width whether or not the text is long enough to scroll.
QTextEdit* help_window::scroll_box(const QString& name, const QString& text, QRect where) {
    auto* box = new QTextEdit(this);
    box->setObjectName(QStringLiteral("Text1"));
    box->setAccessibleName(name);
    box->setReadOnly(true);
    box->setFrameShape(QFrame::NoFrame);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setFont(look::text_font(10));
    box->setPlainText(look::keep_equations_whole(text));
    box->setGeometry(where);
    return box;
}

// Every help screen's button lands at the same place, 100 by 32 at (512, 400).
QPushButton* help_window::bottom_button(const char* name, const QString& caption) {
    return look::push_button(this, name, caption, QRect(512, 400, 100, 32));
}

grand_overview_form::grand_overview_form(services& services_)
    : help_window(services_, screen_id::grand_overview_form) {
    Label3 = heading("Label3", QStringLiteral("Grand Overview"), {16, 10});
    face = new happy_face_image(this, 36);
    // The face goes 16 pixels to the right of the heading, with its top at the heading's centre
    // less half the face's height.
    face->move(Label3->geometry().right() + 16, Label3->geometry().center().y() - face->height() / 2);
    Text1 = scroll_box(
        Label3->text(),
        QStringLiteral("Quorvel has two kinds of games: the Multiple Choice Warm-up games and the Number "
                       "Puzzle games.  The "
                       "warm-ups get you ready for the Three, Four and Five Number Puzzle games.\n\n"
                       "There are three warm-up levels.  If you are not sure of your easy arithmetic, start "
                       "with the Basic "
                       "game.  If you are skilled at arithmetic, play the Intermediate game.  If you are "
                       "confident, go for the "
                       "Advanced game.\n\n"
                       "In the Basic game you choose one operation to practise: addition, subtraction, "
                       "multiplication or "
                       "division.  For example, you might see 3 times 6 with the choices 10, 12, 16, 18 and "
                       "20.  The answer "
                       "is 18.\n\n"
                       "In the Intermediate game a problem may use any one of the four operations.  For "
                       "example, you might see "
                       "3 ? 6 with the choices 9, 12, 16, 19 and 22.  The answer is 9, because 3 + 6 = 9.  "
                       "The first time you "
                       "play, a help screen shows you how.\n\n"
                       "In the Advanced game you must find ALL the correct answers.  For example, for 3 ? 6 "
                       "with the choices "
                       "2, 3, 6, 9 and 18 you must click 2, 3, 9 and 18.  The first time you play, a help "
                       "screen shows you "
                       "how.\n\n"
                       "Work your way up step by step: when one level feels easy, move on to the next.\n\n"
                       "Puzzle Games\n\n"
                       "In the puzzle games you must use every number you are given exactly once to make the "
                       "answer.  For "
                       "example, with the numbers 3, 4 and 5 and the answer 2, you can say 3 + 4 = 7 and "
                       "then 7 - 5 = 2.\n\n"
                       "The Three Number games are the easiest and the Five Number games the hardest.  Each "
                       "game has four "
                       "levels.\n\n"
                       "You can play in two modes.  In the \"Ten Problem \" game you solve ten problems with "
                       "no time limit.  "
                       "In the time trial you solve as many problems as you can within a fixed time.  Most "
                       "players start with "
                       "ten problems and soon like the time trial better, and they often double their scores "
                       "within an hour."),
        QRect(16, 60, 600, 330));
    play_button = bottom_button("play_button", QStringLiteral("OK"));
    // Only this plain help screen plays Musica before closing; the others close silently.
    connect(play_button, &QPushButton::clicked, this, [this] {
        play_if_sound_on(s, sound::Musica);
        close();
    });
}

overview_form::overview_form(services& services_) : help_window(services_, screen_id::overview_form) {
    Label3 = heading("Label3", QStringLiteral("Puzzle Game Overview"), {16, 10});
    // There are two 11-point paragraphs under the heading, from 60 to 210 and from 214 to 384,
    // which leaves the button at 400 clear.
    Label1 = paragraph(
        "Label1",
        QStringLiteral(
            "Welcome to Quorvel!  Your challenge is to use the numbers you are given to make the answer, "
            "step by "
            "step, with plus, minus, times and divide.\n\n"
            "There are three games: the three-number, the four-number and the five-number game.  Each one "
            "has four "
            "levels, and every level is harder than the one before.  Levels three and four of the three- and "
            "four-number games contain problems that cannot be solved, but never more than two in a round."),
        QRect(16, 60, 600, 150), 11);
    Label2 =
        paragraph("Label2",
                  QStringLiteral("There are two ways to play.  In the time trial you solve as many problems "
                                 "as you can in the time "
                                 "allowed.  In the ten-problem game you solve ten problems as quickly as you "
                                 "can; it is for players who "
                                 "do not like time limits.  Choose the one you like in the Options menu.\n\n"
                                 "We suggest that you start on level one of the three-number problems and "
                                 "move up when you want more of "
                                 "a challenge.  Good luck!"),
                  QRect(16, 214, 600, 170), 11);
    ok_command = bottom_button("ok_command", QStringLiteral("OK"));
    connect(ok_command, &QPushButton::clicked, this, &QWidget::close);
}

scoring_form::scoring_form(services& services_) : help_window(services_, screen_id::scoring_form) {
    // The three headings here use the heading font at 15 points. Each label is resized again after
    // setFont, because heading() sized it for the larger font.
    QFont sub = look::heading_font();
    sub.setPointSize(15);
    Label4 = heading("Label4", QStringLiteral("Scoring"), {16, 6});
    Label4->setFont(sub);
    Label4->adjustSize();
    // Headings and paragraphs alternate down the screen, each paragraph starting 30 pixels below
    // its heading: 6 and 36, 122 and 152, 220 and 250.
    Label1 = paragraph(
        "Label1",
        QStringLiteral(
            "       Each problem is worth a maximum of 100 points plus the time bonus.  However, each time "
            "you enter an incorrect solution or use a hint, the time bonus is set to zero and your score "
            "for that problem is cut in half.  For example, if you enter an incorrect solution or use the "
            "first hint in a four-number problem, the highest score you can then get on that problem is "
            "50 points.   "),
        QRect(16, 36, 600, 84));
    Label5 = heading("Label5", QStringLiteral("Bonuses"), {16, 122});
    Label5->setFont(sub);
    Label5->adjustSize();
    Label2 = paragraph(
        "Label2",
        QStringLiteral(
            "       The TIME BONUS decreases until it reaches zero, or you enter an incorrect solution or "
            "take a hint.\n       You can earn another bonus if you don't take any hints over the course "
            "of a time-trial game.  This bonus is 20 percent of your score."),
        QRect(16, 152, 600, 66));
    Label6 = heading("Label6", QStringLiteral("Ranks"), {16, 220});
    Label6->setFont(sub);
    Label6->adjustSize();
    Label3 = paragraph(
        "Label3",
        QStringLiteral(
            "       Every time you play a game, the computer remembers your score.  The scores for each "
            "level correspond to a rank.  For example, if you score 1230 on Level 3 of the four-number "
            "problems, your rank for that game will be 'Einstein.'  You also receive a rank for the "
            "average of your scores for each level of each of the games.  If you've played more than 10 "
            "games, the computer only uses the scores from your last 10 games to compute your average."),
        QRect(16, 250, 600, 104));
    ok_command = bottom_button("ok_command", QStringLiteral("OK"));
    connect(ok_command, &QPushButton::clicked, this, &QWidget::close);
}

// Translucent, so the screen's background shows between the painted dots and words. The
// description joins the reasons with ". " and adds a final full stop, so it starts "Twelve levels
// that always challenge you. A virtually infinite number of problems." and ends with the last
// reason and a full stop.
reasons_picture::reasons_picture(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("Picture1"));
    setAttribute(Qt::WA_TranslucentBackground);
    // The list is drawn, so a screen reader is given its words.
    describe_picture(*this, reasons().join(QStringLiteral(". ")) + QLatin1Char('.'));
}

// A function-local static built on first use and shared by the painter and the description, so
// both always show the same ten lines.
const QStringList& reasons_picture::reasons() {
    static const QStringList list = {
        QStringLiteral("Twelve levels that always challenge you"),
        QStringLiteral("A virtually infinite number of problems"),
        QStringLiteral("Unlimited hours of play"),
        QStringLiteral("Easy to learn, but impossible to master completely"),
        QStringLiteral("Teaches problem solving, factoring, pre-algebra and the four operations"),
        QStringLiteral("One-on-one play: race a friend on one keyboard"),
        QStringLiteral("Pre-algebra taught painlessly"),
        QStringLiteral("Hints that are a learning tool"),
        QStringLiteral("Strategy tips to make you a better player"),
        QStringLiteral("Scores that double in a few sessions"),
    };
    return list;
}

// The list rows use the 10-point text font in bold.
QFont reasons_picture::reason_font() {
    QFont font = look::text_font(10);
    font.setBold(true);
    return font;
}

// Splits the height evenly into one row per reason. With the 300-pixel height why_play_form gives
// it, each of the ten rows is 30 high, so row i = 3 starts at 90 and its 10-pixel dot spans 100 to
// 110. Integer division leaves any remainder blank at the bottom.
void reasons_picture::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(reason_font());
    const int line = height() / static_cast<int>(reasons().size());
    for (int i = 0; i < reasons().size(); ++i) {
        const int y = i * line;
        p.setPen(Qt::NoPen);
        p.setBrush(look::heading_blue);
        p.drawEllipse(QRectF(6, y + line / 2.0 - 5, 10, 10));
        p.setPen(Qt::black);
        // The text starts at text_left, right of the dot, and is centred vertically in its row. No
        // wrap flag is given, so each reason is drawn on one line.
        p.drawText(QRect(text_left, y, width() - text_left, line), Qt::AlignVCenter | Qt::AlignLeft,
                   reasons()[i]);
    }
}

why_play_form::why_play_form(services& services_) : help_window(services_, screen_id::why_play_form) {
    Label4 = heading("Label4", QStringLiteral("Why Play?"), {16, 10});
    Label1 =
        paragraph("Label1", QStringLiteral("There are many reasons to play Quorvel!  Here are just a few:"),
                  QRect(16, 58, 600, 24), 11);
    Picture1 = new reasons_picture(this);
    // The picture spans 592 by 300 from (24, 88), so it ends at 388, above the button at 400.
    Picture1->setGeometry(24, 88, 592, 300);
    ok_command = bottom_button("ok_command", QStringLiteral("OK"));
    connect(ok_command, &QPushButton::clicked, this, &QWidget::close);
}

suggestions_form::suggestions_form(services& services_)
    : help_window(services_, screen_id::suggestions_form) {
    Label3 = heading("Label3", QStringLiteral("Puzzle Game Tips and Strategies"), {16, 10});
    // A scrolling box is used because the tips run longer than the space between the heading and
    // the button.
    Text1 = scroll_box(
        Label3->text(),
        QStringLiteral(
            "++ Factor the answer.  25 = 5 x 5, so (1, 4, 5) = 25 can be made as (1 + 4) x 5.  Prime numbers "
            "such "
            "as 2, 3, 5, 7, 11, 13, 17, 19 and 23 cannot be factored.\n\n"
            "++ Pair the numbers and take their differences.  (3, 4, 9, 10) = 2 is (4 - 3) + (10 - 9), and "
            "(2, 4, 6, 15) = 15 is (15 - 2) + (6 - 4).\n\n"
            "++ Start from a product close to the answer.  (1, 4, 6, 11) = 50 is 4 x 11 + 6 x 1.\n\n"
            "++ Turn two numbers into one.  In (5, 9, 18) = 7, 18 / 9 = 2 and then 5 + 2 = 7.\n\n"
            "++ Cast out a number by doing the same operation to the answer.  (3, 5, 8) = 43 becomes (5, 8) "
            "= 40 "
            "once you take the 3 away from the answer.\n\n"
            "++ Set the Hint Delay in the Settings menu to the time you want to spend on a problem before "
            "help "
            "is offered.\n\n"
            "++ In a time trial, do not take a hint on what you think is the last problem.  After the time "
            "runs "
            "out you may take as long as you need to finish the problem you are on, but a hint halves its "
            "points "
            "and can cost you the no-hint bonus."),
        QRect(16, 60, 600, 330));
    ok_command = bottom_button("ok_command", QStringLiteral("OK"));
    connect(ok_command, &QPushButton::clicked, this, &QWidget::close);
}

combat_instructions_form::combat_instructions_form(services& services_)
    : help_window(services_, screen_id::combat_instructions_form) {
    Label3 = heading("Label3", QStringLiteral("Combat Game Instructions"), {16, 10});
    // A single 11-point paragraph fills 60 to 380, above the button.
    Label1 = paragraph(
        "Label1",
        QStringLiteral(
            "Combat is a race between two players, P and Q, on one keyboard.  Choose \"Combat !  Two Player "
            "Game\" "
            "in the Options menu of the three- or four-number game.\n\n"
            "Both players look at the same problem.  The first to see the answer presses their key: P or Q.  "
            "Only "
            "that player may then build the answer with the mouse, or claim that the problem has no "
            "solution.\n\n"
            "After pressing the key you have 8 seconds to pick your first number, and then 40 seconds to "
            "finish "
            "the answer.\n\n"
            "A right answer wins a point.  A wrong answer, or running out of time, loses a point, and the "
            "other "
            "player then has 15 seconds to press their key and steal the problem.\n\n"
            "The first player to reach 5 points wins.  There are no hints and no time bonus in combat, and "
            "combat games are not saved with your scores."),
        QRect(16, 60, 600, 320), 11);
    ok_command = bottom_button("ok_command", QStringLiteral("OK"));
    connect(ok_command, &QPushButton::clicked, this, &QWidget::close);
}

keyboard_help_form::keyboard_help_form(services& services_)
    : help_window(services_, screen_id::keyboard_help_form) {
    Label3 = heading("Label3", QStringLiteral("Playing with the keyboard"), {16, 10});
    // Scrolling box, like the tips screen, since the key list is longer than the space between the
    // heading and the button.
    Text1 = scroll_box(
        Label3->text(),
        QStringLiteral(
            "You can play every game with the keyboard alone.\n\n"
            "Moving around\n"
            "++ Tab jumps to the next thing you can press.  Shift and Tab go back.  A black and white frame "
            "shows where you are.\n"
            "++ Space or Return presses the thing in the frame.\n"
            "++ Alt or F10 opens the menus at the top.  The arrow keys move through them, Return picks, and "
            "Escape closes them again.\n"
            "++ Escape closes a help screen like this one.\n\n"
            "Puzzle games\n"
            "++ A, B, C, D and E pick the number squares.  The letters stand under the squares, and the "
            "hints "
            "use them too: \"A - B = 5\".\n"
            "++ 1, 2, 3 and 4 pick the answer of step 1, 2, 3 or 4.\n"
            "++ + - x and / pick the operation.  * also means times.\n"
            "++ Backspace is Erase Entry.\n"
            "++ To say that a problem has no solution, Tab to UNSOLVABLE and press Space.  No letter does "
            "it, "
            "so you never say it by mistake.\n\n"
            "Warm-up games\n"
            "++ A, B, C, D and E pick the five answers to choose from, from left to right.\n\n"
            "Combat\n"
            "++ Player P presses P and player Q presses Q.\n"
            "++ K is Skip Problem.\n\n"
            "Screen readers\n"
            "++ The game says each new problem, every step, each hint and whether you were right.  The "
            "squares say their letters, their numbers and if you can still use them."),
        QRect(16, 60, 600, 330));
    ok_command = bottom_button("ok_command", QStringLiteral("OK"));
    connect(ok_command, &QPushButton::clicked, this, &QWidget::close);
}

no_solution_form::no_solution_form(services& services_)
    : help_window(services_, screen_id::no_solution_form) {
    Label4 = heading("Label4", QStringLiteral("No Solution Explanation"), {16, 10});
    Label1 = paragraph(
        "Label1",
        QStringLiteral(
            "Welcome to the no-solution levels!  Levels three and four of the three- and four-number games "
            "are "
            "harder than the others, because some of their problems have no solution at all.\n\n"
            "Seeing that a problem cannot be solved is a useful skill, and sometimes it is harder than "
            "finding an "
            "answer.  When you are sure there is no answer, tell the game so.\n\n"
            "Be careful: many problems that look as if they have no solution really do have one.  Look again "
            "before you decide.\n\n"
            "A game never has more than two unsolvable problems, so once you have found two, every other "
            "problem "
            "in that game can be solved.\n\n"
            "Good luck!"),
        QRect(16, 60, 600, 300), 11);
    // The face sits at (440, 392), just left of the Play button at 512.
    face = new happy_face_image(this, 40);
    face->move(440, 392);
    play_button = bottom_button("play_button", QStringLiteral("Play!!!"));
    connect(play_button, &QPushButton::clicked, this, &no_solution_form::on_play);
}

// Musica plays first. Then leave_no_solution_explanation decides from the shared state whether
// this screen only closes, with quiet_unload set first, or gives way to the game it names in
// exit.next.
void no_solution_form::on_play() {
    play_if_sound_on(s, sound::Musica);
    const explanation_exit exit = leave_no_solution_explanation(s.state);
    switch (exit.what) {
    case explanation_exit::kind::close_only:
        quiet_unload = true;
        close();
        return;
    case explanation_exit::kind::open_game:
        leave_for_game(exit.next);
        return;
    }
}

} // namespace quorvel
