// The digest comparison: two scripted runs, one of them changed in one
// place after a pass, part at that pass, and the detailed reports name the
// changed part and field; plain files give the pass; files that are not
// digests are refused.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>

#include "core/loop/loop.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "support/headless_run_fixture.hpp"
#include "tools/digest_compare.hpp"
#include "tools/scripted_play.hpp"

namespace {

constexpr int PASSES = 400;
constexpr int CHANGE_AT = 40;  // play passes after the scripted play starts
// Passes reported after the change: the comparison stops at the first pass
// that differs, so a longer report would only be written to be skipped.
constexpr int REPORTED_AFTER = 10;

class DigestCompare : public HeadlessRun {
protected:
    // The detailed report with fields after every pass of the scripted play
    // to REPORTED_AFTER passes past the change; change runs once, after play
    // pass CHANGE_AT, before that pass's report.
    std::string runReport(const std::function<void()>& change) {
        std::string report;
        bool started = false;
        int playPass = 0;
        runGame(PASSES, [&](int pass) {
            if (started) {
                if (++playPass == CHANGE_AT) {
                    changedPass = pass;
                    if (change) change();
                }
                if (playPass <= CHANGE_AT + REPORTED_AFTER) report += stateDigestReport(world, pass, true);
            }
            if (!started && world.scene == menuScene) {
                startScriptedPlay(world);
                started = true;
            }
        });
        return report;
    }

    int changedPass = 0;
};

// The first live record of the first pool that has one, nudged; the
// expected names of its part and line.
std::string nudgedPool, nudgedRecord;
void nudgeFirstPoolRecord() {
    int number = 0;
    bool done = false;
    forEachPool(world, [&](auto& pool) {
        ++number;
        for (int i = 0; i < pool.count && !done; ++i) {
            if (pool.records[i].state != MOVER_LIVE) continue;
            pool.records[i].x += 1;
            nudgedPool = "pool " + std::to_string(number);
            nudgedRecord = nudgedPool + " record " + std::to_string(i);
            done = true;
        }
    });
}

struct ChangeCase {
    const char* name;
    std::function<void()> change;
    std::function<std::string()> part, detail;
};

TEST_F(DigestCompare, AChangedRunIsFoundAtThePassAndInThePlaceOfTheChange) {
    const std::string base = runReport({});
    ASSERT_NE(changedPass, 0) << "the scripted play did not reach the pass of the change";
    const auto fixed = [](const char* text) { return [text] { return std::string(text); }; };
    const ChangeCase cases[] = {
        {"a record field", [] { scoreCounters.killCount += 1; }, fixed("scoreCounters"), fixed("scoreCounters.killCount")},
        {"an array element", [] { playSession.playerStock[1] += 1; }, fixed("playSession"),
         fixed("playSession.playerStock[1]")},
        // Records and ships list their fields: the report names the one changed.
        {"a pool record", nudgeFirstPoolRecord, [] { return nudgedPool; }, [] { return nudgedRecord + ".x"; }},
        {"a ship", [] { world.ship1.x += 1; }, fixed("ship1"), fixed("ship1.x")},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream a(base);
        std::istringstream b(runReport(c.change));
        const DigestDifference d = compareDigestFiles(a, b);
        ASSERT_TRUE(d.readable) << d.message;
        EXPECT_FALSE(d.same);
        EXPECT_EQ(d.pass, changedPass) << d.message;
        EXPECT_EQ(d.part, c.part()) << d.message;
        EXPECT_EQ(d.detail, c.detail()) << d.message;
        EXPECT_NE(d.valueA, d.valueB);
    }
    std::istringstream a(base);
    std::istringstream b(runReport({}));
    const DigestDifference d = compareDigestFiles(a, b);
    EXPECT_TRUE(d.same) << d.message;
}

TEST(DigestCompareFiles, PlainFilesGiveThePassAndOtherTextIsRefused) {
    struct Case {
        const char* name;
        const char* a;
        const char* b;
        bool readable, same;
        int pass;
    };
    const Case cases[] = {
        {"identical", "1 00000000000000aa\n2 00000000000000bb\n", "1 00000000000000aa\n2 00000000000000bb\n", true, true, 0},
        {"second pass differs", "1 00000000000000aa\n2 00000000000000bb\n", "1 00000000000000aa\n2 00000000000000bc\n",
         true, false, 2},
        {"one file is longer", "1 00000000000000aa\n", "1 00000000000000aa\n2 00000000000000bb\n", true, false, 2},
        {"passes numbered apart", "1 00000000000000aa\n", "2 00000000000000aa\n", true, false, 1},
        {"not a digest line", "1 00000000000000aa\n", "hello\n", false, false, 0},
        {"a part before any pass", " pool 1 00000000000000aa\n", "1 00000000000000aa\n", false, false, 0},
        {"a pass number too long", "12345678901 00000000000000aa\n", "1 00000000000000aa\n", false, false, 0},
        // Read a pass at a time: what follows the first difference is not read.
        {"a difference before a damaged line", "1 00000000000000aa\n2 00000000000000bb\nhello\n",
         "1 00000000000000ab\n", true, false, 1},
        {"a damaged line after the shorter file ends", "1 00000000000000aa\nhello\n", "1 00000000000000aa\n", false,
         false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream a(c.a);
        std::istringstream b(c.b);
        const DigestDifference d = compareDigestFiles(a, b);
        EXPECT_EQ(d.readable, c.readable) << d.message;
        EXPECT_EQ(d.same, c.same) << d.message;
        if (c.readable) {
            EXPECT_EQ(d.pass, c.pass) << d.message;
        }
        EXPECT_FALSE(d.message.empty());
    }
}

}  // namespace
