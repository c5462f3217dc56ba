#include "puzzle_board/puzzle_screen.h"

#include <QApplication>
#include <QFontMetrics>
#include <optional>

#include "foundation/number_text.h"
#include "navigation/game_menu_bar.h"
#include "puzzle_board/click_watch.h"
#include "puzzle_board/combat_panel.h"
#include "puzzle_board/puzzle_captions.h"
#include "puzzle_scoring/claims.h"
#include "puzzle_scoring/hints.h"
#include "ui/accessible_controls.h"
#include "ui/announcer.h"
#include "ui/controls.h"
#include "ui/focus_frame.h"
#include "ui/look.h"
#include "ui/quick_keys.h"

namespace quorvel {

namespace {

const QColor prompt_blue{0, 0, 160};
const QColor warning_yellow{255, 255, 0};

menu_host host_of(screen_id id) {
    switch (id) {
    case screen_id::threeD4:
        return menu_host::threeD4;
    case screen_id::threeDS:
        return menu_host::threeDS;
    default:
        return menu_host::threeDM;
    }
}

// The operation a key's sign names: both "x" and "*" multiply, as children write it and as the keypad has it.
std::optional<step_operation> operation_of_key(int key) {
    switch (key) {
    case Qt::Key_Plus:
        return step_operation::plus;
    case Qt::Key_Minus:
        return step_operation::minus;
    case Qt::Key_X:
    case Qt::Key_Asterisk:
        return step_operation::times;
    case Qt::Key_Slash:
        return step_operation::divides;
    default:
        return std::nullopt;
    }
}

// The pixel size of digits in a box of this height: the game's 30-point digits, or 20-point for a value
// above 99 on the screens that shrink them.
int digit_pixels(int box_height, bool small) {
    const int large = std::min(40, box_height * 78 / 100);
    return small ? large * 2 / 3 : large;
}

} // namespace

puzzle_screen::puzzle_screen(services& services_, puzzle_variant v)
    : game_window(services_, v.screen, look::puzzle_screen_size), board_(std::move(v)) {
    menu_bar = new game_menu_bar(*this, host_of(variant().screen), s);
    QWidget* body = menu_bar->install(look::puzzle_screen_size);
    body_ = body;

    build_board(body);
    build_buttons(body);
    build_status_bar(body);
    build_end_pictures(body);
    if (variant().has_combat) {
        combat_controls = new combat_panel(
            body, variant(), [this] { on_skip(); },
            [this] {
                if (variant().combat_label_clicks_beep && s.state.sound_on) s.sound.beep();
            });
        new key_preview(
            this, [this] { return in_combat() && match_.key_capture(); },
            [this](char typed) { return on_key(typed); });
    }
    new quick_keys(*this, [this](int key) { return on_quick_key(key); });
    trail = new glide_trail(body, variant().layout.cube_size);
    trail->setGeometry(body->rect());
    trail->hide();
    spoken_notice = new announcer(body);
    describe_for_assistive_tools();
    order_for_reading(*this);

    Timer1 = named(new QTimer(this), "Timer1");
    Timer1->setInterval(variant().timer1_ms);
    connect(Timer1, &QTimer::timeout, this, [this] { on_timer1(); });
    Timer2 = named(new QTimer(this), "Timer2");
    Timer2->setInterval(variant().timer2_ms);
    connect(Timer2, &QTimer::timeout, this, [this] { on_timer2(); });

    begin_game();
    Timer1->start();
    Timer2->start();
}

puzzle_screen::~puzzle_screen() = default;

// ---- a game and its problems ----

bool puzzle_screen::in_combat() const {
    return choice_.combat();
}

// The report is about the game just played, whatever was chosen over it meanwhile.
void puzzle_screen::show_report() {
    s.state.game_level = choice_.game_level;
    s.state.time_trial_mode = choice_.time_trial();
    leave_for_new(screen_id::show_scores_form);
}

void puzzle_screen::begin_game() {
    quiet_unload = false;
    const puzzle_opening o = open_puzzle_screen(s.state, variant());
    // The game plays, shows and logs this choice to its end; the menus change the shared state for the next.
    choice_ = game_choice_from(s.state, variant().has_combat);
    if (o.suggest_time_trial) s.ask.inform(time_trial_suggestion_title, time_trial_suggestion_text);

    menu_marks marks;
    marks.level_item = o.level_item_checked;
    marks.ten_problem = o.ten_problem_checked;
    marks.time_trial = o.time_trial_checked;
    marks.combat = o.combat_checked;
    marks.sound_on = o.sound_item_checked == 0;
    marks.hint_delay_item = o.hint_delay_item_checked;
    marks.combat_locks = o.other_games_disabled;
    marks.no_solution_item_enabled = o.no_solution_menu_enabled.value_or(true);
    menu_bar->apply(marks);

    setWindowTitle(look::text(o.window_caption));
    set_text(*game_level_label, o.game_level_label);
    for (QLabel* label : {Problem_number_label, average_score_label, score_label})
        label->clear();
    set_text(*total_game_score_label, o.total_game_score_label);
    set_text(*time_bonus, o.time_bonus);
    set_text(*congratulations_label, o.congratulations_label);
    set_text(*advanced_well_done_label, o.advanced_well_done_label);

    board_ = board_model(variant());
    score_ = std::make_unique<puzzle_score>(choice_.game_level, game_mode_of(choice_));
    pictures_ = std::make_unique<end_pictures>(choice_.game_level);
    match_ = {};
    const puzzle_layout& l = variant().layout;
    HINT_LABEL->setGeometry(qrect(in_combat() ? l.hint_label_in_combat : l.hint_label));
    correct_image->setGeometry(qrect(in_combat() ? l.correct_in_combat : l.correct));
    problem_ = {};
    no_solution_count_ = 0;
    first_offer_ = first_hint_ = second_offer_ = second_hint_ = false;
    problem_shown_ = false;
    start_shown_ = true;
    start_font_size_ = 30;
    start_label->setText(QStringLiteral("start"));
    render();
}

void puzzle_screen::on_start() {
    if (!start_shown_) return;
    play_if_sound_on(s, sound::Musica);
    switch (start_click_action(variant(), start_label->text().toStdString())) {
    case start_click::show_scores:
        show_report();
        return;
    case start_click::play_again:
        // The same as closing the screen and opening it again: a new game whose first problem this click sets
        // up.
        begin_game();
        break;
    case start_click::set_up_problem:
        break;
    }
    set_up_problem();
}

void puzzle_screen::set_up_problem() {
    first_offer_ = first_hint_ = second_offer_ = second_hint_ = false;
    trail->wipe();
    ++s.state.problem_number;
    pictures_->hide_correct();
    your_bonus_number_label->setText(QStringLiteral("0"));
    if (const auto caption = problem_caption(choice_, s.state.problem_number))
        set_text(*Problem_number_label, *caption);
    start_shown_ = false;

    // The generator runs inside the click, with the busy pointer showing.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    s.random.reseed_from_clock();
    problem_ = choose_problem(variant().numbers, level_within_size(choice_.game_level),
                              s.state.problem_number, in_combat(), no_solution_count_, s.random);
    board_.start_problem({problem_.puzzle_numbers, problem_.target, choice_.game_level, in_combat()});
    if (in_combat()) match_.start_problem();
    set_text(*HINT_LABEL, problem_.hint_text);
    if (second_hint_label) second_hint_label->clear();
    problem_shown_ = true;
    ++problems_set_up_;
    score_->start_problem(s.time.now());
    s.sound.play(sound::laserppt); // whatever the sound setting
    QApplication::restoreOverrideCursor();

    // The screen that never reads its start caption ends its game here, when the problem after the last is
    // set up; that problem is never played.
    if (!variant().tests_start_caption) {
        const five_number_game_end end =
            five_number_game_end_at_set_up(choice_, s.state.problem_number, score_->solving_seconds);
        if (end.over) {
            if (end.problem_label) set_text(*Problem_number_label, *end.problem_label);
            show_report();
            return;
        }
    }
    render();
}

// ---- the board's clicks ----

void puzzle_screen::on_item(int item) {
    take(board_.click_item(item));
    render();
}

void puzzle_screen::on_operation(int step, step_operation operation) {
    if (step != board_.current_step()) return;
    take(board_.click_operation(operation));
    render();
}

void puzzle_screen::on_slot_guard(int step, int slot) {
    take(board_.click_slot_guard(step, slot));
    render();
}

void puzzle_screen::on_wrong_mark(int step) {
    take(board_.click_wrong_mark(step));
    render();
}

void puzzle_screen::on_erase() {
    take(board_.click_erase());
    render();
}

void puzzle_screen::on_reveal() {
    take(board_.click_reveal());
    render();
}

// What the board did beyond its own state, which render() shows.
void puzzle_screen::take(const board_result& r) {
    play(r.sounds);
    if (r.paint_glide) trail->paint_line(*r.paint_glide);
    if (r.wipe_glide) trail->wipe();
    if (r.hide_first_hint_offer) first_offer_ = false;
    if (r.hide_hint_label) first_hint_ = false;
    if (r.hide_second_hint_offer) second_offer_ = false;
    if (r.hide_second_hint_label) second_hint_ = false;
    if (r.second_hint_text && second_hint_label) set_text(*second_hint_label, *r.second_hint_text);
    if (r.number_picked && in_combat()) match_.number_picked(s.time.now());
    // The board has already sounded the error of a wrong step.
    if (r.step_wrong) score_->wrong_entry();
    if (r.wrong_mark_clicked_in_combat) settle(match_.miss(combat_miss::wrong_step, s.time.now()));
    if (r.problem_solved) {
        score_->problem_done(s.time.now(), s.state.problem_number);
        if (in_combat()) settle(match_.success());
        // The five-number screen ends the problem once the player has seen the system's steps.
        if (!variant().system_finishes()) finish_problem(problem_ending::solved);
    }
    if (r.reveal_finished) finish_problem(problem_ending::solved);
}

// ---- hints and claims ----

void puzzle_screen::on_first_hint() {
    if (!first_offer_ || !score_->live()) return;
    play(score_->hint_opened(hint_kind::first));
    first_offer_ = false;
    first_hint_ = true;
    render();
}

void puzzle_screen::on_second_hint() {
    if (!second_offer_ || !score_->live()) return;
    play(score_->hint_opened(hint_kind::second));
    second_offer_ = false;
    second_hint_ = true;
    render();
}

void puzzle_screen::on_no_solution() {
    if (!board_.no_solution_button_shown() || !score_->problem_running) return;
    // In combat only the player who owns the board claims; during a steal nobody does.
    const bool answering = in_combat() && match_.answering();
    const claim_result claim = judge_claim(*score_, problem_.no_solution_puzzle, s.time.now(),
                                           s.state.problem_number, in_combat() && !answering);
    play(claim.sounds);
    if (claim.verdict == claim_verdict::ignored) return;
    board_.hide_no_solution_button();
    if (claim.verdict == claim_verdict::right) {
        board_.claim_accepted();
        if (in_combat()) settle(answering ? match_.success() : match_.done_without_answer());
        finish_problem(problem_ending::claimed);
    } else {
        const combat_turn miss =
            answering ? match_.miss(combat_miss::wrong_claim, s.time.now()) : combat_turn{};
        settle(miss);
        // Once both players have tried, the prompt keeps sending them to the next problem; while the other
        // may steal, nothing can be clicked before their buzz, so it sends them to their key.
        const auto thief = in_combat() ? match_.stealing() : std::nullopt;
        if (!miss.problem_closed)
            board_.show_prompt(thief ? std::string(steal_prompt(*thief)) : claim.prompt,
                               prompt_style::warning);
    }
    render();
}

// ---- combat ----

bool puzzle_screen::on_key(char typed) {
    if (!in_combat()) return false;
    const combat_turn turn = match_.key(typed, s.time.now());
    settle(turn);
    render();
    return turn != combat_turn{};
}

// ---- quick keys ----

bool puzzle_screen::on_quick_key(int key) {
    QWidget* control = quick_key_control(key);
    if (!control) return false;
    press_by_key(*this, *control);
    return true;
}

// The squares by the letters the hint names them with, a step's result by the step's number, the operations
// of the step being entered by their signs, Erase Entry by Backspace and Skip Problem by K, away from the
// players' P and Q. No key presses UNSOLVABLE or a hint: what costs points is pressed only on purpose, from
// its place.
QWidget* puzzle_screen::quick_key_control(int key) const {
    const puzzle_variant& v = variant();
    if (key >= Qt::Key_A && key <= Qt::Key_E) {
        const int square = key - Qt::Key_A;
        return square < v.numbers ? puzzle_square[static_cast<std::size_t>(square)] : nullptr;
    }
    if (key >= Qt::Key_1 && key <= Qt::Key_4) {
        const int step = key - Qt::Key_1 + 1;
        return v.answer_is_item(step) ? rows[static_cast<std::size_t>(step - 1)].answer : nullptr;
    }
    if (key == Qt::Key_Backspace) return erase_image;
    if (key == Qt::Key_K) return combat_controls ? combat_controls->skip_problem_command : nullptr;
    const std::optional<step_operation> operation = operation_of_key(key);
    const int step = board_.current_step();
    if (!operation || step > v.player_steps) return nullptr;
    return rows[static_cast<std::size_t>(step - 1)]
        .operation_button[static_cast<std::size_t>(*operation) - 1];
}

void puzzle_screen::on_skip() {
    if (!in_combat() || !match_.skip_shown()) return;
    play_if_sound_on(s, sound::Musica);
    // Nothing on the board says it was skipped; the button's own words tell a child who pressed its key.
    spoken_notice->say(look::text(skip_problem_caption));
    settle(match_.skip());
    render();
}

// What a turn of the match asks of the board and the start button.
void puzzle_screen::settle(const combat_turn& turn) {
    if (turn.clear_board) {
        board_.clear_to_empty_board();
        trail->wipe();
    }
    if (turn.squares_clickable) board_.set_squares_clickable(*turn.squares_clickable);
    if (turn.prompt) board_.show_prompt(*turn.prompt, prompt_style::guidance);
    if (turn.problem_closed) {
        first_hint_ = true; // HINT_LABEL holds the first step of a solution in combat
        board_.hide_no_solution_button();
        set_text(*start_label, std::string(next_problem_caption));
        start_font_size_ = 16;
        start_shown_ = true;
    }
}

// ---- the end of a problem and of the game ----

void puzzle_screen::finish_problem(problem_ending how) {
    const game_progress progress{s.state.problem_number, score_->solving_seconds, choice_.time_trial_seconds,
                                 match_.points(combat_player::p), match_.points(combat_player::q)};
    const game_end end = end_of_problem(*score_, progress, how, s.state.sound_on, s.random);
    set_text(*start_label, end.start_caption);
    start_font_size_ = 16;
    start_shown_ = true;
    // The problem is done, so its prompt, hint and claim button have nothing more to tell, also when the game
    // is over and the last instruction would otherwise stay under the game-over picture.
    board_.hide_prompt();
    board_.hide_no_solution_button();
    first_hint_ = first_offer_ = second_offer_ = false;
    if (end.prompt) board_.show_prompt(*end.prompt, prompt_style::guidance);
    if (end.well_done) set_text(*advanced_well_done_label, *end.well_done);
    if (end.bonus) {
        set_text(*your_score_number_label, end.bonus->score_caption());
        set_text(*your_bonus_number_label, end.bonus->bonus_caption());
        set_text(*your_new_score_number_label, end.bonus->new_score_caption());
    }
    pictures_->begin(end);
    GAME_OVER->raise();
    hint_bonus_screen->raise();
    play(end.sounds);
    render();
    if (end.record_score) write_score_record(*end.record_score);
}

void puzzle_screen::write_score_record(int score) {
    const log_outcome written = log_finished_game(s.log, s.state, choice_, s.time.today(), score);
    if (!written.ok) s.ask.warn("Quorvel", written.error + "\nThe score of this game was not saved.");
}

// ---- the timers ----

void puzzle_screen::on_timer1() {
    if (!score_->problem_running) return;
    const double now = s.time.now();
    // A combat game offers no hint, whatever the Hint Delay menu says during it.
    if (score_->live() && !in_combat()) {
        const hint_offers due = hint_offers_due(
            choice_.game_level, now, score_->problem_start_time, s.state.hint_delay_seconds,
            {board_.solution_started(), board_.second_step_started(), board_.first_step_ok_time()},
            {first_offer_, first_hint_, second_offer_, second_hint_});
        first_offer_ = first_offer_ || due.first;
        second_offer_ = second_offer_ || due.second;
        play(due.sounds);
    }
    if (score_->live()) score_->update(now);
    take(board_.tick(now));
    render();
}

void puzzle_screen::on_timer2() {
    if (in_combat()) settle(match_.tick(s.time.now(), board_.wrong_mark_showing()));
    if (const auto left = score_->time_left_caption(s.time.now(), choice_.time_trial_seconds))
        set_text(*Problem_number_label, *left);
    play(pictures_->tick());
    take(board_.reveal_tick());
    render();
}

void puzzle_screen::play(const sound_cues& cues) {
    play_cues(cues, s.sound, s.state.sound_on);
}

void puzzle_screen::play(const std::vector<sound>& sounds) {
    for (const sound which : sounds)
        play_if_sound_on(s, which);
}

// ---- rendering ----

void puzzle_screen::render() {
    QWidget* focused_before = focusWidget();
    const puzzle_variant& v = variant();
    for (int i = 0; i < v.numbers; ++i) {
        const auto k = static_cast<std::size_t>(i);
        render_item(i, puzzle_square[k], puzzle_square_background[k], puzzle_square_cover[k]);
        letter_label[k]->setVisible(problem_shown_);
    }
    equal_sign_blue_image->setVisible(problem_shown_);
    answer_square_background->setVisible(problem_shown_);
    answer_square->setVisible(problem_shown_);
    set_text(*answer_square, plain_text(board_.target()));
    for (int step = 1; step <= v.step_rows; ++step)
        render_row(step);
    render_prompt();

    for (QWidget* w : std::initializer_list<QWidget*>{start_background_panel, start_image, start_label})
        w->setVisible(start_shown_);
    const QString start_fitted_for = start_label->text() + QString::number(start_font_size_);
    if (start_fitted_for != start_fitted_for_) {
        start_fitted_for_ = start_fitted_for;
        set_accessible_name(*start_image, start_label->text().trimmed());
        set_font(*start_label, fitted(bold_font(start_font_size_), start_label->text(), start_label->size(),
                                      start_font_size_, true));
    }
    const bool erase = board_.erase_shown();
    for (QWidget* w :
         std::initializer_list<QWidget*>{erase_background_image, erase_image, erase_black_label, ERASE_LABEL})
        w->setVisible(erase);

    SHOW_FIRST_HINT_IMAGE->setVisible(first_offer_);
    SHOW_FIRST_HINT_LABEL->setVisible(first_offer_);
    HINT_LABEL->setVisible(first_hint_);
    if (v.has_second_hint) {
        show_second_hint_image->setVisible(second_offer_);
        show_second_hint_label->setVisible(second_offer_);
        second_hint_label->setVisible(second_hint_);
    }
    if (v.has_no_solution_button) {
        const bool shown = board_.no_solution_button_shown();
        for (QWidget* w : std::initializer_list<QWidget*>{no_solution_background_shape, no_solution_image,
                                                          no_solution_black_label, no_solution_label})
            w->setVisible(shown);
    }
    if (SHOW_STEPS_3_AND_4_IMAGE) {
        SHOW_STEPS_3_AND_4_IMAGE->setVisible(board_.reveal_button_shown());
        SHOW_STEPS_3_AND_4_LABEL->setVisible(board_.reveal_button_shown());
        set_text(*SHOW_STEPS_3_AND_4_LABEL, board_.reveal_caption());
        set_accessible_name(*SHOW_STEPS_3_AND_4_IMAGE, SHOW_STEPS_3_AND_4_LABEL->text().trimmed());
    }

    render_captions();
    if (combat_controls) combat_controls->render(match_, in_combat() && problem_shown_);
    if (no_solution_image)
        point_with(*no_solution_image,
                   !in_combat() || match_.claim_clickable() ? cursor_kind::hand : cursor_kind::no_drop);
    correct_image->setVisible(pictures_->correct_visible());
    GAME_OVER->setVisible(pictures_->game_over_visible());
    hint_bonus_screen->setVisible(pictures_->bonus_visible());
    point_with(*body_, board_.screen_cursor());
    move_focus_on(focused_before);
    keep_focus_in(*this, *start_image);
    tell_news();
}

// ---- where the keyboard's focus goes ----

QWidget* puzzle_screen::item_control(int item) const {
    const puzzle_variant& v = variant();
    if (v.is_square(item)) return puzzle_square[static_cast<std::size_t>(item)];
    return rows[static_cast<std::size_t>(v.step_of_item(item) - 1)].answer;
}

// The control of the move a child makes next, so a keyboard child presses Space instead of walking there: the
// start button as it comes back (Return goes on with the game), the redo of a wrong step, the next step of
// the five-number reveal, the operations once a first number has landed, else the first number that may be
// picked. None while a number glides, since the move has not ended.
QWidget* puzzle_screen::where_next() const {
    const puzzle_variant& v = variant();
    if (start_shown_) return start_image;
    for (const step_row_controls& row : rows)
        if (row.error_image && row.error_image->isVisibleTo(this)) return row.error_image;
    // While the system shows its steps the button waits hidden, and the next move is still its press.
    if (board_.completion_ready()) return SHOW_STEPS_3_AND_4_IMAGE;
    if (board_.busy()) return nullptr;
    const int step = board_.current_step();
    if (step <= v.player_steps && board_.row(step).operation_buttons_shown)
        return rows[static_cast<std::size_t>(step - 1)].operation_button[0];
    for (int i = 0; i < v.item_count(); ++i) {
        const board_item& it = board_.item(i);
        if (v.player_may_pick(i) && it.shown && it.state == item_state::available) return item_control(i);
    }
    return nullptr;
}

bool puzzle_screen::costs_points(const QWidget* control) const {
    return control && (control == no_solution_image || control == SHOW_FIRST_HINT_IMAGE ||
                       control == show_second_hint_image);
}

// The focus follows the game to the next move whenever that move changes or comes into view, and whenever the
// focused control hid (Qt would hand the focus to the control after it, which may be UNSOLVABLE or a hint,
// and the next Space would cost the child points). A Tab of the player's own is left alone.
void puzzle_screen::move_focus_on(QWidget* focused_before) {
    QWidget* next = where_next();
    const std::pair<QWidget*, bool> move{next, next && next->isVisibleTo(this)};
    const bool move_changed = move != next_move_;
    next_move_ = move;
    const bool handed_on = focusWidget() != focused_before;
    if (!move_changed && !handed_on) return;
    if (move.second)
        next->setFocus(Qt::OtherFocusReason);
    else if (handed_on && (next || costs_points(focusWidget())))
        focusWidget()->clearFocus(); // a press meanwhile would go to a control the child did not choose
}

void puzzle_screen::render_item(int i, QLabel* label, frame_picture* frame, hatch_cover* cover) {
    const board_item& it = board_.item(i);
    label->setVisible(it.shown);
    frame->setVisible(it.shown);
    if (cover) cover->setVisible(it.shown && it.state == item_state::in_use);
    if (!it.shown) return;
    frame->set_gray(it.state == item_state::in_use);
    // A number already used, or one the player may never pick, leaves the Tab cycle.
    const bool pickable = it.state == item_state::available && variant().player_may_pick(i);
    const Qt::FocusPolicy policy = pickable ? Qt::TabFocus : Qt::NoFocus;
    if (label->focusPolicy() != policy) label->setFocusPolicy(policy);
    set_text(*label, plain_text(it.value));
    const bool available = it.state == item_state::available;
    set_accessible_name(*label,
                        look::text(variant().is_square(i)
                                       ? square_reading(variant().letter_of(i), it.value, available)
                                       : result_reading(variant().step_of_item(i), it.value, available)));
    set_colours(*label, colour_of(board_.item_background(i)), colour_of(board_.item_digits(i)));
    if (!variant().is_square(i))
        set_font(*label, bold_font(digit_pixels(label->height(), variant().small_digits(it.value))));
    point_with(*label, board_.busy() ? cursor_kind::wait : board_.item_cursor(i));
}

void puzzle_screen::render_row(int step) {
    const puzzle_variant& v = variant();
    const board_row& r = board_.row(step);
    auto& row = rows[static_cast<std::size_t>(step - 1)];
    // In combat the badge of a point stands over the captions, which it hides rather than mixes its word
    // with.
    const bool caption_shown = r.caption_shown && !(in_combat() && pictures_->correct_visible());
    row.caption->setVisible(caption_shown);
    row.caption_shadow->setVisible(caption_shown);
    row.panel->setVisible(r.panel_shown);
    for (std::size_t k = 0; k < 2; ++k) {
        const board_slot& slot = r.slots[k];
        for (QWidget* w : std::initializer_list<QWidget*>{row.slot_frame[k], row.slot[k],
                                                          row.slot_hatching[k], row.slot_guard[k]})
            w->setVisible(slot.shown);
        if (!slot.shown) continue;
        set_text(*row.slot[k], plain_text(slot.value));
        set_font(*row.slot[k], bold_font(digit_pixels(row.slot[k]->height(), v.small_digits(slot.value))));
        point_with(*row.slot_guard[k], board_.busy() ? cursor_kind::wait : cursor_kind::no_drop);
    }
    for (std::size_t o = 0; o < 4; ++o) {
        row.operation_image[o]->setVisible(r.operation == static_cast<step_operation>(o + 1));
        if (row.operation_button[o]) row.operation_button[o]->setVisible(r.operation_buttons_shown);
    }
    row.equal_sign->setVisible(r.equal_sign_shown);
    const bool answered = v.answer_is_item(step) ? board_.item(v.answer_item(step)).shown : r.answer_shown;
    step_row_parts read;
    if (r.slots[0].shown) read.first = r.slots[0].value;
    read.operation = r.operation;
    if (r.slots[1].shown) read.second = r.slots[1].value;
    if (answered) read.result = v.answer_is_item(step) ? board_.item(v.answer_item(step)).value : r.answer;
    set_accessible_name(*row.caption, look::text(step_row_reading(step, read)));
    if (v.answer_is_item(step)) {
        render_item(v.answer_item(step), row.answer, row.answer_frame, row.answer_cover);
    } else {
        row.answer->setVisible(r.answer_shown);
        row.answer_frame->setVisible(r.answer_shown);
        set_text(*row.answer, plain_text(r.answer));
        set_font(*row.answer, bold_font(digit_pixels(row.answer->height(), v.small_digits(r.answer))));
    }
    if (!row.error_label) return;
    row.error_label->setVisible(r.wrong_mark_shown);
    row.error_image->setVisible(r.wrong_mark_shown);
    if (r.wrong_mark_shown) {
        set_text(*row.error_label, board_.wrong_step_text(step));
        const int width =
            QFontMetrics(row.error_label->font()).horizontalAdvance(row.error_label->text()) + 4;
        row.error_label->resize(width, row.error_label->height());
        row.error_image->setGeometry(qrect(v.wrong_image_rect(step, width)));
    } else {
        row.error_dark->hide();
    }
}

void puzzle_screen::render_prompt() {
    const prompt_line& prompt = board_.prompt();
    instruction_label->setVisible(prompt.shown && problem_shown_);
    if (!instruction_label->isVisibleTo(this)) return;
    const puzzle_layout& l = variant().layout;
    const QRect where = qrect(prompt.at_left_edge ? l.prompt_line_left_edge : l.prompt_line);
    if (instruction_label->geometry() != where) instruction_label->setGeometry(where);
    set_text(*instruction_label, prompt.text);
    // Prompts share the size in which the opening prompt fits the line; a longer one shrinks to fit. The
    // longer prompt of the claiming levels is set in 12-point type.
    const QString fitted_for = instruction_label->text() + QString::number(where.width());
    if (fitted_for != prompt_fitted_for_) {
        prompt_fitted_for_ = fitted_for;
        const int most = prompt.at_left_edge ? std::min(16, prompt_pixels_) : prompt_pixels_;
        set_font(*instruction_label, fitted(bold_font(most), instruction_label->text(),
                                            QSize(where.width() - 8, where.height()), most));
    }
    const bool warning = prompt.style == prompt_style::warning;
    set_colours(*instruction_label, warning ? std::optional<QColor>(warning_yellow) : std::nullopt,
                prompt_blue);
}

void puzzle_screen::render_captions() {
    set_text(*score_label, score_->score_caption);
    // In combat the label holds the countdown alone: setting it to the average first and back again on every
    // tick would tell assistive tools of two new texts each time.
    if (!in_combat()) set_text(*average_score_label, score_->average_caption);
    if (score_->shows_bonus_and_total()) {
        set_text(*time_bonus, score_->time_bonus_caption);
        set_text(*total_game_score_label, score_->total_caption);
    }
    // A combat game has no score of its own to show; its countdown comes and goes.
    score_label->setVisible(!in_combat());
    average_score_label->setVisible(!in_combat() || match_.countdown());
    if (!in_combat()) return;
    // The players' points stand where the bonus and the total stand in other games; the countdown where the
    // average does.
    set_text(*total_game_score_label,
             status_points_caption(combat_player::p, match_.points(combat_player::p)));
    set_text(*time_bonus, status_points_caption(combat_player::q, match_.points(combat_player::q)));
    if (match_.countdown()) set_text(*average_score_label, *match_.countdown());
}

// ---- what a screen reader is told ----

puzzle_sight puzzle_screen::sight() const {
    puzzle_sight now;
    if (!problem_shown_) return now;
    const puzzle_variant& v = variant();
    now.problem = problems_set_up_;
    now.target = board_.target();
    for (int i = 0; i < v.numbers; ++i)
        now.numbers.push_back(board_.item(i).value);
    for (int step = 1; step <= v.step_rows; ++step) {
        const board_row& r = board_.row(step);
        puzzle_sight::step told{r.answer_shown, r.slots[0].value, r.slots[1].value,
                                r.answer,       r.operation,      {}};
        if (v.answer_is_item(step)) {
            const board_item& answer = board_.item(v.answer_item(step));
            told.done = answer.shown;
            told.result = answer.value;
        }
        if (r.wrong_mark_shown) told.wrong = board_.wrong_step_text(step);
        now.steps.push_back(told);
    }
    now.correct = pictures_->correct_visible();
    if (board_.prompt().shown) now.prompt = board_.prompt().text;
    if (first_hint_) now.hint = HINT_LABEL->text().toStdString();
    if (second_hint_ && second_hint_label) now.second_hint = second_hint_label->text().toStdString();
    now.game_over = pictures_->game_over_visible();
    if (in_combat())
        for (const combat_player who : {combat_player::p, combat_player::q}) {
            if (match_.side(who).instruction_shown) now.calls.emplace_back(instructions_caption(who));
            now.points.push_back(status_points_caption(who, match_.points(who)));
        }
    return now;
}

void puzzle_screen::tell_news() {
    puzzle_sight now = sight();
    for (const std::string& news : puzzle_news(told_, now))
        spoken_notice->say(QString::fromStdString(news));
    told_ = std::move(now);
}

} // namespace quorvel
