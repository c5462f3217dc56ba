#pragma once

#include <QLabel>
#include <QTimer>

#include "app/title_animation.h"
#include "ui/game_window.h"
#include "ui/pictures.h"

namespace quorvel {

// The title screen: start-up, the known players, a seven-second animation, then sign-in.
class startup_form : public game_window {
    Q_OBJECT
public:
    explicit startup_form(services& s);

    QLabel* presenter_label;
    QLabel* presenter_shadow_label;
    QLabel* title_label;
    QLabel* title_shadow_label;
    light_bulb_image* bulb_left;
    light_bulb_image* bulb_right;
    QLabel* press_any_key_label;
    QTimer* Timer1;

    int title_tick = 0;

    void on_timer1();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void hand_over();
};

} // namespace quorvel
