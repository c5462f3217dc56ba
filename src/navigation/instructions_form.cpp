/*
 * Builds the puzzle tutorial screen and plays its script. The constructor makes every widget up
 * front: the heading, the sample 4, 3, 5 and 6, two step rows, four dotted lines and four buttons
 * that share one spot. The script player then decides what appears and when. script_.start(phase)
 * returns the rows for a phase at once, and script_.tick() returns more on each Timer2 timeout.
 * carry_out applies each row by playing its cue and then showing or hiding one group of widgets.
 * The Continue, first-step and second-step buttons each start the next phase, and Play!!! or Skip
 * leaves for the game.
 */
#include "navigation/instructions_form.h"

#include <QFontMetrics>

#include "navigation/routing.h"
#include "ui/accessible_controls.h"
#include "ui/focus_frame.h"
#include "ui/look.h"
#include "ui/translated.h"

namespace quorvel {

namespace {

// Each step row uses its colour for its caption, its squares and the dotted lines that feed it.
constexpr rgb step_one_red{255, 0, 0};
constexpr rgb step_two_magenta{255, 0, 255};
// Squares are 44 by 44. All the geometry below is in pixels from the form's top left.
constexpr int square_side = 44;
constexpr int sample_top = 138;
constexpr std::array<int, 3> sample_left{160, 220, 280};
constexpr int sample_equal_left = 332, sample_answer_left = 376;
constexpr int step_one_top = 236, step_two_top = 326;
constexpr int first_slot_left = 160, second_slot_left = 256, answer_left = 352;
// A straight line from the sample's 5 to step two would cut across step one and the red lines, so it runs
// round them instead: along the narrow strip above the sample, down the gap left of step one's panel (the
// captions end short of it) and between the two rows into step two's first number.
constexpr int above_sample = sample_top - 3;
// Lies at x 140, which is 8 pixels left of the rows' panels. The panels start at first_slot_left -
// 12 = 148.
constexpr int left_of_rows = first_slot_left - 20;
// Step one's panel ends at 236 + 44 + 8 = 288 and step two's begins at 326 - 8 = 318. The midpoint
// is (288 + 318) / 2 = 303.
constexpr int between_rows = (step_one_top + square_side + 8 + step_two_top - 8) / 2;
// "Continue" and the buttons after it wait in one place, one at a time.
constexpr QRect button_place{400, 398, 216, 34};

// Every square on the form, sample or step, has the same 44 by 44 size.
QRect square_at(int left, int top) {
    return {left, top, square_side, square_side};
}

// A dotted line starts 5 pixels below a square's last row. For the sample's 4 at (160, 138), that
// gives (181, 186).
QPoint bottom_of(QRect square) {
    return {square.center().x(), square.bottom() + 5};
}

// A dotted line ends 2 pixels above the square it feeds. For step one's first number, that gives
// (181, 234).
QPoint top_of(QRect square) {
    return {square.center().x(), square.top() - 2};
}

// Makes a 12-point bold heading in the given colour and returns the same label, so it can wrap
// text_label inline.
QLabel* titled(QLabel* label, QColor colour) {
    QFont font = look::text_font(12);
    font.setBold(true);
    label->setFont(font);
    look::set_text_colour(*label, colour);
    return label;
}

} // namespace

instructions_form::instructions_form(services& services_)
    : tutorial_window(services_, screen_id::instructions_form, "Timer2"), script_(puzzle_tutorial_script()) {
    // Timer2 is the base window's script timer under the name the script and signals use.
    Timer2 = script_timer;
    instructions_label = heading(translated("Puzzle Game Instructions "));
    instructions_description = text_label(
        "instructions_description",
        translated("Using ALL of the given numbers ONCE, solve the problem.  You may use addition, "
                   "subtraction, multiplication, and division.  Click continue to see a sample problem."),
        QRect(16, 50, 600, 58));
    continue_button = waiting_button("continue_button", translated("Continue"), button_place);

    // The dotted lines lie under the rows' panels, so each seems to run into its place in the step.
    const QColor red = colour_of(step_one_red), magenta = colour_of(step_two_magenta);
    // Named dotted_line_0 to dotted_line_3, in the same order as dotted_line_to.
    const auto line = [this](const QPolygon& path, QColor colour, int index) {
        auto* l = new dotted_line(this, path, colour);
        l->setObjectName(QStringLiteral("dotted_line_%1").arg(index));
        return l;
    };
    const auto straight = [](QRect from, QRect to) { return QPolygon({bottom_of(from), top_of(to)}); };
    const QRect sample_5 = square_at(sample_left[2], sample_top);
    const QPoint step_two_first = top_of(square_at(first_slot_left, step_two_top));
    // The lines are made before build_row creates the panels. Later siblings paint on top, so each
    // panel covers the end of its lines.
    dotted_line_to = {
        line(straight(square_at(sample_left[0], sample_top), square_at(first_slot_left, step_one_top)), red,
             0),
        line(straight(square_at(sample_left[1], sample_top), square_at(second_slot_left, step_one_top)), red,
             1),
        line(QPolygon({{sample_5.center().x(), above_sample},
                       {left_of_rows, above_sample},
                       {left_of_rows, between_rows},
                       {step_two_first.x(), between_rows},
                       step_two_first}),
             magenta, 2),
        line(straight(square_at(answer_left, step_one_top), square_at(second_slot_left, step_two_top)),
             magenta, 3),
    };

    // Must run before the script starts, because carry_out dereferences every widget built here
    // and in build_row.
    build_sample();
    step_one =
        build_row("step_one", translated("STEP ONE"), step_one_top, step_one_red, step_operation::minus,
                  QStringLiteral("4"), QStringLiteral("3"), QStringLiteral("1"));
    step_two = build_row("step_two", translated("STEP TWO"), step_two_top, step_two_magenta,
                         step_operation::plus, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("6"));
    // Step one's answer may be picked for step two: an available number until then, in the row's red.
    step_one.answer->set_colours(available_background, step_one_red);
    // set_colours replaces the in-use look that slot gave this answer.
    step_one.answer->frame->set_gray(false);
    // The last answer is the target, drawn as the board draws it.
    step_two.answer->set_colours(target_background, target_digits);
    step_two.answer->frame->set_gray(false);

    Label4 = text_label(
        "Label4",
        translated("The green squares are the numbers used to solve the problem.  In this case, you must "
                   "figure out how to use 4, 3, and 5 to get 6.  The solution is 4 - 3 = 1; 1 + 5 = 6.  "
                   "Therefore, the first step in solving the problem is 4 - 3 = 1.  In the game, you would "
                   "click on 4, then minus, then 3."),
        QRect(16, 228, 600, 140));
    Label5 = text_label("Label5",
                        translated("Now, using the remaining green squares, you must solve the problem.\n"
                                   "Do you see the answer?"),
                        QRect(16, 318, 600, 56));
    first_step_button =
        waiting_button("first_step_button", translated("Show Me The First Step"), button_place);
    second_step_button =
        waiting_button("second_step_button", translated("Show Me The Second Step"), button_place);
    play_button = waiting_button("play_button", translated("Play!!!"), button_place);

    // Comes after every widget is built, so all of them exist when the reading order is set.
    order_for_reading(*this);

    connect(continue_button, &QPushButton::clicked, this, &instructions_form::on_continue);
    connect(first_step_button, &QPushButton::clicked, this, &instructions_form::on_first_step);
    connect(second_step_button, &QPushButton::clicked, this, &instructions_form::on_second_step);
    connect(play_button, &QPushButton::clicked, this, &instructions_form::on_play);
    // Skip goes through the same path as Play!!!.
    connect(skip_button, &QPushButton::clicked, this, &instructions_form::on_play);
    connect(Timer2, &QTimer::timeout, this, &instructions_form::on_timer2);

    // The opening phase's first rows are carried out at once. Only then does the timer start to
    // deliver the rest.
    start(puzzle_tutorial_phase::opening);
    Timer2->start();
}

instructions_form::~instructions_form() = default;

void instructions_form::build_sample() {
    sample_problem_label =
        titled(text_label("sample_problem_label", translated("Sample Problem"), QRect(16, 112, 200, 22)),
               look::heading_blue);
    // The digits line up by index with sample_left and name the squares sample_square_0 to
    // sample_square_2.
    const std::array<const char*, 3> digits{"4", "3", "5"};
    for (std::size_t i = 0; i < sample_square.size(); ++i)
        sample_square[i] = std::make_unique<tutorial_square>(
            this, QStringLiteral("sample_square_%1").arg(i), QLatin1String(digits[i]),
            square_at(sample_left[i], sample_top), available_background, available_digits);
    // Hidden until the script shows it, like the rest of the sample.
    sample_equal_sign = new equal_sign_picture(this, QColor(0, 0, 255));
    sample_equal_sign->setObjectName(QStringLiteral("sample_equal_sign"));
    sample_equal_sign->setGeometry(sample_equal_left, sample_top + 8, 36, 28);
    sample_equal_sign->hide();
    describe_picture(*sample_equal_sign, QStringLiteral("equals"));
    sample_answer_square = std::make_unique<tutorial_square>(
        this, QStringLiteral("sample_answer_square"), QStringLiteral("6"),
        square_at(sample_answer_left, sample_top), target_background, target_digits);
    solution_heading_label =
        titled(text_label("solution_heading_label", translated("Solution"), QRect(16, 196, 200, 22)),
               look::heading_blue);
}

tutorial_step_row instructions_form::build_row(const char* prefix, const QString& caption, int top,
                                               rgb colour, step_operation sign, const QString& first,
                                               const QString& second, const QString& answer) {
    const QString name = QLatin1String(prefix);
    tutorial_step_row row;
    // A light yellow panel with a dark blue border. It is made hidden and marked decorative, so
    // screen readers skip it.
    row.panel = new panel_picture(this, QColor(255, 255, 210), QColor(0, 0, 160), 12);
    row.panel->setObjectName(name + QStringLiteral("_panel"));
    mark_decorative(*row.panel);
    // Spans x 148 to 408, 12 pixels past the first and answer squares, and 60 pixels high, from
    // top - 8.
    row.panel->setGeometry(first_slot_left - 12, top - 8,
                           answer_left + square_side + 12 - (first_slot_left - 12), square_side + 16);
    row.panel->hide();
    QFont caption_font = look::heading_font();
    caption_font.setPointSize(15);
    // Ending a few pixels short of the dotted line that runs down beside the rows.
    const int caption_left = 10;
    // Shrinks from 15 points one point at a time until the caption's width is at most 140 - 6 - 10
    // = 124 pixels. This keeps it clear of the vertical dotted line at x 140.
    while (QFontMetrics(caption_font).horizontalAdvance(caption) > left_of_rows - 6 - caption_left)
        caption_font.setPointSize(caption_font.pointSize() - 1);
    row.caption = new QLabel(caption, this);
    row.caption->setObjectName(name + QStringLiteral("_label"));
    row.caption->setFont(caption_font);
    look::set_text_colour(*row.caption, colour_of(colour));
    // The label box reaches x 148, but the text itself stops at 134 or earlier.
    row.caption->setGeometry(caption_left, top + 8, first_slot_left - 22, 28);
    row.caption->hide();

    // A screen reader hears each number of the step with its place in it, not "4" again after the sample's.
    const auto slot = [&](const char* which, const QString& digits, int left, const char* place) {
        // Each step square is drawn as already in use, in the row's colour.
        auto square = std::make_unique<tutorial_square>(this, name + QLatin1String(which), digits,
                                                        square_at(left, top), in_use_background, colour);
        square->use(colour);
        // This gives, for example, "STEP ONE, first number: 4", built from the translated caption,
        // the place and the digits.
        set_accessible_name(*square->label, caption + QStringLiteral(", ") + QLatin1String(place) +
                                                QStringLiteral(": ") + digits);
        return square;
    };
    row.first = slot("_first_label", first, first_slot_left, "first number");
    row.sign = new operation_sign(this, sign, operation_sign::shape::round_image);
    row.sign->setObjectName(name + QStringLiteral("_operation"));
    describe_picture(*row.sign, caption + QStringLiteral(", ") + look::text(spoken(sign)));
    // Sits 10 pixels right of the first square, between it and the second square at 256.
    row.sign->setGeometry(first_slot_left + square_side + 10, top + 6, 32, 32);
    row.sign->hide();
    row.second = slot("_second_label", second, second_slot_left, "second number");
    row.equal_sign = new equal_sign_picture(this, QColor(0, 0, 200));
    row.equal_sign->setObjectName(name + QStringLiteral("_equal_sign"));
    // Sits 10 pixels right of the second square, before the answer square at 352.
    row.equal_sign->setGeometry(second_slot_left + square_side + 10, top + 8, 32, 28);
    row.equal_sign->hide();
    describe_picture(*row.equal_sign, caption + QStringLiteral(", equals"));
    row.answer = slot("_answer_label", answer, answer_left, "answer");
    return row;
}

void instructions_form::start(puzzle_tutorial_phase phase) {
    // start runs only the rows script_.start hands back at once. Any later rows arrive through
    // on_timer2.
    for (const puzzle_tutorial_row& row : script_.start(phase))
        carry_out(row);
}

void instructions_form::on_timer2() {
    // Each timeout may yield zero or more rows, which are applied in order.
    for (const puzzle_tutorial_row& row : script_.tick())
        carry_out(row);
}

void instructions_form::on_continue() {
    start(puzzle_tutorial_phase::sample);
}

void instructions_form::on_first_step() {
    start(puzzle_tutorial_phase::step_one);
}

void instructions_form::on_second_step() {
    start(puzzle_tutorial_phase::step_two);
}

void instructions_form::on_play() {
    play_if_sound_on(s, sound::Musica);
    // Over a game that is open already, that game comes back with the choice it started with, and what is set
    // here counts from the next game on.
    leave_for_game(leave_puzzle_tutorial(s.state));
}

// Shows only the frame. The numbers, signs and answer appear through their own actions.
void instructions_form::show_row(tutorial_step_row& row) {
    row.panel->show();
    row.caption->show();
}

void instructions_form::carry_out(const puzzle_tutorial_row& row) {
    // The cue plays before the row's widgets change, for every action.
    cue(row.cue);
    using enum puzzle_tutorial_action;
    switch (row.action) {
    case show_heading:
        instructions_label->show();
        return;
    case show_description:
        instructions_description->show();
        return;
    case show_continue:
        continue_button->show();
        return;
    case hide_continue:
        continue_button->hide();
        return;
    case show_sample_label:
        sample_problem_label->show();
        return;
    case show_sample_4:
        sample_square[0]->show();
        return;
    case show_sample_3:
        sample_square[1]->show();
        return;
    case show_sample_5:
        sample_square[2]->show();
        return;
    case show_sample_equal_sign:
        sample_equal_sign->show();
        return;
    case show_sample_answer_6:
        sample_answer_square->show();
        return;
    case show_solution_label:
        solution_heading_label->show();
        return;
    case show_Label4:
        Label4->show();
        return;
    case show_first_step_button:
        first_step_button->show();
        return;
    case hide_first_step_button:
        first_step_button->hide();
        return;
    case hide_Label4:
        Label4->hide();
        return;
    case show_step_one_panel:
        show_row(step_one);
        return;
    case use_sample_4:
        step_one.first->show();
        // Each use action shows the step's number and marks the square it came from in the step's
        // colour. It also shows the dotted line from that square to the step.
        sample_square[0]->use(step_one_red);
        dotted_line_to[0]->show();
        return;
    case show_step_one_minus:
        step_one.sign->show();
        return;
    case use_sample_3:
        step_one.second->show();
        sample_square[1]->use(step_one_red);
        dotted_line_to[1]->show();
        return;
    case show_step_one_equal_sign:
        step_one.equal_sign->show();
        return;
    case show_step_one_answer_1:
        step_one.answer->show();
        return;
    case show_Label5:
        Label5->show();
        return;
    case show_second_step_button:
        second_step_button->show();
        // Focus moves to the new button, so a keyboard user can press it straight away.
        second_step_button->setFocus();
        return;
    case hide_Label5:
        Label5->hide();
        return;
    case hide_second_step_button:
        second_step_button->hide();
        return;
    case show_step_two_panel:
        show_row(step_two);
        return;
    case use_sample_5:
        step_two.first->show();
        sample_square[2]->use(step_two_magenta);
        dotted_line_to[2]->show();
        return;
    case show_step_two_plus:
        step_two.sign->show();
        return;
    case use_step_one_answer_1:
        step_two.second->show();
        // Step one's answer is now taken by step two and turns magenta, as the sample's numbers
        // did before it.
        step_one.answer->use(step_two_magenta);
        dotted_line_to[3]->show();
        return;
    case show_step_two_equal_sign:
        step_two.equal_sign->show();
        return;
    case show_step_two_answer_6:
        step_two.answer->show();
        return;
    case show_play_button:
        play_button->show();
        // Moves focus to the last button so the tutorial can be finished from the keyboard.
        play_button->setFocus();
        return;
    }
}

} // namespace quorvel
