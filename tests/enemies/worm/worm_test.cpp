/*
 * Runs the worm through its spawn, its fire and its two ways of ending. The head lives in bossPool
 * and its chain in smallEnemyPool, joined by link toward the tail and by parent toward the head,
 * so the tests walk the chain by link and count it by live records. When the head is shot down its
 * death passes along the chain link by link; when it merely leaves, the chain goes without pay.
 * Several tests reset the world between cases, because the pools, play mode and fire hold are
 * shared globals.
 */
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "support/enemy_fixture.hpp"

namespace {

using Worm = EnemyWorld;

// Looked up afresh on each call, so it suits tests with one worm in the pool; after the head has
// died, keep no use of its result.
CMover* head() { return firstLiveRecord(world.bossPool); }

int liveLinks() { return liveRecords(world.smallEnemyPool); }

int liveBullets() { return liveRecords(world.bulletPoolA) + liveRecords(world.bulletPoolB); }

// The enemy passes of a frame for the worm's two pools.
void wormFrame() {
    // The head is updated before its links, so within a frame the chain reacts to what the head
    // has just done.
    updatePool(world.bossPool);
    updatePool(world.smallEnemyPool);
}

TEST_F(Worm, SpawnsAHeadEighteenSegmentsAndATailLinkedBothWays) {
    spawnWorm01(360, 100, 2.0, 1);
    CMover* h = head();
    ASSERT_NE(h, nullptr);
    EXPECT_EQ(h->onUpdate, updateWormHeadClockwise);
    EXPECT_EQ(h->hp, 160000);
    EXPECT_EQ(liveLinks(), WORM_SEGMENTS + 1);
    CMover* leader = h;
    // Counts down along the chain: the segments carry 18 to 1 and the tail 0, so n ends at -1 only
    // if exactly 19 links were walked.
    int n = WORM_SEGMENTS;
    for (CMover* link = h->link; link != nullptr; link = link->link, --n) {
        EXPECT_EQ(link->parent, leader);
        EXPECT_EQ(link->pattern, n);
        EXPECT_DOUBLE_EQ(link->y, leader->y - 20);
        EXPECT_DOUBLE_EQ(link->speed, 2.0);
        leader = link;
    }
    EXPECT_EQ(n, -1);
    // After the walk, leader is the last link, which must be the tail.
    EXPECT_EQ(leader->onHit, destroyWormTail);
    EXPECT_EQ(leader->hp, 18000);
    EXPECT_DOUBLE_EQ(leader->scale, 1.25);
}

TEST_F(Worm, TheHeadFallsToATenthAtAge180DamageIncluded) {
    struct Case {
        const char* name;
        unsigned char novice;
        int damage;
        int after;
    };
    // The cut takes a tenth of what is left, not of the full amount: a NOVICE head starts at
    // 80000, so 20000 damage leaves 60000 and then 6000.
    const Case cases[] = {{"ARCADE", 0, 0, 16000}, {"NOVICE", 1, 0, 8000}, {"NOVICE, damaged", 1, 20000, 6000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.noviceFlag = c.novice;
        playSession.gameMode = GAME_MODE_TIME_ATTACK;
        spawnWorm01(360, 100, 0.0, 1);
        CMover* h = head();
        h->hp -= c.damage;
        const int before = h->hp;
        for (int n = 0; n < 180; ++n) h->onUpdate(h);  // ages 0..179
        EXPECT_EQ(h->hp, before);
        // The 181st update is the one that runs at age 180; the 180 before it must leave the hit
        // points alone.
        h->onUpdate(h);
        EXPECT_EQ(h->hp, c.after);
        EXPECT_EQ(h->maxHp, c.after);
    }
}

TEST_F(Worm, AHeadThatLeavesLetsItsChainUnravelWithoutExplosionsOrPayment) {
    spawnWorm01(360, 100, 2.0, 0);
    CMover* h = head();
    h->onUpdate(h);
    // Released without damage, so this is a departure and not a kill. The effects are counted
    // after it, so only those made by the unravelling chain could change the number.
    h->release();
    const int effects = liveRecords(world.effectPool);
    for (int n = 0; n < 3; ++n) wormFrame();
    EXPECT_EQ(liveLinks(), 0);
    EXPECT_EQ(scoreCounters.killCount, 0);
    EXPECT_EQ(runningResult.score.low, 0);
    EXPECT_EQ(liveRecords(world.effectPool), effects);
    EXPECT_EQ(liveRecords(world.starItemPool), 0);
}

// Every link shot down first pays once as a husk and once more when the
// chain death reaches it. Each link hands the death on at its fifth frame;
// its follower, later in the same pool pass, takes it in that frame, so the
// links explode four frames apart.
TEST_F(Worm, HusksPayTwiceInTheChainDeathWhichRunsFrontToBack) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;  // no fire-back
    spawnWorm01(360, 100, 0.0, 1);
    CMover* h = head();
    // A husk stays live and keeps its link, so the walk can go on through a link that has just
    // been shot down.
    for (CMover* link = h->link; link != nullptr; link = link->link) damageMover(link, link->hp, 0, 0);
    EXPECT_EQ(scoreCounters.killCount, WORM_SEGMENTS + 1);
    for (CMover* link = h->link; link != nullptr; link = link->link) {
        EXPECT_EQ(link->noCollision, 1) << "husks cannot be hit";
        EXPECT_EQ(link->images, partsBornSlots);
        EXPECT_EQ(link->state, MOVER_LIVE);
    }
    damageMover(h, h->hp, 0, 0);
    EXPECT_EQ(scoreCounters.killCount, WORM_SEGMENTS + 2);
    int frames = 0;
    int lastExplosion = 0;
    int lastLive = liveLinks();
    while (liveLinks() > 0 && frames < 200) {
        wormFrame();
        ++frames;
        if (liveLinks() != lastLive) {
            EXPECT_EQ(lastLive - liveLinks(), 1) << "one link at a time";
            // The first link to go has no earlier one to measure from, so the spacing is checked
            // from the second on.
            if (lastExplosion > 0) {
                EXPECT_EQ(frames - lastExplosion, 4);
            }
            lastExplosion = frames;
            lastLive = liveLinks();
        }
    }
    // The first of the 19 links goes at frame 10 and the other 18 follow four frames apart: 10 + 4
    // * 18 = 82.
    EXPECT_EQ(frames, 10 + 4 * WORM_SEGMENTS);
    // Two payments for each of the 19 links and one for the head make 39.
    EXPECT_EQ(scoreCounters.killCount, 2 * (WORM_SEGMENTS + 1) + 1);
}

// A full pool cuts the chain short: it ends on a body segment with no
// follower, and the head's death and the chain death step over the gap.
TEST_F(Worm, AChainCutShortEndsOnASegmentAndDiesWithoutAFollower) {
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    while (liveLinks() < 125) spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 0, 0, 0, 0);
    spawnWorm01(360, 100, 0.0, 0);
    CMover* h = head();
    ASSERT_NE(h, nullptr);
    CMover* last = h;
    int links = 0;
    while (last->link != nullptr) {
        last = last->link;
        ++links;
    }
    // The 125 records taken beforehand leave room for three links.
    EXPECT_EQ(links, 3);
    EXPECT_EQ(last->onHit, destroyWormSegment) << "no tail";
    damageMover(h, h->hp, 0, 0);
    // At the pace of the chain death three links need 10 + 4 * 2 = 18 frames, so 30 are enough.
    for (int n = 0; n < 30; ++n) updatePool(world.smallEnemyPool);
    EXPECT_EQ(last->state, MOVER_FREE);

    resetEnemyWorld();
    // This time no record is left at all, so the head is spawned without a single link.
    while (spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, nullptr, 0, 0, 0, 0) != nullptr) {
    }
    spawnWorm01(360, 100, 0.0, 0);
    EXPECT_EQ(head()->link, nullptr);
    damageMover(head(), head()->hp, 0, 0);  // no follower to hand the death to
    EXPECT_EQ(liveRecords(world.bossPool), 0);
}

TEST_F(Worm, UnlimitedHeadsFireThroughTheHoldOthersDoNot) {
    struct Case {
        const char* name;
        int mode;
        int bullets;  // by age 30
    };
    const Case cases[] = {{"UNLIMITED", GAME_MODE_UNLIMITED, 30}, {"ORIGINAL", GAME_MODE_ORIGINAL, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetEnemyWorld();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        // Set after the reset, as is the mode, so that the reset cannot undo them.
        enemyFireHold = 1;
        spawnWorm01(360, 350, 0.0, 1);  // below the fire line too
        CMover* h = head();
        for (int n = 0; n < 40; ++n) h->onUpdate(h);
        EXPECT_EQ(liveBullets(), c.bullets) << "ten muzzles, three each";
    }
}

TEST_F(Worm, MuzzleTablesKeepTheirFixedPointsAndMirrorFacings) {
    // Each muzzle has 32 entries, one per facing, so 32 * k is muzzle k at facing 0.
    const struct {
        int k, x, y;
    } fixed[] = {{0, 60, -18}, {4, 9, -38}, {5, -10, -37}, {9, -61, -19}};
    for (const auto& p : fixed) {
        EXPECT_EQ(wormHeadMuzzleX[32 * p.k], p.x);
        EXPECT_EQ(wormHeadMuzzleY[32 * p.k], p.y);
    }
    for (int k = 0; k < WORM_HEAD_MUZZLES; ++k) {
        // Facing f mirrors 32 - f, so 17 pairs with 15 and 31 with 1: x changes sign and y stays.
        // Facings 0 and 16 would pair with themselves and are left out; muzzle 0 has x = 60 at
        // facing 0, which no sign change could match.
        for (int f = 17; f < 32; ++f) {
            EXPECT_EQ(wormHeadMuzzleX[32 * k + f], -wormHeadMuzzleX[32 * k + 32 - f]);
            EXPECT_EQ(wormHeadMuzzleY[32 * k + f], wormHeadMuzzleY[32 * k + 32 - f]);
        }
        for (int f = 0; f < 32; ++f) {
            // Turning the head must keep each muzzle within a ring around its centre. Muzzle 0 at
            // facing 0, (60, -18), lies about 62.6 out, and muzzle 4, (9, -38), about 39.1.
            const double r = std::hypot(wormHeadMuzzleX[32 * k + f], wormHeadMuzzleY[32 * k + f]);
            EXPECT_GE(r, 37.5);
            EXPECT_LE(r, 66.5);
        }
    }
}

}  // namespace
