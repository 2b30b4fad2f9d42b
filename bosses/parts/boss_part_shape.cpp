// The common shape of boss parts: the spawn, the shared explosions, turret
// facings and the firing windows.
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"

namespace {

// Spawns the parts that ride on a boss, blows them up, and answers the questions their firing code
// asks: which way a turret faces and which firing rule is due. spawnBossPart copies a shape into a
// new record, and its destroyed callback, which may be one of the three here, ends in explodePart.
// That reads the part's position and parent after destroyMover, so these must still hold then, and
// the parent must not be null.
void explodePart(CMover* part, int pieces, const int* images) {
    destroyMover(part, true);
    const CMover* boss = part->parent;
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, part->x, part->y, boss->vx, boss->vy, 0.4, 1.0, 17, 48);
    spawnExplosionPiecesUniform(pieces, images, part->x, part->y, 6.0, 1.0, 1.0, 1.0);
}

}  // namespace

CEnemy* spawnBossPart(CMover* boss, const BossPartShape& shape) {
    CEnemy* part = spawnEnemyRecord(shape.pool, LIST_BACK, shape.images, boss->x + shape.offsetX,
                                    boss->y + shape.offsetY, 0, 0);
    // Nothing has been attached yet when the pool is full, so callers must expect null.
    if (part == nullptr) return nullptr;
    attachPart(part, PartLink{boss, shape.offsetX, shape.offsetY, shape.childSlot});
    part->maxHp = part->hp = boss->hp;
    part->killScore = 0;
    part->bonusValue = shape.bonusValue;
    part->shakeWithScreen = 1;
    part->animSpeed = 1.0;
    part->framesPerCycle = 1;
    part->frameCount = TURRET_DIRECTIONS;
    part->height = shape.height;
    part->shadowImages = shape.shadowImages;
    part->onUpdate = shape.update;
    part->onDraw = shape.draw;
    part->onHit = shape.destroyed;
    return part;
}

void destroyBossPart(CMover* part) { explodePart(part, 10, hahenRedSlots); }
void destroyBossPartSmall(CMover* part) { explodePart(part, 4, hahenRedSlots); }
void destroyBossPartCopper(CMover* part) { explodePart(part, 10, hahenCopperSlots); }

int turretFrame(const CMover* turret) { return turret->frame % TURRET_DIRECTIONS; }

// Frame 0 reads entry 8 and frame 28 wraps to entry 4.
double turretFacing(int frame) { return -directionAngles[(frame + 8) % TURRET_DIRECTIONS]; }

double spreadSign(int frame) { return frame <= 16 ? 1.0 : -1.0; }

bool fireWindowApplies(const FireWindow& rule, int pattern) {
    const bool rulesMatch = rule.novice < 0 || rule.novice == playSession.noviceFlag;
    return rule.mode == playSession.gameMode && rulesMatch && pattern % 10 == rule.kind;
}

// Order matters, as an earlier rule hides later ones due on the same clock. The result points into
// the caller's array.
const FireWindow* findFireWindow(const FireWindow* rules, int count, int pattern, int clock, int age) {
    for (int i = 0; i < count; ++i) {
        const FireWindow& rule = rules[i];
        if (!fireWindowApplies(rule, pattern) || age < rule.fromAge) continue;
        // Modulus 30 with phase 5 fires on clocks 5, 35 and 65; the modulus must not be 0.
        if (clock % rule.modulus == rule.phase) return &rule;
    }
    return nullptr;
}
