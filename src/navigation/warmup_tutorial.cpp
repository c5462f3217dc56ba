/*
 * Keeps the warm-up tutorial's sample as state the window only reads: the prompt, which buttons
 * and notes show, the highlights, the crosses and the operation in the centre. The script calls
 * ask_question and offer_answer at its moments. Clicks arrive through choose, not_a_choice,
 * show_answer and ok, which return the sounds to play and whether the counter goes back. The
 * intermediate version wants only 5 x 3 = 15, while the advanced one wants 2, 8 and 15, and every
 * solution found or shown passes through find.
 */
#include "navigation/warmup_tutorial.h"

#include <algorithm>
#include <span>

namespace quorvel {

// Only level 0 maps to advanced. Advanced maps back to 0 and intermediate to -1, so any level
// other than 0 comes back as -1.
tutorial_version tutorial_version_for(int game_level) {
    return game_level == 0 ? tutorial_version::advanced : tutorial_version::intermediate;
}

int game_level_of(tutorial_version version) {
    return version == tutorial_version::advanced ? 0 : -1;
}

// Static locals, so the returned reference stays valid. The choices fill squares 2 to 6 in order,
// and only values equal to an asked solution's result count as right: 15 for intermediate, and 2,
// 8 and 15 for advanced.
const tutorial_wording& wording_of(tutorial_version version) {
    static const tutorial_wording intermediate{"Intermediate Multiple Choice Warm-up Game Instructions ",
                                               "In this game, you use addition, subtraction, multiplication, "
                                               "or division to solve problems.  Once you "
                                               "know the answer, click on the corresponding purple square.  "
                                               "Click the continue button to see a sample "
                                               "problem.",
                                               {1, 3, 4, 15, 20},
                                               "Do you see the solution?  If you do, click on it."};
    static const tutorial_wording advanced{
        "Advanced Multiple Choice Warm-up Game Instructions",
        "In this game, you use addition, subtraction, multiplication, or division to solve problems.  There "
        "will be more than one solution and you must click on ALL solutions to answer the problem "
        "correctly.  "
        "For a sample problem, click continue.",
        {2, 3, 8, 15, 20},
        "Do you see a solution?  If you do, click on it."};
    return version == tutorial_version::advanced ? advanced : intermediate;
}

namespace {

struct solution_facts {
    step_operation sign;
    int result;
    const char* operation_name;
    const char* sum;
};

// 5 - 3, 5 + 3 and 5 x 3, in the order of their highlights.
constexpr std::array<solution_facts, solution_count> facts{{
    {step_operation::minus, 2, "subtraction", "5 - 3 = 2"},
    {step_operation::plus, 8, "addition", "5 + 3 = 8"},
    {step_operation::times, 15, "multiplication", "5 x 3 = 15"},
}};

const solution_facts& facts_of(solution s) {
    // Indexes by the enum's value, so facts must list the solutions in the enum's order:
    // subtraction, addition, multiplication.
    return facts[static_cast<std::size_t>(s)];
}

// The intermediate version asks for the product alone.
constexpr std::array intermediate_solutions{solution::multiplication};
constexpr std::array advanced_solutions{solution::subtraction, solution::addition, solution::multiplication};

} // namespace

std::string reveal_prompt(solution shown, const std::array<bool, solution_count>& found_before) {
    bool others_found = true, none_found = true;
    for (std::size_t i = 0; i < found_before.size(); ++i) {
        if (found_before[i]) none_found = false;
        if (!found_before[i] && i != static_cast<std::size_t>(shown)) others_found = false;
    }
    // The shown solution itself is skipped when checking the others. With none found and
    // subtraction shown, the prompt is "First, using subtraction, you get 5 - 3 = 2.". With
    // subtraction and addition found and multiplication shown, it starts "Finally". Every other
    // case starts "Next".
    const char* word = others_found                                   ? "Finally"
                       : shown == solution::subtraction && none_found ? "First"
                                                                      : "Next";
    const solution_facts& f = facts_of(shown);
    return std::string(word) + ", using " + f.operation_name + ", you get " + f.sum + ".";
}

warmup_sample::warmup_sample(tutorial_version version) : version_(version) {}

void warmup_sample::ask_question() {
    prompt_ = wording_of(version_).question;
    prompt_shown_ = true;
}

void warmup_sample::offer_answer() {
    prompt_ = solution_prompt;
    prompt_shown_ = true;
    answer_button_shown_ = true;
}

warmup_sample::response warmup_sample::choose(int square) {
    error_line_shown_ = false;
    const std::optional<solution> right = solution_on(square);
    bool& cross = crossed_[static_cast<std::size_t>(square - first_choice_square)];
    if (version_ == tutorial_version::intermediate) {
        if (!right) {
            cross = true;
            return {{sound::m_error}};
        }
        correct_shown_ = true;
        show_in_centre(*right);
        prompt_shown_ = false;
        answer_button_shown_ = false;
        play_shown_ = true;
        find(*right);
        return {{sound::tada}};
    }

    // The advanced version: a click counts as wrong until it turns out to be one of the solutions.
    response r{{sound::m_error}};
    cross = true;
    if (!right) return r;
    r.sounds.push_back(sound::tada);
    cross = false;
    show_in_centre(*right);
    // Read before find, so the branch below can tell whether this click found the last solution.
    const bool all_before = all_found();
    find(*right);
    if (!all_found()) {
        answer_button_shown_ = false;
        // A solution was found while others remain: the window resets the counter and the answer
        // button stays hidden.
        r.counter_back = true;
        prompt_ = now_click_the_next;
        prompt_shown_ = true;
    } else if (!all_before) {
        // Only the click that finds the last one brings the note: a solution clicked again later must not
        // take the sample back from "Play!!!" to the note.
        prompt_shown_ = false;
        answer_button_shown_ = false;
        ok_shown_ = true;
        note_shown_ = true;
    }
    return r;
}

void warmup_sample::not_a_choice() {
    error_line_shown_ = true;
}

warmup_sample::response warmup_sample::show_answer() {
    if (version_ == tutorial_version::intermediate) {
        answer_button_shown_ = false;
        prompt_shown_ = false;
        correct_shown_ = true;
        show_in_centre(solution::multiplication);
        play_shown_ = true;
        find(solution::multiplication);
        return {{sound::tada}};
    }
    // The advanced version reveals in the order subtraction, addition, multiplication. With all
    // found, the empty response plays no sound. The prompt is built before find, so reveal_prompt
    // still sees the shown solution as unfound.
    const auto next = first_unfound({solution::subtraction, solution::addition, solution::multiplication});
    if (!next) return {};
    answer_button_shown_ = false;
    show_in_centre(*next);
    prompt_ = reveal_prompt(*next, found_);
    find(*next);
    prompt_shown_ = true;
    ok_shown_ = true;
    return {{sound::laserppt}};
}

warmup_sample::response warmup_sample::ok() {
    if (version_ != tutorial_version::advanced) return {};
    response r{{sound::Musica}};
    // OK walks a different order: addition, multiplication, subtraction. After show_answer shows
    // subtraction, two OKs reveal addition and multiplication. The next OK brings the note, and
    // the one after that hides OK and the note and shows Play.
    if (const auto next =
            first_unfound({solution::addition, solution::multiplication, solution::subtraction})) {
        r.sounds.push_back(sound::laserppt);
        show_in_centre(*next);
        prompt_ = reveal_prompt(*next, found_);
        find(*next);
        prompt_shown_ = true;
    } else if (!note_shown_) {
        r.sounds.push_back(sound::laserppt);
        note_shown_ = true;
        prompt_shown_ = false;
    } else {
        r.sounds.push_back(sound::tada);
        play_shown_ = true;
        correct_shown_ = true;
        note_shown_ = false;
        ok_shown_ = false;
    }
    return r;
}

bool warmup_sample::solved() const {
    // all_found needs all three highlights, which the intermediate version never sets, so it
    // checks the product's highlight alone.
    return version_ == tutorial_version::intermediate ? highlighted(solution::multiplication) : all_found();
}

std::string warmup_sample::answer_text() const {
    // Reads "?" until a solution is put in the centre, then its result, such as "15".
    return centre_ ? std::to_string(centre_result_) : "?";
}

void warmup_sample::show_in_centre(solution s) {
    centre_ = facts_of(s).sign;
    centre_result_ = facts_of(s).result;
}

void warmup_sample::find(solution s) {
    found_[static_cast<std::size_t>(s)] = true;
    // With every solution found, "Show me the answer." would have nothing left to show.
    if (solved()) answer_button_shown_ = false;
}

std::optional<solution> warmup_sample::solution_on(int square) const {
    // For the advanced version, a square holding 8 gives addition. For the intermediate one, a
    // square holding 3 gives none, since only 15 is asked.
    const int value = wording_of(version_).choices[static_cast<std::size_t>(square - first_choice_square)];
    const std::span<const solution> asked = version_ == tutorial_version::intermediate
                                                ? std::span<const solution>(intermediate_solutions)
                                                : std::span<const solution>(advanced_solutions);
    const auto it =
        std::find_if(asked.begin(), asked.end(), [value](solution s) { return facts_of(s).result == value; });
    return it == asked.end() ? std::nullopt : std::optional(*it);
}

std::optional<solution>
warmup_sample::first_unfound(const std::array<solution, solution_count>& order) const {
    for (solution s : order)
        if (!highlighted(s)) return s;
    return std::nullopt;
}

bool warmup_sample::all_found() const {
    return std::all_of(found_.begin(), found_.end(), [](bool f) { return f; });
}

} // namespace quorvel
