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
    // When the screen does its work on the score log (creating it when missing, collecting the players). The
    // game opens the title `after_first_paint`, so it shows at once however long the log; the work then runs
    // on the next turn of the event loop, and a hand-over before that does it first. A title built on its own
    // (tests, pictures) has no event loop to paint it and does the work `at_once`.
    enum class log_work { at_once, after_first_paint };
    explicit startup_form(services& s, log_work when = log_work::at_once);

    QLabel* presenter_label;
    QLabel* presenter_shadow_label;
    QLabel* title_label;
    QLabel* title_shadow_label;
    light_bulb_image* bulb_left;
    light_bulb_image* bulb_right;
    QLabel* press_any_key_label;
    QTimer* Timer1 = nullptr;

    int title_tick = 0;

    void on_timer1();

    // The work on the score log, done once; a log that cannot be created is reported to the player.
    void read_score_log();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void after_first_paint();
    void hand_over();

    log_work log_work_;
    bool log_read_ = false;
    bool painted_ = false;
};

} // namespace quorvel
