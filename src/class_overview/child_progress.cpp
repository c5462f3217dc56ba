/*
 * Turns the score log into one child's progress. It gathers every game of each spelling that
 * shares the look-alike key and orders the games by date. It then replays the score report game by
 * game for each level and mode, marking ranks and promotions, and splits the points into one
 * series per game kind. The two text helpers word a promotion and a series' highest rank for
 * display.
 */
#include "class_overview/child_progress.h"

#include <algorithm>
#include <map>
#include <utility>

#include "foundation/sentence.h"
#include "records/player_names.h"
#include "records/score_report.h"

namespace quorvel {

int child_progress::games() const {
    int n = 0;
    for (const auto& s : series)
        n += static_cast<int>(s.points.size());
    return n;
}

child_progress progress_of(const score_log& log, std::string_view key, calendar_date today) {
    child_progress progress;
    std::vector<progress_point> games;
    for (const std::string& name : log.player_names()) {
        if (look_alike_key(name) != key) continue;
        // The first spelling the log lists names the child.
        if (progress.name.empty()) progress.name = name;
        for (const score_record& r : log.games_of(name)) {
            const auto date = date_of_record(r.date);
            // Games with unreadable dates are dropped, and so are games dated after today, since
            // days_between(today, date) is positive only when date is later.
            if (!date || days_between(today, *date) > 0) continue;
            games.push_back(
                {.date = *date, .game_level = r.game_level, .time_trial = r.time_trial, .score = r.score});
        }
    }
    // Dates go in ascending order; the sort is stable, so games of one day keep log order, each
    // spelling's games after the spelling before.
    std::stable_sort(games.begin(), games.end(), [](const progress_point& a, const progress_point& b) {
        return days_between(b.date, a.date) < 0;
    });

    std::array<progress_series, game_kind_count> by_kind;
    // The report ranks a game among the games of the same level and mode, so each pair keeps its own scores.
    std::map<std::pair<int, bool>, std::vector<int>> scores_at;
    for (progress_point& p : games) {
        std::vector<int>& scores = scores_at[{p.game_level, p.time_trial}];
        scores.push_back(p.score);
        // scores grows by one game at a time, so this report sees only this level and mode's games
        // up to and including this one.
        const score_report report = report_of_scores(scores, p.time_trial, p.score);
        p.rank = report.average_rank;
        p.promoted = report.promoted;
        p.old_rank = report.previous_rank;
        progress_series& s = by_kind[static_cast<std::size_t>(kind_of(p.game_level))];
        // A game on the same day as the previous point of its series counts one more; e.g. the
        // third game of a day gets 2.
        if (!s.points.empty() && days_between(s.points.back().date, p.date) == 0)
            p.same_day = s.points.back().same_day + 1;
        // The first point always sets the highest rank; after that only a strictly higher rank
        // replaces it, so a tie keeps the earlier game's mode.
        if (s.points.empty() || p.rank > s.highest_rank) {
            s.highest_rank = p.rank;
            s.highest_rank_time_trial = p.time_trial;
        }
        s.points.push_back(p);
    }
    for (int k = 0; k < game_kind_count; ++k) {
        progress_series& s = by_kind[static_cast<std::size_t>(k)];
        s.kind = static_cast<game_kind>(k);
        if (!s.points.empty()) progress.series.push_back(std::move(s));
    }
    return progress;
}

std::string promotion_text_of(const progress_point& point) {
    return sentence("Promoted from %1 to %2",
                    {std::string(promotion_name(point.old_rank)), std::string(promotion_name(point.rank))});
}

std::string rank_reached_text(const progress_series& series) {
    return sentence(series.highest_rank_time_trial ? "Highest rank reached: %1 (time trial)"
                                                   : "Highest rank reached: %1 (ten problems)",
                    {std::string(promotion_name(series.highest_rank))});
}

} // namespace quorvel
