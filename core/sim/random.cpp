#include "core/sim/sim.hpp"

// Hand-written rather than std::mt19937: the standard engine seeds with the
// revised (2002) routine, and the play was recorded with the 1998 one. The
// generation and tempering are the standard ones; a test checks them against
// std::mt19937 loaded with the same state.

RandomGenerator randomGenerator;

namespace {

constexpr int SHIFT = 397;
constexpr std::uint32_t UPPER_MASK = 0x80000000u;
constexpr std::uint32_t LOWER_MASK = 0x7fffffffu;
constexpr std::uint32_t MATRIX = 0x9908b0dfu;

// 1998 seeding: two steps of the congruential generator 69069 x + 1 per
// word, the high halves of both put together.
void setState(RandomGenerator& g, std::uint32_t seed) {
    std::uint32_t x = seed;
    for (std::uint32_t& word : g.state) {
        word = x & 0xffff0000u;
        x = 69069u * x + 1u;
        word |= x >> 16;
        x = 69069u * x + 1u;
    }
    g.seeded = true;
}

void refill(RandomGenerator& g) {
    for (int i = 0; i < RANDOM_STATE_WORDS; ++i) {
        // From i = 227 on, state[i + 397 - 624] is already the new word, as
        // in the reference generation.
        const std::uint32_t y = (g.state[i] & UPPER_MASK) | (g.state[(i + 1) % RANDOM_STATE_WORDS] & LOWER_MASK);
        g.state[i] = g.state[(i + SHIFT) % RANDOM_STATE_WORDS] ^ (y >> 1) ^ ((y & 1u) != 0 ? MATRIX : 0u);
    }
    for (int i = 0; i < RANDOM_STATE_WORDS; ++i) {
        std::uint32_t y = g.state[i];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9d2c5680u;
        y ^= (y << 15) & 0xefc60000u;
        y ^= y >> 18;
        g.output[i] = y;
    }
    g.index = 0;
}

}  // namespace

int seedRandom(std::uint32_t seed) {
    setState(randomGenerator, seed);
    refill(randomGenerator);
    randomGenerator.drawCount = 0;
    return 0;
}

std::uint32_t nextRandomWord() {
    RandomGenerator& g = randomGenerator;
    // An index outside 0..623 (a damaged record) counts as empty.
    if (g.index < 0 || g.index >= RANDOM_STATE_WORDS) {
        if (!g.seeded) setState(g, DEFAULT_RANDOM_SEED);
        refill(g);
    }
    g.drawCount += 1;
    return g.output[g.index++];
}

// The high 32 bits of the signed 64-bit product word x (max + 1), that is
// floor(word x (max + 1) / 2^32): the bound rule every recorded replay was
// drawn with. Negative bounds are kept as that arithmetic gives them
// (callers pass -2, -4, -10, -16): 0 for the word 0, else max + 1 .. -1.
// The shift of a negative value is arithmetic (floor) in C++20.
int randomUpTo(int max) {
    const std::int64_t word = nextRandomWord();
    const std::int64_t bound = static_cast<std::int64_t>(max) + 1;
    return static_cast<int>((word * bound) >> 32);
}
