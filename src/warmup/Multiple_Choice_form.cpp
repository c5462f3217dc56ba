/*
 * Builds the warm-up screen once from fixed pixel positions, then keeps it a picture of
 * warmup_game's view. Every click, quick key and timer tick is handed to the game, the sound cues
 * it returns are played, and render() sets every control from the new view. After each render,
 * tell_news has the screen reader say what changed since the last render. The two timers start
 * only after the first render and pause while the quit question is open. When a start click
 * reports the game over, the game played is copied into the shared state and the scores screen
 * takes over.
 */
#include "warmup/Multiple_Choice_form.h"

#include "foundation/square_colours.h"
#include "foundation/time_trial_suggestion.h"
#include <QCloseEvent>

#include "navigation/game_menu_bar.h"
#include "puzzle_board/click_watch.h"
#include "puzzle_scoring/game_end.h"
#include "ui/accessible_controls.h"
#include "ui/announcer.h"
#include "ui/controls.h"
#include "ui/focus_frame.h"
#include "ui/look.h"
#include "ui/quick_keys.h"
#include "warmup/warmup_speech.h"

namespace quorvel {

namespace {

// The layout, in pixels of the area under the menu bar.
constexpr int square_size = 46;
// Choices sit 80 pixels apart, so the 46-pixel squares leave 34-pixel gaps between them; the given
// numbers share their row with the answer square at x 462.
constexpr std::array<QPoint, warmup_squares> square_at{{
    {170, 42},
    {355, 42}, // the given numbers
    {155, 125},
    {235, 125},
    {315, 125},
    {395, 125},
    {475, 125}, // the choices
}};
constexpr int sign_size = 30;
// Same order as operations and sign_names, so index o names one operation everywhere. The four
// grid cells are 53 pixels apart across and 33 down, enough for 30-pixel signs.
constexpr std::array<QPoint, 4> sign_grid{{{245, 33}, {245, 66}, {298, 33}, {298, 66}}};
// Roughly the middle of the grid, between the two given numbers, where a single sign stands for
// the sum being shown.
constexpr QPoint sign_centre{270, 50};
// Starts below the choice row (whose backgrounds end at y 174) and ends at y 377, above the status
// bar at y 420.
constexpr QRect chalk_board_at{6, 187, 620, 190};
constexpr int chalk_label_width = 40, chalk_label_height = 34;
// Right of the answer square, which ends at x 508.
constexpr QRect start_at{528, 40, 84, 84};
constexpr int status_top = 420, status_height = 24;

// Given numbers take the available colours and choices the target colours.
const QColor given_digits = colour_of(available_digits);
const QColor given_background = colour_of(available_background);
const QColor choice_digits = colour_of(target_digits);
const QColor choice_background = colour_of(target_background);
const QColor prompt_blue{0, 0, 160};
// The instruction's background while a warning shows; guidance gets no background colour.
const QColor warning_yellow{255, 255, 0};
const QColor chalk_white{255, 255, 255};
const QColor game_over_yellow{255, 255, 0};

const std::array<const char*, 4> sign_names{"plus_sign_image", "minus_sign_image",
                                            "multiplication_sign_image", "division_sign_image"};
constexpr std::array operations{step_operation::plus, step_operation::minus, step_operation::times,
                                step_operation::divides};

// No bounds check: i must lie in 0 to warmup_squares - 1.
QRect square_rect(int i) {
    const QPoint at = square_at[static_cast<std::size_t>(i)];
    return {at.x(), at.y(), square_size, square_size};
}

// The black square behind each number: 3 pixels left of and 11 above it, as far out on the right and below.
QRect background_rect(const QRect& square) {
    // Example: square 0 at (170, 42, 46×46) gives a background at (167, 31), 52 wide and 60 high.
    return square.adjusted(-3, -11, 3, 3);
}

} // namespace

// fitted gets a bold 28-pixel font, as many zeros as digits as the widest text, and a box of 40 ×
// 42 pixels: 6 and 4 pixels inside the square.
QFont choice_digits_font(int digits) {
    const QString widest = QString(digits, u'0');
    return fitted(bold_font(28), widest, QSize(square_size - 6, square_size - 4), 28);
}

Multiple_Choice_form::Multiple_Choice_form(services& services_)
    : game_window(services_, screen_id::Multiple_Choice_form, look::main_screen_size) {
    // Made first: the warmup_game constructor picks its kind from s.state.game_level, and every
    // builder, the menu marks and the title read from it.
    game_ = std::make_unique<warmup_game>(s.state);
    if (game_->suggest_time_trial()) s.ask.inform(time_trial_suggestion_title, time_trial_suggestion_text);

    menu_bar = new game_menu_bar(*this, menu_host::Multiple_Choice_form, s);
    // Every pixel position in this file is relative to this body, the area under the menu bar.
    body_ = menu_bar->install(look::main_screen_size);
    // Every builder must run before describe_for_assistive_tools and render, which dereference
    // every control pointer.
    build_chalk_board(body_);
    build_squares(body_);
    build_status_bar(body_);
    build_start_button(body_);
    set_menu_marks();
    setWindowTitle(look::text(game_->view().window_title));

    Timer1 = named(new QTimer(this), "Timer1");
    // Timer1 drives tick1 and Timer2 drives tick2; they are created here but start only at the end
    // of the constructor, so no tick reaches a half-built screen.
    Timer1->setInterval(70);
    connect(Timer1, &QTimer::timeout, this, [this] { on_timer1(); });
    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(100);
    connect(Timer2, &QTimer::timeout, this, [this] { on_timer2(); });
    // Must exist before the first render, because render ends in tell_news, which speaks through
    // it.
    spoken_notice = new announcer(body_);
    // The handler returns true only for keys this screen uses, so other keys go on to their usual
    // targets.
    new quick_keys(*this, [this](int key) { return on_quick_key(key); });
    describe_for_assistive_tools();
    // The first render compares against a default told_ view and problem count 0, so tell_news can
    // announce the opening state.
    render();
    order_for_reading(*this);
    Timer1->start();
    Timer2->start();
}

Multiple_Choice_form::~Multiple_Choice_form() = default;

// ---- building the controls ----

void Multiple_Choice_form::build_squares(QWidget* body) {
    // The label spans the body's width less 8 pixels each side; its text is set by render.
    instruction_label = make_label(body, "instruction_label", QRect(8, 2, 616, 28), Qt::AlignCenter);
    QFont instruction_font = bold_font(18);
    // Fits one font to the instruction of each of these six level codes in turn. Each pass is
    // capped at the size the last one left, so the size only holds or shrinks; the label then
    // keeps one font whatever the level.
    for (const int level : {0, -1, -2, -3, -4, -5})
        instruction_font = fitted(instruction_font, look::text(warmup_kind_of(level).instruction),
                                  QSize(600, 28), instruction_font.pixelSize());
    instruction_label->setFont(instruction_font);

    for (int i = 0; i < warmup_squares; ++i) {
        const auto k = static_cast<std::size_t>(i);
        const std::string index = std::to_string(i);
        const QRect square = square_rect(i);
        // The background frame is created before its label, so the label stacks above it.
        puzzle_square_background[k] = named(new frame_picture(body), "puzzle_square_background_" + index);
        puzzle_square_background[k]->setGeometry(background_rect(square));
        puzzle_square[k] = make_label(body, "puzzle_square_" + index, square);
        const bool given = i < first_choice_square;
        set_colours(*puzzle_square[k], given ? given_background : choice_background,
                    given ? given_digits : choice_digits);
        // Given squares never take a click as an answer, so their cursor says so from the start.
        if (given) point_with(*puzzle_square[k], cursor_kind::no_drop);
    }
    // A wrong choice's cross: 9 pixels left of and 16 above its square.
    for (int i = first_choice_square; i < warmup_squares; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Only choice squares get a cross; the given squares' slots stay null, which is why
        // describe_for_assistive_tools and render test Big_red_X[k].
        Big_red_X[k] = named(new red_cross_picture(body), "Big_red_X_" + std::to_string(i));
        // Example: square 2 at (155, 125) gets a cross at (146, 109), 64 wide and 71 high,
        // reaching over its square's background.
        Big_red_X[k]->setGeometry(square_rect(i).adjusted(-9, -16, 9, 9));
    }

    equal_sign_image = named(new equal_sign_picture(body, QColor(0, 0, 255)), "equal_sign_image");
    equal_sign_image->setGeometry(415, 50, 34, 30);
    const QRect answer(462, 42, square_size, square_size);
    answer_square_background = named(new frame_picture(body), "answer_square_background");
    // Reaches 5 pixels left of the answer square rather than the 3 used for the other squares.
    answer_square_background->setGeometry(answer.adjusted(-5, -11, 3, 3));
    answer_square = make_label(body, "answer_square", answer);
    set_colours(*answer_square, choice_background, choice_digits);

    for (std::size_t o = 0; o < 4; ++o) {
        sign_image[o] =
            named(new operation_sign(body, operations[o], operation_sign::shape::round_image), sign_names[o]);
        sign_image[o]->setGeometry(QRect(sign_grid[o], QSize(sign_size, sign_size)));
        // A sign only says that it is no answer, so the keyboard passes it by.
        new click_watch(
            sign_image[o], [this] { on_sign(); }, {}, reach::mouse_only);
    }
    // Named aliases of the same four sign widgets; sign_image stays the one the code loops over.
    plus_sign_image = sign_image[0];
    minus_sign_image = sign_image[1];
    multiplication_sign_image = sign_image[2];
    division_sign_image = sign_image[3];

    // One yellow frame, moved onto the square under the mouse: at the square's top, one pixel right of its
    // background's left edge.
    puzzle_square_yellow = named(new outline_mark(body, 3), "puzzle_square_yellow");
    puzzle_square_yellow->hide();
    for (int i = 0; i < warmup_squares; ++i) {
        // Each square's rectangle is captured by value, so the frame is placed from the fixed
        // layout, not from the label's current geometry.
        const QRect square = square_rect(i);
        // The given numbers only tell that they are no answer, so the keyboard passes them by.
        new click_watch(
            puzzle_square[static_cast<std::size_t>(i)], [this, i] { on_square(i); },
            {puzzle_square_yellow,
             [this, i] { return i >= first_choice_square && game_->view().choices_clickable; },
             [this, square] {
                 // Example: square 2 at (155, 125) puts the frame at (153, 125), 50 wide and 48
                 // high.
                 puzzle_square_yellow->setGeometry(square.left() - 2, square.top(), square_size + 4,
                                                   square_size + 2);
             }},
            i >= first_choice_square ? reach::mouse_and_keys : reach::mouse_only);
    }

    // Left of the given numbers; render shows it after a solved problem.
    correct_image = named(new correct_picture(body), "correct_image");
    correct_image->setGeometry(18, 34, 112, 146);
}

void Multiple_Choice_form::build_chalk_board(QWidget* body) {
    chalk_board = named(new chalk_board_picture(body), "chalk_board");
    chalk_board->setGeometry(chalk_board_at);
    // Children of the chalk board are placed in the board's own coordinates.
    solutions_label = make_label(chalk_board, "solutions_label", QRect(200, 3, 220, 40));
    solutions_label->setText(QStringLiteral("SOLUTIONS"));
    solutions_label->setFont(bold_font(28));
    set_colours(*solutions_label, std::nullopt, chalk_white);

    const QFont chalk = bold_font(23);
    // Each label starts at the board's corner; render_chalk_board moves it to the left and top its
    // row needs.
    const auto chalk_label = [this, &chalk](const char* name, int row, Qt::Alignment alignment) {
        QLabel* label = make_label(chalk_board, std::string(name) + "_" + std::to_string(row),
                                   QRect(0, 0, chalk_label_width, chalk_label_height), alignment);
        label->setFont(chalk);
        set_colours(*label, std::nullopt, chalk_white);
        return label;
    };
    for (int r = 0; r < 4; ++r) {
        const auto k = static_cast<std::size_t>(r);
        first_chalk_board_number[k] =
            chalk_label("first_chalk_board_number", r, Qt::AlignLeft | Qt::AlignVCenter);
        chalk_board_operation[k] = chalk_label("chalk_board_operation", r, Qt::AlignLeft | Qt::AlignVCenter);
        second_chalk_board_number[k] =
            chalk_label("second_chalk_board_number", r, Qt::AlignLeft | Qt::AlignVCenter);
        chalk_board_equal_sign[k] =
            chalk_label("chalk_board_equal_sign", r, Qt::AlignLeft | Qt::AlignVCenter);
        // The equals sign is the one chalk text fixed here; render writes the rest of each row.
        chalk_board_equal_sign[k]->setText(QStringLiteral("="));
        chalk_board_answer[k] = chalk_label("chalk_board_answer", r, Qt::AlignLeft | Qt::AlignVCenter);
    }

    // The game-over panel lies on the board and covers its rows while it shows.
    advanced_game_over = named(new QWidget(chalk_board), "advanced_game_over");
    // Created after the row labels, so it stacks above them; render also raises it each time it
    // shows.
    advanced_game_over->setGeometry(30, 40, 560, 140);
    look::fill_background(*advanced_game_over, Qt::black);
    advanced_well_done_label =
        make_label(advanced_game_over, "advanced_well_done_label", QRect(0, 4, 560, 44));
    advanced_well_done_label->setFont(bold_font(30, true));
    set_colours(*advanced_well_done_label, std::nullopt, game_over_yellow);
    happy_face = named(new happy_face_image(advanced_game_over, 64), "happy_face");
    happy_face->move(80, 56);
    advanced_game_over_label =
        make_label(advanced_game_over, "advanced_game_over_label", QRect(160, 56, 320, 64));
    advanced_game_over_label->setText(QStringLiteral("Game Over "));
    advanced_game_over_label->setFont(bold_font(40, true));
    set_colours(*advanced_game_over_label, std::nullopt, game_over_yellow);
}

void Multiple_Choice_form::build_status_bar(QWidget* body) {
    status_bar_image = named(new status_bar_picture(body), "status_bar_image");
    status_bar_image->setGeometry(0, status_top, look::main_screen_size.width(), status_height);
    // Pointers to the member pointers, so the loop can fill each named field.
    const std::array<QLabel**, 5> labels{&game_level_label, &Problem_number_label, &time_bonus, &score_label,
                                         &total_game_score_label};
    const std::array<const char*, 5> names{"game_level_label", "Problem_number_label", "time_bonus",
                                           "score_label", "total_game_score_label"};
    // The widths add up to 632 pixels. Each label sits 1 pixel inside its cell, so label 2 runs
    // from x 93 with width 158, 21 pixels high at y 422.
    const std::array<int, 5> widths{92, 160, 130, 110, 140};
    int left = 0;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QLabel* label =
            make_label(body, names[i], QRect(left + 1, status_top + 2, widths[i] - 2, status_height - 3));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setPixelSize(13);
        font.setBold(true);
        label->setFont(font);
        set_colours(*label, QColor(255, 255, 225), QColor(0, 0, 128));
        *labels[i] = label;
        left += widths[i];
    }
}

void Multiple_Choice_form::build_start_button(QWidget* body) {
    start_background_panel =
        named(new panel_picture(body, QColor(0, 0, 130), QColor(255, 255, 0), 14), "start_background_panel");
    // The panel frames the button with a 4-pixel border on each side.
    start_background_panel->setGeometry(start_at.adjusted(-4, -4, 4, 4));
    start_image = named(new round_button_image(body, QColor(230, 0, 230)), "start_image");
    start_image->setGeometry(start_at);
    point_with(*start_image, cursor_kind::hand);
    // The pressed look: a dark disc 4 pixels right of and below the image's corner.
    start_dark = named(new dark_disc(body, QColor(192, 0, 192)), "start_dark");
    start_dark->setGeometry(start_at.adjusted(4, 4, -4, -4));
    start_dark->hide();
    start_label = make_label(body, "start_label", start_at.adjusted(6, 6, -6, -6));
    start_label->setWordWrap(true);
    // The label lies over the image; letting mouse events through lets the image's click_watch get
    // the clicks.
    start_label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // start_dark is shown through this watch and hidden again by on_start.
    new click_watch(start_image, [this] { on_start(); }, {start_dark, {}, {}});
    set_focus_shape(*start_image, focus_shape::round);
}

// The pictures that only decorate are hidden from screen readers, the start button reads its caption, and
// the signs and badges read what they show.
void Multiple_Choice_form::describe_for_assistive_tools() {
    // Decorative pictures are skipped by screen readers.
    for (QWidget* decoration : std::initializer_list<QWidget*>{puzzle_square_yellow, answer_square_background,
                                                               start_background_panel, start_dark,
                                                               start_label, status_bar_image, happy_face})
        mark_decorative(*decoration);
    for (std::size_t k = 0; k < warmup_squares; ++k) {
        mark_decorative(*puzzle_square_background[k]);
        // Given squares have no cross, hence the null test.
        if (Big_red_X[k]) mark_decorative(*Big_red_X[k]);
    }
    for (std::size_t o = 0; o < 4; ++o)
        describe_picture(*sign_image[o], look::text(spoken(static_cast<step_operation>(o + 1))));
    describe_picture(*equal_sign_image, QStringLiteral("equals"));
    describe_picture(*correct_image, QStringLiteral("Correct!"));
    // A sum on the chalk board reads whole through its first number.
    for (std::size_t r = 0; r < 4; ++r)
        for (QWidget* w :
             std::initializer_list<QWidget*>{chalk_board_operation[r], second_chalk_board_number[r],
                                             chalk_board_equal_sign[r], chalk_board_answer[r]})
            mark_decorative(*w);
}

void Multiple_Choice_form::set_menu_marks() {
    menu_marks marks;
    marks.time_trial = game_->choice().time_trial();
    // The two game-length marks exclude each other: a game is a time trial or it is ten problems.
    marks.ten_problem = !marks.time_trial;
    marks.sound_on = s.state.sound_on;
    marks.hint_delay_item = hint_delay_item_for(s.state.hint_delay_seconds);
    menu_bar->apply(marks);
}

void Multiple_Choice_form::closeEvent(QCloseEvent* event) {
    // The game holds still while the quit question is open: no problem closes, no record is written, no cheer
    // sounds behind the box; after "No" it goes on where it was.
    const bool running = Timer1->isActive();
    Timer1->stop();
    Timer2->stop();
    game_window::closeEvent(event);
    if (running && !event->isAccepted()) {
        Timer1->start();
        Timer2->start();
    }
}

// ---- clicks and ticks ----

void Multiple_Choice_form::on_start() {
    // Hides the pressed look on every click, whether or not the game starts a problem.
    start_dark->hide();
    // Does nothing while the start button is hidden. game_over comes on the click after the last
    // problem: in a time trial once its seconds are used up, otherwise when problem_count reaches
    // 11.
    const auto started = game_->click_start(s.time.now(), s.random);
    play(started.sounds);
    render();
    if (!started.game_over) return;
    // The report is about the game just played, whatever was chosen over it meanwhile.
    s.state.game_level = game_->choice().game_level;
    s.state.time_trial_mode = game_->choice().time_trial();
    leave_for_new(screen_id::show_scores_form);
}

void Multiple_Choice_form::on_square(int square) {
    // Hidden first: a right answer hides the choices, and the frame would otherwise stay over an
    // empty spot.
    puzzle_square_yellow->hide();
    // click_square ignores a square out of range or not shown; a given square or a choice clicked
    // too early beeps and shows a warning.
    play(game_->click_square(square, s.state.sound_on, s.random, s.time.now()));
    render();
}

void Multiple_Choice_form::on_sign() {
    // click_sign always beeps, with sound on or off, and repeats the current instruction style
    // with the not-a-sign text.
    play(game_->click_sign(s.time.now()));
    render();
}

bool Multiple_Choice_form::on_quick_key(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_E) {
        // Qt's A to E key codes are consecutive, so key - Key_A runs 0 to 4; C presses square
        // first_choice_square + 2.
        press_by_key(*this, *puzzle_square[static_cast<std::size_t>(first_choice_square + key - Qt::Key_A)]);
        return true;
    }
    if (key != Qt::Key_N) return false;
    const std::string choices = choices_with_letters(game_->view());
    // With no choices to read nothing is said, but N is still taken as the screen's key.
    if (!choices.empty()) spoken_notice->say(QString::fromStdString(choices));
    return true;
}

void Multiple_Choice_form::on_timer1() {
    // tick1 does nothing until a problem is open; the first tick after a start makes the choices
    // clickable and clears busy.
    const auto ticked = game_->tick1(s.time.now(), s.state.hint_delay_seconds);
    play(ticked.sounds);
    render();
    // record_score is set only when the final problem closes, and close_problem also closes the
    // problem, so the record is written once per game.
    if (ticked.record_score) write_score_record(*ticked.record_score);
}

void Multiple_Choice_form::on_timer2() {
    // tick2 handles the start button's blink, the signs' return 30 ticks after an advanced find,
    // and the game-over cheer.
    play(game_->tick2());
    render();
}

void Multiple_Choice_form::play(const sound_cues& cues) {
    // The cue list itself says which cues play even with sound off.
    play_cues(cues, s.sound, s.state.sound_on);
}

void Multiple_Choice_form::write_score_record(int score) {
    const log_outcome written = log_finished_game(s.log, s.state, game_->choice(), s.time.today(), score);
    // A failed write only warns; the game and its scores screen go on.
    if (!written.ok) s.ask.warn("Quorvel", written.error + "\nThe score of this game was not saved.");
}

// ---- rendering ----

void Multiple_Choice_form::render() {
    const warmup_view& v = game_->view();
    // Built once and shared by every instance, indexed by the number of characters. A minus counts
    // as one: 144 and -12 both use the three-digit font. Index 0 never comes up, since
    // std::to_string never returns an empty string.
    static const std::array<QFont, 4> digits{QFont(), choice_digits_font(1), choice_digits_font(2),
                                             choice_digits_font(3)};
    for (int i = 0; i < warmup_squares; ++i) {
        const auto k = static_cast<std::size_t>(i);
        QLabel& square = *puzzle_square[k];
        square.setVisible(v.square_shown[k]);
        puzzle_square_background[k]->setVisible(v.square_shown[k]);
        if (Big_red_X[k]) {
            Big_red_X[k]->setVisible(v.red_cross[k]);
            // Raised so the cross lies over the square's label, which was created earlier.
            if (v.red_cross[k]) Big_red_X[k]->raise();
        }
        // A hidden square keeps its old text; only visibility changes.
        if (!v.square_shown[k]) continue;
        const std::string text = std::to_string(v.square_value[k]);
        set_text(square, text);
        if (i >= first_choice_square)
            set_accessible_name(square, look::text(choice_reading(i, v.square_value[k], v.red_cross[k])));
        set_font(square, digits[std::min<std::size_t>(text.size(), 3)]);
        // While busy, from a start click until the first tick, every square shows the wait cursor.
        if (v.busy)
            point_with(square, cursor_kind::wait);
        else if (i >= first_choice_square)
            point_with(square, v.choices_clickable ? cursor_kind::hand : cursor_kind::no_drop);
        else
            point_with(square, cursor_kind::no_drop);
    }
    for (std::size_t o = 0; o < 4; ++o) {
        const sign_state& sign = v.signs[o];
        const QPoint at = sign.centred ? sign_centre : sign_grid[o];
        // Moved only when the place differs.
        if (sign_image[o]->pos() != at) sign_image[o]->move(at);
        sign_image[o]->setVisible(sign.shown);
    }

    instruction_label->setVisible(v.instruction_shown);
    set_text(*instruction_label, v.instruction);
    const bool warning = v.style == instruction_style::warning;
    set_colours(*instruction_label, warning ? std::optional<QColor>(warning_yellow) : std::nullopt,
                prompt_blue);

    set_text(*game_level_label, v.game_level_label);
    set_text(*Problem_number_label, v.problem_number_label);
    Problem_number_label->setVisible(v.problem_number_shown);
    set_text(*time_bonus, v.time_bonus);
    time_bonus->setVisible(v.time_bonus_shown);
    set_text(*score_label, v.score_label);
    score_label->setVisible(v.score_shown);
    set_text(*total_game_score_label, v.total_game_score_label);
    total_game_score_label->setVisible(v.total_shown);

    for (QWidget* w : std::initializer_list<QWidget*>{start_background_panel, start_image, start_label})
        w->setVisible(v.start_shown);
    // The caption and its font are rebuilt only when the text or the small flag changes. On the
    // first render the property is still unset and compares unequal, so the fit always runs once.
    if (start_label->text() != look::text(v.start_caption) ||
        start_label->property("small") != v.start_small) {
        start_label->setProperty("small", v.start_small);
        set_text(*start_label, v.start_caption);
        // Small captions ("Next Problem", "show scores") are capped at 16 pixels, the others at
        // 28.
        const int most = v.start_small ? 16 : 28;
        set_font(*start_label, fitted(bold_font(most), start_label->text(), start_label->size(), most, true));
        set_accessible_name(*start_image, start_label->text().trimmed());
    }
    // start_yellow blinks with tick2: yellow from tick 5 to tick 8 of each eight.
    set_colours(*start_label, std::nullopt, v.start_yellow ? QColor(255, 255, 0) : QColor(Qt::black));

    for (QWidget* w :
         std::initializer_list<QWidget*>{equal_sign_image, answer_square_background, answer_square})
        w->setVisible(v.answer_shown);
    // Only non-advanced games show the answer, after the problem closes.
    if (v.answer_shown) {
        const std::string answer = std::to_string(v.answer_value);
        set_text(*answer_square, answer);
        set_font(*answer_square, digits[std::min<std::size_t>(answer.size(), 3)]);
    }
    correct_image->setVisible(v.correct_shown);
    render_chalk_board();
    point_with(*body_, v.busy ? cursor_kind::wait : cursor_kind::normal);
    keep_focus_in(*this, *start_image);
    // Last, so the news is taken from the view just drawn.
    tell_news();
}

void Multiple_Choice_form::tell_news() {
    // Compares the last view told and problem count with the current ones.
    for (const std::string& news : warmup_news(told_, told_problem_, game_->view(), game_->problem_count()))
        spoken_notice->say(QString::fromStdString(news));
    // Stored after speaking, so each change is told once.
    told_ = game_->view();
    told_problem_ = game_->problem_count();
}

void Multiple_Choice_form::render_chalk_board() {
    const warmup_view& v = game_->view();
    chalk_board->setVisible(v.chalk_board_shown);
    set_text(*advanced_well_done_label, v.well_done);
    advanced_game_over->setVisible(v.game_over_shown);
    // Raised so the panel covers the rows written beneath it.
    if (v.game_over_shown) advanced_game_over->raise();
    for (int r = 0; r < 4; ++r) {
        const auto k = static_cast<std::size_t>(r);
        const chalk_row& row = v.chalk_rows[k];
        const std::array<QLabel*, 5> labels{first_chalk_board_number[k], chalk_board_operation[k],
                                            second_chalk_board_number[k], chalk_board_equal_sign[k],
                                            chalk_board_answer[k]};
        for (QLabel* label : labels)
            label->setVisible(row.written);
        if (!row.written) continue;
        // The places depend on the row and on the first number and the answer, whose digit counts
        // change the width of the sum.
        const chalk_row_place at = chalk_row_placement(r, row.first_number, row.answer);
        set_text(*labels[0], std::to_string(row.first_number));
        set_text(*labels[1], std::string(chalk_caption(row.operation)));
        set_text(*labels[2], std::to_string(row.second_number));
        set_text(*labels[4], std::to_string(row.answer));
        set_accessible_name(*labels[0], look::text(chalk_sum(row)));
        // Same order as labels, so label i goes to lefts[i] on the row's top.
        const std::array<int, 5> lefts{at.first_number, at.operation, at.second_number, at.equal_sign,
                                       at.answer};
        for (std::size_t i = 0; i < labels.size(); ++i)
            labels[i]->move(lefts[i], at.top);
    }
}

} // namespace quorvel
