#pragma once

#include <random>

#include "foundation/services.h"

namespace quorvel {

// Chance that is the same on every run: for measuring and for pictures of a given game. Reseeding from the
// clock changes nothing, so a game still draws a new problem each time.
class fixed_seed_random : public random_source {
public:
    explicit fixed_seed_random(unsigned seed) : engine_(seed) {}
    double uniform() override { return std::uniform_real_distribution<double>(0.0, 1.0)(engine_); }
    void reseed_from_clock() override {}

private:
    std::mt19937_64 engine_;
};

} // namespace quorvel
