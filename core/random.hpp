#pragma once
// The one random generator of the play: MT19937 with the seeding routine of
// its first (1998) publication. Replays store only inputs and re-simulate,
// so every draw must come out exactly as when the replay was recorded: the
// number and order of calls are behaviour. Drawing, menus, the frame-rate
// figures and other cosmetic paths never call it; cosmetic variation comes
// from noiseTable and waveValue instead.
#include <cstdint>

constexpr int RANDOM_STATE_WORDS = 624;
// Used when a draw comes before any seedRandom.
constexpr std::uint32_t DEFAULT_RANDOM_SEED = 4357;

struct RandomGenerator {
    std::uint32_t state[RANDOM_STATE_WORDS] = {};
    int index = RANDOM_STATE_WORDS;  // next position in output; 624: empty
    std::uint32_t output[RANDOM_STATE_WORDS] = {};  // tempered words of the last refill
    bool seeded = false;
};

extern RandomGenerator randomGenerator;

// Sets the state from the seed and refills at once. Returns 0.
int seedRandom(std::uint32_t seed);
std::uint32_t nextRandomWord();
// 0..max for max >= 0. Negative bounds are drawn too (see random.cpp).
int randomUpTo(int max);
