// The play's random generator: the 1998 MT19937 sequence, the bound rule with
// negative bounds, and that cosmetic paths never draw from it.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <random>
#include <sstream>

#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "support/layout_kit_recorder.hpp"

namespace {

class Random : public ::testing::Test {
protected:
    void SetUp() override { randomGenerator = RandomGenerator{}; }
    void TearDown() override { randomGenerator = RandomGenerator{}; }

    // The next draw of the generator will see this word.
    static void nextWordIs(std::uint32_t word) {
        randomGenerator.seeded = true;
        randomGenerator.output[0] = word;
        randomGenerator.index = 0;
    }
};

TEST_F(Random, FirstWordsFollowTheReferenceProgramOf1998) {
    // 2867219139 is the reference program's first number for seed 4357
    // (printed there as 0.66757648).
    const std::uint32_t first[] = {2867219139u, 1585203162u, 3113124129u, 2953900839u};
    EXPECT_EQ(seedRandom(4357), 0);
    for (std::uint32_t want : first) EXPECT_EQ(nextRandomWord(), want);

    // A draw before any seed seeds with 4357 and gives the same sequence.
    randomGenerator = RandomGenerator{};
    for (std::uint32_t want : first) EXPECT_EQ(nextRandomWord(), want);
}

TEST_F(Random, RefillAndTemperingMatchTheStandardGeneratorAcrossRefills) {
    // The published integer outputs of the later reference (its seeding
    // x[i] = 69069 x[i-1], seed 4357) check the generation on their own.
    std::uint32_t x = 4357;
    for (std::uint32_t& word : randomGenerator.state) {
        word = x;
        x = 69069u * x;
    }
    randomGenerator.seeded = true;
    EXPECT_EQ(nextRandomWord(), 3510405877u);
    EXPECT_EQ(nextRandomWord(), 4290933890u);
    EXPECT_EQ(nextRandomWord(), 2191955339u);

    // std::mt19937 loaded with the state of our 1998 seeding must agree word
    // for word through three refills (the 625th word starts the second).
    seedRandom(20240611);
    randomGenerator.index = RANDOM_STATE_WORDS;
    std::stringstream state;
    // Our refill has already turned the seed state once; load the words the
    // standard engine will turn next.
    for (std::uint32_t word : randomGenerator.state) state << word << ' ';
    state << RANDOM_STATE_WORDS;
    std::mt19937 reference;
    state >> reference;
    for (int i = 0; i < 3 * RANDOM_STATE_WORDS; ++i) ASSERT_EQ(nextRandomWord(), reference()) << "draw " << i;
}

TEST_F(Random, BoundIsTheHighWordOfTheSignedProduct) {
    struct Case {
        std::uint32_t word;
        int max;
        int want;
    };
    const Case cases[] = {
        {0xffffffffu, 0, 0},   {0xffffffffu, -1, 0},  // both always 0
        {0u, -2, 0},           {1u, -2, -1},           {0xffffffffu, -2, -1},  // -2: -1 except for the word 0
        {0u, 9, 0},            {0x80000000u, 9, 5},    {0xffffffffu, 9, 9},
        {1u, -9, -1},          {0xffffffffu, -9, -8},  // -9: -8 .. -1
        {0x80000000u, -10, -5},
        {0xffffffffu, INT_MAX, INT_MAX},  {0xffffffffu, INT_MIN, INT_MIN + 1},
    };
    for (const Case& c : cases) {
        nextWordIs(c.word);
        EXPECT_EQ(randomUpTo(c.max), c.want) << c.word << " bound " << c.max;
    }
    seedRandom(99);
    for (int i = 0; i < 2000; ++i) {
        const int zero = randomUpTo(0);
        const int alsoZero = randomUpTo(-1);
        ASSERT_EQ(zero, 0);
        ASSERT_EQ(alsoZero, 0);
    }
}

TEST_F(Random, OnlyPlayDrawsAdvanceTheGenerator) {
    KitRecorder recorder;
    seedRandom(7);
    const RandomGenerator before = randomGenerator;

    // Drawing, frame-rate figures and the pure angle and steering helpers.
    settings.screenLayout = 1;
    drawImageRotated(3, 1, 0, 200, 100, 1.0, 0.0);
    drawBoxAtLayoutF(10, 10, 20, 20, basicColour(1), 1);
    countFrameRate(30);
    drawFrameRateGauge();
    resetFrameRateStats();
    CMover m;
    m.angularSpeed = 0.1;
    turnTowardMover(&m, nullptr);
    stepDirectionFrame(&m);
    moveTowardPoint(&m, 5, 5, 1);
    angleBetweenPoints(0, 0, 1, 1);
    degreeToRadian(45);
    settings.screenLayout = 0;
    EXPECT_EQ(randomGenerator.index, before.index);

    // randomSign is one draw: +1 for the upper half of the words.
    const std::uint32_t word = before.output[before.index];
    EXPECT_EQ(randomSign(), word >= 0x80000000u ? 1 : -1);
    EXPECT_EQ(randomGenerator.index, before.index + 1);
}

}  // namespace
