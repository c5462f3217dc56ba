#include "puzzle_board/puzzle_screen_driver.h"
#include "support/spoken.h"

namespace quorvel {
namespace {

using namespace testing;

TEST(puzzle_speech, explore) {
    for (const int game_level : {1, 5, 9}) {
        puzzle_game g({game_level});
        g.open();
        spoken_log heard(*g.screen);
        g.start();
        for (auto& s : heard.take()) std::cerr << game_level << " START: " << s << "\n";
        g.wait(2);
        g.solve();
        for (auto& s : heard.take()) std::cerr << game_level << " SOLVE: " << s << "\n";
        g.wait(3);
        for (auto& s : heard.take()) std::cerr << game_level << " WAIT: " << s << "\n";
    }
}

} // namespace
} // namespace quorvel
