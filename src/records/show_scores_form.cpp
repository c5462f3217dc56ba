/*
 * Builds and runs the score report window shown after a game. The constructor lays out fixed-pixel
 * panels under the menu bar, fills every label from the player's logged games and plays the
 * opening sounds. It then either shows the promotion overlay for one shot of promotion_timer or
 * starts the ladders straight away. Most captions are drawn twice, with a black copy one pixel
 * down and right behind the coloured text, and the shadows_ map ties each label to its copy so
 * set_caption and light_with_shadow change both together. Once started, Timer1 steps two ladder
 * animations, one for this game's rank and one for the average, lighting or clearing each step's
 * letters until both settle.
 */
#include "records/show_scores_form.h"

#include <QFontMetrics>
#include <QPainter>

#include "foundation/number_text.h"
#include "ui/accessible_controls.h"
#include "ui/caption_fit.h"
#include "ui/look.h"

namespace quorvel {

namespace {

// Fixed colours used by the builders below: the report background and status bar are filled with
// two of them, and the rest colour the boxes and captions.
const QColor report_blue{0, 0, 128};
const QColor promotion_purple{72, 0, 120};
const QColor box_yellow{255, 224, 0};
const QColor caption_red{204, 0, 0};
const QColor number_blue{0, 0, 160};
const QColor heading_yellow{255, 255, 0};
const QColor status_grey{212, 208, 200};

// The ladder warms from NOVICE at the top to EINSTEIN at the bottom.
const std::array<QColor, rank_count> step_colours = {
    QColor(200, 220, 255), QColor(150, 255, 255), QColor(120, 255, 140), QColor(210, 255, 90),
    QColor(255, 255, 80),  QColor(255, 210, 70),  QColor(255, 160, 90),  QColor(255, 130, 200)};

// Every geometry in the form is in absolute pixels inside this body: the status bar hangs from its
// bottom edge at 444 − 28 = 416, and the promotion screen covers all of it.
constexpr QSize body_size{632, 444};
// Boxes are placed 100 pixels apart, so each 92-pixel box leaves an 8-pixel gap: the tops are at
// 44, 144 and 244, and the last box ends at 336, inside the 352-pixel panel.
constexpr int box_width = 200, box_height = 92;
// Ladder steps start 64 pixels down, below the RANK heading and the line under it, and each step
// label is 2 pixels shorter than the step; with eight steps the ladder ends at 64 + 8 × 26 = 272.
constexpr int ladder_top = 64, ladder_step = 26;

// Every caption font: the look's text font at the given size, always bold, and italic only when
// asked for.
QFont bold(int point_size, bool italic = false) {
    QFont font = look::text_font(point_size);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

// A yellow box with a dark rim and round corners, the way the summary's numbers are framed.
class yellow_box : public QWidget {
public:
    // Only names and places the box; its look comes wholly from paintEvent, and child labels draw
    // over the painted frame.
    yellow_box(QWidget* parent, const char* name, QRect where) : QWidget(parent) {
        setObjectName(QLatin1String(name));
        setGeometry(where);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(120, 70, 0), 3));
        p.setBrush(box_yellow);
        // The rectangle is pulled in by half the 3-pixel pen so the rim's outer edge stays inside
        // the widget instead of being clipped; the corners are rounded by 10 pixels.
        p.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 10, 10);
    }
};

// A bare named container at a fixed place; nothing in this form uses layouts, so children keep the
// geometry they are given.
QWidget* panel(QWidget* parent, const char* name, QRect where) {
    auto* w = new QWidget(parent);
    w->setObjectName(QLatin1String(name));
    w->setGeometry(where);
    return w;
}

// Sets text, font, alignment, colour and absolute geometry in one call; the name given becomes the
// Qt object name.
QLabel* plain_label(QWidget* parent, const char* name, const QString& text, QRect where, const QFont& font,
                    const QColor& colour, Qt::Alignment alignment) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(alignment);
    label->setGeometry(where);
    look::set_text_colour(*label, colour);
    return label;
}

// The three numbers share one right edge, placed so that a four-digit number stands in the middle of its box;
// shorter numbers end under the same last digit.
QLabel* number_label(QWidget* box, const char* name) {
    const QFont font = bold(26);
    const int digits = QFontMetrics(font).horizontalAdvance(QStringLiteral("9999"));
    // Example: if "9999" is 80 pixels wide at 26 points, right = (200 + 80) / 2 = 140, so the
    // label spans x 4 to 140 and a four-digit number runs from 60 to 140, centred in the 200-pixel
    // box.
    const int right = (box_width + digits) / 2;
    return plain_label(box, name, QString(), QRect(4, 44, right - 4, 44), font, number_blue,
                       Qt::AlignRight | Qt::AlignVCenter);
}

} // namespace

show_scores_form::show_scores_form(services& services_)
    : game_window(services_, screen_id::show_scores_form, look::main_screen_size) {
    // install is given body_size and returns the area under the bar; every panel below is built
    // inside it.
    menu_bar = new game_menu_bar(*this, menu_host::show_scores_form, s);
    body = menu_bar->install(body_size);
    look::fill_background(*body, report_blue);

    // The promotion screen is the last panel made, so it starts above the others; every build must
    // finish before fill_report writes into its labels.
    build_summary_panel();
    build_ladder_panels();
    build_bottom();
    build_promotion_screen();

    // Timers and the announcer are made before either branch below, because start_ladders starts
    // Timer1 and both branches speak through spoken_notice.
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(ladder_timer_ms);
    connect(Timer1, &QTimer::timeout, this, &show_scores_form::on_timer1);
    promotion_timer = new QTimer(this);
    promotion_timer->setObjectName(QStringLiteral("promotion_timer"));
    promotion_timer->setSingleShot(true);
    promotion_timer->setInterval(promotion_ms);
    connect(promotion_timer, &QTimer::timeout, this, &show_scores_form::on_promotion_end);
    connect(PLAY_AGAIN_COMMAND, &QPushButton::clicked, this, &show_scores_form::on_play_again);
    spoken_notice = new announcer(body);

    fill_report();
    // The opening sounds depend on report_, so they must follow fill_report; they play whether or
    // not a promotion follows.
    play_cues(report_opening_sounds(report_), s.sound, s.state.sound_on);
    if (report_.promoted) {
        // The report answers clicks and menus meanwhile; the ladders wait until the promotion screen goes.
        Promotion_screen_container->show();
        // raise puts the overlay above every sibling in the body, including ones made after it;
        // because the timer is single shot, on_promotion_end and therefore start_ladders run once.
        Promotion_screen_container->raise();
        promotion_timer->start();
        for (QLabel* said :
             {congratulations_label, promotion_label, old_rank_label, new_rank_label, good_work_label})
            spoken_notice->say(said->text());
    } else {
        // Without a promotion, the ladders and their spoken news start at once.
        start_ladders();
    }
}

// Makes a label with a black copy one pixel right and down, named name_shadow. The copy is made
// first so the coloured label, made later, paints over it. The pair is recorded in shadows_ for
// shadow_of, set_caption and light_with_shadow.
QLabel* show_scores_form::shadowed_label(QWidget* parent, const char* name, const QString& text, QRect where,
                                         const QFont& font, const QColor& colour, Qt::Alignment alignment) {
    const std::string shadow_name = std::string(name) + "_shadow";
    QLabel* shadow =
        plain_label(parent, shadow_name.c_str(), text, where.translated(1, 1), font, Qt::black, alignment);
    mark_decorative(*shadow);
    QLabel* label = plain_label(parent, name, text, where, font, colour, alignment);
    shadows_[label] = shadow;
    return label;
}

// Returns null for labels made by plain_label, so callers that may get either kind must test the
// result.
QLabel* show_scores_form::shadow_of(QLabel* label) const {
    const auto found = shadows_.find(label);
    return found == shadows_.end() ? nullptr : found->second;
}

// Use this instead of setText on shadowed labels, or the black copy keeps the old words and shows
// them behind the new ones.
void show_scores_form::set_caption(QLabel* label, const QString& text) {
    label->setText(text);
    if (QLabel* shadow = shadow_of(label)) shadow->setText(text);
}

// The label must come from shadowed_label, since its shadow is used without a null test. lit sets
// the text colour's alpha to 255 and unlit sets it to 0, leaving the colour itself unchanged, so
// each step keeps its ladder colour.
void show_scores_form::light_with_shadow(QLabel* label, bool lit) {
    // A step goes dark by drawing its letters clear, not by hiding: a hidden label leaves what assistive
    // tools read and comes back, and they read the ladder again each time.
    for (QLabel* drawn : {label, shadow_of(label)}) {
        QPalette palette = drawn->palette();
        QColor colour = palette.color(QPalette::WindowText);
        // Skips a label already in the wanted state, so a settled step gets no new palette and no
        // repaint on each tick.
        if ((colour.alpha() != 0) == lit) continue;
        colour.setAlpha(lit ? 255 : 0);
        palette.setColor(QPalette::WindowText, colour);
        drawn->setPalette(palette);
    }
}

void show_scores_form::build_summary_panel() {
    first_panel_container = panel(body, "first_panel_container", QRect(6, 0, box_width, 352));
    score_summary_header =
        shadowed_label(first_panel_container, "score_summary_header", QStringLiteral("SCORE SUMMARY"),
                       QRect(0, 6, box_width - 2, 30), bold(14, true), heading_yellow, Qt::AlignCenter);

    // The two caption lines of one box and their object names.
    struct box_words {
        const char* first_name;
        QString first;
        const char* second_name;
        QString second;
    };
    // Builds box number index at y = 44 + index × 100 and fills the caller's three label pointers
    // by reference, so the members are set as each box is made.
    const auto box = [this](const char* name, int index, const box_words& words, QLabel*& first,
                            QLabel*& second, QLabel*& number, const char* number_name) {
        QWidget* b =
            new yellow_box(first_panel_container, name, QRect(0, 44 + index * 100, box_width, box_height));
        first = shadowed_label(b, words.first_name, words.first, QRect(1, 4, box_width - 3, 22), bold(12),
                               caption_red, Qt::AlignCenter);
        second = shadowed_label(b, words.second_name, words.second, QRect(1, 24, box_width - 3, 22), bold(12),
                                caption_red, Qt::AlignCenter);
        number = number_label(b, number_name);
        return b;
    };
    this_game_container = box("this_game_container", 0,
                              {"this_label", QStringLiteral("THIS"), "game_label", QStringLiteral("GAME")},
                              this_label, game_label, player_score, "player_score");
    your_highest_score_container =
        box("your_highest_score_container", 1,
            {"your_highest_label", QStringLiteral("YOUR HIGHEST"), "score_label", QStringLiteral("SCORE")},
            your_highest_label, score_label, player_highest_score, "player_highest_score");
    // The first caption is left empty here; fill_report sets it from the count of games the
    // average uses.
    your_last_10_game_container =
        box("your_last_10_game_container", 2,
            {"your_last_10_game_label", QString(), "average_label", QStringLiteral("AVERAGE")},
            your_last_10_game_label, average_label, player_average_score, "player_average_score");
    // Each number is read with its box's words (name_for_readers), so the words are not read again apart.
    for (QLabel* words :
         {this_label, game_label, your_highest_label, score_label, your_last_10_game_label, average_label})
        mark_decorative(*words);
    // "YOUR LAST  10 GAMES" is wider than the box at the size of the other captions.
    const QFont last_games_font =
        fitted(bold(12), QString::fromStdString(last_games_caption(10)), your_last_10_game_label->size(), 16);
    // The shadow gets the same fitted font, or its letters would no longer sit one pixel behind
    // the label's.
    your_last_10_game_label->setFont(last_games_font);
    shadow_of(your_last_10_game_label)->setFont(last_games_font);
}

void show_scores_form::build_ladder_panels() {
    constexpr int panel_width = 204;
    middle_panel = panel(body, "middle_panel", QRect(212, 0, panel_width, 352));
    last_panel = panel(body, "last_panel", QRect(424, 0, panel_width, 352));
    QWidget* panels[] = {middle_panel, last_panel};

    for (int side = 0; side < 2; ++side) {
        const std::string name = "rank_label_" + std::to_string(side);
        rank_label[static_cast<std::size_t>(side)] =
            shadowed_label(panels[side], name.c_str(), QStringLiteral("RANK"),
                           QRect(0, 6, panel_width - 2, 30), bold(14, true), heading_yellow, Qt::AlignCenter);
        for (int step = 0; step < rank_count; ++step) {
            // Left-ladder labels are 0 to rank_count − 1 and the right ones follow; with eight
            // steps, side 1 step 3 is label 11.
            const int j = side * rank_count + step;
            const std::string label_name = "rank_name_label_" + std::to_string(j);
            const QRect where(2, ladder_top + step * ladder_step, panel_width - 4, ladder_step - 2);
            // Captions start empty and each step gets its own colour; fill_report writes the words
            // for both ladders.
            QLabel* label = shadowed_label(panels[side], label_name.c_str(), QString(), where, bold(12),
                                           step_colours[static_cast<std::size_t>(step)],
                                           Qt::AlignLeft | Qt::AlignVCenter);
            QLabel* shadow = shadow_of(label);
            // The shadow is renamed and kept in rank_name_background, so rank_name_background[j]
            // and shadow_of(rank_name_label[j]) are the same widget.
            shadow->setObjectName(QString::fromStdString("rank_name_background_" + std::to_string(j)));
            rank_name_label[static_cast<std::size_t>(j)] = label;
            rank_name_background[static_cast<std::size_t>(j)] = shadow;
        }
    }
    // These two lines sit in the gap between the RANK heading and the first step;
    // rank_for_10_label is filled in by fill_report.
    rank_permanance = plain_label(middle_panel, "rank_permanance", QStringLiteral("This Game"),
                                  QRect(0, 38, panel_width, 22), bold(11), Qt::white, Qt::AlignCenter);
    rank_for_10_label = plain_label(last_panel, "rank_for_10_label", QString(), QRect(0, 38, panel_width, 22),
                                    bold(10), Qt::white, Qt::AlignCenter);
    // With eight steps the sentences start at 272 + 4 = 276 and the level lines at 302 and 324;
    // the last line ends at 346, inside the 352-pixel panels.
    const int below_ladder = ladder_top + rank_count * ladder_step + 4;
    for (int side = 0; side < 2; ++side) {
        const std::string name = "rank_sentence_label_" + std::to_string(side);
        rank_sentence_label[static_cast<std::size_t>(side)] =
            plain_label(panels[side], name.c_str(), QString(), QRect(0, below_ladder, panel_width, 24),
                        bold(11), Qt::white, Qt::AlignCenter);
    }
    const int below_sentence = below_ladder + 26;
    level_label =
        shadowed_label(middle_panel, "level_label", QString(), QRect(0, below_sentence, panel_width - 2, 22),
                       bold(11), QColor(150, 255, 255), Qt::AlignCenter);
    level_number_label = shadowed_label(middle_panel, "level_number_label", QString(),
                                        QRect(0, below_sentence + 22, panel_width - 2, 22), bold(11),
                                        QColor(150, 255, 255), Qt::AlignCenter);
}

void show_scores_form::build_bottom() {
    PLAY_AGAIN_COMMAND = new QPushButton(look::text(play_again_text), body);
    PLAY_AGAIN_COMMAND->setObjectName(QStringLiteral("PLAY_AGAIN_COMMAND"));
    PLAY_AGAIN_COMMAND->setFont(bold(12));
    PLAY_AGAIN_COMMAND->setGeometry(8, 362, 248, 44);
    PLAY_AGAIN_COMMAND->setCursor(hand_cursor());
    PLAY_AGAIN_COMMAND->setAutoDefault(true); // Return clicks it too

    play_different_label =
        plain_label(body, "play_different_label", look::text(play_different_text), QRect(270, 358, 354, 52),
                    look::text_font(10), Qt::white, Qt::AlignLeft | Qt::AlignVCenter);
    // The text wraps inside the fixed 354 by 52 area instead of being cut off at one line.
    play_different_label->setWordWrap(true);

    status_bar = panel(body, "status_bar", QRect(0, body_size.height() - 28, body_size.width(), 28));
    look::fill_background(*status_bar, status_grey);
    high_scores_label =
        plain_label(status_bar, "high_scores_label", QString(), QRect(6, 0, body_size.width() - 12, 28),
                    look::text_font(9), Qt::black, Qt::AlignLeft | Qt::AlignVCenter);
}

void show_scores_form::build_promotion_screen() {
    // Covers the whole body from (0, 0), so nothing of the report shows through while it is up; it
    // is built hidden and is shown only by the constructor, for a promotion.
    Promotion_screen_container = panel(body, "Promotion_screen_container", QRect(QPoint(0, 0), body_size));
    look::fill_background(*Promotion_screen_container, promotion_purple);
    QWidget* p = Promotion_screen_container;
    const int width = body_size.width() - 40;
    congratulations_label = plain_label(p, "congratulations_label", QString(), QRect(20, 24, width, 84),
                                        bold(24, true), heading_yellow, Qt::AlignCenter);
    congratulations_label->setWordWrap(true);
    promotion_label = plain_label(p, "promotion_label", look::text(promotion_text), QRect(20, 130, width, 40),
                                  bold(18), Qt::white, Qt::AlignCenter);
    old_rank_label = plain_label(p, "old_rank_label", QString(), QRect(20, 196, width, 34), bold(16),
                                 QColor(150, 255, 255), Qt::AlignCenter);
    new_rank_label = plain_label(p, "new_rank_label", QString(), QRect(20, 240, width, 34), bold(16),
                                 heading_yellow, Qt::AlignCenter);
    good_work_label = plain_label(p, "good_work_label", look::text(good_work_text), QRect(20, 320, width, 44),
                                  bold(18, true), Qt::white, Qt::AlignCenter);
    for (int i = 0; i < 2; ++i) {
        auto* face = new happy_face_image(p, 72);
        face->setObjectName(QStringLiteral("promotion_face_%1").arg(i));
        // The faces stand 28 pixels in from each side: x 28 and 632 − 28 − 72 = 532.
        face->move(i == 0 ? 28 : body_size.width() - 28 - 72, 200);
        promotion_face[static_cast<std::size_t>(i)] = face;
    }
    p->hide();
}

void show_scores_form::fill_report() {
    const shared_state& state = s.state;
    const bool time_trial = state.time_trial_mode;
    // Both ladders show the same step words: with eight steps, j % rank_count turns label 11 back
    // into step 3.
    for (int j = 0; j < 2 * rank_count; ++j)
        set_caption(rank_name_label[static_cast<std::size_t>(j)],
                    look::text(ladder_caption(j % rank_count, time_trial)));

    s.log.catch_up(); // only what was appended since the last read: this game, and others' games
    // The report is built from this player's games only, together with the level, mode and last
    // score from the shared state.
    report_ = make_score_report(s.log.games_of(state.player_name), state.player_name, state.game_level,
                                time_trial, state.last_game_score);

    high_scores_label->setText(QString::fromStdString(best_scores_caption(report_.best_scores)));

    const auto names = report_game_names_for(state.game_level);
    set_caption(level_label, QString::fromStdString(names.level));
    set_caption(level_number_label, QString::fromStdString(names.level_number));
    setWindowTitle(
        QString::fromStdString(report_window_caption(state.game_level, time_trial, state.player_first_name)));

    // The first box's two words depend on whether the last game was saved.
    const auto this_game = this_game_captions(state.last_game_saved);
    set_caption(this_label, look::text(this_game.first));
    set_caption(game_label, look::text(this_game.second));
    player_score->setText(QString::fromStdString(signed_text(report_.this_game)));
    player_highest_score->setText(QString::fromStdString(signed_text(report_.highest)));
    player_average_score->setText(QString::fromStdString(signed_text(report_.average_shown())));
    // The caption and the right ladder's subtitle both take last_games(), the count of games the
    // average uses.
    set_caption(your_last_10_game_label, QString::fromStdString(last_games_caption(report_.last_games())));
    rank_for_10_label->setText(QString::fromStdString(rank_for_last_games_caption(report_.last_games())));
    const std::array<int, 2> ranks = {report_.game_rank, report_.average_rank};
    for (int side = 0; side < 2; ++side) {
        QLabel* sentence = rank_sentence_label[static_cast<std::size_t>(side)];
        sentence->setText(
            QString::fromStdString(rank_sentence(ranks[static_cast<std::size_t>(side)], time_trial)));
        // Each sentence is refitted to its label after its text changes, starting again from the
        // 11-point default.
        sentence->setFont(fitted(bold(11), sentence->text(), sentence->size(), 15));
    }
    // Must come after every caption above, since it copies their current texts into the names that
    // are read aloud.
    name_for_readers();
    // When no average is shown, the third box and the whole right ladder are hidden; that ladder's
    // animation still runs in on_timer1.
    your_last_10_game_container->setVisible(report_.shows_average());
    last_panel->setVisible(report_.shows_average());

    // The animations are rebuilt with the ranks they walk to; they only move once Timer1 starts.
    this_game_ladder_ = ladder_animation(report_.game_rank);
    average_ladder_ = ladder_animation(report_.average_rank);

    // The promotion words are filled only when promoted; otherwise the congratulations and the two
    // rank labels keep the empty texts from build_promotion_screen.
    if (report_.promoted) {
        const auto texts = promotion_texts_for(report_, state.player_first_name);
        congratulations_label->setText(QString::fromStdString(texts.congratulations));
        old_rank_label->setText(QString::fromStdString(texts.old_rank));
        new_rank_label->setText(QString::fromStdString(texts.new_rank));
    }
}

void show_scores_form::name_for_readers() {
    // A number alone says nothing to a screen reader, and two may be alike: each is read with its box's
    // words.
    const auto name_number = [](QLabel* number, QLabel* first, QLabel* second) {
        // Example: the words THIS and GAME with the number 25 give "THIS GAME: 25"; trimmed drops
        // the space left when one caption is empty.
        set_accessible_name(*number, (first->text() + QLatin1Char(' ') + second->text()).trimmed() +
                                         QStringLiteral(": ") + number->text().trimmed());
    };
    name_number(player_score, this_label, game_label);
    name_number(player_highest_score, your_highest_label, score_label);
    name_number(player_average_score, your_last_10_game_label, average_label);
    // The right-hand ladder repeats the left one's words; it is read with the games it is for.
    const QString last_games = rank_for_10_label->text();
    set_accessible_name(*rank_label[1], rank_label[1]->text() + QLatin1Char(' ') + last_games);
    // Only labels from rank_count up, the right ladder, get the games appended; the left ladder is
    // read by its own text.
    for (int step = 0; step < rank_count; ++step) {
        QLabel* label = rank_name_label[static_cast<std::size_t>(rank_count + step)];
        set_accessible_name(*label, label->text() + QStringLiteral(", ") + last_games);
    }
    set_accessible_name(*rank_sentence_label[1],
                        rank_sentence_label[1]->text() + QLatin1Char(' ') + last_games);
}

// Called once either way: from the constructor when there is no promotion, or from the single-shot
// promotion_timer. Hiding an overlay that is already hidden changes nothing.
void show_scores_form::start_ladders() {
    Promotion_screen_container->hide();
    Timer1->start();
    // The ranks are told as the ladders start walking to them, once.
    for (const std::string& news : report_news(report_, s.state.time_trial_mode, s.state.last_game_saved))
        spoken_notice->say(QString::fromStdString(news));
}

void show_scores_form::on_promotion_end() {
    start_ladders();
}

void show_scores_form::on_timer1() {
    // Each tick moves both animations one step, then copies every step's visibility to its label
    // pair in both ladders.
    this_game_ladder_.tick();
    average_ladder_.tick();
    for (int step = 0; step < rank_count; ++step) {
        light_with_shadow(rank_name_label[static_cast<std::size_t>(step)], this_game_ladder_.visible(step));
        light_with_shadow(rank_name_label[static_cast<std::size_t>(rank_count + step)],
                          average_ladder_.visible(step));
    }
    // The timer stops only when both ladders have settled, so one ladder still moving keeps both
    // updating.
    if (this_game_ladder_.settled() && average_ladder_.settled()) Timer1->stop();
}

void show_scores_form::on_play_again() {
    // The sounds are asked for before leave_for is given the screen that play_same_level_again
    // picked.
    const auto again = play_same_level_again(s.state);
    play_cues(again.sounds, s.sound, s.state.sound_on);
    leave_for(again.screen);
}

} // namespace quorvel
