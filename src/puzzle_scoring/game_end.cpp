#include "puzzle_scoring/game_end.h"

#include "foundation/number_text.h"
#include "foundation/sentence.h"
#include "foundation/services.h"
#include "foundation/translation.h"
#include "puzzle_scoring/time_bonus.h"

namespace quorvel {

bool game_is_over(int game_level, game_mode mode, const game_progress& p) {
    if (puzzle_size_of(game_level) == 5) {
        const bool goes_on =
            mode == game_mode::time_trial ? p.solving_seconds < p.time_trial_seconds : p.problem_number < 10;
        return !goes_on;
    }
    switch (mode) {
    case game_mode::ten_problem:
        return p.problem_number == 10;
    case game_mode::time_trial:
        return p.solving_seconds >= p.time_trial_seconds;
    case game_mode::combat:
        return p.p_score == 5 || p.q_score == 5;
    }
    return false;
}

int no_hint_bonus(int total) {
    return total / 5;
}

std::string hint_bonus::score_caption() const {
    return signed_text(score);
}
std::string hint_bonus::bonus_caption() const {
    return signed_text(bonus);
}
std::string hint_bonus::new_score_caption() const {
    return signed_text(new_score);
}

std::string well_done_caption(const std::string& name) {
    // TRANSLATORS: over the puzzle board at a game's end; %1 is the player's first name (or "Player P" in a
    // two-player game). Keep the blank at the end.
    return sentence(translate("Well Done, %1!!! "), {name});
}

std::string bonus_congratulations_caption(const std::string& first_name) {
    // TRANSLATORS: a game finished with no hint; %1 is the player's first name.
    return sentence(translate("Congratulations, %1!!!"), {first_name});
}

namespace {

std::string caption_for_next_problem(int game_level, problem_ending how) {
    // After a solved problem the three- and five-number screens write the caption with a trailing blank.
    const bool trailing_blank = how == problem_ending::solved && puzzle_size_of(game_level) != 4;
    // TRANSLATORS: the start button's caption between problems; keep the blank at the end.
    return trailing_blank ? translate("Next Problem ") : translate("Next Problem");
}

} // namespace

game_end end_of_problem(puzzle_score& score, const game_progress& progress, problem_ending how, bool sound_on,
                        random_source& random) {
    game_end end;
    end.over = game_is_over(score.game_level, score.mode, progress);
    if (!end.over) {
        end.start_caption = caption_for_next_problem(score.game_level, how);
        end.show_correct = true;
        if (sound_on) end.sounds.push_back(sound_cue::play(praise_sound(random)));
        return end;
    }

    if (score.mode == game_mode::combat) {
        end.start_caption = translate("Play Again");
        end.prompt = translate("Click on the Play Again button to start another game.");
        // TRANSLATORS: the winner of a two-player game, who plays with the P or the Q key.
        end.well_done = well_done_caption(progress.p_score < progress.q_score ? translate("Player Q")
                                                                              : translate("Player P"));
        end.show_game_over = true;
        end.sounds.push_back(sound_cue::play(sound::cheer));
        return end;
    }

    end.start_caption = translate("show scores");
    if (score.mode == game_mode::time_trial && !score.hints_used) {
        const int s = score.game_total;
        end.bonus = hint_bonus{s, no_hint_bonus(s), s + no_hint_bonus(s)};
        score.game_total = end.bonus->new_score;
        // TRANSLATORS: %1 is the score with a blank or a minus sign before it.
        score.total_caption = sentence(translate("Total Score %1"), {signed_text(score.game_total)});
        end.sounds.push_back(sound_cue::play(sound::applause));
    } else {
        end.show_game_over = true;
        end.sounds.push_back(sound_cue::play(sound::cheer));
    }
    end.record_score = score.game_total; // whole: a time trial can pass 10,000
    return end;
}

log_outcome log_finished_game(const score_log& log, shared_state& state, const game_choice& game,
                              calendar_date today, int score) {
    const score_record record{
        state.player_name,       format_date(today), game.game_level, game.time_trial(), score,
        state.hint_delay_seconds};
    auto outcome = log.append(record);
    state.last_game_score = score;
    state.last_game_saved = outcome.ok;
    ++state.games_played;
    return outcome;
}

end_pictures::end_pictures(int game_level) {
    const auto timing = timing_for(game_level);
    correct_period_ = timing.correct_ticks;
    game_over_period_ = timing.game_over_ticks;
    bonus_period_ = timing.bonus_ticks;
}

void end_pictures::begin(const game_end& end) {
    if (end.show_correct) {
        correct_ = true;
        correct_ticks_ = 0;
    }
    if (end.bonus) {
        bonus_ = true;
        game_over_ticks_ = 0;
    }
    if (end.show_game_over) {
        game_over_ = true;
        game_over_ticks_ = 0;
    }
}

sound_cues end_pictures::tick() {
    sound_cues sounds;
    if (game_over_ && ++game_over_ticks_ >= game_over_period_) game_over_ = false;
    if (correct_ && ++correct_ticks_ >= correct_period_) correct_ = false;
    if (bonus_ && ++game_over_ticks_ >= bonus_period_) {
        bonus_ = false;
        game_over_ticks_ = 0;
        game_over_ = true;
        sounds.push_back(sound_cue::play(sound::cheer));
    }
    return sounds;
}

} // namespace quorvel
