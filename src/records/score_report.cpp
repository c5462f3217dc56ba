/*
 * Turns a player's logged scores into the score report: it keeps one player's records at one level
 * and mode, then finds the count, the highest score, the last-ten average, the ten-game average
 * before that and the best ten, and ranks them on one of two eight-step ladders. The other
 * functions build the report's captions, window title, promotion texts and screen-reader sentences
 * from a finished report. ladder_animation drives one ladder's gap and blink, tick by tick. Apart
 * from that animation, the only state touched is the shared problem number, which
 * play_same_level_again resets.
 */
#include "records/score_report.h"

#include <algorithm>
#include <functional>
#include <numeric>
#include <utility>

#include "foundation/number_text.h"
#include "foundation/sentence.h"
#include "foundation/shared_state.h"
#include "foundation/translation.h"
#include "navigation/routing.h"
#include "puzzle_scoring/time_bonus.h"

namespace quorvel {

namespace {

// A ladder step: the lowest value that reaches it, and its label with the game's own leading
// blanks and threshold digits, which rank_name strips off again.
struct ladder_step {
    int threshold;
    std::string_view caption;
};

// Thresholds must rise step by step, because rank_of keeps the last step whose threshold is
// reached.
constexpr std::array<ladder_step, rank_count> ten_problem_ladder = {{
    {0, "   0   NOVICE"},
    {800, "  800   LEARNER"},
    {900, "  900   VETERAN"},
    {1000, "  1000   CALCULATOR"},
    {1100, "  1100   MATH PRO"},
    {1150, "  1150   MATH WHIZ"},
    {1200, "  1200   MATH GENIUS"},
    {1230, "  1230   EINSTEIN"},
}};

constexpr std::array<ladder_step, rank_count> time_trial_ladder = {{
    {0, "   0   NOVICE"},
    {150, "  150   LEARNER"},
    {300, "  300   VETERAN"},
    {450, "    450   CALCULATOR"},
    {600, "    600   MATH PRO"},
    {750, "    750   MATH WHIZ"},
    {1000, "  1000   MATH GENIUS"},
    {1250, "  1250   EINSTEIN"},
}};

// TRANSLATORS: the ranks a player is promoted to, in capitals as in the rank ladder.
constexpr std::array<std::string_view, rank_count> promotion_names = {
    marked("NOVICE"),   marked("PLAYER"),    marked("VETERAN"),     marked("CALCULATOR"),
    marked("MATH PRO"), marked("MATH WHIZ"), marked("MATH GENIUS"), marked("EINSTEIN")};

const std::array<ladder_step, rank_count>& ladder_of(bool time_trial) {
    return time_trial ? time_trial_ladder : ten_problem_ladder;
}

// Clamps so that any int picks an existing step: -1 reads step 0 and 9 reads step 7.
std::size_t index_of(int rank) {
    return static_cast<std::size_t>(std::clamp(rank, 0, rank_count - 1));
}

} // namespace

// Step 0 is the default and is never tested, so a negative value still ranks 0. For example, a
// ten-problem average of 1229.5 passes 1200 (step 6) but not 1230, giving rank 6.
int rank_of(double value, bool time_trial) {
    const auto& ladder = ladder_of(time_trial);
    int rank = 0;
    for (int k = 1; k < rank_count; ++k)
        if (value >= ladder[static_cast<std::size_t>(k)].threshold) rank = k;
    return rank;
}

std::string_view ladder_caption(int rank, bool time_trial) {
    return ladder_of(time_trial)[index_of(rank)].caption;
}

std::string_view promotion_name(int rank) {
    return promotion_names[index_of(rank)];
}

score_report make_score_report(const std::vector<score_record>& log, const std::string& player_name,
                               int game_level, bool time_trial, int last_game_score) {
    // Names are compared exactly, so case counts. Log order is kept, because report_of_scores
    // takes "last" from the end of the vector.
    std::vector<int> scores;
    for (const auto& r : log)
        if (r.game_level == game_level && r.time_trial == time_trial && r.player_name == player_name)
            scores.push_back(r.score);
    return report_of_scores(std::move(scores), time_trial, last_game_score);
}

score_report report_of_scores(std::vector<int> scores, bool time_trial, int last_game_score) {
    score_report report;
    report.games = static_cast<int>(scores.size());
    report.this_game = last_game_score;
    // With no scores, highest stays 0.
    if (!scores.empty()) report.highest = *std::max_element(scores.begin(), scores.end());

    // The average is over the last min(n, 10) scores, summed in long long so that many large
    // scores cannot overflow an int.
    const auto n = scores.size();
    const auto last = static_cast<std::ptrdiff_t>(std::min<std::size_t>(n, 10));
    if (last > 0) {
        const long long sum = std::accumulate(scores.end() - last, scores.end(), 0LL);
        report.average = static_cast<double>(sum) / static_cast<double>(last);
    }
    // The ten scores just before the last one: with n = 12 these are scores[1] to scores[10]. With
    // ten or fewer games, previous_average stays 0, and that blocks a promotion.
    if (n > 10) {
        const auto before_last = scores.end() - 1;
        const long long sum = std::accumulate(before_last - 10, before_last, 0LL);
        report.previous_average = round_half_even(static_cast<double>(sum) / 10.0);
    }

    // partial_sort reorders scores in place, so it must come after both averages have read them in
    // log order.
    const auto best = std::min<std::size_t>(n, 10);
    std::partial_sort(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(best), scores.end(),
                      std::greater<>());
    report.best_scores.assign(scores.begin(), scores.begin() + static_cast<std::ptrdiff_t>(best));

    // The game's rank comes from last_game_score itself, so a game the log could not take is still
    // ranked.
    report.game_rank = rank_of(last_game_score, time_trial);
    report.average_rank = rank_of(report.average, time_trial);
    report.previous_rank = rank_of(report.previous_average, time_trial);
    // A promotion needs an earlier average, a rise and a new step. For example, a previous average
    // of 1190 (rank 5) and an average of 1205 (rank 6) give a promotion. The previous rank is
    // taken from the rounded int, the current one from the unrounded double.
    report.promoted = report.previous_average > 0 && report.average > report.previous_average &&
                      report.previous_rank != report.average_rank;
    return report;
}

// An unsaved game shows THIS GAME / NOT SAVED instead of THIS / GAME.
box_captions this_game_captions(bool saved) {
    // TRANSLATORS: the score report's box for the game just played, on two short lines in capitals.
    return saved ? box_captions{translate("THIS"), translate("GAME")}
                 : box_captions{translate("THIS GAME"), translate("NOT SAVED")};
}

// Each score is written with one blank before it and three after.
std::string best_scores_caption(const std::vector<int>& best_scores) {
    std::string scores;
    for (int score : best_scores)
        scores += ' ' + plain_text(score) + "   ";
    // TRANSLATORS: %1 is the list of the player's best scores; keep the two blanks before it.
    return sentence(translate("Your Highest Scores:  %1"), {scores});
}

std::string last_games_caption(int last_games) {
    // TRANSLATORS: a heading of the score report's ranks, in capitals; %1 is the number with a blank before
    // it.
    return sentence(
        translate_plural("YOUR LAST %1 GAME", "YOUR LAST %1 GAMES", static_cast<unsigned long>(last_games)),
        {signed_text(last_games)});
}

std::string rank_for_last_games_caption(int last_games) {
    // TRANSLATORS: under the rank ladder; %1 is the number with a blank before it.
    return sentence(translate_plural("For Your Last %1 Game", "For Your Last %1 Games",
                                     static_cast<unsigned long>(last_games)),
                    {signed_text(last_games)});
}

// Puzzle levels are checked first. Of the other levels, only 0 to -5 have names; any other level
// gets three empty strings.
report_game_names report_game_names_for(int game_level) {
    if (is_puzzle_level(game_level)) {
        const auto size = std::to_string(puzzle_size_of(game_level));
        // TRANSLATORS: the score report's names of a puzzle game; %1 is 3, 4 or 5, the level's %1 is 1 to 4
        // with a blank before it.
        return {sentence(translate("%1 Numbers Game"), {size}),
                sentence(translate(" LEVEL%1"), {signed_text(level_within_size(game_level))}),
                sentence(translate("%1 Numbers Puzzle Game"), {size})};
    }
    switch (game_level) {
    case 0:
        return {translate("Warm-up Game"), translate("Advanced"), translate("Warm-up Game")};
    case -1:
        return {translate("Warm-up Game"), translate("Intermediate "),
                translate("Intermediate Warm-up Game")};
    case -2:
        return {translate("Basic Warm-up Game"), translate(" Addition"),
                translate("Basic Warm-up Game  - Addition")};
    case -3:
        return {translate("Basic Warm-up Game"), translate(" Subtraction"),
                translate("Basic Warm-up Game  - Subtraction")};
    case -4:
        return {translate("Basic Warm-up Game"), translate(" Multiplication"),
                translate("Basic Warm-up Game  - Multiplication")};
    case -5:
        return {translate("Basic Warm-up Game"), translate(" Division"),
                translate("Basic Warm-up Game  - Division")};
    default:
        return {};
    }
}

std::string report_window_caption(int game_level, bool time_trial, const std::string& first_name) {
    // TRANSLATORS: the score report's window title: %1 the game ("4 Numbers Game"), %2 the mode ("Time Trial
    // Game"), %3 the player's first name.
    return sentence(translate("Quorvel / %1 / %2 / %3 Playing"),
                    {report_game_names_for(game_level).game,
                     time_trial ? translate("Time Trial Game") : translate("Ten Problem Game"), first_name});
}

// promotion_names are only marked for translation, so each one is translated here when it is used.
promotion_texts promotion_texts_for(const score_report& report, const std::string& first_name) {
    // TRANSLATORS: the promotion box: %1 the player's first name; then the ranks, as in the rank ladder.
    return {
        sentence(translate("Congratulations, %1!!!!"), {first_name}),
        sentence(translate("Your old rank was %1."),
                 {translate(promotion_name(report.previous_rank).data())}),
        sentence(translate("Your new rank is %1."), {translate(promotion_name(report.average_rank).data())})};
}

namespace {
// The ladder's rank without the threshold in front of it.
std::string rank_name(int rank, bool time_trial) {
    const std::string_view caption = ladder_caption(rank, time_trial);
    // Skips the leading blanks and threshold digits: "  1100   MATH PRO" becomes "MATH PRO".
    return std::string(caption.substr(caption.find_first_not_of(" 0123456789")));
}
} // namespace

std::string rank_sentence(int rank, bool time_trial) {
    return "Your rank is " + rank_name(rank, time_trial) + ".";
}

// The sentences follow the report's order: this game, highest score, the average (only with more
// than one game), this game's rank, then the average's rank.
std::vector<std::string> report_news(const score_report& report, bool time_trial, bool saved) {
    const box_captions this_game = this_game_captions(saved);
    std::vector<std::string> news{
        sentence("%1 %2: %3.",
                 {std::string(this_game.first), std::string(this_game.second), plain_text(report.this_game)}),
        sentence("YOUR HIGHEST SCORE: %1.", {plain_text(report.highest)})};
    if (report.shows_average())
        news.push_back(sentence("%1 AVERAGE: %2.", {last_games_caption(report.last_games()),
                                                    plain_text(report.average_shown())}));
    news.push_back(sentence("Rank for this game: %1.", {rank_name(report.game_rank, time_trial)}));
    if (report.shows_average())
        news.push_back(
            sentence("Rank for your last %1 games: %2.",
                     {plain_text(report.last_games()), rank_name(report.average_rank, time_trial)}));
    return news;
}

sound_cues report_opening_sounds(const score_report& report) {
    sound_cues sounds = {sound_cue::play(sound::applause)};
    // play_always lets the sting sound even when sound is off, unlike the applause.
    if (report.promoted) sounds.push_back(sound_cue::play_always(sound::ds9sting));
    return sounds;
}

// The rank is clamped to 0 to 7, and every label starts out shown.
ladder_animation::ladder_animation(int rank) : rank_(std::clamp(rank, 0, rank_count - 1)) {
    visible_.fill(true);
}

// On ticks 1 to rank, label ticks-1 is hidden and the one above it is shown again, so a gap walks
// down from NOVICE. After that, the label above the rank comes back and the rank shows on odd
// ticks only. For example, rank 2: tick 1 hides 0; tick 2 hides 1 and shows 0; tick 3 shows 1 and
// 2; tick 4 hides 2; and so on. At moving_ticks (10 at 500 ms), every label is shown.
void ladder_animation::tick() {
    ++ticks_;
    if (settled()) {
        visible_.fill(true);
        return;
    }
    const auto at = [this](int label) -> bool& { return visible_[static_cast<std::size_t>(label)]; };
    if (ticks_ <= rank_) {
        at(ticks_ - 1) = false;
        if (ticks_ > 1) at(ticks_ - 2) = true;
        return;
    }
    if (rank_ > 0) at(rank_ - 1) = true;
    at(rank_) = ticks_ % 2 == 1;
}

// Only the problem number is reset; game_level and the mode in state are left as they were, so the
// same game starts again from its first problem.
play_again play_same_level_again(shared_state& state) {
    state.problem_number = 0;
    return {game_screen_for(state.game_level), {sound_cue::play(sound::Musica)}};
}

} // namespace quorvel
