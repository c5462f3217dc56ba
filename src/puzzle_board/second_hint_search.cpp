/*
 * Looks for a hint for the step after the player's first. Given the numbers, the first step made
 * and the target, it finds a next combination from which the remaining values can still reach the
 * target, and writes it as "HINT  expression = value". The constructor names the first step by
 * letters and operation and collects the numbers it left untouched. run then searches the
 * four-number shapes when two untouched values remain and the five-number shapes otherwise. Each
 * search runs twice, first with values capped at 50 or 51 and then uncapped, and the first hit in
 * a fixed order is returned; no hit gives an empty optional.
 */
#include "puzzle_board/second_hint_search.h"
#include "foundation/number_text.h"

#include <array>
#include <limits>

#include "puzzle_board/step_rules.h"
#include "puzzle_generation/combine.h"

namespace quorvel {
namespace {

// Limit for the second pass, under which every value that is not no_result passes usable.
constexpr int unlimited = std::numeric_limits<int>::max();

// A number the first step did not use, with its square letter.
struct untouched {
    int value;
    std::string letter;
};

class search {
public:
    // step.first_square and step.second_square index into numbers; the first step's answer becomes
    // r_.
    search(const std::vector<int>& numbers, const first_step_made& step, int target)
        : r_(step.answer), target_(target) {
        const int x = numbers[static_cast<std::size_t>(step.first_square)];
        const int y = numbers[static_cast<std::size_t>(step.second_square)];
        // The tests run in this order and the last that holds names the step, so 2 X 2 wins over 2 + 2.
        std::string sign;
        // With squares 8 and 2 and answer 4, only the divide test holds, giving " / ".
        if (r_ == x + y) sign = " + ";
        if (r_ == x - y) sign = " - ";
        if (r_ == x * y) sign = " X ";
        if (y != 0 && x == r_ * y) sign = " / ";
        f_ = "(" + letter(step.first_square) + sign + letter(step.second_square) + ")";
        // Untouched numbers keep their square order: two remain on the four-number screen and
        // three on the five-number screen.
        for (int i = 0; i < static_cast<int>(numbers.size()); ++i)
            if (i != step.first_square && i != step.second_square)
                left_.push_back({numbers[static_cast<std::size_t>(i)], letter(i)});
    }

    // The capped pass runs first for the chosen shape; the uncapped pass runs only if it finds
    // nothing.
    std::optional<std::string> run() {
        for (const bool first_pass : {true, false}) {
            auto found = left_.size() == 2 ? four_numbers(first_pass) : five_numbers(first_pass);
            if (found) return found;
        }
        return std::nullopt;
    }

private:
    static std::string letter(int square) { return std::string(1, static_cast<char>('A' + square)); }

    static std::string hint(const std::string& expression, int value) {
        return "HINT  " + expression + " = " + signed_text(value);
    }

    // r combined with s by operation `op` (1 to 4).
    std::string mixed_text(int op, const untouched& s) const {
        // Plus and times put the first step first. Minus and divide put the larger side first, and
        // the first step on ties: with r 6 and s 9, minus gives s's letter, " - ", then the
        // bracketed first step.
        switch (op) {
        case 1:
            return f_ + " + " + s.letter;
        case 3:
            return f_ + " X " + s.letter;
        default: {
            const std::string sign = op == 2 ? " - " : " / ";
            return r_ >= s.value ? f_ + sign + s.letter : s.letter + sign + f_;
        }
        }
    }

    // On equal values larger gives s and smaller gives t, so a pair still shows two different
    // letters.
    static const untouched& larger(const untouched& s, const untouched& t) {
        return s.value >= t.value ? s : t;
    }
    static const untouched& smaller(const untouched& s, const untouched& t) {
        return s.value >= t.value ? t : s;
    }

    // Two untouched numbers combined by operation `op`, as the four-number screen names it.
    static std::string pair_text(int op, const untouched& s, const untouched& t) {
        // Times writes t's letter before s's; minus and divide put the larger value first.
        switch (op) {
        case 1:
            return s.letter + " + " + t.letter;
        case 2:
            return larger(s, t).letter + " - " + smaller(s, t).letter;
        case 3:
            return t.letter + " X " + s.letter;
        default:
            return larger(s, t).letter + " / " + smaller(s, t).letter;
        }
    }

    // The five-number screen names the operation by testing k against the two values; the last test that
    // holds wins, and the two shapes test in different orders.
    static std::string tested_pair_text(int k, const untouched& s, const untouched& t,
                                        const std::array<int, 4>& order) {
        // With s 4, t 2 and k 2, minus and divide both hold: order 1, 3, 4, 2 ends on minus,
        // giving s's letter minus t's, while order 1, 2, 3, 4 ends on divide.
        const untouched& big = larger(s, t);
        const untouched& small = smaller(s, t);
        std::string text;
        for (const int op : order) {
            if (op == 1 && k == s.value + t.value) text = s.letter + " + " + t.letter;
            if (op == 2 && k == big.value - small.value) text = big.letter + " - " + small.letter;
            if (op == 3 && k == s.value * t.value) text = s.letter + " X " + t.letter;
            if (op == 4 && small.value != 0 && big.value == k * small.value)
                text = big.letter + " / " + small.letter;
        }
        return text;
    }

    // A value passes if combine gave a result and it is within the limit.
    static bool usable(int value, int limit) { return value != no_result && value <= limit; }

    // First the two untouched values are combined into k, with r still to use; then r is combined
    // with one untouched value into a, with the other left over.
    std::optional<std::string> four_numbers(bool first_pass) const {
        // The first pass gives up at once when the first step's answer is already above 51.
        if (first_pass && r_ > 51) return std::nullopt;
        const int pair_limit = first_pass ? 51 : unlimited;
        const int mixed_limit = first_pass ? 50 : unlimited;
        // Both orders of the untouched pair are tried, which changes which value joins r and how
        // plus and times are written.
        for (const auto& [s, t] : {std::pair{left_[0], left_[1]}, std::pair{left_[1], left_[0]}}) {
            const pair_results pair = combine(s.value, t.value);
            for (int op = 1; op <= 4; ++op) {
                const int k = pair[static_cast<std::size_t>(op - 1)];
                // Operations run from 1 to 4, read from combine's results at op - 1, and the first
                // that reaches the target becomes the hint.
                if (usable(k, pair_limit) && pair_reaches(r_, k, target_))
                    return hint(pair_text(op, s, t), k);
            }
            const pair_results mixed = combine(r_, s.value);
            for (int op = 1; op <= 4; ++op) {
                const int a = mixed[static_cast<std::size_t>(op - 1)];
                if (usable(a, mixed_limit) && pair_reaches(a, t.value, target_))
                    return hint(mixed_text(op, s), a);
            }
        }
        return std::nullopt;
    }

    // Three untouched values are tried in all six orders, with four ways to finish per order; the
    // first order and shape that succeeds returns.
    std::optional<std::string> five_numbers(bool first_pass) const {
        if (first_pass && r_ > 50) return std::nullopt;
        const int limit = first_pass ? 50 : unlimited;
        static constexpr std::array<std::array<int, 3>, 6> orderings{
            {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
        for (const auto& order : orderings) {
            const untouched& s = left_[static_cast<std::size_t>(order[0])];
            const untouched& t = left_[static_cast<std::size_t>(order[1])];
            const untouched& v = left_[static_cast<std::size_t>(order[2])];
            const pair_results r_with_s = combine(r_, s.value);
            const pair_results s_with_t = combine(s.value, t.value);

            // (r s)(t v)
            for (int op = 1; op <= 4; ++op) {
                // r with s, then t with v, then those two results to the target; the hint names
                // the r and s step.
                const int a = r_with_s[static_cast<std::size_t>(op - 1)];
                if (!usable(a, limit)) continue;
                for (const int b : combine(t.value, v.value))
                    if (usable(b, limit) && pair_reaches(a, b, target_)) return hint(mixed_text(op, s), a);
            }
            // ((r s) t) v
            for (int op = 1; op <= 4; ++op) {
                // r with s, that result with t, then with v.
                const int a = r_with_s[static_cast<std::size_t>(op - 1)];
                if (!usable(a, limit)) continue;
                for (const int c : combine(a, t.value))
                    if (usable(c, limit) && pair_reaches(c, v.value, target_))
                        return hint(mixed_text(op, s), a);
            }
            // (r (s t)) v
            for (const int k : s_with_t) {
                // s with t first, then r with that result, then v; the hint names the s and t
                // step, so its operation is recovered by testing k.
                if (!usable(k, limit)) continue;
                for (const int d : combine(r_, k))
                    if (usable(d, limit) && pair_reaches(d, v.value, target_))
                        return hint(tested_pair_text(k, s, t, {1, 3, 4, 2}), k);
            }
            // ((s t) v) r
            for (const int k : s_with_t) {
                // s with t, then with v, and r last.
                if (!usable(k, limit)) continue;
                for (const int e : combine(k, v.value))
                    if (usable(e, limit) && pair_reaches(e, r_, target_))
                        return hint(tested_pair_text(k, s, t, {1, 2, 3, 4}), k);
            }
        }
        return std::nullopt;
    }

    int r_;
    int target_;
    std::string f_;
    std::vector<untouched> left_;
};

} // namespace

// Builds a fresh search for each call; nothing is kept between calls.
std::optional<std::string> second_hint_search(const std::vector<int>& numbers, const first_step_made& step,
                                              int target) {
    return search(numbers, step, target).run();
}

} // namespace quorvel
