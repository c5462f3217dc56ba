/*
 * A small window that asks which operation the basic warm-up should practise. Each of the four
 * buttons plays a sound if sound is on, stores that operation's basic warm-up level code in the
 * shared state, resets the problem number and leaves for the warm-up screen, whose game reads that
 * level code when it is built.
 */
#include "warmup/basic_warmup_selection_form.h"

#include "navigation/menu_rules.h"
#include "ui/accessible_controls.h"
#include "ui/look.h"
#include "ui/translated.h"

namespace quorvel {

namespace {
constexpr QSize window_size{492, 128};
} // namespace

basic_warmup_selection_form::basic_warmup_selection_form(services& services_)
    : game_window(services_, screen_id::basic_warmup_selection_form, window_size) {
    setWindowTitle(translated("Select Operation For Basic Warm-up Game"));
    look::fill_background(*this, QColor(192, 192, 192));

    // A 30-pixel face marked decorative below, so screen readers skip it.
    Image1 = new happy_face_image(this, 30);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->move(24, 20);
    select_label = new QLabel(translated("Which Operation Would You Like To Practice?"), this);
    select_label->setObjectName(QStringLiteral("select_label"));
    select_label->setFont(look::text_font(11));
    look::set_text_colour(*select_label, look::heading_blue);
    select_label->setGeometry(64, 20, 370, 30);
    // Shrinks the text so a longer translation still fits the box.
    shrink_to_fit(*select_label);

    static const std::array<const char*, 4> names{"operation_button_0", "operation_button_1",
                                                  "operation_button_2", "operation_button_3"};
    // Marked for translation here and translated when each button is made.
    static const std::array<const char*, 4> captions{marked("Addition"), marked("Subtraction"),
                                                     marked("Multiplication"), marked("Division")};
    for (int i = 0; i < 4; ++i) {
        const auto k = static_cast<std::size_t>(i);
        // Buttons sit 117 pixels apart and are 113 wide, so the fourth ends at x 478, inside the
        // 492-pixel window.
        operation_button[k] =
            look::push_button(this, names[k], translated(captions[k]), QRect(14 + i * 117, 72, 113, 34));
        shrink_to_fit(*operation_button[k]);
        // Return presses the focused button too, as Space does.
        operation_button[k]->setAutoDefault(true);
        connect(operation_button[k], &QPushButton::clicked, this, [this, i] { on_operation(i); });
    }
    mark_decorative(*Image1);
}

void basic_warmup_selection_form::on_operation(int i) {
    play_if_sound_on(s, sound::Musica);
    // Button index i picks the level code.
    s.state.game_level = basic_warmup_code(i);
    s.state.problem_number = 0;
    leave_for(screen_id::Multiple_Choice_form);
}

} // namespace quorvel
