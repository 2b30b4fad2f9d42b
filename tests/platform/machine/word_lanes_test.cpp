// The word lanes give each array's four multiply-xorshift chains exactly as
// the steps written out one word at a time do, whatever the batch size, the
// length (the words past the last whole group of four stay out) and the
// constants, on every vector unit the processor has and off them.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "platform/word_lanes.hpp"

namespace {

void reference(const std::uint64_t* words, std::size_t n, const std::uint64_t start[WORD_LANES],
               std::uint64_t multiplier, int shift, std::uint64_t* lanes) {
    for (int k = 0; k < WORD_LANES; ++k) lanes[k] = start[k];
    for (std::size_t i = 0; i + WORD_LANES <= n; ++i) {
        if (i % WORD_LANES != 0) continue;
        for (int k = 0; k < WORD_LANES; ++k) {
            std::uint64_t& h = lanes[k];
            h = (h ^ words[i + static_cast<std::size_t>(k)]) * multiplier;
            h ^= h >> shift;
        }
    }
}

TEST(WordLanes, EveryBatchGivesEachArraysChainsAsOneWordAtATime) {
    struct Constants {
        std::uint64_t multiplier;
        int shift;
    };
    // The state digest's, and others with high halves that the 32-bit
    // products of the vector unit must carry right.
    const Constants constants[] = {{0x9E3779B97F4A7C15ull, 29}, {0xFFFFFFFF00000001ull, 1}, {3, 63}};
    const std::uint64_t start[WORD_LANES] = {0xCBF29CE484222325ull, 1, ~0ull, 0};
    std::mt19937_64 random(1217);
    // The way mixWordLanes picks (none given), and each unit the processor
    // has on its own.
    std::vector<std::optional<WordLaneUnit>> units = {std::nullopt};
    for (const WordLaneUnit unit : {WordLaneUnit::ONE_BY_ONE, WordLaneUnit::AVX2, WordLaneUnit::AVX512})
        if (wordLaneUnitAvailable(unit)) units.push_back(unit);
    for (const Constants& c : constants) {
        for (const std::size_t n : {std::size_t{0}, std::size_t{3}, std::size_t{4}, std::size_t{7}, std::size_t{93},
                                    std::size_t{1258}}) {
            std::vector<std::uint64_t> words[MOST_LANE_ARRAYS];
            const std::uint64_t* arrays[MOST_LANE_ARRAYS];
            for (int a = 0; a < MOST_LANE_ARRAYS; ++a) {
                words[a].resize(n + 1);
                for (std::uint64_t& w : words[a]) w = random();
                arrays[a] = words[a].data();
            }
            for (const std::optional<WordLaneUnit> unit : units) {
                for (int count = 1; count <= MOST_LANE_ARRAYS; ++count) {
                    SCOPED_TRACE(testing::Message() << "unit " << (unit ? static_cast<int>(*unit) : -1) << " multiplier "
                                                    << c.multiplier << " n " << n << " count " << count);
                    std::uint64_t lanes[WORD_LANES * MOST_LANE_ARRAYS] = {};
                    if (unit) mixWordLanesOn(*unit, arrays, count, n, start, c.multiplier, c.shift, lanes);
                    else mixWordLanes(arrays, count, n, start, c.multiplier, c.shift, lanes);
                    for (int a = 0; a < count; ++a) {
                        std::uint64_t want[WORD_LANES];
                        reference(arrays[a], n, start, c.multiplier, c.shift, want);
                        for (int k = 0; k < WORD_LANES; ++k)
                            EXPECT_EQ(lanes[WORD_LANES * a + k], want[k]) << "array " << a;
                    }
                }
            }
        }
    }
    RecordProperty("vector_unit", wordLanesOnVectorUnit() ? "yes" : "no");
    RecordProperty("units", static_cast<int>(units.size()) - 1);
}

}  // namespace
