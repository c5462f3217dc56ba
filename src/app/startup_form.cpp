#include "app/startup_form.h"

#include <QKeyEvent>
#include <QTimer>

#include "app/startup.h"
#include "app/title_key_hold.h"
#include "ui/accessible_controls.h"
#include "ui/look.h"
#include "ui/translated.h"

namespace quorvel {

namespace {

// A caption that fades in out of the background. While its text is still the background's colour, drawing it
// would change no pixel, so it draws nothing: the title's first paint then needs no font size for the
// captions that have not begun to show (loading one is a good part of the start), and they load on the tick
// that first colours them.
class fading_caption : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent* event) override {
        const QWidget* under = parentWidget();
        if (under && palette().color(QPalette::WindowText) == under->palette().color(QPalette::Window))
            return;
        QLabel::paintEvent(event);
    }
};

QLabel* centred_label(QWidget* parent, const char* name, const QString& text, const QFont& font,
                      QRect where) {
    auto* label = new fading_caption(text, parent);
    label->setObjectName(QLatin1String(name));
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(where);
    label->setAttribute(Qt::WA_TranslucentBackground);
    return label;
}

QFont bold(int points, bool italic = false) {
    QFont font = look::text_font(points);
    font.setBold(true);
    font.setItalic(italic);
    return font;
}

void paint_fade(QLabel& text, QLabel& shadow, const fade_colours& colours) {
    look::set_text_colour(text, QColor(colours.text.r, colours.text.g, colours.text.b));
    look::set_text_colour(shadow, QColor(colours.shadow.r, colours.shadow.g, colours.shadow.b));
}

} // namespace

startup_form::startup_form(services& services_, log_work when)
    : game_window(services_, screen_id::startup_form, look::main_screen_size), log_work_(when) {
    look::fill_background(*this, look::title_blue);
    setFocusPolicy(Qt::StrongFocus);

    // As wide as the title, centred as it is, so a longer translation has room on both sides.
    const QRect presenter_area(16, 100, 600, 50);
    const QRect title_area(16, 180, 600, 120);
    constexpr int shadow_offset = 2; // 30 twips

    presenter_shadow_label =
        centred_label(this, "presenter_shadow_label", translated("Vandrel Software Presents"), bold(20),
                      presenter_area.translated(shadow_offset, shadow_offset));
    presenter_label = centred_label(this, "presenter_label", translated("Vandrel Software Presents"),
                                    bold(20), presenter_area);
    title_shadow_label = centred_label(this, "title_shadow_label", QStringLiteral("Quorvel"), bold(64, true),
                                       title_area.translated(shadow_offset, shadow_offset));
    title_label = centred_label(this, "title_label", QStringLiteral("Quorvel"), bold(64, true), title_area);
    press_any_key_label = centred_label(this, "press_any_key_label", translated("Press Any Key To Continue"),
                                        bold(14), QRect(0, 396, 632, 32));
    look::set_text_colour(*press_any_key_label, QColor(255, 255, 255));
    reading_scores_label = centred_label(this, "reading_scores_label", translated("Reading the scores..."),
                                         bold(12), QRect(0, 352, 632, 28));
    look::set_text_colour(*reading_scores_label, QColor(255, 255, 255));
    reading_scores_label->hide();
    mark_decorative(*presenter_shadow_label);
    mark_decorative(*title_shadow_label);

    bulb_left = new light_bulb_image(this);
    bulb_left->setObjectName(QStringLiteral("bulb_left"));
    bulb_left->move(16, presenter_area.center().y() - bulb_left->height() / 2);
    bulb_right = new light_bulb_image(this);
    bulb_right->setObjectName(QStringLiteral("bulb_right"));
    bulb_right->move(632 - 16 - bulb_right->width(), bulb_left->y());
    bulb_left->hide();
    bulb_right->hide();
    title_label->hide();
    title_shadow_label->hide();

    // The captions start in the background colour, so they fade in out of nothing.
    for (QLabel* label : {presenter_label, presenter_shadow_label, title_label, title_shadow_label})
        look::set_text_colour(*label, look::title_blue);

    s.state = shared_state{};
    if (log_work_ == log_work::at_once) {
        created_ = s.log.ensure_exists();
        on_log_read(s.log.catch_up());
    }
    s.random.reseed_from_clock();

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(title_timer_ms);
    connect(Timer1, &QTimer::timeout, this, &startup_form::on_timer1);
    Timer1->start();
}

void startup_form::on_timer1() {
    const title_step step = title_step_at(++title_tick);
    if (step.play_drumroll) s.sound.play(sound::drumroll); // sound is always on at start-up
    if (step.presenter) paint_fade(*presenter_label, *presenter_shadow_label, *step.presenter);
    if (step.show_bulbs) {
        bulb_left->show();
        bulb_right->show();
    }
    if (step.show_title) {
        title_shadow_label->show();
        title_label->show();
    }
    if (step.title) paint_fade(*title_label, *title_shadow_label, *step.title);
    if (step.hand_over) {
        if (!quiet_unload) new title_key_hold();
        hand_over();
    }
}

void startup_form::start_reading() {
    if (players_known_ || reading_) return;
    created_ = s.log.ensure_exists(); // quick, and the thread then reads a log that exists
    reading_ = new background_log_read(
        s.log, [this](const log_outcome& read) { on_log_read(read); }, this);
    reading_->start();
}

void startup_form::wait_for_log() {
    start_reading();
    if (reading_) reading_->finish();
}

void startup_form::on_log_read(const log_outcome& read) {
    players_known_ = true;
    const log_outcome outcome = take_players(s.state, s.log, created_, read);
    // The animation holds still while the player reads the message, as behind every box (game_window).
    if (!outcome.ok) s.ask.warn("Quorvel", outcome.error);
    if (hand_over_waiting_) hand_over();
}

void startup_form::paintEvent(QPaintEvent* event) {
    game_window::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    // The next turn of the event loop, once this paint has reached the screen.
    QTimer::singleShot(0, this, &startup_form::after_first_paint);
}

void startup_form::after_first_paint() {
    start_reading();
    // The sounds load only now, never ahead of the title.
    s.sound.warm_up();
}

void startup_form::keyPressEvent(QKeyEvent* event) {
    if (!quiet_unload) new title_key_hold(event->key());
    hand_over();
}

void startup_form::hand_over() {
    if (quiet_unload) return; // already handed over
    if (!players_known_) {    // the sign-in screen lists the players: it waits for them
        hand_over_waiting_ = true;
        reading_scores_label->show();
        // Before the first paint nothing shows yet, and the read may as well run to its end at once.
        if (!painted_) wait_for_log();
        return;
    }
    Timer1->stop();
    leave_for(screen_id::name_form);
}

} // namespace quorvel
