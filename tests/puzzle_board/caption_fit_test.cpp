#include "ui/caption_fit.h"

#include <vector>

#include "puzzle_screen_driver.h"

namespace quorvel {
namespace {

using namespace testing;

// Every caption the puzzle screens fit while a game of each size and level is played (the opening, the
// problems, prompts, end of game), then each of them in narrower and lower boxes as well, so the search
// meets guesses that are far off: the size found must be the one a search size by size finds.
TEST(caption_fit, finds_the_size_that_a_search_size_by_size_finds_for_every_caption_the_game_fits) {
    std::vector<fit_request> asked;
    watch_fits([&asked](const fit_request& r) { asked.push_back(r); });
    for (const int level : {1, 3, 5, 8, 9, 12}) {
        puzzle_game game({.game_level = level});
        game.open();
        for (int problem = 0; problem < 10; ++problem)
            game.play_problem(problem < 5 ? 1 : 40);
        game.wait(5);
    }
    watch_fits(nullptr);
    ASSERT_GE(asked.size(), 20u);

    int compared = 0;
    for (const fit_request& r : asked) {
        for (const int narrower : {0, 1, 3, 7, 15, 31}) {
            for (const int lower : {0, 2, 6}) {
                const QSize box(std::max(r.box.width() - narrower, 1), std::max(r.box.height() - lower, 1));
                const QFont want = fitted_size_by_size(r.font, r.texts, box, r.pixels, r.wrap);
                const QFont got = fitted(r.font, r.texts, box, r.pixels, r.wrap);
                ASSERT_EQ(got.pixelSize(), want.pixelSize())
                    << r.texts.join(" / ").toStdString() << " in " << box.width() << "x" << box.height()
                    << " from " << r.pixels << (r.wrap ? " wrapped" : "");
                EXPECT_EQ(got.key(), want.key());
                ++compared;
            }
        }
    }
    RecordProperty("compared", compared);
}

} // namespace
} // namespace quorvel
