#pragma once

#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <array>
#include <map>

#include "navigation/game_menu_bar.h"
#include "records/score_report.h"
#include "ui/announcer.h"
#include "ui/game_window.h"
#include "ui/pictures.h"

namespace quorvel {

// The score report after every logged game: this game's score, the player's best and last-ten average at the
// same game, two rank ladders, and a promotion screen when the average has climbed a rank.
class show_scores_form : public game_window {
    Q_OBJECT
public:
    explicit show_scores_form(services& s);

    game_menu_bar* menu_bar;
    QWidget* body; // everything under the menu bar

    QWidget* first_panel_container;
    QLabel* score_summary_header;
    QWidget* this_game_container;
    QLabel* this_label;
    QLabel* game_label;
    QLabel* player_score;
    QWidget* your_highest_score_container;
    QLabel* your_highest_label;
    QLabel* score_label;
    QLabel* player_highest_score;
    QWidget* your_last_10_game_container;
    QLabel* your_last_10_game_label;
    QLabel* average_label;
    QLabel* player_average_score;

    QWidget* middle_panel;
    QWidget* last_panel;
    std::array<QLabel*, 2> rank_label; // above the this-game ladder and the average ladder
    QLabel* rank_permanance;
    QLabel* level_label;
    QLabel* level_number_label;
    QLabel* rank_for_10_label;
    // Labels 0 to 7 are the this-game ladder, 8 to 15 the average ladder; each has a black shadow behind it.
    std::array<QLabel*, 2 * rank_count> rank_name_label;
    std::array<QLabel*, 2 * rank_count> rank_name_background;
    std::array<QLabel*, 2> rank_sentence_label; // under each ladder, the rank it blinks in words

    QPushButton* PLAY_AGAIN_COMMAND;
    QLabel* play_different_label;
    QWidget* status_bar;
    QLabel* high_scores_label;

    QWidget* Promotion_screen_container;
    QLabel* congratulations_label;
    QLabel* promotion_label;
    QLabel* old_rank_label;
    QLabel* new_rank_label;
    QLabel* good_work_label;
    std::array<happy_face_image*, 2> promotion_face;

    QTimer* Timer1;          // the ladders, every half second once the report is ready
    QTimer* promotion_timer; // one shot: how long the promotion screen stays
    announcer* spoken_notice;

    const score_report& report() const { return report_; }

    void on_timer1();
    void on_promotion_end();
    void on_play_again();

private:
    QLabel* shadowed_label(QWidget* parent, const char* name, const QString& text, QRect where,
                           const QFont& font, const QColor& colour, Qt::Alignment alignment);
    QLabel* shadow_of(QLabel* label) const;
    void set_caption(QLabel* label, const QString& text);
    void light_with_shadow(QLabel* label, bool lit);

    void build_summary_panel();
    void build_ladder_panels();
    void build_bottom();
    void build_promotion_screen();

    void fill_report();
    void start_ladders();
    void name_for_readers();

    score_report report_;
    ladder_animation this_game_ladder_{0};
    ladder_animation average_ladder_{0};
    std::map<QLabel*, QLabel*> shadows_;
};

} // namespace quorvel
