// The carrier drones and the reload turrets they bring to the stage-4
// boss's domes in the phase-2 attack: four kinds of turret, each firing by
// its own clock once mounted, each costing the body hit points when
// destroyed, and every one still there when the attack ends destroying
// itself.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"

using namespace stage4boss;

// Takes a reload turret from delivery to wreck. spawnStage4BossCarrier makes a drone and hangs a
// turret of one kind from KINDS on it; the drone's update flies to the dome and hands the turret
// over by setting the dome's link and the turret's parent. The turret updates share one order:
// followStage4BossReloadTurret first, which places the turret and may end it, then the mounted
// test, then turning and firing. The parent chain from turret to dome to body, one link longer on
// the carrier, gives the position, shows whether the attack still runs and decides who loses hit
// points.
const int stage4BossTwinMuzzleX[32] = {9,   2,   -4,  -10, -16, -22, -26, -30, -33, -34, -34,
                                       -32, -29, -26, -21, -15, -9,  -3,  4,   11,  17,  22,
                                       26,  29,  33,  34,  34,  32,  30,  26,  21,  15};
// One barrel is stored, as pixels from the turret's position by direction frame; twinVolley gets
// the other by reading the mirrored frame and negating x. Frame 0 gives (9, -38) and (-9, -38);
// frame 8 gives (-33, -20) and, from entry 24, (-33, -2).
const int stage4BossTwinMuzzleY[32] = {-38, -39, -39, -37, -36, -32, -29, -26, -20, -13, -5,
                                       0,   6,   9,   13,  15,  17,  18,  18,  17,  15,  12,
                                       8,   3,   -2,  -8,  -14, -20, -25, -29, -33, -36};
const int stage4BossScatterMuzzleX[32] = {0,   -24, -43, -63, -81, -93, -104, -111, -113, -110, -104,
                                          -95, -82, -64, -45, -23, 0,   23,   45,   64,   82,   95,
                                          104, 110, 113, 111, 104, 93,  81,   63,   43,   24};
// A single muzzle circling the turret: frame 0 is above it at (0, -96), 8 to the left, 16 below
// and 24 to the right.
const int stage4BossScatterMuzzleY[32] = {-96, -95, -86, -79, -66, -53, -38, -21, -3, 14, 31,
                                          47,  59,  69,  78,  83,  85,  83,  78,  69, 59, 47,
                                          31,  14,  -3,  -21, -38, -53, -66, -79, -86, -95};

namespace {

// Held in the carrier's pattern field. The turrets use the same field as their firing clock, so
// its meaning depends on the record.
enum CarrierState : int { CARRIER_FLYING_IN = 0, CARRIER_LEAVING = 1 };

// One kind of reload turret as its carrier brings it.
struct TurretKind {
    // Also the key of the kind: kindOf and the spawn compare this pointer, so two kinds must not
    // share one image table.
    const int* images;
    MoverCallback update;
    int hp, score;
    int framesPerCycle, frameCount;
    // Radians per frame: 0.0349 is 2 degrees, 0.01745 is 1 degree and 0.02618 is 1.5 degrees.
    double angularSpeed;
    int boxLeft, boxRight, boxUp, boxDown;
    double dockLower;      // how far the docking point lies above the carrier's call offset
    double carrierY;       // the turret's offset on the carrier
    double firstVy;        // the carrier's first vertical speed
    double mountedY;       // the turret's offset on the dome after docking
};
const TurretKind KINDS[4] = {
    {reloadCannon01Slots, updateReloadTurretTwin, 9000, 8000, 1, 32, 0.034906585, 32, 32, 56, 16, 5, 20, 0, -20},
    {reloadCannon02Slots, updateReloadTurretScatter, 8000, 6000, 4, 128, 0.034906585, 48, 48, 32, 32, 10, 25, -1.0,
     -28},
    {reloadCannon03Slots, updateReloadTurretRing, 10000, 7000, 1, 1, 0.017453293, 40, 40, 64, 24, 15, 35, 0.5, -15},
    {reloadCannon04Slots, updateReloadTurretLaser, 8000, 6000, 1, 32, 0.02617993950843811, 40, 40, 24, 24, 5, 20, 0,
     -15},
};

// Finds the kind again from the live turret's images, since the record keeps no index; null for a
// mover that is none of the four.
const TurretKind* kindOf(const CMover* turret) {
    for (const TurretKind& k : KINDS)
        if (turret->images == k.images) return &k;
    return nullptr;
}

// Carriers are told apart by their image table, so bodyOfTurret fails if a carrier is ever given
// other images.
bool isCarrier(const CMover* m) { return m->images == zakoFly03BaseSlots; }

// The body a turret answers to: its dome's parent, on the carrier one link further.
CMover* bodyOfTurret(const CMover* turret) {
    // A carried turret goes turret, carrier, dome, body; a mounted one turret, dome, body. Null
    // comes back when the direct parent is gone or a link above it is empty, and the caller must
    // allow for that.
    const CMover* p = turret->parent;
    if (isGone(p)) return nullptr;
    const CMover* dome = isCarrier(p) ? p->parent : p;
    if (dome == nullptr) return nullptr;
    return dome->parent;
}

// Mounted: the dome holds the turret, and only then does it fire or count.
bool mounted(const CMover* turret) { return turret->parent->onUpdate == updateStage4BossDome; }

void twinVolley(CMover* turret, double v) {
    playEnemySound(4);
    const int f = turret->frame & 31;
    // The mirrored direction frame for the second barrel: f = 3 gives 29, and the outer remainder
    // keeps f = 0 at 0 instead of 32.
    const int g = (32 - f) % 32;
    const double a = directionToAngle(f) - 1.5707963705062866;
    // The turret's angle is kept mirrored left to right, like the one the carrier uses for its
    // frame; pi minus it is the direction to shoot in.
    const double along = 3.141592654 - turret->angle;
    const double ca = std::cos(a);
    const double sa = std::sin(a);
    const bool unlimited = gameMode() == GAME_MODE_UNLIMITED;
    const bool boost = gameMode() == GAME_MODE_BOOST;
    const BossFan shot = unlimited ? BossFan{{bullet09RRSlots, 6}, 2, along, degreeToRadian(16), v, 1.0, 0.8, 1,
                                             FLASH_RED, POOL_256_FIRST}
                         : boost   ? BossFan{{bullet09GSlots}, 1, along, 0, v, 1.0, 1.2}
                                   : BossFan{{bullet09RSlots}, 1, along, 0, v, 1.0, 1.0};
    // Four fans start in a row 0, 10, 20 and 30 pixels from the muzzle, at right angles to the
    // frame's direction. The second barrel's row below runs the opposite way, hence its changed
    // signs.
    for (int i = 0; i <= 30; i += 10)
        fireBossFan(turret, turret->x + stage4BossTwinMuzzleX[f] - i * ca,
                    turret->y + stage4BossTwinMuzzleY[f] - i * sa, shot);
    for (int i = 0; i <= 30; i += 10)
        fireBossFan(turret, turret->x - stage4BossTwinMuzzleX[g] + i * ca,
                    turret->y + stage4BossTwinMuzzleY[g] + i * sa, shot);
}

void scatterVolley(CMover* turret) {
    playEnemySound(4);
    const int g = turret->frame % 32;
    const double along = directionToAngle(turret->frame);
    // Six separately scattered shots a volley. The draws are made in the order speed, y, x;
    // another order would give the bullets different values from the same random sequence.
    for (int n = 0; n < 6; ++n) {
        // In tenths of a speed unit: s = 3 on a base of 5.0 fires at 5.3.
        const int s = randomUpTo(10) - 5;
        const int dy = randomUpTo(16) - 8;
        const int dx = randomUpTo(16) - 8;
        const double x = turret->x + stage4BossScatterMuzzleX[g] + dx;
        const double y = turret->y + stage4BossScatterMuzzleY[g] + dy;
        switch (gameMode()) {
            case GAME_MODE_ORIGINAL:
                fireBossFan(turret, x, y, {{bullet09RSlots}, 1, along, 0, s / 10.0 + (arcade() ? 5.0 : 2.4), 1.0, 0.6});
                break;
            case GAME_MODE_UNLIMITED:
                fireBossFan(turret, x, y, {{bullet09RSlots}, 4, along, degreeToRadian(5), s / 10.0 + 5.0, 1.0, 0.6});
                break;
            case GAME_MODE_BOOST:
                fireBossFan(turret, x, y, {{bullet09BSlots, 6}, 1, along, 0, s / 10.0 + 2.2, 1.0, 0.7});
                break;
            default: break;
        }
    }
}

// Nine points on a circle above the turret; the first and last lie on one line.
void ringVolley(CMover* turret) {
    const double cx = turret->x;
    const double cy = turret->y - 22;
    for (int i = 0; i <= 360; i += 45) {
        // The ring turns 5.625 degrees per animation frame, so the eight frames set on mounting
        // make 45 degrees, exactly one spacing, and the ring runs on evenly when the animation
        // wraps.
        const double theta = degreeToRadian(i) + turret->frame * 5.625 * SINGLE_PI / 180;
        const double px = cx + 38 * std::cos(theta);
        const double py = cy + 38 * std::sin(theta);
        switch (gameMode()) {
            case GAME_MODE_ORIGINAL:
                fireBossFan(turret, px, py,
                            {{bullet11BSlots}, 1, angleBetweenPoints(cx, cy, px, py), 0, arcade() ? 3.0 : 2.0, 1.0,
                             0.6, 1, FLASH_BLUE});
                break;
            case GAME_MODE_UNLIMITED: {
                // atan2 gives negative angles for the upper half of the screen; intoTurn lifts
                // those by a full turn.
                const double b = intoTurn(std::atan2(py - cy, px - cx));
                spawnEnemyBulletEx(bullet58Slots, 1, accelerateEnemyBullet, POOL_512_FIRST, px, py, b, 1.5, 0.6, 0.0,
                                   0.0, 4);
                spawnMuzzleFlash(FLASH_RED, turret, px, py, b, 2.0);
                break;
            }
            case GAME_MODE_BOOST:
                fireBossFan(turret, px, py,
                            {{bullet10BSlots}, 1, angleBetweenPoints(cx, cy, px, py), 0, 3.0, 1.0, 1.0});
                break;
            default: break;
        }
    }
}

// The laser turret's barrels: the main cannon's, drawn in and set back along the facing.
void laserBarrel(const CMover* turret, int k, double& ox, double& oy) {
    // The results are offsets from the turret, not screen positions. Masking to 0..31 keeps the
    // index inside the 32-direction tables.
    const int f = turret->frame & 31;
    const double theta = directionToAngle(f);
    const int* tx = k == 0 ? stage4BossMainCannonBarrel1X : stage4BossMainCannonBarrel2X;
    const int* ty = k == 0 ? stage4BossMainCannonBarrel1Y : stage4BossMainCannonBarrel2Y;
    ox = 0.95 * tx[f] - 25 * std::cos(theta);
    oy = 0.95 * ty[f] - 25 * std::sin(theta);
}

}  // namespace

// --- Carriers ---
CMover* spawnStage4BossCarrier(CMover* dome, double x, double y, double dx, double dy) {
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_BACK, zakoFly03BaseSlots, x, y, 0, 0);
    // With no free record nothing has been made yet, so the caller just gets null.
    if (c == nullptr) return nullptr;
    setEnemyHitPoints(c, 8000);
    c->drawLayer = 20;
    setEnemyPayment(c, 500, 2);
    c->noCollision = 1;
    c->parent = dome;
    c->frame = 16;
    c->speed = 0;
    setEnemyHitBox(c, 20, 20, 20, 20);
    // From here on frictionX and frictionY hold the docking point relative to the dome; after
    // docking they hold the exit point in screen coordinates.
    c->frictionX = dx;
    c->frictionY = dy;
    c->frameCount = 32;
    c->pattern = CARRIER_FLYING_IN;
    c->shadowImages = zakoFly03ShadowSlots;
    setEnemyCallbacks(c, updateStage4BossCarrier, drawDamageFlash, noOperationCallback);
    const int k = randomUpTo(3);
    const TurretKind& kind = KINDS[k];
    // y grows downward, so subtracting raises the docking point: the ring kind's 15 makes the
    // carrier stop 15 pixels higher.
    c->frictionY -= kind.dockLower;
    c->vy += kind.firstVy;
    // May be null when the pool is full; the carrier's first update then finds no turret and turns
    // to leaving.
    c->link = spawnStage4BossReloadTurret(c, kind.images, 0, kind.carrierY);
    return c;
}

void updateStage4BossCarrier(CMover* c) {
    // Facing its flight: the direction frame from the mirrored heading.
    const double a = intoTurn(std::atan2(c->vy, c->vx));
    c->angle = SINGLE_PI - a;
    stepDirectionFrame(c);
    // The mirrored angle served only to pick the frame; the true heading is put back before the
    // motion step.
    c->angle = a;
    c->stepMotion(128, 128, 128, false, true);
    // The motion step can end the record, so its links are not used after that.
    if (c->state != MOVER_LIVE) return;
    CMover* dome = c->parent;
    CMover* turret = c->link;
    if (c->pattern == CARRIER_FLYING_IN && !isGone(dome)) {
        const double px = dome->x + c->frictionX;
        const double py = dome->y + c->frictionY;
        const double d2 = (px - c->x) * (px - c->x) + (py - c->y) * (py - c->y);
        // Eases in by squared distance: full speed 6 from about 17 pixels out (300 / 50), slowing
        // to 1 at about 7 pixels (50 / 50). The floor of 1 keeps it closing until it is within the
        // 2 pixels that count as docked.
        c->speed = std::clamp(d2 / 50, 1.0, 6.0);
        moveTowardPoint(c, px, py, c->speed);
        if (d2 < 4.0) {
            // Docked: the dome takes the turret over.
            c->pattern = CARRIER_LEAVING;
            // Both directions of the link change hands: the dome now points to the turret, and
            // below the turret's parent becomes the dome, which is what mounted and bodyOfTurret
            // go by.
            dome->link = turret;
            playHandle(SE_DIRECT_MECHA22);
            playHandle(SE_DIRECT_MECHA22);
            playHandle(SE_DIRECT_MECHA31);
            playHandle(SE_ENEMY_MIDDLEBOSS02_MECHA31);
            const TurretKind* kind = turret == nullptr ? nullptr : kindOf(turret);
            if (kind != nullptr) {
                turret->parent = dome;
                // Only the height changes; the sideways offset stays the 0 it was spawned with, so
                // the turret sits centred on the dome.
                turret->frictionY = kind->mountedY;
            }
            // Away over the nearer top corner.
            c->frictionX = c->x > 360 ? 750 : -30;
            c->frictionY = -50;
            c->speed = 2.0;
        }
    }
    if (c->pattern == CARRIER_LEAVING) {
        // Runs in the docking frame too, as the pattern has just changed. From 2.0 the speed grows
        // 4 percent a frame and reaches the cap of 6 after 29 frames.
        c->speed = std::min(c->speed * 1.04, 6.0);
        moveTowardPoint(c, c->frictionX, c->frictionY, c->speed);
    }
    // A turret shot down on the way leaves nothing to deliver, so the drone gives up its approach.
    if (isGone(turret)) c->pattern = CARRIER_LEAVING;
}

// --- Reload turrets ---
CMover* spawnStage4BossReloadTurret(CMover* carrier, const int* images, double dx, double dy) {
    const TurretKind* kind = nullptr;
    for (const TurretKind& k : KINDS)
        if (k.images == images) kind = &k;
    if (kind == nullptr) return nullptr;
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, images, carrier->x + dx, carrier->y + dy, 0, 0);
    if (t == nullptr) return nullptr;
    t->parent = carrier;
    t->frictionX = dx;
    t->frictionY = dy;
    t->drawLayer = 19;
    t->starCount = 30;
    setEnemyHitPoints(t, kind->hp);
    t->killScore = kind->score;
    t->animSpeed = 1.0;
    t->framesPerCycle = kind->framesPerCycle;
    t->frameCount = kind->frameCount;
    t->angularSpeed = kind->angularSpeed;
    setEnemyHitBox(t, kind->boxLeft, kind->boxRight, kind->boxUp, kind->boxDown);
    t->frame = 0;
    setEnemyCallbacks(t, kind->update, drawDamageFlash, destroyStage4BossReloadTurret);
    spawnFollowerSprite(t, 0, 0);
    return t;
}

// The shared first step of the four updates. False means the turret was released, destroyed or is
// no longer live, and the caller must stop at once. True also guarantees that the parent was found
// live, which mounted needs because it reads the parent unchecked.
bool followStage4BossReloadTurret(CMover* t) {
    CMover* p = t->parent;
    if (isGone(p)) {
        t->release();
        return false;
    }
    t->x = p->x + t->frictionX;
    t->y = p->y + t->frictionY;
    t->stepMotion(1024, 1024, 1024, false, true);
    // Checked while still carried as well, so the end of the attack also takes turrets that have
    // not reached their dome.
    const CMover* body = bodyOfTurret(t);
    if (body == nullptr || !bodyRuns(body, stage4BossPhase2Attack)) {
        // The attack is over: every turret still there destroys itself.
        t->killScore = 0;
        destroyStage4BossReloadTurret(t);
        return false;
    }
    // Overwrites the turret's own hit mark with that of its dome or carrier.
    t->hitThisFrame = p->hitThisFrame;
    return t->state == MOVER_LIVE;
}

// pattern counts mounted frames, so the clock starts at docking. Speeds rise with the count, so
// later volleys run up on earlier ones.
void updateReloadTurretTwin(CMover* t) {
    if (!followStage4BossReloadTurret(t) || !mounted(t)) return;
    turnTowardShip(t);
    stepDirectionFrame(t);
    t->pattern += 1;
    const int mode = gameMode();
    if (mode == GAME_MODE_BOOST) {
        // Shortens the first wait once: the count jumps from 20 to 50 and the first volley comes
        // at 63, on the 33rd mounted frame instead of the 63rd.
        if (t->pattern == 20) t->pattern = 50;
        const int c = t->pattern % 80;
        // In the first cycle the counts 63 to 78 in threes fire, at speeds 2.5 to 5.0, or 1.5 to
        // about 3.2 for novices.
        if (c > 60 && t->pattern % 3 == 0) twinVolley(t, arcade() ? c / 6.0 - 8 : c / 9.0 - 5.5);
        return;
    }
    const int c = t->pattern % 100;
    const int from = mode == GAME_MODE_ORIGINAL && novice() ? 75 : 50;
    // Twelve volleys per 100 frames at counts 52 to 96, from about 1.7 up to 9.0; ORIGINAL novices
    // get six, at 76 to 96, from about 1.4 to 3.7.
    if (c > from && t->pattern % 4 == 0) twinVolley(t, mode == GAME_MODE_ORIGINAL && novice() ? c / 9.0 - 7 : c / 6.0 - 7);
}

void updateReloadTurretScatter(CMover* t) {
    if (!followStage4BossReloadTurret(t) || !mounted(t)) return;
    t->pattern += 1;
    const int c = t->pattern % 100;
    int from = 50;
    if (gameMode() == GAME_MODE_ORIGINAL && novice()) from = 70;
    if (gameMode() == GAME_MODE_BOOST) from = arcade() ? 40 : 70;
    // Aims up to the limit, then holds its direction while firing, so the burst can be
    // sidestepped.
    if (c < from) {
        turnTowardShip(t);
        stepDirectionFrame(t);
        return;
    }
    // The limit itself fires: from 50 that is counts 50 to 95 in fives, ten volleys of six; from
    // 70 it is six volleys.
    if (t->pattern % 5 == 0) scatterVolley(t);
}

void updateReloadTurretRing(CMover* t) {
    if (!followStage4BossReloadTurret(t) || !mounted(t)) return;
    t->pattern += 1;
    // Its kind has a single frame, so the barrels stand still on the carrier; the eight-frame spin
    // starts with mounting.
    t->framesPerCycle = 8;
    t->frameCount = 8;
    const int n = t->pattern;
    bool fires = false;
    switch (gameMode()) {
        // Arcade fires nine rings per 100 frames, at 55 to 95, novices three, at 85, 90 and 95.
        // BOOST's narrower limits below leave two (90, 95) or one (95).
        case GAME_MODE_ORIGINAL: fires = n % 5 == 0 && n % 100 > (arcade() ? 50 : 80); break;
        case GAME_MODE_UNLIMITED: fires = n % 6 == 0; break;
        case GAME_MODE_BOOST: fires = n % 5 == 0 && n % 100 > (arcade() ? 89 : 94); break;
        default: break;
    }
    if (!fires) return;
    playEnemySound(4);
    ringVolley(t);
}

// A 250-frame cycle: aim and charge below count 100, stand still, fire at 110. The ten still
// frames between fix the direction before the beam starts.
void updateReloadTurretLaser(CMover* t) {
    if (!followStage4BossReloadTurret(t) || !mounted(t)) return;
    t->pattern += 1;
    const int c = t->pattern % 250;
    const int f = t->frame & 31;
    const double theta = directionToAngle(f);
    double b[2][2] = {};
    for (int k = 0; k < 2; ++k) laserBarrel(t, k, b[k][0], b[k][1]);
    if (c < 100) {
        turnTowardShip(t);
        stepDirectionFrame(t);
        if (c == 1) {
            // The same numbers by mode as the effect kinds at the shot below: 0 for BOOST, 2 for
            // UNLIMITED, 1 otherwise.
            const int kind = gameMode() == GAME_MODE_BOOST ? 0 : gameMode() == GAME_MODE_UNLIMITED ? 2 : 1;
            for (int k = 0; k < 2; ++k) spawnChargeGlow(105, b[k][0], b[k][1], 1.4, kind, t);
        }
        if (t->age % 20 == 0) playPower11();
        return;
    }
    if (c != 110) return;
    for (int k = 0; k < 2; ++k) {
        const int ox = static_cast<int>(b[k][0]);
        const int oy = static_cast<int>(b[k][1]);
        switch (gameMode()) {
            case GAME_MODE_ORIGINAL:
                spawnAttachedEffectSimple(t, 1, ox, oy, 80, theta, arcade() ? 5.0 : 3.4, 0.8);
                break;
            case GAME_MODE_UNLIMITED:
                // Three beams per barrel: straight ahead and 30 degrees to either side.
                for (double spread : {0.0, degreeToRadian(30), -degreeToRadian(30)})
                    spawnAttachedEffectSimple(t, 2, ox, oy, 80, theta + spread, 6.0, 0.8);
                break;
            case GAME_MODE_BOOST:
                spawnAttachedEffectSimple(t, 0, ox, oy, 80, theta, arcade() ? 4.0 : 3.4, 0.8);
                break;
            default: break;
        }
    }
}

// Reached by a kill and, through the follow step, at the end of the attack. The parent must still
// be linked here, because the hit point loss and the push go through it.
void destroyStage4BossReloadTurret(CMover* t) {
    CMover* p = t->parent;
    // Mounted the turret's grandparent is the body; still carried it is the
    // dome, whose hit points no longer count once it is open.
    CMover* g = isGone(p) ? nullptr : p->parent;
    if (g != nullptr) g->hp -= novice() ? 7000 : 2000;
    if (t->killScore != 0) addBreakPartBonus(300);
    if (!isGone(p)) {
        // Knocks the dome or carrier by 0.5 in total whatever the angle, since the sine and cosine
        // share one angle.
        p->vx += 0.5 * std::cos(4.712388981 - t->angle);
        p->vy += 0.5 * std::sin(4.712388981 - t->angle);
    }
    t->boxLeft *= 2;
    t->boxRight *= 2;
    t->boxUp *= 2;
    t->boxDown *= 2;
    t->noCollision = 1;
    playLargeExplosionSound();
    spawnDebrisRing(16, PART_LAYER, t->x, t->y, 0.6);
    spawnBigExplosion(t->x, t->y, PART_LAYER);
    spawnBlast(3, PART_LAYER, t->x, t->y, 0.6);
    spawnBlastWith(4, PART_LAYER, blastGrowFast, t->x, t->y, 0.3);
    spawnBlastWith(4, PART_LAYER, blastGrowFast, t->x, t->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, t->x, t->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(16, hahenRedSlots, t->x, t->y, 10, 10, 1, 1, 1.2);
    startBulletCancel(t, 10, 1, 1);
    startShakeAndVibration(700, 10, 1, 1.5);
    destroyMover(t, true);
    stage4ReloadKills += 1;
    // Asked for again on every kill from the fifteenth on; the unlock itself happens once.
    if (stage4ReloadKills >= STAGE4_BOSS_RELOAD_KILLS_FOR_ACHIEVEMENT)
        unlockAchievement(&achievementRecords[ACH_BOSS04_PARTS]);
}
