#pragma once

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "foundation/sounds.h"

namespace quorvel {

// The count of the rows a phase runs the moment it starts (the click that starts it), before any tick.
inline constexpr int at_start = -1;

// One line of a tutorial's script: in `phase`, on the tick that finds the phase's counter at `count`, play
// `cue` (when sound is on) and carry out `action`.
template <typename phase_type, typename action_type> struct script_row {
    phase_type phase;
    int count;
    std::optional<sound> cue;
    action_type action;
    // Only while the sample problem is not solved: a prompt or an answer button would be stray afterwards.
    bool until_solved = false;

    bool operator==(const script_row&) const = default;
};

// Plays a tutorial's script from its timer. Each phase has its own counter: 0 when the phase starts, one more
// after every tick, so the rows at count n run on the (n + 1)th tick after the start. Phases started by
// clicks run beside the ones started before them.
template <typename phase_type, typename action_type> class script_player {
public:
    using row = script_row<phase_type, action_type>;

    explicit script_player(std::span<const row> script) : script_(script) {}

    // Starts a phase at count 0 and gives back its at-start rows. A phase runs once: starting it again does
    // nothing.
    std::vector<row> start(phase_type phase) {
        if (counter(phase)) return {};
        phases_.push_back({phase, 0});
        return due(phase, at_start);
    }

    // One tick of the timer: the rows due in every running phase, in script order; then the counters move on.
    std::vector<row> tick() {
        std::vector<row> rows;
        for (const row& r : script_)
            if (runs_now(r)) rows.push_back(r);
        for (auto& [phase, count] : phases_)
            ++count;
        return rows;
    }

    // Sets a running phase's counter, so the rows from that count on run again.
    void set_counter(phase_type phase, int count) {
        for (auto& [p, c] : phases_)
            if (p == phase) c = count;
    }

    // The sample problem is solved: rows marked `until_solved` no longer run.
    void solved() { solved_ = true; }

    // The counter of a phase that has started.
    std::optional<int> counter(phase_type phase) const {
        for (const auto& [p, c] : phases_)
            if (p == phase) return c;
        return std::nullopt;
    }

private:
    bool runs_now(const row& r) const {
        if (r.until_solved && solved_) return false;
        const auto count = counter(r.phase);
        return count && *count == r.count;
    }

    std::vector<row> due(phase_type phase, int count) const {
        std::vector<row> rows;
        for (const row& r : script_)
            if (r.phase == phase && r.count == count && !(r.until_solved && solved_)) rows.push_back(r);
        return rows;
    }

    std::span<const row> script_;
    std::vector<std::pair<phase_type, int>> phases_; // in the order they started
    bool solved_ = false;
};

} // namespace quorvel
