// The stage-5 tank column generators: where their slots' tanks come from,
// which slots stay empty for good, and a column kept up under fire through
// the whole world update, the same on a second run.
#include <cmath>
#include <cstdint>
#include <vector>

#include "stages/stages.hpp"
#include "support/large_enemy_run.hpp"

namespace {

using ColumnGenerators = StillGroundWorld;

// One frame of the generator's routine at the given age and scroll.
void runGenerator(CMover* g, int age, double scroll) {
    // Sets scroll and age by hand and runs the routine alone. Neither the generator nor its tanks
    // move between calls, so a slot's position follows from the scroll given here.
    world.stage.scroll = scroll;
    g->age = age;
    g->onEvent(g);
}

// Tells convoy tanks by their routine, because the generator sits in the same pool and must not be
// counted.
int liveConvoyTanks() {
    int n = 0;
    for (const CEnemy& r : world.largeEnemyPool) n += r.state == MOVER_LIVE && r.onEvent == stage5EnemyMove18;
    return n;
}

// Slots of the first generator are 47 apart, starting at scroll - 5100, with slots 0 to 7 on the
// right and 8 to 15 on the left. At scroll 5200 slot 2 is at 100 + 2 * 47 = 194, and slot 10, the
// third on the left, is at the same height.
TEST_F(ColumnGenerators, EachGeneratorPlacesItsSlotsTanks) {
    struct Row {
        const char* name;
        MovementRoutine generator;
        double scroll;
        int slot;
        double x;
        double y;
        int headingDegrees;
        double speed;
        int hp;     // 250 a Tank01, 400 a Tank02
        int slots;  // filled at age 1
    };
    const Row rows[] = {
        {"32 right column", stage5EnemyMove32, 5200, 2, 665, 194, 180, 3.4, 250, 16},
        {"32 left column", stage5EnemyMove32, 5200, 10, 85, 194, 0, 3.4, 250, 16},
        {"33", stage5EnemyMove33, 5900, 3, 128, -21, 45, 3.6, 250, 8},
        {"34", stage5EnemyMove34, 5900, 6, 1327, 18, 225, 6.6, 400, 7},
        {"35", stage5EnemyMove35, 5900, 1, 718, -389, 45, 3.4, 400, 7},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        startCase();
        world.stage.panOffsetA = 10;
        world.stage.panOffsetB = 5;
        CEnemy* g = spawnTankColumnGenerator(r.generator, 360, 100);
        ASSERT_NE(g, nullptr);
        runGenerator(g, 1, r.scroll);
        int filled = 0;
        for (CMover* held : g->children) filled += held != nullptr;
        EXPECT_EQ(filled, r.slots);
        const CMover* t = g->children[r.slot];
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->x, r.x);
        EXPECT_EQ(t->y, r.y);
        // Compared without a tolerance, so the expected value has to be built by the same
        // conversion and multiplication to match to the last bit.
        EXPECT_EQ(t->vx, std::cos(degreeToRadian(r.headingDegrees)) * r.speed);
        EXPECT_EQ(t->vy, std::sin(degreeToRadian(r.headingDegrees)) * r.speed);
        EXPECT_EQ(t->maxHp, r.hp);
        EXPECT_EQ(t->drawLayer, 3);
        EXPECT_EQ(t->onEvent, stage5EnemyMove18);
        // Equal counts show that no two slots hold the same record and that no tank was made
        // outside a slot.
        EXPECT_EQ(liveConvoyTanks(), r.slots) << "one tank a slot";
    }
    // Puts the pan back so that later tests do not inherit the offsets.
    world.stage.panOffsetA = world.stage.panOffsetB = 0;
}

// An empty slot can mean two things. A null child was refused at age 1 and is never tried again,
// while a child that points to a dead record is waiting to be refilled.
TEST_F(ColumnGenerators, FirstGeneratorSlotBelowTheLineAtAgeOneStaysEmptyForGood) {
    CEnemy* g = spawnTankColumnGenerator(stage5EnemyMove32, 360, 100);
    ASSERT_NE(g, nullptr);
    // y = 151 + 47 i: the eighth slot of each column is at 480.
    runGenerator(g, 1, 5251);
    // Slot 6 is at 151 + 6 * 47 = 433, above the line. Slots 7 and 15 are exactly at 480, which
    // already counts as below, so 14 of 16 are filled.
    EXPECT_NE(g->children[6], nullptr);
    EXPECT_EQ(g->children[7], nullptr);
    EXPECT_EQ(g->children[15], nullptr);
    EXPECT_EQ(liveConvoyTanks(), 14);
    // Slot 7 would now be at -100 + 329 = 229, well above the line, yet its null child keeps it
    // empty.
    runGenerator(g, 2, 5000);
    EXPECT_EQ(g->children[7], nullptr) << "never filled again, though now above the line";
    EXPECT_EQ(liveConvoyTanks(), 14);
    // A slot whose tank is gone waits, holding it, while its y is 480 or more.
    CMover* gone = g->children[0];
    gone->release();
    // Slot 0 is at scroll - 5100, so 5580 puts it at 480, where it must wait, and 5579 puts it at
    // 479, where it is refilled.
    runGenerator(g, 3, 5580);
    EXPECT_EQ(g->children[0], gone);
    runGenerator(g, 4, 5579);
    // The new tank gets a different record, because the old one is released but not yet free.
    ASSERT_NE(g->children[0], gone);
    EXPECT_EQ(g->children[0]->state, MOVER_LIVE);
    EXPECT_EQ(g->children[0]->y, 479.0);
}

// A slot keeps a plain pointer and looks at whether that record is live, not at whose object it is
// now.
TEST_F(ColumnGenerators, FullPoolEmptiesSlotsForGoodAndAReusedRecordKeepsItsSlot) {
    CEnemy* g = spawnTankColumnGenerator(stage5EnemyMove33, 360, 100);
    ASSERT_NE(g, nullptr);
    // Room for three tanks only.
    for (int i = 4; i < world.largeEnemyPool.count; ++i)
        initMoverAt(&world.largeEnemyPool.records[i], nullptr, 0, 0, 0, 0);
    // Record 0 is the generator and records 1 to 3 are free, so slots 0 to 2 get tanks and the
    // other five fail.
    runGenerator(g, 1, 5900);
    for (int slot = 0; slot < 8; ++slot) EXPECT_EQ(g->children[slot] != nullptr, slot < 3) << "slot " << slot;
    for (int i = 4; i < world.largeEnemyPool.count; ++i) world.largeEnemyPool.records[i].state = MOVER_FREE;
    runGenerator(g, 2, 5900);
    EXPECT_EQ(liveConvoyTanks(), 3) << "the failed slots stay empty";
    // Slot 0's tank leaves and its record is taken by another object.
    CMover* held = g->children[0];
    held->release();
    // Freed by hand, since no pool update runs here to do it, and then set up again as an object
    // that is no convoy tank.
    held->state = MOVER_FREE;
    initMoverAt(held, nullptr, 0, 0, 0, 0);
    runGenerator(g, 3, 5900);
    EXPECT_EQ(g->children[0], held);
    EXPECT_EQ(liveConvoyTanks(), 2) << "the other object holds the slot";
    // Once the borrowed record is no longer live, the slot counts as lost and takes a new tank.
    held->release();
    runGenerator(g, 4, 5900);
    EXPECT_NE(g->children[0], held);
    EXPECT_EQ(liveConvoyTanks(), 3);
}

// --- A column under fire through the world update ---
constexpr int COLUMN_FRAMES = 320;
// Matches the eight slots that stage5EnemyMove33 fills at age 1.
constexpr int COLUMN_SLOTS = 8;

// What one run leaves behind for comparison with another. Frames are counted from 1, so entry i of
// the per-frame lists belongs to frame i + 1.
struct ColumnRun {
    std::vector<std::uint64_t> digests;
    std::vector<int> spawnFrames;  // one entry for every tank a slot took
    std::vector<int> occupancy;    // live records of largeEnemyPool after each frame
    // Stays -1 until the generator has left, which also decides which of the two longest times
    // below is being raised.
    int generatorGone = -1;
    int longestOffFieldWhileKept = 0;  // frames a convoy tank stayed off the field
    int longestOffFieldAlone = 0;
};

// Plays the same scene from a clean start and a fixed seed with the shot button held, so two calls
// must agree frame by frame.
ColumnRun runColumn() {
    startCleanEnemyRun();
    stageProgress.stageNumber = 5;
    world.screen = noOperationScript;
    world.stage.scroll = 5800;
    world.stage.scrollSpeed = 2.0;
    world.stage.panOffsetA = 100;
    world.stage.panOffsetB = world.stage.panSpeedA = world.stage.panSpeedB = 0;
    world.ship1.x = 330;
    world.ship1.y = 430;
    seedRandom(321);
    ColumnRun run;
    CEnemy* g = spawnTankColumnGenerator(stage5EnemyMove33, 360, 100);
    const CMover* slotRecord[COLUMN_SLOTS] = {};
    // Records are reused, so a tank is known by its record together with its serial.
    int slotSerial[COLUMN_SLOTS] = {};
    // Indexed by record number over the whole large enemy pool, so 88 must not be smaller than the
    // pool's count.
    int offField[88] = {};
    int offSerial[88] = {};
    for (int f = 1; f <= COLUMN_FRAMES; ++f) {
        // Moving current to previous first makes the button newly pressed at most in the first
        // frame and held from then on.
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON;
        updateWorld(world);
        run.digests.push_back(stateDigest(world));
        // The record may already belong to something else, so a changed onUpdate counts as gone
        // too. After that g->children is not read again.
        if (run.generatorGone < 0 && (g->state != MOVER_LIVE || g->onUpdate != updateScriptedHolder))
            run.generatorGone = f;
        for (int slot = 0; slot < COLUMN_SLOTS && run.generatorGone < 0; ++slot) {
            const CMover* t = g->children[slot];
            if (t == nullptr) continue;
            if (t != slotRecord[slot] || t->serial != slotSerial[slot]) run.spawnFrames.push_back(f);
            slotRecord[slot] = t;
            slotSerial[slot] = t->serial;
        }
        run.occupancy.push_back(liveRecords(world.largeEnemyPool));
        for (int i = 0; i < world.largeEnemyPool.count; ++i) {
            const CEnemy& t = world.largeEnemyPool.records[i];
            const bool off = t.state == MOVER_LIVE && t.onEvent == stage5EnemyMove18 && !isInsidePlayfield(&t);
            // Counts frames in a row for one tank: off the field for three frames gives 1, 2, 3,
            // and a return gives 0. A new serial in the record starts again at 1.
            offField[i] = off && t.serial == offSerial[i] ? offField[i] + 1 : off ? 1 : 0;
            offSerial[i] = t.serial;
            // The count is not cleared when the generator goes, so a tank that had long been off
            // the field must leave at once to keep the second figure small.
            int& longest = run.generatorGone < 0 ? run.longestOffFieldWhileKept : run.longestOffFieldAlone;
            if (offField[i] > longest) longest = offField[i];
        }
    }
    return run;
}

// Saves the screen function and the stage number, which runColumn overwrites, and puts them back
// before the base class cleans up.
class ColumnRuns : public LargeEnemyRuns {
protected:
    void SetUp() override {
        LargeEnemyRuns::SetUp();
        savedScreen = world.screen;
        savedStageNumber = stageProgress.stageNumber;
    }
    void TearDown() override {
        world.screen = savedScreen;
        stageProgress.stageNumber = savedStageNumber;
        LargeEnemyRuns::TearDown();
        clearEnemyPools();
    }
    ScreenFunction savedScreen = nullptr;
    int savedStageNumber = 0;
};

TEST_F(ColumnRuns, ColumnKeptUnderFireRunsTheSameTwice) {
    const ColumnRun first = runColumn();
    // Eight first tanks and at least one replacement, which also makes the index COLUMN_SLOTS
    // below valid.
    ASSERT_GE(first.spawnFrames.size(), 9u);
    for (int i = 0; i < COLUMN_SLOTS; ++i) EXPECT_EQ(first.spawnFrames[i], 1) << "every slot filled at age 1";
    EXPECT_GT(first.spawnFrames[COLUMN_SLOTS], 1) << "a shot tank's slot is refilled";
    ASSERT_GT(first.generatorGone, 0) << "the generator scrolls off the bottom";
    EXPECT_GT(first.longestOffFieldWhileKept, 16) << "off the field a tank stays while its generator lives";
    EXPECT_LE(first.longestOffFieldAlone, 16) << "and leaves within 16 frames once none is left";
    // Runs in the same process, so anything the clean start fails to reset from the first run
    // shows up as a difference.
    const ColumnRun second = runColumn();
    EXPECT_EQ(second.spawnFrames, first.spawnFrames);
    EXPECT_EQ(second.occupancy, first.occupancy);
    EXPECT_EQ(second.generatorGone, first.generatorGone);
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
