/*
 * Callbacks for movers that hang on a parent. Each update places the part at the parent's position
 * plus an offset kept in frictionX and frictionY, runs the motion step, and releases the part once
 * the parent is no longer live. Neither update tests the parent for null, so a part must be
 * attached before its first update.
 */
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/framework/framework.hpp"

namespace {

// Parts never leave the screen by themselves: their parent decides.
constexpr int PART_MARGIN = 2048;
constexpr int HANGING_PART_MARGIN = 65536;

}  // namespace

void followParentPart(CMover* part) {
    CMover* parent = part->parent;
    part->x = parent->x + part->frictionX;
    part->y = parent->y + part->frictionY;
    part->stepMotion(PART_MARGIN, PART_MARGIN, PART_MARGIN, false, true);
    // Copied every frame, so a parent that turns untouchable or changes layer takes the part with
    // it.
    part->noCollision = parent->noCollision;
    part->drawLayer = parent->drawLayer;
    part->targetHolder = parent->targetHolder;
    syncDamageFromLinked(part, parent);
    if (parent->state != MOVER_LIVE) part->release();
}

void followParentAndDie(CMover* part) {
    const CMover* parent = part->parent;
    part->x = parent->x + part->frictionX;
    part->y = parent->y + part->frictionY;
    part->stepMotion(HANGING_PART_MARGIN, HANGING_PART_MARGIN, HANGING_PART_MARGIN, false, false);
    if (parent->state != MOVER_LIVE) part->release();
    // A parent at zero hit points counts as gone even while its state still reads live.
    if (parent->hp <= 0) part->release();
}

void drawPartIfVisible(CMover* part) {
    if (isInsidePlayfield(part)) drawDamageFlash(part);
}

void destroyPartWithSound(CMover* part) {
    destroyMover(part, true);
    // The parent link is still read after destroyMover; the burst drifts with the parent's
    // velocity.
    const CMover* parent = part->parent;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, part->x, part->y, parent->vx, parent->vy, 0.4, 1.0, 19, 48);
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM23]);
    spawnExplosionPiecesUniform(3, hahenGreenSlots, part->x, part->y, 6.0, 1.0, 1.0, 0.5);
}
