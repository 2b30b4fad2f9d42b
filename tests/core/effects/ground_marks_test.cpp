// Ground marks and set pieces: marks of one kind never pile up, sit on the
// ground's sub-pixel phase and go with their parents; the water line's fade
// and hand-over, the gradient's clamp, the shutters and the cannon cover's
// delayed opening with its one random draw.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "support/effects_fixture.hpp"

namespace {

using GroundMarks = EffectWorld;

// Only the address of this table matters: a mark spawned from another slot table counts as another
// kind.
int otherMark[1];

CMover* parentAt(double x, double y) {
    CMover* p = allocateFromPool(false, world, world.largeEnemyPool);
    initMoverAt(p, nullptr, x, y, 0, 0);
    return p;
}

// The repeat at (300, 200) leaves one live mark. The mark 40 pixels to the right and the one from
// otherMark at the first spot both stay, which makes three.
TEST_F(GroundMarks, MarksOfOneKindNeverPileUp) {
    spawnMarkDecal(breakMarkSt01LSlots, 0, 5, 300, 200, 1.0);
    spawnMarkDecal(breakMarkSt01LSlots, 0, 5, 300, 200, 1.0);
    EXPECT_EQ(liveCount(world.screenFlashPool), 1) << "the second is released in its spawn";
    spawnMarkDecal(breakMarkSt01LSlots, 0, 5, 340, 200, 1.0);
    spawnMarkDecal(otherMark, 0, 5, 300, 200, 1.0);
    EXPECT_EQ(liveCount(world.screenFlashPool), 3) << "elsewhere, or another kind, stays";
    CMover* m = &world.screenFlashPool.records[0];
    EXPECT_EQ(m->drawLayer, 4);
    EXPECT_EQ(m->onDraw, drawMoverTintedFade);
    // Copying the generator before the call lets drawsSince() count the numbers taken from it;
    // spawning a mark must take none.
    const RandomGenerator start = randomGenerator;
    spawnMarkDecal(breakMarkSt01LSlots, 0, 5, 100, 100, 1.0);
    EXPECT_EQ(drawsSince(start), 0);
}

TEST_F(GroundMarks, AMarkSitsOnTheGroundsSubPixelPhase) {
    struct Case {
        // The expected y is the whole part of the given y plus the fraction of the scroll: 100.7
        // at scroll 5000.25 gives 100 + 0.25.
        double y, scroll, expected;
    } cases[] = {{100.7, 5000.25, 100.25}, {100.0, 12.5, 100.5}, {37.9, 0, 37}};
    for (const Case& c : cases) {
        // Each case needs an empty pool, both to find its mark in record 0 and to keep an earlier
        // mark nearby from suppressing it.
        resetEffectWorld();
        world.stage.scroll = c.scroll;
        spawnMarkDecal(breakMarkSt05S01Slots, 0, 5, 300, c.y, 1.0);
        EXPECT_DOUBLE_EQ(world.screenFlashPool.records[0].y, c.expected);
    }
}

TEST_F(GroundMarks, AttachedAndChildMarksGoWithTheirParent) {
    CMover* parent = parentAt(300, 200);
    // The attached part moves by its parent's velocity, from 310 to 311. The child is placed from
    // the parent's position instead: the parent itself is never updated here, so the child lands
    // at 300 - 5 and 200 + 8.
    parent->vx = 1;
    parent->maxHp = 70;
    spawnAttachedPart(6, parent, 310, 190);
    spawnChildOverlay(parent, 7, 3, -5, 8);
    // MOVER_CHILDREN is one past the last slot and -1 is one before the first, so only the spawn
    // into slot 3 may produce a record.
    spawnChildOverlay(parent, 7, MOVER_CHILDREN, 0, 0);
    spawnChildOverlay(parent, 7, -1, 0, 0);
    EXPECT_EQ(liveCount(world.enemyPartPool), 1) << "slots outside the children table are refused";
    CMover* attached = &world.attachedPartPool.records[0];
    CMover* child = &world.enemyPartPool.records[0];
    EXPECT_EQ(parent->children[3], child);
    EXPECT_EQ(child->maxHp, 70);
    EXPECT_EQ(child->onDrawSecond, drawMoverTintedFade);
    EXPECT_NE(child->onDraw, drawMoverTintedFade) << "never drawn by a world pass";
    attached->onUpdate(attached);
    child->onUpdate(child);
    EXPECT_DOUBLE_EQ(attached->x, 311);
    EXPECT_DOUBLE_EQ(child->x, 295);
    EXPECT_DOUBLE_EQ(child->y, 208);
    // Neither part is told of the release; each finds it by looking at the parent in its own next
    // update.
    parent->state = MOVER_RELEASED;
    attached->onUpdate(attached);
    child->onUpdate(child);
    EXPECT_EQ(attached->state, MOVER_RELEASED);
    EXPECT_EQ(child->state, MOVER_RELEASED);
}

TEST_F(GroundMarks, WaterLineFadesInHandsOverAndEnds) {
    CMover* parent = parentAt(300, 200);
    spawnBackgroundObject(parent, 10, 20, waterLine01Slots, 2, 2);
    CMover* line = &world.backgroundPool.records[0];
    // The hand-over is pinned to a single update: after 128 there is still one line with alpha
    // 127, and the 129th brings alpha to 128 and spawns the successor.
    for (int age = 1; age <= 128; ++age) line->onUpdate(line);
    EXPECT_EQ(line->alpha, 127);
    EXPECT_EQ(liveCount(world.backgroundPool), 1) << "alpha passing 128 on the way down hands nothing over";
    line->onUpdate(line);
    EXPECT_EQ(line->alpha, 128);
    ASSERT_EQ(liveCount(world.backgroundPool), 2);
    CMover* next = &world.backgroundPool.records[1];
    EXPECT_EQ(next->frame, 0) << "the frames cycle 0, 1, 2";
    EXPECT_EQ(next->drawLayer, 2);
    // The 129 updates already run are added to those still left, so the old line lives on for 127
    // more beside its successor.
    EXPECT_EQ(updatesUntilReleased(line) + 129, 256);
}

TEST_F(GroundMarks, GradientFadesInToItsClampAndFollowsTheScroll) {
    spawnStage2Sprite(0, 100);
    CMover* g = &world.backgroundPool.records[0];
    world.stage.scrollSpeed = 2;
    g->onUpdate(g);
    // A scroll speed of 2 moves the gradient by 1.6, so it follows at 0.8 of the ground's speed.
    EXPECT_DOUBLE_EQ(g->y, 101.6);
    for (int i = 0; i < 6 * 300; ++i) g->onUpdate(g);
    EXPECT_EQ(g->alpha, 64) << "never fully opaque";
    // The large backward scroll would carry y far above the top edge; it stops at 0 instead.
    world.stage.scrollSpeed = -5000;
    g->onUpdate(g);
    EXPECT_DOUBLE_EQ(g->y, 0);
}

TEST_F(GroundMarks, HatchShuttersSlideApartOnScreen) {
    world.stage.panOffsetB = 7;
    // The second argument picks the half: 0 slides left and 1 slides right. The pan offset of 7 is
    // added at the spawn, so 100 becomes 107.
    spawnScrollSprite(bgBuilding2BossHatchShutterSlots, 0, 3, 100, 30, 0);
    spawnScrollSprite(bgBuilding2BossHatchShutterSlots, 1, 3, 200, 30, 0);
    CMover* left = &world.backgroundPool.records[0];
    CMover* right = &world.backgroundPool.records[1];
    EXPECT_DOUBLE_EQ(left->x, 107);
    left->onUpdate(left);
    EXPECT_EQ(left->vx, 0) << "closed until below y 35";
    left->y = right->y = 40;
    left->onUpdate(left);
    right->onUpdate(right);
    EXPECT_EQ(left->vx, -0.5);
    EXPECT_EQ(right->vx, 0.5);
}

TEST_F(GroundMarks, CannonCoverOpensAfterItsDelay) {
    CMover* parent = parentAt(300, 0);
    const RandomGenerator start = randomGenerator;
    spawnStageFlash(parent, 0, 0);
    EXPECT_EQ(drawsSince(start), 1);
    CMover* cover = &world.screenFlashPool.records[0];
    // The test sets pattern itself before the first update. With 50 here, a parent at exactly 100
    // keeps the cover shut and one at 100.5 starts it opening.
    cover->pattern = 50;
    parent->y = 100;
    cover->onUpdate(cover);
    EXPECT_EQ(cover->onUpdate, updateCannonCover) << "not yet more than 100 down";
    parent->y = 100.5;
    cover->onUpdate(cover);
    EXPECT_EQ(cover->onUpdate, updateCoverOpening);
    EXPECT_EQ(cover->frameCount, 9);
    // The cover moves through its stages by swapping onUpdate, ending as a plain ground mark. The
    // limit of 20 turns a cover that never finishes into a failed check instead of an endless
    // loop.
    int n = 0;
    while (cover->onUpdate == updateCoverOpening && n < 20) cover->onUpdate(cover), ++n;
    EXPECT_LE(n, 9);
    EXPECT_EQ(cover->frame, 8) << "open";
    EXPECT_EQ(cover->onUpdate, updateGroundMark);

    // With no free record the spawn must also leave the generator alone, so the random draw has to
    // depend on getting a record.
    resetEffectWorld();
    fillPool(world.screenFlashPool);
    const RandomGenerator full = randomGenerator;
    spawnStageFlash(parentAt(300, 0), 0, 0);
    EXPECT_EQ(drawsSince(full), 0);
}

}  // namespace
