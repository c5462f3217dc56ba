#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/calendar_date.h"
#include "foundation/score_log.h"

namespace quorvel {

// What a teacher sees of the whole class: one row a child, however the child's name was typed, built from the
// score log as the game keeps it. Nothing here writes the log.

// The kinds of game a teacher tells apart: each warm-up by its kind, each puzzle by its size (its four
// levels are steps of one game).
enum class game_kind {
    addition_warmup,
    subtraction_warmup,
    multiplication_warmup,
    division_warmup,
    intermediate_warmup,
    advanced_warmup,
    three_numbers,
    four_numbers,
    five_numbers,
};
inline constexpr int game_kind_count = 9;

game_kind kind_of(int game_level);
std::string_view kind_name(game_kind kind);

// The last games against the games before them, each window as long as the other (ten when there are twenty
// games or more). Fewer than four games tell nothing.
enum class trend { too_few_games, down, flat, up };

// A change smaller than this share of the earlier average (and never less than `flat_points`) is flat: one
// game's score swings by more than that from the next (a hint or a slow problem costs tens of points), so a
// smaller move of a ten-game average is noise, not progress. The floor keeps a beginner's low scores from
// flickering between up and down.
inline constexpr double flat_share = 0.05;
inline constexpr double flat_points = 20.0;

trend trend_of(const std::vector<int>& scores);
// As a word and a sign, so the trend never rests on colour: "up (+)", "flat (=)", "down (-)". The word comes
// first: a spreadsheet would take a cell starting with a sign for a formula.
std::string trend_text(trend t);

// One kind of game a child plays, at the level and mode of the child's latest game of that kind: the numbers
// the score report would show the child after the next game there.
struct kind_summary {
    game_kind kind = game_kind::three_numbers;
    int games = 0;      // of this kind, every level and mode
    int game_level = 0; // the latest game's
    bool time_trial = false;
    int rank = 0;       // of the average, on the mode's ladder
    int best = 0;       // at that level and mode
    double average = 0; // of the last ten there
    trend direction = trend::too_few_games;
};

struct child_row {
    std::string name = {};                         // as the log first holds it
    std::string key = {};                          // look_alike_key
    int name_order = 0;                            // among the rows, as people sort names
    int games = 0;                                 // in the period
    std::optional<calendar_date> last_played = {}; // of every game, whatever the period
    int days_ago = 0;
    std::vector<kind_summary> kinds = {}; // latest played first
};

struct overview_filter {
    int days = 0;                       // the last so many days, today included; 0 for every game
    std::string name = {};              // part of a name, as sign-in compares names; empty for every child
    std::optional<game_kind> kind = {}; // one kind of game alone; none for every kind
};

inline constexpr int period_choices[] = {7, 30, 365, 0};

struct class_overview {
    std::vector<child_row> children = {}; // in the order of their first game
    int unread_lines = 0;                 // damaged lines, names sign-in refuses, and games dated after today
};

// Every child in the log, each with the games of the period (a child without any stays listed, with none:
// the teacher asks who has not played). As of the log's last catch-up.
class_overview make_class_overview(const score_log& log, calendar_date today, const overview_filter& filter);

// "3 lines could not be read." (empty when every line was read).
std::string unread_lines_text(int lines);
// "today", "yesterday", "5 days ago".
std::string days_ago_text(int days);
std::string level_text(int game_level, bool time_trial);

int days_between(calendar_date from, calendar_date to);
calendar_date days_after(calendar_date date, int days);
std::optional<calendar_date> date_of_record(std::string_view mm_dd_yyyy);
std::string iso_date(calendar_date date); // yyyy-mm-dd, which sorts and every spreadsheet reads

// The columns of the overview's table and of its export, in order.
enum class overview_column { name, games, last_played, days_ago, game, level, rank, best, average, trend };
inline constexpr int overview_column_count = 10;
std::string_view column_title(overview_column column);
// A cell as text; the row's latest kind of game fills the game's columns.
std::string cell_text(const child_row& row, overview_column column);
// Sorting: numbers by value, names as people read them; a child with no game in the view comes first.
bool cell_less(const child_row& a, const child_row& b, overview_column column);

} // namespace quorvel
