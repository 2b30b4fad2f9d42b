// The stage-4 mid-boss's phase change: the armour shell that mirrors the
// hull's damage and breaks off at the threshold (the hull bared, a lock
// point on the core, twelve escort tanks on the deck, the shell falling
// away as a burning wreck), the hull's phase entry in the same pass and the
// 200 frames it reels before its second phase.
#include <initializer_list>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4mid/stage4mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

namespace {

constexpr int SHELL_CELL = 2;
constexpr int BARE_FRAME = 0;
constexpr int SHELL_WRECK_LAYER = 17;
constexpr int SHELL_BLASTS_END_AGE = 80;
constexpr int STUN_EXPLOSIONS_END = 150;
constexpr int RESUMED_PATTERN = 1000;

// The burst of the hull's phase entry: sprites at the centre and 50 out,
// rings on layer 18, silver pieces.
const PhaseEntryBurst PHASE_ENTRY_BURST = {18, hahenSilverSlots, 1.5, 700, 10, 20, 1.5};

// The reeling hull's explosions: in the box measured from its right and
// lower extents, the picked sound played, red pieces and a part.
const DeathExplosionRecipe STUN_EXPLOSION = {
    true, 0, 0, 0, 0, 10, 10, false, 0, 0, 18, {{2, hahenRedSlots}, {1, hahenParts01Slots}, {0, nullptr}}, 2, true};

// The falling shell's explosions: its box widened by 10 at the sides and by
// 30 above and 10 short below, no pieces.
const DeathExplosionRecipe SHELL_WRECK_EXPLOSION = {
    false, 10, 10, 30, -10, 15, -10, false, 0, 0, 19, {{0, nullptr}, {0, nullptr}, {0, nullptr}}};

struct Escort {
    double dx, dy;
};

const Escort ESCORTS[STAGE4_MID_BOSS_ESCORTS] = {{-33, -138}, {28, -140}, {-29, -75}, {32, -80},
                                                 {-31, -18},  {33, -20},  {-26, 47},  {24, 44},
                                                 {-24, 109},  {26, 102},  {-26, 168}, {25, 167}};

void shockRings(double x, double y, int layer, std::initializer_list<double> scales) {
    for (double s : scales) spawnBlastWith(4, layer, blastGrowFast, x, y, s);
}

// The diagonal points 30 out, in the order (+, -), (-, -), (+, +), (-, +).
void piecesAtCorners(double x, double y, int count, const int* images) {
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(count, images, x + dx[i], y + dy[i], 5, 5, 1, 1, 1.0);
}

// The hull loses its shell: the bare image, the thin box about the core, the
// core's lock point and the tanks on the deck.
void bareHull(CMover* h) {
    h->frame = BARE_FRAME;
    h->boxUp = 288;
    h->boxDown = -231;
    h->boxLeft -= 10;
    h->boxRight -= 10;
    h->lockCapacity = 0;
    h->vy = h->y < 150 ? 2.0 : -1.0;
    spawnMountPoint(h, 0, -280, 64, 1, 1, 24, 24);
    for (int i = 0; i < STAGE4_MID_BOSS_ESCORTS; ++i)
        spawnEscortTank(h, STAGE4_MID_ESCORT_FIRST_SLOT + i, ESCORTS[i].dx, ESCORTS[i].dy);
}

// The hull's last link to the shell, while the hull has not gone since.
CMover* hullOfShell(CMover* shell) {
    CMover* h = shell->parent;
    if (h == nullptr || h->state != MOVER_LIVE || h->children[STAGE4_MID_SHELL_SLOT] != shell) return nullptr;
    return h;
}

void burstShellWreck(CMover* s) {
    const double x = s->x;
    const double y = s->y;
    playNumberedSoundEffect(60, 2);
    for (double dy : {-100.0, 0.0, 100.0}) spawnDebrisRing(24, 19, x, y + dy, 0.7);
    spawnBlast(5, 19, x, y, 1.0);
    shockRings(x, y, 19, {0.5, 0.3, 0.5, 0.3});
    spawnBrokenPartBurst(s, 20, 15, 17);
    spawnExplosionPieces(10, hahenBlueSlots, x, y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(10, legRootSlots, x, y, 8, 8, 1, 1, 0.8);
    spawnExplosionPieces(10, hahenParts01Slots, x, y, 8, 8, 1, 1, 1.5);
    piecesAtCorners(x, y, 8, hahenSilverSlots);
    startShakeAndVibration(700, 15, 3, 1.5);
}

}  // namespace

void spawnStage4MidBossArmour(CMover* h) {
    CEnemy* s = allocateFromPool(false, world, world.enemyPartPool);
    if (s == nullptr) return;
    initMover(s, h->images, h->x, h->y, 0, 0, 1.570796327, 0.034906585, h->scale);
    attachPart(s, PartLink{h, 0, 0, STAGE4_MID_SHELL_SLOT});
    s->frame = SHELL_CELL;
    setEnemyHitPoints(s, stage4MidBossPhaseThreshold(playSession.gameMode));
    s->killScore = 0;
    setEnemyHitBox(s, h->boxLeft, h->boxRight, h->boxUp, h->boxDown);
    s->onUpdate = followParentPart;
    s->onDrawSecond = drawDamageFlash;
    s->onHit = stage4MidBossArmourDestroyed;
}

void stage4MidBossArmourDestroyed(CMover* s) {
    CMover* h = s->parent;
    playPartExplosionSound();
    shockRings(s->x, s->y, 18, {0.3, 0.3});
    spawnBigExplosion(s->x, s->y, 18);
    spawnBlast(3, 18, s->x, s->y, 0.6);
    spawnExplosionPieces(10, hahenRedSlots, s->x, s->y, 8, 8, 1, 1, 1.5);
    piecesAtCorners(s->x, s->y, 8, hahenSilverSlots);
    startShakeAndVibration(800, 10, 1, 5.0);
    bareHull(h);
    // Only the stars: the shell has no score.
    destroyMover(s, false);
    s->noCollision = 1;
    s->onUpdate = updateStage4MidBossArmourWreck;
    s->onDraw = drawRedTint;
    s->drawLayer = SHELL_WRECK_LAYER;
    s->vx = h->vx * 0.9;
    s->vy = h->vy * 0.9;
    s->age = 0;
    s->brightness = 0;
    s->framesPerCycle = 1;
    // Nothing hits the hull while its shell falls apart.
    h->noCollision = 1;
}

void updateStage4MidBossArmourWreck(CMover* s) {
    s->stepMotion(200, 200, 200, false, false);
    // A shudder.
    s->x += s->age % 2 == 0 ? 2 : -2;
    s->brightness += 3;
    if (s->age < SHELL_BLASTS_END_AGE && s->age % 3 == 0) {
        ExplosionPoint last = {s->x, s->y, 1.0};
        for (int i = 0; i < 2; ++i) last = spawnBossDeathExplosion(s, SHELL_WRECK_EXPLOSION);
        spawnBlast(3, 19, last.x, last.y, 1.0);
        const int pick = randomUpTo(-2);  // -1 but for a zero word
        playExplosionTableSound(pick + 3);
        const int second = randomUpTo(10);
        playExplosionTableSound(second);
    }
    if (s->age <= STAGE4_MID_BOSS_SHELL_WRECK_AGE) return;
    burstShellWreck(s);
    s->release();
    CMover* h = hullOfShell(s);
    if (h != nullptr) h->noCollision = 0;
}

void stage4MidBossPhase2Entry(CMover* h) {
    spawnPhaseEntryBurst(h, PHASE_ENTRY_BURST);
    startBulletCancel(h, 60, 1, 2);
    h->onUpdate = updateStage4MidBossStunned;
    h->pattern = 0;
    h->killScore = STAGE4_MID_BOSS_PHASE_SCORE;
    destroyMover(h, false);
}

void updateStage4MidBossStunned(CMover* h) {
    h->stepMotion(128, 1024, 512, false, true);
    h->pattern += 1;
    if (h->pattern < STUN_EXPLOSIONS_END && h->age % 6 == 0)
        for (int i = 0; i < 2; ++i) spawnBossDeathExplosion(h, STUN_EXPLOSION);
    steerTowardPoint(h, 360, 240, 1.0, 0.01);
    if (h->pattern != STAGE4_MID_BOSS_STUN_FRAMES) return;
    h->onUpdate = updateStage4MidBoss;
    h->vy = -0.5;
    h->pattern = RESUMED_PATTERN;
}
