/*
 * Maps the title screen's tick counter to what that tick does, and gives the colours a caption
 * passes through as it fades in ten steps, each channel rounded to nearest with ties going to the
 * even neighbour.
 */
#include "app/title_animation.h"

namespace quorvel {

namespace {

// numerator / 10, rounded to nearest with ties to the even neighbour.
int tenths_rounded(int numerator) {
    int whole = numerator / 10;
    const int rest = numerator % 10;
    // Example: tenths 3 gives 765, so whole is 76 and rest is 5; 76 is even, so the result stays
    // 76.
    if (rest > 5 || (rest == 5 && whole % 2 == 1)) ++whole;
    return whole;
}

} // namespace

fade_colours fade_at_tenths(int tenths) {
    const int r = tenths_rounded(tenths * 255);
    const int b = tenths_rounded((10 - tenths) * 255);
    return {{r, r, b}, {0, 0, b}};
}

title_step title_step_at(int tick) {
    title_step step;
    step.play_drumroll = tick == 1;
    if (tick >= 1 && tick <= 11) step.presenter = fade_at_tenths(tick - 1);
    step.show_bulbs = tick == 13;
    step.show_title = tick == 42;
    if (tick >= 42 && tick <= 51) step.title = fade_at_tenths(tick - 41);
    step.hand_over = tick == 73;
    return step;
}

} // namespace quorvel
