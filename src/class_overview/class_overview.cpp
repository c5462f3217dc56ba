/*
 * Builds the class overview from the score log. Games are gathered per child, merging spellings
 * with one look-alike key, and games that are undated or dated after today are counted as unread
 * lines. Each child becomes a row with one summary per game kind, drawn from the filtered games
 * and ordered by most recent game; the first summary fills the per-game columns. Date helpers
 * convert between calendar_date and std::chrono day numbers, and the text and comparison helpers
 * give each column its cell and sort order.
 */
#include "class_overview/class_overview.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <numeric>
#include <unordered_map>

#include "foundation/sentence.h"
#include "foundation/shared_state.h"
#include "records/player_names.h"
#include "records/score_report.h"

namespace quorvel {

namespace {

std::chrono::sys_days day_number(calendar_date date) {
    using namespace std::chrono;
    // Gives a count of days since the epoch, so subtracting two counts gives whole days across
    // month ends and leap days.
    return sys_days{year{date.year} / month{static_cast<unsigned>(date.month)} /
                    day{static_cast<unsigned>(date.day)}};
}

calendar_date date_of_day(std::chrono::sys_days days) {
    const std::chrono::year_month_day ymd{days};
    return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
            static_cast<int>(static_cast<unsigned>(ymd.day()))};
}

// A game as the overview needs it: its day and what the rank rules read.
struct dated_game {
    std::chrono::sys_days day;
    int game_level;
    bool time_trial;
    int score;
};

double mean(std::vector<int>::const_iterator from, std::vector<int>::const_iterator to) {
    // The sum runs in long long; trend_of calls this only with a window of at least two scores.
    return static_cast<double>(std::accumulate(from, to, 0LL)) / static_cast<double>(to - from);
}

kind_summary summary_of(game_kind kind, const std::vector<const dated_game*>& games) {
    // games is never empty here, since only kinds with games are summarised. The latest game picks
    // the level and mode, and only games of that same pair feed the trend and the report.
    const dated_game& latest = *games.back();
    std::vector<int> scores;
    for (const dated_game* g : games)
        if (g->game_level == latest.game_level && g->time_trial == latest.time_trial)
            scores.push_back(g->score);
    kind_summary s{.kind = kind,
                   .games = static_cast<int>(games.size()),
                   .game_level = latest.game_level,
                   .time_trial = latest.time_trial};
    // The trend reads scores before they are moved into the report.
    s.direction = trend_of(scores);
    const score_report report = report_of_scores(std::move(scores), latest.time_trial, latest.score);
    s.rank = report.average_rank;
    s.best = report.highest;
    s.average = report.average;
    return s;
}

// The rank as its ladder names it, without the threshold; the ten-problem ladder spells every name right.
std::string rank_name(int rank) {
    // Skips the caption's leading digits and spaces; e.g. " 40 NOVICE" gives "NOVICE".
    const std::string_view caption = ladder_caption(rank, false);
    const auto word = caption.find_first_not_of(" 0123456789");
    return std::string(caption.substr(word));
}

const kind_summary* shown_kind(const child_row& row) {
    // The first summary is the kind played most recently, as make_class_overview orders them; a
    // row with no games in the filter has none.
    return row.kinds.empty() ? nullptr : &row.kinds.front();
}

} // namespace

game_kind kind_of(int game_level) {
    // Puzzle levels map by puzzle size: size 3 goes to three_numbers, and sizes 4 and 5 to the two
    // values after it.
    if (is_puzzle_level(game_level))
        return static_cast<game_kind>(static_cast<int>(game_kind::three_numbers) +
                                      puzzle_size_of(game_level) - 3);
    // Any other level is a warm-up: -5 to -1 each have their own kind, and every other value
    // counts as advanced.
    switch (game_level) {
    case -5:
        return game_kind::division_warmup;
    case -4:
        return game_kind::multiplication_warmup;
    case -3:
        return game_kind::subtraction_warmup;
    case -2:
        return game_kind::addition_warmup;
    case -1:
        return game_kind::intermediate_warmup;
    default:
        return game_kind::advanced_warmup;
    }
}

std::string_view kind_name(game_kind kind) {
    static constexpr std::string_view names[game_kind_count] = {
        "Addition Warm-up", "Subtraction Warm-up",  "Multiplication Warm-up",
        "Division Warm-up", "Intermediate Warm-up", "Advanced Warm-up",
        "3 Numbers Puzzle", "4 Numbers Puzzle",     "5 Numbers Puzzle"};
    // Indexed by the enum's value, so the names must stay in game_kind order.
    return names[static_cast<int>(kind)];
}

trend trend_of(const std::vector<int>& scores) {
    // Compares the mean of the last window scores with the window just before it, where window is
    // half the games, capped at 10. E.g. 7 scores give a window of 3, so scores 5 to 7 are set
    // against 2 to 4 and the first is ignored; fewer than 4 scores are too few games.
    const std::size_t window = std::min<std::size_t>(10, scores.size() / 2);
    if (window < 2) return trend::too_few_games;
    const auto recent_from = scores.end() - static_cast<std::ptrdiff_t>(window);
    const double recent = mean(recent_from, scores.end());
    const double earlier = mean(recent_from - static_cast<std::ptrdiff_t>(window), recent_from);
    const double change = recent - earlier;
    // A change counts only when it reaches flat_points or flat_share of the earlier mean,
    // whichever is larger.
    if (std::abs(change) < std::max(flat_points, flat_share * earlier)) return trend::flat;
    return change > 0 ? trend::up : trend::down;
}

std::string trend_text(trend t) {
    switch (t) {
    case trend::up:
        return "up (+)";
    case trend::flat:
        return "flat (=)";
    case trend::down:
        return "down (-)";
    case trend::too_few_games:
        break;
    }
    return "too few games";
}

int days_between(calendar_date from, calendar_date to) {
    // Positive when to is after from and negative when before, counting month lengths and leap
    // days.
    return static_cast<int>((day_number(to) - day_number(from)).count());
}

calendar_date days_after(calendar_date date, int days) {
    return date_of_day(day_number(date) + std::chrono::days{days});
}

std::optional<calendar_date> date_of_record(std::string_view text) {
    calendar_date date;
    // Reads month, day and year in that order from a ten-character text; any other length, or
    // fewer than three numbers, gives nullopt.
    if (text.size() != 10 ||
        std::sscanf(std::string(text).c_str(), "%2d-%2d-%4d", &date.month, &date.day, &date.year) != 3)
        return std::nullopt;
    const std::chrono::year_month_day checked{std::chrono::year{date.year},
                                              std::chrono::month{static_cast<unsigned>(date.month)},
                                              std::chrono::day{static_cast<unsigned>(date.day)}};
    // sscanf accepts a month 13 or a 30th of February; year_month_day::ok rejects them.
    if (!checked.ok()) return std::nullopt;
    return date;
}

std::string iso_date(calendar_date date) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

class_overview make_class_overview(const score_log& log, calendar_date today, const overview_filter& filter) {
    class_overview overview;
    // The count starts with the log's own unreadable lines, and games that cannot be used are
    // added below.
    overview.unread_lines = log.skipped_lines();
    const auto today_number = day_number(today);

    struct child {
        std::string name, key;
        std::vector<dated_game> games;
    };
    std::vector<child> children;
    // Spellings with the same look-alike key share one child, and the first spelling met gives the
    // row its name.
    std::unordered_map<std::string, std::size_t> child_of_key;
    for (const std::string& name : log.player_names()) {
        std::string key = look_alike_key(name);
        auto [at, added] = child_of_key.try_emplace(key, children.size());
        if (added) children.push_back({name, std::move(key), {}});
        auto& games = children[at->second].games;
        for (const score_record& r : log.games_of(name)) {
            const auto date = date_of_record(r.date);
            // An undated game counts as an unread line as well, and is skipped.
            if (!date || day_number(*date) > today_number) {
                ++overview.unread_lines; // a game from the future was never played
                continue;
            }
            games.push_back({day_number(*date), r.game_level, r.time_trial, r.score});
        }
    }

    // With no name filter every key matches; otherwise the filter's look-alike key must appear
    // inside the child's key.
    const std::string wanted = filter.name.empty() ? std::string{} : look_alike_key(filter.name);
    // The period covers filter.days days ending today; e.g. 7 days from the 10th starts on the
    // 4th. It applies only when days is above zero.
    const auto first_day = today_number - std::chrono::days{filter.days - 1};
    for (child& c : children) {
        if (c.games.empty() || c.key.find(wanted) == std::string::npos) continue;
        // The same child under two spellings: their games meet in date order, each spelling's in log order.
        std::stable_sort(c.games.begin(), c.games.end(),
                         [](const dated_game& a, const dated_game& b) { return a.day < b.day; });
        child_row row;
        row.name = c.name;
        row.key = c.key;
        // Last played and days ago come from all of the child's games, before the period and kind
        // filters below.
        row.last_played = date_of_day(c.games.back().day);
        row.days_ago = static_cast<int>((today_number - c.games.back().day).count());

        std::array<std::vector<const dated_game*>, game_kind_count> by_kind;
        for (const dated_game& g : c.games) {
            if (filter.days > 0 && g.day < first_day) continue;
            if (filter.kind && kind_of(g.game_level) != *filter.kind) continue;
            by_kind[static_cast<std::size_t>(kind_of(g.game_level))].push_back(&g);
            ++row.games;
        }
        // Holds each kind's last filtered game as a pointer into c.games, which is sorted by day,
        // so a later position means a later game and the sort puts the most recent kind first.
        std::vector<std::pair<const dated_game*, game_kind>> latest;
        for (int k = 0; k < game_kind_count; ++k)
            if (!by_kind[static_cast<std::size_t>(k)].empty())
                latest.emplace_back(by_kind[static_cast<std::size_t>(k)].back(), static_cast<game_kind>(k));
        std::sort(latest.begin(), latest.end(),
                  [](const auto& a, const auto& b) { return a.first > b.first; });
        for (const auto& [game, kind] : latest)
            row.kinds.push_back(summary_of(kind, by_kind[static_cast<std::size_t>(kind)]));
        overview.children.push_back(std::move(row));
    }

    std::vector<std::string> names;
    for (const child_row& row : overview.children)
        names.push_back(row.name);
    // Names are ranked once in reading order, so the name column sorts by name_order.
    const auto in_order = sorted_as_people_read(names);
    std::unordered_map<std::string_view, int> place;
    for (std::size_t i = 0; i < in_order.size(); ++i)
        place.emplace(in_order[i], static_cast<int>(i));
    for (child_row& row : overview.children)
        row.name_order = place.at(row.name);
    return overview;
}

std::string unread_lines_text(int lines) {
    // No unread lines gives an empty text, and a single line takes the singular.
    if (lines == 0) return {};
    if (lines == 1) return "1 line could not be read.";
    return sentence("%1 lines could not be read.", {std::to_string(lines)});
}

std::string days_ago_text(int days) {
    if (days == 0) return "today";
    if (days == 1) return "yesterday";
    return sentence("%1 days ago", {std::to_string(days)});
}

std::string level_text(int game_level, bool time_trial) {
    // Puzzle levels give their level within the puzzle size; warm-ups give only the mode.
    if (is_puzzle_level(game_level))
        return sentence(time_trial ? "Level %1, time trial" : "Level %1, ten problems",
                        {std::to_string(level_within_size(game_level))});
    return time_trial ? "Time trial" : "Ten problems";
}

std::string_view column_title(overview_column column) {
    static constexpr std::string_view titles[overview_column_count] = {
        "Name",           "Games", "Last played", "Days ago",           "Latest game",
        "Level and mode", "Rank",  "Best score",  "Average of last 10", "Trend"};
    return titles[static_cast<int>(column)];
}

std::string cell_text(const child_row& row, overview_column column) {
    // The first four columns read the row itself; the rest read its first kind summary and are
    // empty when there is none.
    switch (column) {
    case overview_column::name:
        return row.name;
    case overview_column::games:
        return std::to_string(row.games);
    case overview_column::last_played:
        return row.last_played ? iso_date(*row.last_played) : std::string{};
    case overview_column::days_ago:
        return row.last_played ? days_ago_text(row.days_ago) : std::string{};
    default:
        break;
    }
    const kind_summary* k = shown_kind(row);
    if (!k) return {};
    switch (column) {
    case overview_column::game:
        return std::string(kind_name(k->kind));
    case overview_column::level:
        return level_text(k->game_level, k->time_trial);
    case overview_column::rank:
        return rank_name(k->rank);
    case overview_column::best:
        return std::to_string(k->best);
    case overview_column::average: {
        char text[32];
        // One decimal place; e.g. 47.26 shows as 47.3.
        std::snprintf(text, sizeof text, "%.1f", k->average);
        return text;
    }
    case overview_column::trend:
        return trend_text(k->direction);
    default:
        return {};
    }
}

bool cell_less(const child_row& a, const child_row& b, overview_column column) {
    switch (column) {
    case overview_column::name:
        return a.name_order < b.name_order;
    case overview_column::games:
        return a.games < b.games;
    case overview_column::last_played:
        // Last played sorts by days ago reversed, so the earlier date comes first.
        return a.days_ago > b.days_ago;
    case overview_column::days_ago:
        return a.days_ago < b.days_ago;
    default:
        break;
    }
    const kind_summary* x = shown_kind(a);
    const kind_summary* y = shown_kind(b);
    // A row without a summary sorts before one with; two rows without are equal.
    if (!x || !y) return x == nullptr && y != nullptr;
    switch (column) {
    case overview_column::game:
        return x->kind < y->kind;
    case overview_column::level:
        // Level first, then ten problems before time trial at the same level.
        return std::pair(x->game_level, x->time_trial) < std::pair(y->game_level, y->time_trial);
    case overview_column::rank:
        return x->rank < y->rank;
    case overview_column::best:
        return x->best < y->best;
    case overview_column::average:
        return x->average < y->average;
    case overview_column::trend:
        return x->direction < y->direction;
    default:
        return false;
    }
}

} // namespace quorvel
