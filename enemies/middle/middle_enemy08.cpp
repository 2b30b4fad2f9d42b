// The armoured carrier: it sweeps in from the left and settles in the
// middle of the upper field. Armoured, seven mount points take the hits
// for the hull and its hatch and turrets break off together once the hull
// has lost a turret's worth; the hull then opens, four escort tanks roll
// out of its hangar, its laser cannons wake and it fires ever faster
// rings. Destroyed, it drifts away as a burning wreck and bursts.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/scoring/scoring.hpp"

namespace {

// Moves, arms and draws the hull without a phase variable: it counts as armoured while child slot
// 0 holds the live hatch, and the update and the draw both ask isMiddleEnemy08Armoured which
// branch to take. spawnMiddleEnemy08 fills the slots, hatch first and turrets after it, and the
// loops over the armour slots rely on that order. Hit points start five times too large and are
// cut once at a set age. The hatch's destroy callback reshapes the hull for the open phase; the
// hull's own hands the record over to the wreck update.
constexpr int HULL_LAYER = 17;
constexpr int BLAST_LAYER = 18;
constexpr int HULL_BLAST_LAYER = 19;
constexpr int WRECK_LAYER = 18;
// Multiplies the armour parts at the spawn and divides them at the cut, so the two cancel: 20000
// becomes 100000, then 20000 again.
constexpr int ARMOUR_FACTOR = 5;
constexpr int FLASH_BLEND = 200;
constexpr int VOLLEY_SOUND = 4;
// Equal to ARMOUR_HP, the maximum of an armour part after the cut, so mount points and parts go at
// the same loss. Change the two together.
constexpr int MOUNT_HP_LOST = 20000;  // the mount points go once this much is lost
constexpr int MOUNT_MIN_AGE = 290;
constexpr int OPEN_MOUNT_LOCKS = 64;
constexpr int OPEN_BOX_UP = 128;
constexpr int OPEN_BOX_DOWN = -96;  // the hittable strip is y - 128 to y - 96, round the core
constexpr int RING_START = 150;     // the open rings fire while the counter is past this
constexpr int RING_END = 320;
constexpr int RING_RESTART = 70;
constexpr double MUZZLE_RISE = 120;

struct Offset {
    double x;
    double y;
};

// The turrets in spawn order from slot 1; the hatch takes slot 0.
using PartSpawner = void (*)(CMover* hull, int slot, double dx, double dy);
struct PartPlace {
    PartSpawner spawn;
    Offset at;
};
// Entry k goes to slot k + 1. The two laser cannons must stay last, because the loops over the
// armour slots would otherwise scale their hit points too.
const PartPlace parts[MIDDLE_ENEMY08_PART_SLOTS - 1] = {
    {spawnMiddleEnemy08AimTurret, {15, 19}},    {spawnMiddleEnemy08AimTurret, {-15, 19}},
    {spawnMiddleEnemy08MiniCannon, {50, 28}},   {spawnMiddleEnemy08MiniCannon, {-50, 28}},
    {spawnMiddleEnemy08TwinCannon, {27, -44}},  {spawnMiddleEnemy08TwinCannon, {-27, -44}},
    {spawnMiddleEnemy08LaserCannon, {45, -94}}, {spawnMiddleEnemy08LaserCannon, {-45, -94}},
};

struct MountPlace {
    int x;
    int y;
    int locks;
};
// The places follow the hatch and the six armour turrets closely. The capacities add up to 16 + 4
// * 1 + 2 * 2 = 24 lock-ons.
const MountPlace mounts[7] = {{0, -10, 16}, {15, 19, 1},  {-15, 19, 1}, {50, 28, 1},
                              {-50, 28, 1}, {26, -44, 2}, {-26, -44, 2}};

const Offset escorts[MIDDLE_ENEMY08_ESCORTS] = {{-20, 32}, {20, 29}, {-27, -26}, {27, -28}};

// A part of this hull in one of the first seven slots that is still live.
bool isOwnArmourPart(const CMover* hull, const CMover* p) {
    return p != nullptr && p->state == MOVER_LIVE && p->parent == hull;
}

// Divides the maximum together with the current value, so the share of health left stays the same.
// A hull of 212500 goes to 42500, one of 300000 to 60000.
void cutToAFifth(CMover* hull) {
    hull->maxHp /= ARMOUR_FACTOR;
    hull->hp /= ARMOUR_FACTOR;
    for (int slot = 0; slot < MIDDLE_ENEMY08_ARMOUR_SLOTS; ++slot) {
        CMover* p = hull->children[slot];
        // Skips empty slots, dead parts and movers with another parent, whose hit points were not
        // raised here.
        if (!isOwnArmourPart(hull, p)) continue;
        p->maxHp /= ARMOUR_FACTOR;
        p->hp /= ARMOUR_FACTOR;
    }
}

// The original modes fire nothing from the hull in this phase, and neither does boost for novices.
// The first boost ring comes at age 180, the first unlimited volley at age 80, since both ages
// must pass the threshold and divide evenly.
void fireArmoured(CMover* e) {
    const double my = e->y - MUZZLE_RISE;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (playSession.noviceFlag != 0 || e->age <= 150 || e->age % 60 != 0) return;
            playEnemySoundEffect(VOLLEY_SOUND, 2);
            fireBulletFan(bullet11BSlots, 1, FLASH_RED, e, 0, e->x, my, angleToShip(e->x, my), 5.0, 0.314159265, 1.5,
                          1.0, 4, 20);
            return;
        case GAME_MODE_UNLIMITED:
            if (e->age <= 60 || e->age % 80 != 0) return;
            playEnemySoundEffect(VOLLEY_SOUND, 2);
            // Six full circles of 18 shots, 20 degrees apart. Each is turned 4 degrees further and
            // is 0.15 slower than the one before, from 2.0 down to 1.25, so the volley spreads
            // into a spiral.
            for (int i = 0; i < 6; ++i)
                fireBulletFan(bullet11BSlots, 1, FLASH_RED, e, 0, e->x, my, degreeToRadian(e->age + 4 * i),
                              2.0 - 0.15 * i, degreeToRadian(20), 1.5, 0.5, 4, 18);
            return;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK:
            return;
    }
}

struct Ring {
    const int* images;
    int count;
    double spacing;
    int divisor;
    bool aimed;
    double scale;
};

// Spacing and count belong together: 28 shots at 0.2244 radians close a full circle, so a changed
// count needs a new spacing. A larger divisor makes the speed climb more slowly.
const Ring& openRing() {
    static const Ring unlimited = {bullet10BSlots, 28, 0.2243994815008981, 18, false, 0.7};
    static const Ring boost = {bullet44Slots, 11, 0.628318531, 18, true, 1.0};
    static const Ring boostNovice = {bullet44Slots, 7, 0.8975979260035925, 24, true, 1.0};
    static const Ring original = {bullet10RSlots, 15, 0.41887902, 18, false, 0.7};
    static const Ring originalNovice = {bullet10RSlots, 11, 0.5711986801841042, 24, false, 0.7};
    const bool novice = playSession.noviceFlag != 0;
    if (playSession.gameMode == GAME_MODE_UNLIMITED) return unlimited;
    if (playSession.gameMode == GAME_MODE_BOOST) return novice ? boostNovice : boost;
    return novice ? originalNovice : original;
}

// Counts in pattern, which advances only on frames that reach this method; it stands still while
// the hull is armoured or below 420.
void fireOpen(CMover* e) {
    if (e->pattern > RING_START && e->age % 4 == 0) {
        const Ring& r = openRing();
        const double my = e->y - MUZZLE_RISE;
        playEnemySoundEffect(VOLLEY_SOUND, 2);
        // The speed grows with the counter. With divisor 18 it is about 0.56 at 151 and 9.9 at
        // 320; with the novice divisor 24 it ends near 7.6.
        const double speed = (e->pattern - RING_START) / static_cast<double>(r.divisor) + 0.5;
        const double aim = r.aimed ? angleToShip(e->x, my) : 0.0;
        const int jitter = randomUpTo(4);
        fireBulletFan(r.images, 1, FLASH_RED, e, 0, e->x, my, aim + degreeToRadian(jitter), speed, r.spacing, 1.5,
                      r.scale, 4, r.count);
    }
    e->pattern += 1;
    // From the first wrap on the counter runs from 70 to 320: 81 quiet frames, then 170 in which a
    // ring leaves on every fourth frame of age.
    if (e->pattern > RING_END) e->pattern = RING_RESTART;
}

void drawEngineFlashes(const CMover* e) {
    struct Flash {
        Offset at;
        double angle;
    };
    static const Flash flashes[8] = {
        {{50, 25}, 2.35619449},  {{-50, 25}, 3.926990817},  {{50, -25}, 2.35619449}, {{-50, -25}, 3.926990817},
        {{50, -75}, 2.35619449}, {{-50, -75}, 3.926990817}, {{25, 45}, 2.792526803}, {{-25, 45}, 3.490658504},
    };
    // The position goes to single precision before the offsets are added.
    const float x = static_cast<float>(e->x);
    const float y = static_cast<float>(e->y);
    // Flickers through 2.0, 2.5 and 3.0 on three successive ages.
    const double scale = (e->age % 3 + 4) * 0.5;
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLASH_BLEND);
    for (const Flash& f : flashes) drawImageRotated(flashSlots[1], 1, 0, x + f.at.x, y + f.at.y, scale, f.angle);
    // Blend mode and texture filter are shared drawing state, so both are put back before the hull
    // is drawn.
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

// The same wave value sets the blend strength and the rotation, so the glow brightens as it turns.
void drawHatchGlow(const CMover* e) {
    const int p = waveValue(world.stage.frame, 1) / 2 + 128;
    setBlendMode(BLEND_ADD, p);
    drawImageRotated(itemLightSlots[3], 1, 0, e->x, e->y - 5, 0.5, p);
    setBlendMode(BLEND_NORMAL, 255);
}

bool isLive(const CMover* p) { return p != nullptr && p->state == MOVER_LIVE; }

void spawnHullPieces(const CMover* at) {
    spawnExplosionPieces(10, hahenBlueSlots, at->x, at->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(at, hahenSilverSlots);
}

// Shared by hull and hatch. The caller picks the layer so that the blasts lie one above what they
// cover: 18 over the hull at 17, 19 over the wreck at 18.
void spawnHullBlasts(const CMover* at, int layer) {
    spawnBlastWith(4, layer, blastGrowFast, at->x, at->y, 0.3);
    spawnBlastWith(4, layer, blastGrowFast, at->x, at->y, 0.3);
    spawnBigExplosion(at->x, at->y, layer);
    spawnBlast(3, layer, at->x, at->y, 0.6);
    spawnHullPieces(at);
}

// Built once, on the first call, from a copy of the standard death; fields not set here keep their
// standard values. All wrecks of this kind share the result, hence the const reference.
const SinkingDeath& wreckRun() {
    static const SinkingDeath kind = [] {
        SinkingDeath k = standardSinkingDeath;
        k.margin = 512;
        k.heightStep = 0.0;
        k.fallStep = 0.03999999910593033;
        k.driftStep = 0.03999999910593033;
        k.flareAtAnyHeight = true;
        k.flareLayer = 19;
        k.burstSound = 57;
        k.burstLayer = 19;
        k.rings[0] = {32, 1.0};
        k.rings[1] = {24, 0.85};
        k.ringCount = 2;
        k.centrePieces[0] = hahenBlueSlots;
        k.centrePieces[1] = legRootSlots;
        k.centrePieces[2] = hahenParts01Slots;
        k.cornerPieces = hahenSilverSlots;
        k.shake = {700, 15, 3, 1.5};
        k.stars = SINKING_STARS_NONE;
        k.partingShot = false;
        return k;
    }();
    return kind;
}

}  // namespace

// A live mover in slot 0 is not proof enough, since escort tanks occupy child slots once the hull
// is open. The hatch's own frame number tells it apart.
bool isMiddleEnemy08Armoured(const CMover* hull) {
    const CMover* hatch = hull->children[MIDDLE_ENEMY08_HATCH_SLOT];
    return isLive(hatch) && hatch->frame == MIDDLE_ENEMY08_HATCH_FRAME;
}

void spawnMiddleEnemy08(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_FRONT, middleEnemy08MainSlots, x, y, vx, vy);
    if (e == nullptr) return;
    // Already at the fivefold scale, so the loop below raises only the parts.
    setEnemyHitPoints(e, playSession.gameMode == GAME_MODE_UNLIMITED ? 300000 : 212500);
    e->animSpeed = 1.0;
    setEnemyHitBox(e, 74, 74, 64, 64);
    setEnemyPayment(e, 40000, 100);
    e->drawLayer = HULL_LAYER;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->frame = 1;
    setEnemyCallbacks(e, updateMiddleEnemy08, drawMiddleEnemy08, destroyMiddleEnemy08);
    spawnMiddleEnemy08Hatch(e, MIDDLE_ENEMY08_HATCH_SLOT, 0, 0);
    for (int k = 0; k < MIDDLE_ENEMY08_PART_SLOTS - 1; ++k) parts[k].spawn(e, k + 1, parts[k].at.x, parts[k].at.y);
    // Damage taken while armoured counts a fifth: the armour breaks at 100000.
    for (int slot = 0; slot < MIDDLE_ENEMY08_ARMOUR_SLOTS; ++slot) {
        CMover* p = e->children[slot];
        // A part that found no free record is simply missing. Without a hatch the hull starts in
        // its open phase.
        if (p == nullptr) continue;
        p->maxHp *= ARMOUR_FACTOR;
        p->hp *= ARMOUR_FACTOR;
    }
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    e->lockCapacity = 0;  // the mount points carry the lock-ons
    for (const MountPlace& m : mounts)
        spawnOrbitingMountPoint(e, m.x, m.y, m.locks, 1, 1, MOUNT_MIN_AGE, MOUNT_HP_LOST);
}

// Moves first, then corrects the speeds for the next frame, then fires. An equality test on the
// age makes the cut happen once.
void updateMiddleEnemy08(CMover* e) {
    e->stepMotion(512, 1000, 512, false, false);
    e->x -= 0.5 * world.stage.panSpeedA;
    // Below 350 this push and the damping on the next line balance near a speed of 2.3, which
    // carries the hull down. Higher up the speed comes to rest between 0.1 and 0.2.
    if (e->y > 350) e->vy = e->vy * 1.02 + 0.10200000000000001;
    if (e->vy > 0.20000000298023224) e->vy *= 0.9399999976158142;
    if (e->vy < 0.1) e->vy += 0.05;
    if (e->age < 200 && std::abs(e->vx) > 0.6) e->vx *= 0.9700000286102295;
    if (e->age == MIDDLE_ENEMY08_CUT_AGE) cutToAFifth(e);
    // Between 350 and 370 there is no sideways push. Outside that band the hull is nudged back
    // towards it, so it sways slowly around the middle.
    if (e->x < 350 && e->vx < 0.6) e->vx += 0.01;
    if (e->x > 370 && e->vx > -0.6) e->vx -= 0.01;
    // Past this height the hull only gains speed downwards and no longer fires.
    if (e->y > 420) {
        e->vy += 0.05;
        return;
    }
    if (isMiddleEnemy08Armoured(e)) {
        fireArmoured(e);
    } else {
        fireOpen(e);
    }
}

void drawMiddleEnemy08(CMover* e) {
    drawEngineFlashes(e);
    if (isMiddleEnemy08Armoured(e)) {
        // Drawn plain, as the damage flash is shown on the parts while they cover the hull.
        drawImageRotated(e->images[e->frame], 1, 0, e->x, e->y, e->scale, 0);
        for (int slot = 0; slot < MIDDLE_ENEMY08_PART_SLOTS; ++slot) {
            CMover* p = e->children[slot];
            if (!isLive(p)) continue;
            drawDamageFlash(p);
            // Slot 0 comes first in the loop, so the glow lies over the hatch but under the
            // turrets.
            if (slot == MIDDLE_ENEMY08_HATCH_SLOT) drawHatchGlow(e);
        }
    } else {
        drawDamageFlash(e);
        // Escort tanks draw themselves with their turrets, wreck marks their tint.
        for (int slot = 0; slot < MIDDLE_ENEMY08_PART_SLOTS; ++slot) {
            CMover* p = e->children[slot];
            if (isLive(p)) p->onDrawSecond(p);
        }
    }
    drawImageRotated(coreSlots[e->age % 5], 1, 0, e->x, e->y - 110, 1.0, 0);
}

void destroyMiddleEnemy08(CMover* e) {
    playLargeExplosionSound();
    addBreakPartBonus(600);
    spawnHullBlasts(e, HULL_BLAST_LAYER);
    sinkDestroyedEnemy(e, 10, updateMiddleEnemy08Wreck, drawRedTint, WRECK_LAYER);
    e->framesPerCycle = 1;
}

void updateMiddleEnemy08Wreck(CMover* w) { runSinkingDeath(w, wreckRun()); }

// Runs as the hatch's onHit and turns the hull to its open phase. The hull's frame, hit box and
// lock-ons must change together, or shots and lock-ons would not match the picture.
void destroyMiddleEnemy08Hatch(CMover* h) {
    playLargeExplosionSound();
    addBreakPartBonus(300);
    spawnHullBlasts(h, BLAST_LAYER);
    startBulletCancel(h, 1, 1, 2);
    startShakeAndVibration(700, 10, 1, 1.5);
    destroyMover(h, true);
    // The parent and height of h are still read after destroyMover, so that call has to leave them
    // in place.
    CMover* hull = h->parent;
    hull->frame = 0;
    hull->boxUp = OPEN_BOX_UP;
    // A negative reach downwards puts the lower edge above the centre: at y 200 the strip runs
    // from 72 to 104, around the core drawn at 90.
    hull->boxDown = OPEN_BOX_DOWN;
    hull->lockCapacity = 0;
    // A short shove that the update wears off: about 30 units down when high on the screen,
    // otherwise about 10 up.
    hull->vy = h->y < 150 ? 2.0 : -1.0;
    spawnMountPoint(hull, 0, -120, OPEN_MOUNT_LOCKS, 1, 0, 24, 24);
    spawnFollowerSprite(hull, 0, -96);
    for (int v = 0; v < MIDDLE_ENEMY08_ESCORTS; ++v) spawnEscortTank(hull, v, escorts[v].x, escorts[v].y);
}
