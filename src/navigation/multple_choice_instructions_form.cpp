/*
 * Runs the warm-up tutorial window. Its widgets are placed from fixed coordinates and start
 * hidden; a script_player, ticked by Timer1 and started phase by phase by clicks, reveals them row
 * by row through carry_out. The sample problem's state lives in sample_. Every click goes to
 * sample_, and take then plays the response's sounds, may rewind the sample phase's counter and
 * marks the script solved before render copies sample_'s state onto the widgets. Play and Skip end
 * the tutorial by opening the warm-up game of the version being shown.
 */
#include "navigation/multple_choice_instructions_form.h"

#include "ui/accessible_controls.h"
#include "ui/caption_fit.h"
#include "ui/focus_frame.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/translated.h"

namespace quorvel {

namespace {

// Layout in pixels: the two given squares sit at top 156, and the choices sit in a row at top 262,
// each 70 to the right of the one before.
constexpr int square_side = 46;
constexpr int given_top = 156;
constexpr std::array<int, 2> given_left{170, 300};
constexpr int choice_top = 262;
constexpr int first_choice_left = 110, choice_pitch = 70;
constexpr int sign_side = 28;
// The signs stand in a 2 by 2 grid between the given numbers: plus and minus on the left, multiplication and
// division on the right; a sign shown as the answer moves to the centre.
constexpr std::array<QPoint, 4> sign_in_grid{QPoint(228, 149), QPoint(228, 181), QPoint(262, 149),
                                             QPoint(262, 181)};
constexpr QPoint sign_in_centre{245, 165};
constexpr std::array<step_operation, 4> signs{step_operation::plus, step_operation::minus,
                                              step_operation::times, step_operation::divides};
constexpr std::array<const char*, 4> sign_names{"plus_sign_image", "minus_sign_image",
                                                "multiplication_sign_image", "division_sign_image"};
// The squares that hold 2, 8 and 15 (the intermediate 15 stands where the advanced one does).
constexpr std::array<int, solution_count> highlighted_square{2, 4, 5};
// The answer square's background; its digits use the same colours as the given numbers.
constexpr rgb answer_white{255, 255, 255};

// Given squares take their left edge from given_left, so only square indices below
// first_choice_square may reach it. The choice that is n places after first_choice_square sits at
// 110 + 70n; for n = 2 that is 250.
QRect square_rect(int square) {
    if (square < first_choice_square)
        return {given_left[static_cast<std::size_t>(square)], given_top, square_side, square_side};
    return {first_choice_left + (square - first_choice_square) * choice_pitch, choice_top, square_side,
            square_side};
}

// Returns the label it was given, so a label can be created and styled in one expression with a
// bold font and a colour.
QLabel* titled(QLabel* label, int point_size, QColor colour) {
    QFont font = look::text_font(point_size);
    font.setBold(true);
    label->setFont(font);
    look::set_text_colour(*label, colour);
    return label;
}

} // namespace

// The version, intermediate or advanced, is fixed from game_level as the window opens, and both
// the wording and the choices follow it.
multple_choice_instructions_form::multple_choice_instructions_form(services& services_)
    : tutorial_window(services_, screen_id::multple_choice_instructions_form, "Timer1"),
      sample_(tutorial_version_for(services_.state.game_level)), script_(warmup_tutorial_script()) {
    // Timer1 is the same object as script_timer. It is started only at the end of construction,
    // after the opening rows have run.
    Timer1 = script_timer;
    const tutorial_wording& words = wording_of(sample_.version());
    instructions_label = heading(QLatin1String(words.heading));
    // The advanced text is the longer; both end a line's gap above "Sample Problem".
    const QRect text_box(16, 48, 600, 66);
    instructions_for_player =
        text_label("instructions_for_player", QLatin1String(words.instructions), text_box);
    const QFont text_font = instructions_for_player->font();
    // The font is refitted to the box's size, starting from its current pixel size, so the longer
    // advanced text stays inside the 600 by 66 area.
    instructions_for_player->setFont(fitted(text_font, instructions_for_player->text(), text_box.size(),
                                            QFontInfo(text_font).pixelSize(), true));
    // Continue and Play share one place at the bottom right: the script shows and hides Continue,
    // and render shows Play.
    const QRect button_place{436, 398, 180, 34};
    continue_button = waiting_button("continue_button", translated("Continue"), button_place);
    play_button = waiting_button("play_button", translated("Play!!!"), button_place);
    show_answer_button =
        waiting_button("show_answer_button", translated("Show me the answer."), QRect(16, 398, 200, 34));
    second_ok_button = waiting_button("second_ok_button", QStringLiteral("OK"), QRect(236, 398, 100, 34));

    // The sample widgets are built before the prompt, error and notice labels. As later siblings,
    // those labels are painted above the sample widgets where they overlap.
    build_sample();

    // The prompt and the notice share the top edge at 322; render shows each one from its own flag
    // in sample_.
    solution_label =
        titled(text_label("solution_label", QString(), QRect(16, 322, 440, 28), 12), 12, look::heading_blue);
    error_label =
        titled(text_label("error_label", QLatin1String(click_a_purple_square), QRect(16, 354, 440, 24)), 11,
               QColor(255, 0, 0));
    notice_label =
        titled(text_label("notice_label", QLatin1String(all_solutions_note), QRect(16, 322, 440, 50)), 11,
               look::heading_blue);
    correct_image = new correct_picture(this);
    correct_image->setObjectName(QStringLiteral("correct_image"));
    correct_image->setGeometry(476, 210, 140, 140);
    correct_image->hide();
    describe_picture(*correct_image, QStringLiteral("Correct!"));

    // Called after every widget exists, so that the reading order covers all of them.
    order_for_reading(*this);

    connect(continue_button, &QPushButton::clicked, this, &multple_choice_instructions_form::on_continue);
    connect(show_answer_button, &QPushButton::clicked, this,
            &multple_choice_instructions_form::on_show_answer);
    connect(second_ok_button, &QPushButton::clicked, this, &multple_choice_instructions_form::on_ok);
    connect(play_button, &QPushButton::clicked, this, &multple_choice_instructions_form::on_play);
    // Skip comes from tutorial_window, and it leads where Play does.
    connect(skip_button, &QPushButton::clicked, this, &multple_choice_instructions_form::on_play);
    connect(Timer1, &QTimer::timeout, this, &multple_choice_instructions_form::on_timer1);

    // The opening phase's at-start rows run before the timer starts, so the first tick finds that
    // phase at count 0.
    for (const warmup_tutorial_row& row : script_.start(warmup_tutorial_phase::opening))
        carry_out(row);
    Timer1->start();
}

multple_choice_instructions_form::~multple_choice_instructions_form() = default;

void multple_choice_instructions_form::build_sample() {
    sample_problem_label =
        titled(text_label("sample_problem_label", translated("Sample Problem"), QRect(16, 126, 200, 22), 12),
               12, look::heading_blue);

    // The highlights lie behind the squares they mark.
    for (std::size_t k = 0; k < yellow_cover.size(); ++k) {
        yellow_cover[k] = new panel_picture(this, QColor(255, 255, 0), QColor(200, 160, 0), 6);
        yellow_cover[k]->setObjectName(QStringLiteral("yellow_cover_%1").arg(k));
        // The cover reaches 10 pixels past each side of its square, 8 above it and 12 below it, so
        // it shows as a yellow frame around the square.
        yellow_cover[k]->setGeometry(square_rect(highlighted_square[k]).adjusted(-10, -8, 10, 12));
        yellow_cover[k]->hide();
        mark_decorative(*yellow_cover[k]);
    }

    const tutorial_wording& words = wording_of(sample_.version());
    // Given squares show given_numbers, and choice squares show the version's choices. A click on
    // a given number only beeps, while a choice reacts on press and shows a hand cursor.
    for (int square = 0; square < static_cast<int>(puzzle_square.size()); ++square) {
        const bool given = square < first_choice_square;
        const int value = given ? given_numbers[static_cast<std::size_t>(square)]
                                : words.choices[static_cast<std::size_t>(square - first_choice_square)];
        auto& made = puzzle_square[static_cast<std::size_t>(square)];
        made = std::make_unique<tutorial_square>(
            this, QStringLiteral("puzzle_square_%1").arg(square), QString::number(value), square_rect(square),
            given ? available_background : target_background, given ? available_digits : target_digits);
        if (given) {
            when_clicked(made->label, [this] { on_not_a_choice(); });
        } else {
            made->label->setCursor(hand_cursor());
            when_pressed(made->label, [this, square] { on_choice(square); });
        }
    }
    // The signs stay hidden until the script's rows show them one at a time; clicking a sign
    // counts as clicking something that is not a choice.
    for (std::size_t i = 0; i < sign_image.size(); ++i) {
        sign_image[i] = new operation_sign(this, signs[i], operation_sign::shape::round_image);
        sign_image[i]->setObjectName(QLatin1String(sign_names[i]));
        sign_image[i]->setGeometry(QRect(sign_in_grid[i], QSize(sign_side, sign_side)));
        sign_image[i]->hide();
        describe_picture(*sign_image[i], look::text(spoken(signs[i])));
        when_clicked(sign_image[i], [this] { on_not_a_choice(); });
    }
    equal_sign_image = new equal_sign_picture(this, QColor(0, 0, 255));
    equal_sign_image->setObjectName(QStringLiteral("equal_sign_image"));
    equal_sign_image->setGeometry(356, given_top + 9, 36, 28);
    equal_sign_image->hide();
    describe_picture(*equal_sign_image, QStringLiteral("equals"));
    // Shows "?" until render writes sample_'s answer text, which happens only once sample_ has a
    // centre sign.
    answer_square = std::make_unique<tutorial_square>(
        this, QStringLiteral("answer_square"), QStringLiteral("?"),
        QRect(402, given_top, square_side, square_side), answer_white, available_digits);
    choices_label = titled(text_label("choices_label", translated("Possible Solutions to Choose From"),
                                      QRect(16, 226, 400, 24), 12),
                           12, look::heading_blue);
    for (int i = 0; i < choice_count; ++i) {
        auto* cross = new red_cross_picture(this);
        // The name uses the number of the square that the cross covers, not the choice's index.
        cross->setObjectName(QStringLiteral("Big_red_X_%1").arg(i + first_choice_square));
        cross->setGeometry(square_rect(i + first_choice_square).adjusted(-4, -4, 4, 4));
        cross->hide();
        // Read beside the choice it crosses, which a sighted child sees through it.
        describe_picture(*cross,
                         QStringLiteral("%1 crossed out").arg(words.choices[static_cast<std::size_t>(i)]));
        Big_red_X[static_cast<std::size_t>(i)] = cross;
    }
}

// Runs the rows due on this tick in every phase started so far, in script order.
void multple_choice_instructions_form::on_timer1() {
    for (const warmup_tutorial_row& row : script_.tick())
        carry_out(row);
}

// Starts the sample phase. A second click returns no rows, because a phase runs only once.
void multple_choice_instructions_form::on_continue() {
    for (const warmup_tutorial_row& row : script_.start(warmup_tutorial_phase::sample))
        carry_out(row);
}

void multple_choice_instructions_form::on_choice(int square) {
    take(sample_.choose(square));
}

void multple_choice_instructions_form::on_not_a_choice() {
    s.sound.beep(); // whether sound is on or not
    sample_.not_a_choice();
    // Goes straight to render: sample_'s state changes, but there are no response sounds and the
    // script counter is not rewound.
    render();
}

void multple_choice_instructions_form::on_show_answer() {
    take(sample_.show_answer());
}

void multple_choice_instructions_form::on_ok() {
    take(sample_.ok());
}

void multple_choice_instructions_form::on_play() {
    play_if_sound_on(s, sound::Musica);
    // The warm-up of the version shown, even when the other version's Help item was chosen while this window
    // stood open. `problem_number` is left alone: only the puzzle screens read it, and a puzzle game may be
    // running below this window.
    s.state.game_level = game_level_of(sample_.version());
    leave_for_game(screen_id::Multiple_Choice_form);
}

// The order matters here. Sounds play first; the rewind lets the sample phase's rows from
// sample_counter_after_a_find run again; solved is marked after the rewind, so replayed
// until_solved rows are already skipped; and render comes last.
void multple_choice_instructions_form::take(const warmup_sample::response& response) {
    for (sound played : response.sounds)
        play_if_sound_on(s, played);
    if (response.counter_back)
        script_.set_counter(warmup_tutorial_phase::sample, sample_counter_after_a_find);
    if (sample_.solved()) script_.solved();
    render();
}

// Every visibility is recomputed from sample_ on each call, so render can follow any change to the
// sample's state.
void multple_choice_instructions_form::render() {
    solution_label->setText(look::keep_equations_whole(QString::fromStdString(sample_.prompt())));
    solution_label->setVisible(sample_.prompt_shown());
    error_label->setVisible(sample_.error_line_shown());
    notice_label->setVisible(sample_.note_shown());
    show_answer_button->setVisible(sample_.answer_button_shown());
    second_ok_button->setVisible(sample_.ok_shown());
    // Focus moves to Play only when it first appears, so later renders do not take focus back from
    // another control.
    if (sample_.play_shown() && play_button->isHidden()) {
        play_button->show();
        play_button->setFocus();
    }
    correct_image->setVisible(sample_.correct_shown());
    for (std::size_t k = 0; k < yellow_cover.size(); ++k)
        yellow_cover[k]->setVisible(sample_.highlighted(static_cast<solution>(k)));
    for (int i = 0; i < choice_count; ++i)
        Big_red_X[static_cast<std::size_t>(i)]->setVisible(sample_.crossed(i + first_choice_square));
    // With a centre sign, only the matching sign shows, moved to the centre, and the answer square
    // gets its text. Without one, the signs keep whatever the script last set.
    if (const auto centre = sample_.centre()) {
        for (operation_sign* sign : sign_image) {
            if (sign->operation() == *centre) {
                sign->move(sign_in_centre);
                sign->show();
            } else {
                sign->hide();
            }
        }
        answer_square->set_text(QString::fromStdString(sample_.answer_text()));
    }
}

// The row's cue comes before its action. Each action shows one widget, except show_prompt and
// offer_answer, which change sample_ and then render.
void multple_choice_instructions_form::carry_out(const warmup_tutorial_row& row) {
    cue(row.cue);
    using enum warmup_tutorial_action;
    switch (row.action) {
    case show_heading:
        instructions_label->show();
        return;
    case show_text:
        instructions_for_player->show();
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
    // Square 0 holds the given 5 and square 1 the given 3; squares 2 to 6 are the choices.
    case show_given_5:
        puzzle_square[0]->show();
        return;
    case show_plus_sign:
        sign_image[0]->show();
        return;
    case show_minus_sign:
        sign_image[1]->show();
        return;
    case show_multiplication_sign:
        sign_image[2]->show();
        return;
    case show_division_sign:
        sign_image[3]->show();
        return;
    case show_given_3:
        puzzle_square[1]->show();
        return;
    case show_equal_sign:
        equal_sign_image->show();
        return;
    case show_answer_square:
        answer_square->show();
        return;
    case show_choices_label:
        choices_label->show();
        return;
    case show_choice_2:
        puzzle_square[2]->show();
        return;
    case show_choice_3:
        puzzle_square[3]->show();
        return;
    case show_choice_4:
        puzzle_square[4]->show();
        return;
    case show_choice_5:
        puzzle_square[5]->show();
        return;
    case show_choice_6:
        puzzle_square[6]->show();
        return;
    case show_prompt:
        sample_.ask_question();
        render();
        return;
    case offer_answer:
        sample_.offer_answer();
        render();
        return;
    }
}

} // namespace quorvel
