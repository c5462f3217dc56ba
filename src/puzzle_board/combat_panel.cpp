/*
 * Builds and renders the two players' panels of combat mode: for p and q a green rounded frame, a
 * name, a score and an instruction label, plus the skip-problem button and its key caption. The
 * constructor places everything from the variant's layout and ends with a hidden render of an
 * empty match. render sets each side's score text, its black-and-yellow or grey colours and its
 * visibility from the combat_match it is given. key_preview filters key presses for the whole
 * application and hands single ASCII characters typed in its window to `typed` while capturing is
 * on.
 */
#include "puzzle_board/combat_panel.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPainter>

#include "puzzle_board/board_pictures.h"
#include "puzzle_board/click_watch.h"
#include "puzzle_board/puzzle_captions.h"
#include "ui/accessible_controls.h"
#include "ui/controls.h"
#include "ui/look.h"

namespace quorvel {
namespace {

const QColor frame_green{0, 192, 0};
const QColor out_grey{224, 224, 224};
const QColor name_yellow{255, 255, 0};
// Yellow on the out player's grey could hardly be read; a dark grey still looks faded beside the yellow on
// black of the player in the race, and reads at better than 4.5 to 1.
const QColor out_text{80, 80, 80};
const QColor instruction_blue{0, 0, 160};

QLabel* panel_label(QWidget* body, const std::string& name, const pixel_rect& where, int pixels) {
    QLabel* label = make_label(body, name, qrect(where));
    label->setFont(bold_font(pixels));
    return label;
}

} // namespace

border_shape::border_shape(QWidget* parent) : QWidget(parent) {
    // The mouse passes through the frame to whatever lies beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    mark_decorative(*this);
}

void border_shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(frame_green, 4));
    // A 4-pixel pen inset by 2 keeps the stroke inside the widget; the corners have an 8-pixel
    // radius.
    painter.drawRoundedRect(QRectF(rect()).adjusted(2, 2, -2, -2), 8, 8);
}

combat_panel::combat_panel(QWidget* body, const puzzle_variant& variant, std::function<void()> on_skip,
                           std::function<void()> on_label_click)
    : QObject(body), variant_(variant) {
    const puzzle_layout& l = variant.layout;
    const auto border = [body](const char* name, const pixel_rect& where) {
        auto* frame = named(new border_shape(body), name);
        frame->setGeometry(qrect(where));
        return frame;
    };
    // The frames lie under the labels they surround.
    p_player_border_shape = border("p_player_border_shape", l.p_panel.frame);
    q_player_border_shape = border("q_player_border_shape", l.q_panel.frame);
    p_player_label = panel_label(body, "p_player_label", l.p_panel.name, 16);
    q_player_label = panel_label(body, "q_player_label", l.q_panel.name, 16);
    p_player_label->setText(look::text(p_player_caption));
    q_player_label->setText(look::text(q_player_caption));
    p_player_score_label = panel_label(body, "p_player_score_label", l.p_panel.score, 14);
    q_player_score_label = panel_label(body, "q_player_score_label", l.q_panel.score, 14);
    p_combat_instructions_label =
        panel_label(body, "p_combat_instructions_label", l.p_panel.instructions, 11);
    q_combat_instructions_label =
        panel_label(body, "q_combat_instructions_label", l.q_panel.instructions, 11);
    // The instructions wrap within their box, in blue over the label's background.
    for (const combat_player who : {combat_player::p, combat_player::q}) {
        const controls c = of(who);
        c.instructions->setText(look::text(instructions_caption(who)));
        c.instructions->setWordWrap(true);
        set_colours(*c.instructions, std::nullopt, instruction_blue);
        // The labels only answer a click with a beep, so the keyboard passes them by.
        for (QLabel* label : {c.name, c.score, c.instructions})
            new click_watch(label, on_label_click, {}, reach::mouse_only);
    }

    skip_problem_command = look::push_button(body, "skip_problem_command", look::text(skip_problem_caption),
                                             qrect(l.skip_problem));
    // The mouse or the K key skips, never Space or Return: a player reaching for a buzz key must not.
    skip_problem_command->setFocusPolicy(Qt::NoFocus);
    connect(skip_problem_command, &QPushButton::clicked, this, [on_skip = std::move(on_skip)] { on_skip(); });
    skip_problem_key_label = panel_label(body, "skip_problem_key_label", l.skip_problem_key, 13);
    skip_problem_key_label->setText(look::text(skip_problem_key_caption));
    set_colours(*skip_problem_key_label, std::nullopt, instruction_blue);

    // Starting from an empty match with nothing shown keeps every panel control hidden until the
    // combat rules render with shown set.
    render(combat_match{}, false);
}

combat_panel::controls combat_panel::of(combat_player who) const {
    if (who == combat_player::p)
        return {p_player_label, p_player_score_label, p_combat_instructions_label, p_player_border_shape};
    return {q_player_label, q_player_score_label, q_combat_instructions_label, q_player_border_shape};
}

void combat_panel::render(const combat_match& match, bool shown) {
    for (const combat_player who : {combat_player::p, combat_player::q}) {
        const controls c = of(who);
        const combat_side& side = match.side(who);
        set_text(*c.score, player_score_caption(variant_, who, side.points));
        // A grey side's name and score turn dark grey on light grey; the others are yellow on
        // black.
        const QColor background = side.grey ? out_grey : QColor(Qt::black);
        const QColor text = side.grey ? out_text : name_yellow;
        set_colours(*c.name, background, text);
        set_colours(*c.score, background, text);
        c.name->setVisible(shown);
        c.score->setVisible(shown);
        c.instructions->setVisible(shown && side.instruction_shown);
        c.frame->setVisible(shown && side.frame_shown);
    }
    skip_problem_command->setVisible(shown && match.skip_shown());
    // The button's enabled state follows the match alone, whether or not the panel is shown.
    skip_problem_command->setEnabled(match.skip_shown());
    skip_problem_key_label->setVisible(shown && match.skip_shown());
}

key_preview::key_preview(QWidget* window, std::function<bool()> capturing, std::function<bool(char)> typed)
    : QObject(window), window_(window), capturing_(std::move(capturing)), typed_(std::move(typed)) {
    // Installed on the application, so it sees each key press before the widget it is meant for.
    qApp->installEventFilter(this);
}

bool key_preview::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    // Only widgets of its own window, and only while capturing_ says so; other keys go on as
    // usual.
    if (static_cast<QWidget*>(watched)->window() != window_ || !capturing_()) return false;
    const QString text = static_cast<QKeyEvent*>(event)->text();
    // Only text of one character below 128 is passed on; keys with no text, such as arrows, and
    // accented letters go on to the widget.
    if (text.size() != 1 || text[0].unicode() > 127) return false;
    // When `typed` returns true the key is consumed and the focused widget never sees it.
    return typed_(static_cast<char>(text[0].unicode()));
}

} // namespace quorvel
