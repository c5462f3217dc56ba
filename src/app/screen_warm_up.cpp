/*
 * Waits for the first paint of the watched window, then builds the three puzzle screens one at a
 * time offscreen, each after a pause, with each single-shot timer starting the next until the list
 * is done. Every build starts from a fresh state set to that variant's first level.
 */
#include "app/screen_warm_up.h"

#include <QEvent>
#include <QPixmap>
#include <QTimer>
#include <array>

#include "puzzle_board/puzzle_screen.h"

namespace quorvel {

namespace {

using variant_fn = puzzle_variant (*)();
constexpr std::array<variant_fn, 3> puzzle_variants = {&puzzle_variant::threeDM, &puzzle_variant::threeD4,
                                                       &puzzle_variant::threeDS};

} // namespace

// The bundle takes members declared before it, so they are already built when it is.
screen_warm_up::screen_warm_up(const navigator& screens, const score_log& log, int pause_ms)
    : pause_ms_(pause_ms), screens_(screens), bundle_{state_, time_, random_, sound_, ask_, screens_, log} {}

screen_warm_up::~screen_warm_up() {
    if (watched_) watched_->removeEventFilter(this);
}

void screen_warm_up::after_first_paint_of(QWidget& window) {
    watched_ = &window;
    window.installEventFilter(this);
}

bool screen_warm_up::eventFilter(QObject* watched, QEvent* event) {
    if (watched == watched_ && event->type() == QEvent::Paint) {
        watched_->removeEventFilter(this);
        watched_ = nullptr;
        build_after_pause();
    }
    return false;
}

void screen_warm_up::build_after_pause() {
    QTimer::singleShot(pause_ms_, this, [this] {
        if (build_next()) build_after_pause();
    });
}

bool screen_warm_up::build_next() {
    if (next_ == puzzle_variants.size()) return false;
    const puzzle_variant variant = puzzle_variants[next_++]();
    // A fresh state for each build, at the variant's first level, so nothing from the screen built
    // before reaches this one.
    state_ = shared_state{};
    state_.game_level = variant.first_level_code;
    puzzle_screen screen(bundle_, variant);
    // Drawn offscreen, as its first paint would draw it, so the glyphs are made too.
    screen.grab();
    return next_ != puzzle_variants.size();
}

} // namespace quorvel
