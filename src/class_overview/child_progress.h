#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "class_overview/class_overview.h"

namespace quorvel {

// One game on a child's chart, with what the score report said after it.
struct progress_point {
    calendar_date date = {};
    int game_level = 0;
    bool time_trial = false;
    int score = 0;
    int rank = 0;          // of the last-ten average after this game, on its mode's ladder
    bool promoted = false; // the report after this game showed the promotion screen
    int old_rank = 0;      // when promoted
    int same_day = 0;      // how many games of this kind came earlier that day
};

struct progress_series {
    game_kind kind = game_kind::three_numbers;
    std::vector<progress_point> points = {}; // in date order
    int highest_rank = 0;                    // the highest the average reached
    bool highest_rank_time_trial = false;
};

struct child_progress {
    std::string name = {};
    std::vector<progress_series> series = {}; // in the order of game_kind
    int games() const;
};

// Every game of the child whose look_alike_key is `key`, under any spelling, dated no later than today; the
// promotions fall where the score report put them, each level and mode counted on its own as the report does.
child_progress progress_of(const score_log& log, std::string_view key, calendar_date today);

// "Promoted from NOVICE to PLAYER", with the promotion screen's names.
std::string promotion_text_of(const progress_point& point);
std::string rank_reached_text(const progress_series& series);

} // namespace quorvel
