/*
 * Builds every control of the puzzle screen as members of puzzle_screen: the board with its
 * squares, target and step rows, the round buttons, the status bar and the end pictures. Siblings
 * are created in stacking order, because Qt paints a later child over an earlier one, so frames
 * and panels come first and covers, guards and captions last. Each clickable control gets a
 * click_watch that calls its on_ handler and shows a pressed mark, either an outline or a dark
 * disc, while the button is held. build_board makes the shared outline marks before build_row,
 * which hands them to its watches. describe_for_assistive_tools then walks the finished controls
 * and skips the ones a variant leaves unmade.
 */
#include "puzzle_board/puzzle_screen.h"

#include <QFontMetrics>

#include "puzzle_board/click_watch.h"
#include "puzzle_board/puzzle_captions.h"
#include "ui/accessible_controls.h"
#include "ui/controls.h"
#include "ui/focus_frame.h"
#include "ui/look.h"

namespace quorvel {

// The puzzle screen's controls, made, named, placed and described for assistive tools once, when the window
// is made; playing the game and showing it are in puzzle_screen.cpp.

namespace {

// The names of one step row's controls that do not follow from the row's prefix.
struct step_names {
    const char* prefix;
    const char* caption;
    const char* answer;
    const char* answer_cover;
    const char* answer_yellow;
    const char* error_label;
    const char* error_image;
    const char* error_dark;
    // Ordered like `operations`. The fourth row has empty names; build_row makes operation buttons
    // only for steps up to `player_steps`.
    std::array<const char*, 4> buttons;
};

// Indexed by step - 1. The strings become the controls' object names through `named`, so changing
// one renames that control.
constexpr std::array<step_names, 4> names_of_steps{{
    {"first_step_",
     "step_one_label",
     "first_step_answer_label",
     "first_step_answer_cover",
     "first_step_answer_yellow",
     "first_step_error_label",
     "first_step_error_image",
     "first_step_error_dark",
     {"PLUS_OPERATION_LABEL", "MINUS_OPERATION_LABEL", "TIMES_OPERATION_LABEL", "division_operation_label"}},
    {"second_step_",
     "second_step_label",
     "SECOND_STEP_ANSWER_LABEL",
     "second_step_answer_cover",
     "second_step_answer_yellow",
     "SECOND_STEP_ERROR_LABEL",
     "second_step_error_image",
     "second_step_error_dark",
     {"second_step_plus_operation_label", "second_step_minus_operation_label",
      "second_step_times_operation_label", "second_step_division_operation_label"}},
    {"third_step_",
     "step_three_label",
     "THIRD_STEP_ANSWER_LABEL",
     "third_step_answer_cover",
     "third_step_answer_yellow",
     "third_step_error_label",
     "third_step_error_image",
     "third_step_error_dark",
     {"third_step_plus_operation_label", "third_step_minus_operation_label",
      "third_step_times_operation_label", "third_step_division_operation_label"}},
    {"fourth_step_",
     "step_four_label",
     "FOURTH_STEP_ANSWER_LABEL",
     "fourth_step_answer_cover",
     "fourth_step_answer_yellow",
     "fourth_step_error_label",
     "fourth_step_error_image",
     "fourth_step_error_dark",
     {"", "", "", ""}},
}};

// describe_for_assistive_tools names button o by step_operation(o + 1), so this order must agree
// with those enum values. The index o also pairs each operation with its suffix and its button
// name.
constexpr std::array operations{step_operation::plus, step_operation::minus, step_operation::times,
                                step_operation::divides};
constexpr std::array<const char*, 4> operation_suffixes{"operation_plus", "operation_minus",
                                                        "operation_times", "operation_divides"};

// Button faces, and below them the darker discs shown over a pressed button of the same colour.
const QColor magenta_button{230, 0, 230};
const QColor red_button{230, 20, 20};
const QColor yellow_button{255, 230, 0};
const QColor magenta_disc{192, 0, 192};
const QColor red_disc{192, 0, 0};
const QColor yellow_disc{192, 192, 0};
const QColor note_yellow{255, 255, 200};

// A square, slot or answer's frame: a few pixels left of and above it, as wide on the right and below.
QRect frame_rect(const pixel_rect& r, const puzzle_layout& l) {
    // Example: with frame_left 3 and frame_above 2, a square at (100, 50, 40, 40) gets the frame
    // (97, 48, 46, 45), because the bottom margin uses frame_left, not frame_above.
    return {r.left - l.frame_left, r.top - l.frame_above, r.width + 2 * l.frame_left,
            r.height + l.frame_above + l.frame_left};
}

} // namespace

void puzzle_screen::build_board(QWidget* body) {
    const puzzle_variant& v = variant();
    const puzzle_layout& l = v.layout;

    // Row panels lie under everything of their row.
    rows.resize(static_cast<std::size_t>(v.step_rows));
    for (int step = 1; step <= v.step_rows; ++step) {
        const step_names& n = names_of_steps[static_cast<std::size_t>(step - 1)];
        auto& row = rows[static_cast<std::size_t>(step - 1)];
        // Made before everything else of its row, so that the other controls paint over it.
        row.panel = named(new panel_picture(body, QColor(255, 255, 210), QColor(0, 0, 160), 12),
                          std::string(n.prefix) + "panel");
        row.panel->setGeometry(qrect(v.row_layout(step).panel));
    }

    // The four vectors are filled in number order, so index i of each belongs to number i.
    for (int i = 0; i < v.numbers; ++i) {
        const pixel_rect& square = l.squares[static_cast<std::size_t>(i)];
        const std::string index = std::to_string(i);
        puzzle_square_background.push_back(
            named(new frame_picture(body), "puzzle_square_background_" + index));
        puzzle_square_background.back()->setGeometry(frame_rect(square, l));
        auto* label = make_label(body, "puzzle_square_" + index, qrect(square));
        // Digits at 60% of the square's height: a 40-pixel square gets a 24-pixel font.
        label->setFont(bold_font(square.height * 60 / 100));
        puzzle_square.push_back(label);
        // Made after the label so that the hatching lies over the number.
        puzzle_square_cover.push_back(named(new hatch_cover(body), "puzzle_square_cover_" + index));
        puzzle_square_cover.back()->setGeometry(qrect(square));
        auto* letter =
            make_label(body, "letter_label_" + index, qrect(l.letters[static_cast<std::size_t>(i)]));
        letter->setText(look::text(v.letter_of(i)));
        letter->setFont(bold_font(15));
        set_colours(*letter, std::nullopt, QColor(0, 0, 160));
        letter_label.push_back(letter);
    }

    equal_sign_blue_image = named(new equal_sign_picture(body, QColor(0, 0, 255)), "equal_sign_blue_image");
    equal_sign_blue_image->setGeometry(qrect(l.equal_sign_blue));
    answer_square_background = named(new frame_picture(body), "answer_square_background");
    answer_square_background->setGeometry(frame_rect(l.target, l));
    answer_square = make_label(body, "answer_square", qrect(l.target));
    answer_square->setFont(bold_font(l.target.height * 60 / 100));
    set_colours(*answer_square, colour_of(target_background), colour_of(target_digits));
    // The target is not a place to drop a number, and the cursor says so.
    point_with(*answer_square, cursor_kind::no_drop);

    // The pressed marks first: the rows' controls are told of them. Each comes to the front when it shows.
    puzzle_square_yellow = named(new outline_mark(body, l.outline_width), "puzzle_square_yellow");
    // Hidden until a click_watch shows it for a press.
    puzzle_square_yellow->hide();
    operation_yellow = named(new outline_mark(body, 3), "operation_yellow");
    operation_yellow->hide();
    for (int step = 1; step <= v.step_rows; ++step)
        build_row(body, step);

    // The pressed outline of the squares is one control, moved onto the square under the mouse.
    for (int i = 0; i < v.numbers; ++i) {
        const QRect square = qrect(l.squares[static_cast<std::size_t>(i)]);
        // The mark shows only while the board says item i is clickable. Before it shows, it moves
        // onto the square grown by 2 pixels on each side, so (100, 50, 40, 40) becomes (98, 48,
        // 44, 44).
        new click_watch(
            puzzle_square[static_cast<std::size_t>(i)], [this, i] { on_item(i); },
            {puzzle_square_yellow, [this, i] { return board_.item(i).clickable; },
             [this, square] { puzzle_square_yellow->setGeometry(square.adjusted(-2, -2, 2, 2)); }});
    }

    const QRect prompt = qrect(l.prompt_line);
    instruction_label = make_label(body, "instruction_label", prompt, Qt::AlignLeft | Qt::AlignVCenter);
    instruction_label->setIndent(4);
    instruction_label->hide();
    // The pixel size at which the opening prompt of the first level fits the line, less 8 pixels
    // of width for the indent, is kept in prompt_pixels_.
    prompt_pixels_ = fitted(bold_font(18), look::text(opening_prompt(v, v.first_level_code)),
                            QSize(prompt.width() - 8, prompt.height()), 18)
                         .pixelSize();
}

void puzzle_screen::build_row(QWidget* body, int step) {
    const puzzle_variant& v = variant();
    const puzzle_layout& l = v.layout;
    const step_row_layout& at = v.row_layout(step);
    const step_names& n = names_of_steps[static_cast<std::size_t>(step - 1)];
    const std::string prefix = n.prefix;
    auto& row = rows[static_cast<std::size_t>(step - 1)];
    // Each step has its own colour, used for the caption and the slots' digits.
    const QColor colour = colour_of(v.step_colour(step));

    const QString caption = look::text(v.step_captions[static_cast<std::size_t>(step - 1)]);
    // Every row's caption in one size: the largest in which the longest of them fits, with room for the
    // slant of the letters and the shadow.
    QStringList captions;
    for (const std::string& text : v.step_captions)
        captions.append(look::text(text));
    const QFont caption_font =
        fitted(bold_font(18, true), captions, QSize(at.caption.width - 8, at.caption.height), 18);
    // The shadow sits one pixel down and right, and it is made before the caption so the caption
    // paints over it. Its name comes from the variant, while the caption's comes from
    // names_of_steps.
    row.caption_shadow = make_label(body, v.caption_shadow_names[static_cast<std::size_t>(step - 1)],
                                    qrect(at.caption).translated(1, 1), Qt::AlignLeft | Qt::AlignVCenter);
    row.caption = make_label(body, n.caption, qrect(at.caption), Qt::AlignLeft | Qt::AlignVCenter);
    for (QLabel* label : {row.caption_shadow, row.caption}) {
        label->setText(caption);
        label->setFont(caption_font);
    }
    set_colours(*row.caption_shadow, std::nullopt, Qt::black);
    set_colours(*row.caption, std::nullopt, colour);

    const std::array<pixel_rect, 2> slots{at.first_slot, at.second_slot};
    const std::array<const char*, 2> which{"first", "second"};
    for (std::size_t k = 0; k < 2; ++k) {
        // For example, "first_step_" with "first" gives the names "first_step_first_gray_image",
        // "first_step_first_label" and so on.
        const std::string slot_name = prefix + which[k];
        row.slot_frame[k] = named(new frame_picture(body), slot_name + "_gray_image");
        row.slot_frame[k]->set_gray(true);
        row.slot_frame[k]->setGeometry(frame_rect(slots[k], l));
        row.slot[k] = make_label(body, slot_name + "_label", qrect(slots[k]));
        set_colours(*row.slot[k], colour_of(in_use_background), colour);
        // Each slot is made in stacking order: frame, label, hatching, then the guard on top.
        row.slot_hatching[k] = named(new hatch_cover(body), slot_name + "_cover");
        row.slot_hatching[k]->setGeometry(qrect(slots[k]));
        // The guard lies over the placed number and answers clicks on it.
        row.slot_guard[k] = named(new QWidget(body), slot_name + "_label_cover");
        row.slot_guard[k]->setGeometry(qrect(slots[k]));
        const int slot = static_cast<int>(k);
        // The guard only refuses a click, so the keyboard passes it by.
        new click_watch(
            row.slot_guard[k], [this, step, slot] { on_slot_guard(step, slot); }, {}, reach::mouse_only);
    }
    for (std::size_t o = 0; o < 4; ++o) {
        // All four signs share one rectangle; they ignore the mouse so that clicks reach what lies
        // beneath.
        row.operation_image[o] =
            named(new operation_sign(body, operations[o], operation_sign::shape::round_image),
                  prefix + operation_suffixes[o]);
        row.operation_image[o]->setGeometry(qrect(at.operation_image));
        row.operation_image[o]->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    row.equal_sign = named(new equal_sign_picture(body, QColor(0, 0, 200)), prefix + "equal_sign");
    row.equal_sign->setGeometry(qrect(at.equal_sign));

    row.answer_frame =
        named(new frame_picture(body), v.answer_frame_names[static_cast<std::size_t>(step - 1)]);
    row.answer_frame->setGeometry(frame_rect(at.answer, l));
    row.answer = make_label(body, n.answer, qrect(at.answer));
    // An answer that is an item can be picked like a square and goes through on_item with the same
    // item number. It gets an outline only when the player may pick it; otherwise
    // `row.answer_yellow` is passed on as it stands.
    if (v.answer_is_item(step)) {
        row.answer_cover = named(new hatch_cover(body), n.answer_cover);
        row.answer_cover->setGeometry(qrect(at.answer));
        const int item = v.answer_item(step);
        if (v.player_may_pick(item)) {
            row.answer_yellow = named(new outline_mark(body, l.outline_width), n.answer_yellow);
            row.answer_yellow->setGeometry(qrect(at.answer).adjusted(-2, -2, 2, 2));
            row.answer_yellow->hide();
        }
        new click_watch(row.answer, [this, item] { on_item(item); },
                        {row.answer_yellow, [this, item] { return board_.item(item).clickable; }, {}});
    } else {
        // An answer that is not an item looks like the target square and refuses drops in the same
        // way.
        set_colours(*row.answer, colour_of(target_background), colour_of(target_digits));
        point_with(*row.answer, cursor_kind::no_drop);
    }

    // Rows past `player_steps` are filled by the game, so they get no operation buttons, error
    // words or redo picture. describe_for_assistive_tools checks those pointers before using them.
    if (step > v.player_steps) return;
    for (std::size_t o = 0; o < 4; ++o) {
        const pixel_rect& button = at.operation_buttons[o];
        row.operation_button[o] = named(
            new operation_sign(body, operations[o], operation_sign::shape::square_button), n.buttons[o]);
        row.operation_button[o]->setGeometry(qrect(button));
        point_with(*row.operation_button[o], cursor_kind::hand);
        const step_operation op = operations[o];
        // The outline is one control shared by every operation button.
        const QRect mark =
            QRect(button.left - 1, button.top + 1, button.width, button.height).adjusted(-2, -2, 2, 2);
        new click_watch(row.operation_button[o], [this, step, op] { on_operation(step, op); },
                        {operation_yellow, {}, [this, mark] { operation_yellow->setGeometry(mark); }});
    }
    row.error_label =
        make_label(body, n.error_label, qrect(at.wrong_label), Qt::AlignLeft | Qt::AlignVCenter);
    // Sized for the longest text in both lists, compared by byte count, so that every wrong-step
    // message, combat ones included, fits at one font size.
    std::string longest;
    for (const auto* texts : {&v.wrong_step_texts, &v.wrong_step_combat_texts})
        for (const std::string& text : *texts)
            if (text.size() > longest.size()) longest = text;
    row.error_label->setFont(fitted(bold_font(16, true), look::text(longest),
                                    QSize(at.wrong_label.width, at.wrong_label.height), 16));
    set_colours(*row.error_label, std::nullopt, QColor(255, 0, 0));
    row.error_image =
        named(new round_button_image(body, red_button, round_button_image::glyph::redo), n.error_image);
    row.error_image->setGeometry(qrect(at.wrong_image));
    point_with(*row.error_image, cursor_kind::hand);
    set_focus_shape(*row.error_image, focus_shape::round);
    // Hidden until pressed; it is placed at press time from the picture's current geometry.
    row.error_dark = named(new dark_disc(body, red_disc), n.error_dark);
    row.error_dark->hide();
    // Shared by the picture and its words, so a press on the words darkens the picture. The row is
    // looked up again on each press, and the disc is inset by 4 pixels: (300, 200, 32, 32) gives
    // (304, 204, 24, 24).
    const mark_rules pressed_picture{row.error_dark, {}, [this, step] {
                                         auto& r = rows[static_cast<std::size_t>(step - 1)];
                                         r.error_dark->setGeometry(
                                             r.error_image->geometry().adjusted(4, 4, -4, -4));
                                     }};
    new click_watch(
        row.error_image, [this, step] { on_wrong_mark(step); }, pressed_picture);
    // The words say "Click to try again.", so a click on them redoes the step as the picture does; the
    // keyboard reaches the picture already.
    point_with(*row.error_label, cursor_kind::hand);
    new click_watch(
        row.error_label, [this, step] { on_wrong_mark(step); }, pressed_picture, reach::mouse_only);
}

void puzzle_screen::build_buttons(QWidget* body) {
    const puzzle_variant& v = variant();
    const puzzle_layout& l = v.layout;
    const QRect start = qrect(l.start.image);
    // The pressed disc sits 4 pixels inside the round picture on every side.
    const QRect disc = start.adjusted(4, 4, -4, -4);

    using glyph = round_button_image::glyph;
    const auto round = [body](const std::string& name, QRect where, QColor colour, glyph mark = glyph::none) {
        auto* image = named(new round_button_image(body, colour, mark), name);
        image->setGeometry(where);
        point_with(*image, cursor_kind::hand);
        set_focus_shape(*image, focus_shape::round);
        return image;
    };
    // Every dark disc starts hidden; click_watch shows it while its button is held.
    const auto dark = [body](const std::string& name, QRect where, QColor colour) {
        auto* d = named(new dark_disc(body, colour), name);
        d->setGeometry(where);
        d->hide();
        return d;
    };
    // A caption over a round picture lets the clicks through to the picture.
    const auto caption_over = [body](const std::string& name, QRect where, const QString& text,
                                     QColor colour) {
        auto* label = make_label(body, name, where);
        label->setText(text);
        label->setWordWrap(true);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        set_colours(*label, std::nullopt, colour);
        return label;
    };

    start_background_panel =
        named(new panel_picture(body, QColor(0, 0, 130), QColor(255, 255, 0), 14), "start_background_panel");
    // Made first and 4 pixels larger all round, so it frames the picture, disc and caption that
    // are made after it.
    start_background_panel->setGeometry(start.adjusted(-4, -4, 4, 4));
    start_image = round("start_image", start, magenta_button);
    start_dark = dark("start_dark", disc, magenta_disc);
    start_label =
        caption_over("start_label", start.adjusted(6, 6, -6, -6), QStringLiteral("start"), Qt::white);
    // The disc was placed above, so the mark rules need neither a clickability test nor a
    // placement step.
    new click_watch(start_image, [this] { on_start(); }, {start_dark, {}, {}});

    // "Erase Entry" takes the start button's place during a problem.
    erase_background_image =
        named(new panel_picture(body, QColor(0, 0, 130), QColor(255, 255, 0), 14), "erase_background_image");
    erase_background_image->setGeometry(start.adjusted(-4, -4, 4, 4));
    erase_image = round("erase_image", start, red_button);
    erase_dark = dark("erase_dark", disc, red_disc);
    const QString erase_text = QStringLiteral("Erase Entry");
    const QRect erase_caption = start.adjusted(8, 8, -8, -8);
    // One font, fitted to the caption's rectangle, is used by both the black shadow and the yellow
    // words. The shadow is made first, one pixel down and right, so the yellow paints over it.
    const QFont erase_font = fitted(bold_font(20), erase_text, erase_caption.size(), 20, true);
    erase_black_label =
        caption_over("erase_black_label", erase_caption.translated(1, 1), erase_text, Qt::black);
    ERASE_LABEL = caption_over("ERASE_LABEL", erase_caption, erase_text, QColor(255, 255, 0));
    erase_black_label->setFont(erase_font);
    ERASE_LABEL->setFont(erase_font);
    new click_watch(erase_image, [this] { on_erase(); }, {erase_dark, {}, {}});

    const auto offer_caption = [body](const std::string& name, const pixel_rect& where, const QString& text) {
        auto* label = make_label(body, name, qrect(where), Qt::AlignLeft | Qt::AlignVCenter);
        label->setText(text);
        label->setFont(fitted(bold_font(15), text, QSize(where.width, where.height), 15));
        set_colours(*label, std::nullopt, QColor(0, 0, 160));
        return label;
    };
    // Hint notes start hidden, in pale yellow with a box frame.
    const auto note = [body](const std::string& name, const pixel_rect& where) {
        QLabel* label = named(new hint_note(body), name);
        label->setGeometry(qrect(where));
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        label->setFont(bold_font(13));
        label->setFrameShape(QFrame::Box);
        set_colours(*label, note_yellow, QColor(0, 0, 160));
        label->hide();
        return label;
    };
    const QRect first_offer = qrect(l.first_hint_offer.image);
    SHOW_FIRST_HINT_IMAGE = round("SHOW_FIRST_HINT_IMAGE", first_offer, magenta_button, glyph::question);
    show_first_hint_dark = dark("show_first_hint_dark", first_offer.adjusted(4, 4, -4, -4), magenta_disc);
    SHOW_FIRST_HINT_LABEL =
        offer_caption("SHOW_FIRST_HINT_LABEL", l.first_hint_offer.label, QStringLiteral("SEE HINT"));
    HINT_LABEL = note("HINT_LABEL", l.hint_label);
    new click_watch(SHOW_FIRST_HINT_IMAGE, [this] { on_first_hint(); }, {show_first_hint_dark, {}, {}});

    // Made only when the variant has a second hint; otherwise these members stay unset, and
    // describe_for_assistive_tools tests them before use.
    if (v.has_second_hint) {
        const QRect second_offer = qrect(l.second_hint_offer.image);
        show_second_hint_image =
            round("show_second_hint_image", second_offer, magenta_button, glyph::question);
        show_second_hint_dark =
            dark("show_second_hint_dark", second_offer.adjusted(4, 4, -4, -4), magenta_disc);
        show_second_hint_label =
            offer_caption("show_second_hint_label", l.second_hint_offer.label, QStringLiteral("SEE HINT"));
        second_hint_label = note("second_hint_label", l.second_hint_label);
        new click_watch(show_second_hint_image, [this] { on_second_hint(); },
                        {show_second_hint_dark, {}, {}});
    }

    if (v.has_no_solution_button) {
        const QRect image = qrect(l.no_solution.image);
        const QRect caption = qrect(l.no_solution.label);
        no_solution_background_shape =
            named(new panel_picture(body, QColor(0, 0, 130), QColor(255, 255, 0), 8),
                  "no_solution_background_shape");
        // The panel covers both the picture and its caption, with 3 pixels to spare on every side.
        no_solution_background_shape->setGeometry(image.united(caption).adjusted(-3, -3, 3, 3));
        no_solution_image = round("no_solution_image", image, yellow_button);
        no_solution_dark = dark("no_solution_dark", image.adjusted(4, 4, -4, -4), yellow_disc);
        const QString text = QStringLiteral("UNSOLVABLE");
        const QFont font = fitted(bold_font(15), text, caption.size(), 15);
        no_solution_black_label = make_label(body, "no_solution_black_label", caption.translated(1, 1));
        no_solution_label = make_label(body, "no_solution_label", caption);
        for (QLabel* label : {no_solution_black_label, no_solution_label}) {
            label->setText(text);
            label->setFont(font);
        }
        set_colours(*no_solution_black_label, std::nullopt, Qt::black);
        set_colours(*no_solution_label, std::nullopt, QColor(255, 255, 0));
        new click_watch(no_solution_image, [this] { on_no_solution(); }, {no_solution_dark, {}, {}});
    }

    // The reveal button exists only when the game fills some rows itself.
    if (v.player_steps < v.step_rows) {
        const QRect image = qrect(l.reveal.image);
        SHOW_STEPS_3_AND_4_IMAGE = round("SHOW_STEPS_3_AND_4_IMAGE", image, magenta_button, glyph::play);
        show_steps_3_dark = dark("show_steps_3_dark", image.adjusted(4, 4, -4, -4), magenta_disc);
        SHOW_STEPS_3_AND_4_LABEL = make_label(body, "SHOW_STEPS_3_AND_4_LABEL", qrect(l.reveal.label));
        // Only the font is set here, fitted to "SEE FOURTH STEP "; the label's text is left empty.
        SHOW_STEPS_3_AND_4_LABEL->setFont(fitted(bold_font(15), QStringLiteral("SEE FOURTH STEP "),
                                                 QSize(l.reveal.label.width, l.reveal.label.height), 15));
        set_colours(*SHOW_STEPS_3_AND_4_LABEL, std::nullopt, QColor(0, 0, 160));
        new click_watch(SHOW_STEPS_3_AND_4_IMAGE, [this] { on_reveal(); }, {show_steps_3_dark, {}, {}});
    }
}

void puzzle_screen::build_status_bar(QWidget* body) {
    const auto& bar = variant().layout.status_bar;
    // The labels, their names and the layout's `status_bar` rectangles are paired by index, so all
    // three must keep the same order. Each made label is written back into its member through the
    // pointer.
    const std::array<QLabel**, 6> labels{&game_level_label, &Problem_number_label, &average_score_label,
                                         &time_bonus,       &score_label,          &total_game_score_label};
    const std::array<const char*, 6> label_names{"game_level_label",    "Problem_number_label",
                                                 "average_score_label", "time_bonus",
                                                 "score_label",         "total_game_score_label"};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QLabel* label = make_label(body, label_names[i], qrect(bar[i]));
        label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        QFont font(QStringLiteral("DejaVu Sans Condensed"));
        font.setPixelSize(12);
        font.setBold(true);
        label->setFont(font);
        set_colours(*label, QColor(255, 255, 225), QColor(0, 0, 128));
        *labels[i] = label;
    }
}

void puzzle_screen::build_end_pictures(QWidget* body) {
    const puzzle_layout& l = variant().layout;
    correct_image = named(new correct_picture(body), "correct_image");
    correct_image->setGeometry(qrect(l.correct));
    correct_image->hide();

    GAME_OVER = named(new game_over_picture(body), "GAME_OVER");
    GAME_OVER->setGeometry(qrect(l.game_over));
    GAME_OVER->hide();
    // The two labels below are children of GAME_OVER, so their rectangles are relative to it. For
    // a 400 by 300 picture they are (20, 20, 360, 100) and (20, 124, 360, 130).
    const int w = l.game_over.width, h = l.game_over.height;
    advanced_well_done_label =
        make_label(GAME_OVER, "advanced_well_done_label", QRect(20, 20, w - 40, h / 3));
    advanced_well_done_label->setWordWrap(true);
    advanced_well_done_label->setFont(bold_font(24, true));
    set_colours(*advanced_well_done_label, std::nullopt, QColor(255, 255, 0));
    advanced_game_over_label =
        make_label(GAME_OVER, "advanced_game_over_label", QRect(20, h / 3 + 24, w - 40, h / 2 - 20));
    advanced_game_over_label->setText(look::text(game_over_text));
    advanced_game_over_label->setFont(bold_font(52));
    set_colours(*advanced_game_over_label, std::nullopt, Qt::white);

    hint_bonus_screen =
        named(new panel_picture(body, QColor(255, 255, 215), QColor(0, 0, 160), 18), "hint_bonus_screen");
    hint_bonus_screen->setGeometry(qrect(l.bonus_screen));
    hint_bonus_screen->hide();
    const int bw = l.bonus_screen.width;
    // The bonus screen's labels use coordinates inside the screen, not the body.
    QWidget* b = hint_bonus_screen;
    congratulations_label = make_label(b, "congratulations_label", QRect(12, 14, bw - 24, 40));
    congratulations_label->setFont(bold_font(26, true));
    set_colours(*congratulations_label, std::nullopt, QColor(0, 0, 192));
    bonus_label = make_label(b, "bonus_label", QRect(30, 60, bw - 60, 52));
    bonus_label->setWordWrap(true);
    bonus_label->setText(look::text(bonus_reason_text));
    bonus_label->setFont(bold_font(17));
    set_colours(*bonus_label, std::nullopt, QColor(160, 0, 0));

    // Three rows; the numbers stand right-aligned in one column so their last digits line up.
    const int words_left = 40, words_width = 210, sign_left = 262, numbers_left = 290, numbers_width = 130;
    // The words end at pixel 250, the sign column starts at 262, and the numbers run from 290 to
    // 420.
    const int row_height = 44;
    const std::array<int, 3> tops{128, 182, 250};
    const auto words = [&](const char* name, std::string_view text, int top) {
        QLabel* label = make_label(b, name, QRect(words_left, top, words_width, row_height),
                                   Qt::AlignRight | Qt::AlignVCenter);
        label->setText(look::text(text));
        label->setFont(bold_font(22));
        set_colours(*label, std::nullopt, QColor(0, 0, 128));
        return label;
    };
    const auto number = [&](const char* name, int top) {
        QLabel* label = make_label(b, name, QRect(numbers_left, top, numbers_width, row_height),
                                   Qt::AlignRight | Qt::AlignVCenter);
        label->setFont(bold_font(30));
        set_colours(*label, std::nullopt, QColor(0, 0, 128));
        return label;
    };
    your_score_label = words("your_score_label", your_score_text, tops[0]);
    your_score_number_label = number("your_score_number_label", tops[0]);
    your_bonus_label = words("your_bonus_label", your_bonus_text, tops[1]);
    plus_sign_label = make_label(b, "plus_sign_label", QRect(sign_left, tops[1], 28, row_height));
    plus_sign_label->setText(QStringLiteral("+"));
    plus_sign_label->setFont(bold_font(30));
    set_colours(*plus_sign_label, std::nullopt, QColor(0, 0, 128));
    your_bonus_number_label = number("your_bonus_number_label", tops[1]);
    // The bonus starts at 0 until a bonus is shown.
    your_bonus_number_label->setText(QStringLiteral("0"));
    // A 4-pixel bar at 236 (182 + 44 + 10), running from the sign column to the numbers' right
    // edge. Both of its colours are the same, so it shows as a solid line.
    equals_line =
        make_label(b, "equals_line",
                   QRect(sign_left, tops[1] + row_height + 10, numbers_left + numbers_width - sign_left, 4));
    set_colours(*equals_line, QColor(0, 0, 128), QColor(0, 0, 128));
    your_new_score_label = words("your_new_score_label", your_new_score_text, tops[2]);
    your_new_score_number_label = number("your_new_score_number_label", tops[2]);
    set_colours(*your_new_score_number_label, std::nullopt, QColor(0, 140, 0));
}

// What a screen reader says of the board: the buttons by their captions, the signs by their words; the
// shadows, frames, covers, panels and pressed marks only decorate and are not reported. The captions drawn
// over or beside a round button are its name, so they are not read a second time.
void puzzle_screen::describe_for_assistive_tools() {
    // These controls are made for every variant, so they need no null test.
    std::vector<QWidget*> decorations{puzzle_square_yellow,
                                      operation_yellow,
                                      answer_square_background,
                                      start_background_panel,
                                      start_dark,
                                      start_label,
                                      erase_background_image,
                                      erase_dark,
                                      erase_black_label,
                                      ERASE_LABEL,
                                      show_first_hint_dark,
                                      SHOW_FIRST_HINT_LABEL,
                                      equals_line,
                                      trail};
    // These exist only in some variants, so unmade ones are skipped.
    for (QWidget* w : std::initializer_list<QWidget*>{
             show_second_hint_dark, show_second_hint_label, no_solution_background_shape, no_solution_dark,
             no_solution_black_label, no_solution_label, show_steps_3_dark, SHOW_STEPS_3_AND_4_LABEL})
        if (w) decorations.push_back(w);
    // A square reads its own letter.
    for (std::size_t k = 0; k < puzzle_square.size(); ++k) {
        // The square's own label stays reported; the frame, hatching and letter around it are not.
        decorations.push_back(puzzle_square_background[k]);
        decorations.push_back(puzzle_square_cover[k]);
        decorations.push_back(letter_label[k]);
    }
    // A step row reads as one line through its caption, so its numbers and signs are not read again one by
    // one; a result the player may pick stays a button of its own.
    for (int step = 1; step <= variant().step_rows; ++step) {
        step_row_controls& row = rows[static_cast<std::size_t>(step - 1)];
        for (QWidget* w : std::initializer_list<QWidget*>{row.caption_shadow, row.panel, row.answer_frame,
                                                          row.answer_cover, row.answer_yellow, row.error_dark,
                                                          row.equal_sign})
            if (w) decorations.push_back(w);
        // An answer that is an item stays a button of its own; any other answer is only part of
        // the row's line.
        if (!variant().answer_is_item(step)) decorations.push_back(row.answer);
        // The slots are made for every row, so no null test is needed.
        for (std::size_t k = 0; k < 2; ++k)
            for (QWidget* w : std::initializer_list<QWidget*>{row.slot_frame[k], row.slot[k],
                                                              row.slot_hatching[k], row.slot_guard[k]})
                decorations.push_back(w);
        for (std::size_t o = 0; o < 4; ++o) {
            decorations.push_back(row.operation_image[o]);
            // Only rows up to `player_steps` have buttons, and each is named by the spoken word
            // for its operation.
            if (row.operation_button[o])
                set_accessible_name(*row.operation_button[o],
                                    look::text(spoken(static_cast<step_operation>(o + 1))));
        }
        if (row.error_image) set_accessible_name(*row.error_image, QStringLiteral("redo"));
    }
    // Applied only once the list is complete, after the optional controls and every row have been
    // added.
    for (QWidget* w : decorations)
        mark_decorative(*w);
    describe_picture(*equal_sign_blue_image, QStringLiteral("equals"));
    describe_picture(*correct_image, QStringLiteral("Correct!"));
    set_accessible_name(*erase_image, ERASE_LABEL->text());
    set_accessible_name(*SHOW_FIRST_HINT_IMAGE, SHOW_FIRST_HINT_LABEL->text());
    // Its caption reads "SEE HINT" like the first offer's, so it gets its own name to tell the two
    // apart.
    if (show_second_hint_image)
        set_accessible_name(*show_second_hint_image, QStringLiteral("SEE SECOND HINT"));
    if (no_solution_image) set_accessible_name(*no_solution_image, no_solution_label->text());
}

} // namespace quorvel
