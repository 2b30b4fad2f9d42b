#pragma once
// Chains of 64-bit multiply-xorshift steps, four to an array and up to four
// arrays at once, on the processor's vector unit where it has one (AVX-512
// with its 64-bit multiplies, else AVX2), else one word at a time. The values are the same either way: the steps
// are integer ones, nothing is rounded. The state digest hashes its records
// through these lanes.
#include <cstddef>
#include <cstdint>

constexpr int WORD_LANES = 4;
constexpr int MOST_LANE_ARRAYS = 4;

// For each of `count` arrays (1 to MOST_LANE_ARRAYS) of n words: lane k
// starts at start[k] and takes words k, k + 4, k + 8, ... of the array's
// whole groups of four, each step h = (h ^ word) * multiplier, then
// h ^= h >> shift. lanes[WORD_LANES * i + k] receives lane k of array i;
// the words past the last whole group are left to the caller.
void mixWordLanes(const std::uint64_t* const* arrays, int count, std::size_t n, const std::uint64_t start[WORD_LANES],
                  std::uint64_t multiplier, int shift, std::uint64_t* lanes);

// The ways mixWordLanes can run, from the slowest; it takes the fastest the
// processor has.
enum class WordLaneUnit { ONE_BY_ONE, AVX2, AVX512 };
bool wordLaneUnitAvailable(WordLaneUnit unit);
// mixWordLanes on the given unit, which must be available (for tests that
// check every way against the others).
void mixWordLanesOn(WordLaneUnit unit, const std::uint64_t* const* arrays, int count, std::size_t n,
                    const std::uint64_t start[WORD_LANES], std::uint64_t multiplier, int shift, std::uint64_t* lanes);

// Whether mixWordLanes runs on the vector unit here (for benchmarks and tests).
bool wordLanesOnVectorUnit();
