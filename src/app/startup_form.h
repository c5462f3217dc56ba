#pragma once

#include <QLabel>
#include <QTimer>

#include "ui/background_log_read.h"
#include "app/title_animation.h"
#include "ui/game_window.h"
#include "ui/pictures.h"

namespace quorvel {

// The title screen: start-up, the known players, a seven-second animation, then sign-in.
class startup_form : public game_window {
    Q_OBJECT
public:
    // When the screen does its work on the score log (creating it when missing, collecting the players). The
    // game opens the title `after_first_paint`, so it shows at once however long the log; the log is then
    // read on a thread of its own while the title goes on, and a hand-over before the players are known waits
    // for them with a note on the title. A title built on its own (tests, pictures) has no event loop to
    // paint it and does the work `at_once`.
    enum class log_work { at_once, after_first_paint };
    explicit startup_form(services& s, log_work when = log_work::at_once);

    QLabel* presenter_label;
    QLabel* presenter_shadow_label;
    QLabel* title_label;
    QLabel* title_shadow_label;
    light_bulb_image* bulb_left;
    light_bulb_image* bulb_right;
    QLabel* press_any_key_label;
    QLabel* reading_scores_label; // shown while a hand-over waits for the log
    QTimer* Timer1 = nullptr;

    int title_tick = 0;

    void on_timer1();

    // Waits for the log read under way (starting it if need be) and takes its answer now; the game takes it
    // from the event loop instead.
    void wait_for_log();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void after_first_paint();
    void hand_over();
    void start_reading();
    // The work on the score log is done; a log that cannot be created or read is reported to the player.
    void on_log_read(const log_outcome& read);

    log_work log_work_;
    background_log_read* reading_ = nullptr;
    log_outcome created_;
    bool players_known_ = false;
    bool hand_over_waiting_ = false;
    bool painted_ = false;
};

} // namespace quorvel
