// The STATS page's figures: read from the statistics file's own offsets,
// the ship columns and the TYPE-Z' choice by the star total, the play-count
// and time texts, and where the rows stand.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"

namespace {

// Tests the page from two ends. Figures go from a hand-built file image through
// readStatisticsImage into the global settings, where the text and progress functions pick them
// up. Layout is tested by passing a prepared row to the page's describe callback, which changes
// the row in place and, for the first heading, also draws the ship badges that a KitRecorder
// catches. Layout and TYPE-Z' choice are globals, saved and restored around each test.
class StatsPage : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        savedLayout_ = settings.screenLayout;
        savedTypeZPrime_ = playSession.typeZPrimeSelected;
    }
    void TearDown() override {
        // The ship column test fills picture slots with made-up handles, so the slots are reset
        // before the base teardown.
        resetImageHandleSlots();
        playSession.typeZPrimeSelected = savedTypeZPrime_;
        MenuTest::TearDown();
        settings.screenLayout = savedLayout_;
    }
    static MenuRowLook describe(CMover* m, int row) {
        MenuRowLook r{};
        r.row = row;
        // Every position starts from 320 and 100, so the values checked later read as moves from
        // there: 160 is 160 to the left, 97 is 3 up. Row 18 is BACK.
        r.x = 320;
        r.y = 100;
        r.labelX = r.colonX = r.valueX = 320;
        r.backRule = row == 18;
        menuValuePage(m)->describe(m, r);
        return r;
    }
    int savedLayout_ = 0;
    unsigned char savedTypeZPrime_ = 0;
};

void put32(std::uint8_t* image, std::size_t at, std::int32_t v) {
    // Lowest byte first, the order the image is read in. The value is made unsigned before the
    // shift, and at + 3 must still lie inside the image.
    for (int i = 0; i < 4; ++i) image[at + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * i));
}

TEST_F(StatsPage, FiguresComeFromTheStatisticsFilesOffsets) {
    static std::uint8_t image[STATISTICS_FILE_SIZE] = {};
    // Counts are four bytes per mode: NOVICE plays from 0x1c, ARCADE plays 16 bytes later, then
    // the retries in the same order from 0x3c.
    put32(image, 0x1c + 4 * 1, 4);     // NOVICE ORIGINAL plays
    put32(image, 0x3c + 4 * 1, 2);     // and its retries
    put32(image, 0x2c + 4 * 3, 7);     // ARCADE TIME ATTACK plays
    put32(image, 0x4c + 4 * 3, 99);    // never shown
    put32(image, 0x2c + 4 * 2, 11);    // ARCADE UNLIMITED
    put32(image, 0x4c + 4 * 2, 5);
    // One mode takes 1600 bytes and one ship 320 of them, so this is 2496 + 3200 + 960 = byte
    // 6656. Here the ARCADE table comes before the NOVICE one, the reverse of the counts.
    image[0x9c0 + 1600 * 2 + 320 * 3] = 9;   // ARCADE UNLIMITED, TYPE-Z
    image[0x3580 + 1600 * 1 + 320 * 0] = 3;  // NOVICE ORIGINAL, TYPE-I
    PlayStatistics read{};
    readStatisticsImage(image, read);
    // The functions below take no statistics argument; they read this global.
    settings.playStatistics = read;
    char text[32];
    formatPlayCount(text, sizeof text, 0, 1);
    EXPECT_STREQ(text, "4 (2)");
    formatPlayCount(text, sizeof text, 1, 3);
    EXPECT_STREQ(text, "7") << "TIME ATTACK has no second number";
    formatPlayCount(text, sizeof text, 1, 2);
    EXPECT_STREQ(text, "11 (5)");
    EXPECT_EQ(bestProgressCode(1, 2, 3), 9);
    EXPECT_EQ(bestProgressCode(0, 1, 0), 3);
    // Nothing was written for ARCADE ORIGINAL, so its zero byte comes back as 0.
    EXPECT_EQ(bestProgressCode(1, 1, 0), 0);
}

TEST_F(StatsPage, RunningTimesReadAsHoursMinutesAndSeconds) {
    const struct {
        int frames;
        const char* text;
    } cases[] = {{216000, "01:00:00"}, {3599, "00:00:59"}, {3600, "00:01:00"}, {216000 * 12 + 3600 * 7 + 61, "12:07:01"}};
    for (const auto& c : cases) {
        char text[32];
        formatRunningTime(text, sizeof text, c.frames);
        EXPECT_STREQ(text, c.text) << c.frames;
    }
}

// TYPE-Z's column comes at 3,000,000 stars; below, drawing the badges also
// takes the TYPE-Z' choice back.
TEST_F(StatsPage, TheStarTotalDecidesTheShipColumnsAndTheTypeZPrimeChoice) {
    // Distinct handles let the recorded calls be matched to ships by number.
    for (int s = 0; s < 5; ++s) shipInfoSlots[s] = 500 + s;
    const struct {
        int stars;
        int columns;
        unsigned char typeZPrimeAfter;
    } cases[] = {{2999999, 3, 0}, {3000000, 4, 1}};
    for (const auto& c : cases) {
        settings.playStatistics.lifetimeStarCount = c.stars;
        playSession.typeZPrimeSelected = 1;
        CMover* m = menuOn(updateStatsPage);
        KitRecorder kit;
        describe(m, 0);
        std::set<int> heads;
        int headCalls = 0;
        for (const KitCall& call : KitRecorder::calls()) {
            // A match at position 0 means the name starts with this text, so longer names with the
            // same beginning count as well.
            if (call.op.rfind("drawImageScaledRotated", 0) != 0) continue;
            const int image = static_cast<int>(call.args[4]);
            if (image >= 500 && image < 505) {
                heads.insert(image);
                ++headCalls;
            }
        }
        EXPECT_EQ(static_cast<int>(heads.size()), c.columns) << c.stars;
        // The set counts different ships and this counts drawings: two groups give 6 calls for
        // three columns and 8 for four.
        EXPECT_EQ(headCalls, 2 * c.columns) << c.stars << ": one heading per column and group";
        EXPECT_EQ(playSession.typeZPrimeSelected, c.typeZPrimeAfter) << c.stars;
        // Freed by hand so the next turn does not run with two live menus.
        m->state = MOVER_FREE;
    }
}

TEST_F(StatsPage, HeadingsStandLeftAndTintedAndTheFirstTwoMoveUpAndDown) {
    CMover* m = menuOn(updateStatsPage);
    const MenuRowLook first = describe(m, 0);
    EXPECT_EQ(first.labelX, 160);
    EXPECT_EQ(first.colonX, 330);
    EXPECT_EQ(first.y, 97);
    EXPECT_TRUE(first.tinted);
    EXPECT_EQ(first.tint[0], 220);
    EXPECT_EQ(first.tint[2], 255);
    // Row 7, the second heading, moves 5 down, while row 13 keeps the y it was given.
    EXPECT_EQ(describe(m, 7).y, 105);
    EXPECT_EQ(describe(m, 13).y, 100);
    EXPECT_TRUE(describe(m, 14).tinted) << "gaps too";
    EXPECT_FALSE(describe(m, 18).tinted) << "BACK keeps the BACK rule";
    EXPECT_EQ(describe(m, 18).value[0], '\0');
}

}  // namespace
