// The stage-1 boss's cannons: a three-barrelled main cannon above the body
// and two sub cannons on its flanks. They keep no pattern state of their
// own: the body's pattern word picks the attack (units digit the kind, tens
// the level; 98 and 99 aim only) and the body's age is the pattern clock.
#include <cstdlib>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"

namespace {

// The looks of the cannons' bullets, all from the 512-record pool first.
const BulletStyle STYLE_A = {bullet09RSlots, 6, 2, 0, 1.0};
const BulletStyle STYLE_B = {bullet10RSlots, 4, 1, 0, 1.0};
const BulletStyle STYLE_C = {bullet36Slots, 4, 1, 0, 1.0};
const BulletStyle STYLE_D = {bullet09RSlots, 4, 1, 0, 1.0};
const BulletStyle STYLE_E = {bullet09RRSlots, 4, 1, 0, 1.0};
const BulletStyle STYLE_F = {bullet58Slots, 4, 2, 0, 1.0};
const BulletStyle STYLE_G = {bullet10BSlots, 4, 1, 0, 1.0};

constexpr int CANNON_SOUND = 4;     // "enemy/middleEnemy02/bosu27.wav"
constexpr int SUB_CANNON_SOUND = 2;  // "enemy/bigTank01/gun18_c.wav"
// Counted on the cannon's own age; below it the main cannon only tracks the ship.
constexpr int QUIET_AGE = 400;
// Also the cannon's own age, not the body's. Unlimited mode does not wait for it.
constexpr int SUB_CANNON_START_AGE = 750;
constexpr double DEGREE = 0.017453293;

struct Point {
    double x, y;
};

void fire(const BulletStyle& style, CMover* c, Point at, double angle, double speed, double flashScale,
          double scale) {
    fireBullet(style.images, style.interval, style.preferPoolB, FLASH_RED, c, at.x, at.y, angle, speed, flashScale,
               scale, style.frames);
}

void fireFan(const BulletStyle& style, CMover* c, Point at, double centre, double speed, double spacing,
             double flashScale, double scale, int count) {
    fireBulletFan(style.images, style.interval, FLASH_RED, c, style.preferPoolB, at.x, at.y, centre, speed, spacing,
                  flashScale, scale, style.frames, count);
}

bool novice() { return playSession.noviceFlag != 0; }

// --- Main cannon ---

// Kind 1: three streams that open into a spread while the 80-frame window runs.
struct StreamLevel {
    // Degrees of spread added per frame of the window; 0.0 keeps the three streams parallel.
    double f;
    double speed;
    // Frames between shots, tested against the cannon's own age rather than the body's clock.
    int interval;
};
// Rows are indexed by the game mode's value and columns by the level, so both must stay within
// 0..2. The update returns on time attack before it reaches this table or FAN_LEVELS.
const StreamLevel STREAM_LEVELS[3][3] = {
    {{0.0, 4, 6}, {0.25, 5, 5}, {0.5, 6, 4}},
    {{0.0, 4, 6}, {0.25, 5, 5}, {0.5, 6, 4}},
    {{0.25, 5, 5}, {0.25, 5, 5}, {0.5, 6, 4}},
};

// The body's clock opens the firing window and the cannon's age paces the shots inside it. The
// cannon is turned here only outside the window, so the streams spread from a steady aim.
void fireStreams(CMover* c, int mode, int level, int clock, const Point (&barrel)[3], double facing, int k) {
    const StreamLevel& s = STREAM_LEVELS[mode][level];
    const int window = mode == GAME_MODE_ORIGINAL && novice() ? 20 : 40;
    const int w = clock % 80;
    if (w >= window) {
        turnTowardShip(c);
        return;
    }
    if (c->age % s.interval != 0) return;
    double speed = s.speed;
    // The cast drops the fraction: a speed of 5 becomes 2 here, while the Original novice line
    // below gives 2.5.
    if (novice() && mode == GAME_MODE_BOOST) speed = static_cast<int>(speed / 2);
    if (novice() && mode == GAME_MODE_ORIGINAL) speed = speed * 0.5;
    // Restarts at zero with each window. At w = 39 and f = 0.5 the outer streams stand 19.5
    // degrees off the middle one.
    const double spread = w * s.f * DEGREE * spreadSign(k);
    const double scale = mode == GAME_MODE_BOOST ? 1.2 : 1.0;
    playEnemySoundEffect(CANNON_SOUND, 2);
    const double angles[3] = {facing - spread, facing, facing + spread};
    for (int b = 2; b >= 0; --b) {
        // Unlimited fires three bullets per barrel, 25 degrees apart, so nine for each shot.
        if (mode == GAME_MODE_UNLIMITED) fireFan(STYLE_A, c, barrel[b], angles[b], speed, 0.436332313, 2.0, scale, 3);
        else fire(STYLE_A, c, barrel[b], angles[b], speed, 2.0, scale);
    }
}

// Kind 2: aimed fans whose outer bullets fly faster as the cycle runs on.
struct FanLevel {
    int interval;
    int noviceInterval;
    bool ramp;  // the interval shortens by the ramp step k
    // Divides the cycle position to give the speed step r, so a smaller divisor makes the bullets
    // speed up sooner.
    int divisor;
    double spacing;
    // Keep this odd: the loops run from count / 2 down to its negative, so 5 gives five bullets
    // but 6 would give seven.
    int count;
    double base;
    double noviceBase;
    double scale;
};
const FanLevel FAN_LEVELS[3][3] = {
    {{50, 80, false, 800, 0.593411946, 5, 2.4, 2.4, 1.25},
     {50, 80, true, 700, 0.523598776, 7, 3, 3, 1.25},
     {50, 80, true, 600, 0.41887902, 9, 3, 3, 1.3}},
    {{20, 60, false, 800, 0.523598776, 5, 3, 2, 1.25},
     {20, 60, true, 700, 0.436332313, 7, 3, 2, 1.25},
     {16, 56, true, 600, 0.314159265, 11, 3, 2, 1.3}},
    {{20, 20, false, 800, 0.523598776, 5, 3, 3, 1.0},
     {20, 20, true, 700, 0.436332313, 7, 3, 3, 1.0},
     {16, 16, true, 600, 0.314159265, 11, 3, 3, 1.0}},
};

// Everything here follows the body's clock, so both cannon aim and volley timing stay in step with
// the timeline. A bullet's speed is (|j| + 1) * r + base: at t = 1200 with divisor 800 and base
// 2.4, r is 1.5, the middle bullet flies at 3.9 and the outermost of five at 6.9.
void fireAimedFans(CMover* c, int mode, int level, int clock, const Point (&barrel)[3], int k) {
    const FanLevel& f = FAN_LEVELS[mode][level];
    turnTowardShip(c);
    // Even clocks aim from the middle barrel's muzzle, odd ones from the cannon's centre. An even
    // interval therefore uses only the muzzle; an odd one alternates between the two.
    const double aim = clock % 2 == 0 ? angleToShip(barrel[1].x, barrel[1].y) : angleToShip(c->x, c->y);
    const int t = clock % 2000;
    // Grows by one for every 200 frames of the cycle: t = 1200 gives 6, which cuts an interval of
    // 50 to 44.
    const int ramp = f.ramp ? roundToNearest(t / 200.0) : 0;
    const int interval = (novice() ? f.noviceInterval : f.interval) - ramp;
    // The first test keeps the modulo from dividing by zero. With the present table the ramp
    // reaches 10 at most, so the shortest interval is 16 - 10 = 6.
    if (interval < 1 || clock % interval != 0) return;
    double r = static_cast<double>(t) / f.divisor;
    if (mode == GAME_MODE_BOOST && novice()) r *= 0.6;
    const double base = novice() ? f.noviceBase : f.base;
    const double spacing = f.spacing * spreadSign(k);
    const int m = f.count / 2;
    // Bullets on the positive side leave barrel 2, those on the negative side barrel 0, and the
    // centre one the middle barrel.
    auto barrelOf = [&](int j) { return barrel[j > 0 ? 2 : j == 0 ? 1 : 0]; };
    if (mode != GAME_MODE_UNLIMITED) {
        playEnemySoundEffect(CANNON_SOUND, 2);
        playEnemySoundEffect(CANNON_SOUND, 2);
        for (int j = m; j >= -m; --j)
            fire(STYLE_B, c, barrelOf(j), aim + j * spacing, (std::abs(j) + 1) * r + base, 2.0, f.scale);
        return;
    }
    playEnemySoundEffect(CANNON_SOUND, 2);
    // Three layers of the same fan. Layer 0 is exact and fastest; each later one is slower,
    // smaller and more scattered.
    for (int n = 0; n < 3; ++n) {
        for (int j = m; j >= -m; --j) {
            // Drawn for layer 0 too, although the factor n cancels it there, so each layer makes
            // the same number of random calls.
            const int jitter = randomUpTo(60);
            // The jitter is tenths of a degree times the layer: a draw of 0 shifts the shot by -3
            // degrees in layer 1 and -6 in layer 2.
            const double angle = aim + j * spacing + (jitter - 30) / 10.0 * n * SINGLE_PI / 180;
            const double slower = j >= 2 ? 0.6 * n : 0.5 * n;
            const Point at = barrelOf(j);
            fireBulletFanEx(STYLE_C.images, STYLE_C.interval, FLASH_RED, c, spinEnemyBullet, STYLE_C.preferPoolB, at.x,
                            at.y, angle, (std::abs(j) + 1) * r + base - slower, 0, 1.5, 1.5 - 0.25 * n, 0, 0,
                            STYLE_C.frames, 1);
        }
    }
}

// Kind 3: volleys along the turning barrels.
void fireRotatingVolleys(CMover* c, int mode, int level, int clock, const Point (&barrel)[3]) {
    // The defaults are the Unlimited values, and the other modes override them. At 5 degrees a
    // frame, a period of 3 puts 15 degrees between volleys and a period of 6 puts 30; the Boost
    // novice gets 4 degrees and 12 frames, so 48.
    int period = 3;
    double turn = 0.087266463;
    int n = level + 1;
    if (mode == GAME_MODE_BOOST) {
        period = novice() ? 12 : 6;
        if (novice()) turn = 0.06981317;
    } else if (mode == GAME_MODE_ORIGINAL) {
        period = novice() ? 6 : 3;
    } else {
        n = level + 2;
    }
    if (clock % period == 0) {
        // Taken from the mover's exact angle, not from the facing of the sprite frame that the
        // other two kinds use.
        const double d = SINGLE_PI - c->angle;
        // With a period of 3 only every second volley falls on an even clock and sounds; with 6 or
        // 12 each one does.
        if (clock % 2 == 0) playEnemySoundEffect(CANNON_SOUND, 2);
        // Starts at 2 because i is also the speed factor. Each barrel fires n bullets on one line,
        // which draw apart as they fly: level 2 in Boost gives speeds 2, 3 and 4.
        for (int i = 2; i <= n + 1; ++i) {
            for (int b = 2; b >= 0; --b) {
                if (mode == GAME_MODE_BOOST) fire(STYLE_D, c, barrel[b], d, novice() ? 0.75 * i : i, 2.0, 1.0);
                else if (mode == GAME_MODE_ORIGINAL) fire(STYLE_D, c, barrel[b], d, novice() ? 0.6 * i : i, 2.0, novice() ? 0.7 : 0.75);
                else fire(STYLE_E, c, barrel[b], d, 1.3 * i, 2.0, 0.8);
            }
            if (mode != GAME_MODE_UNLIMITED) continue;
            // Unlimited adds a second, smaller bullet per barrel at less than half the speed of
            // the first.
            for (int b = 2; b >= 0; --b) fire(STYLE_F, c, barrel[b], d, 0.6 * i, 2.0, 0.45);
        }
    }
    // Outside the period test, so the barrels turn on every frame and not just on firing ones.
    normaliseAngle(c, turn);
}

// Attack kinds 1 to 3 of levels 1 to 3 (1..3, 11..13, 21..23); 0 otherwise.
int attackKind(int pattern) {
    // Words such as 0, 10, 14 and 98 all give 0. Any non-zero result also guarantees that pattern
    // / 10 is 0..2, which the level tables rely on.
    if (pattern < 1 || pattern > 23) return 0;
    const int kind = pattern % 10;
    return kind >= 1 && kind <= 3 ? kind : 0;
}

bool aimsOnly(int pattern) { return pattern == 98 || pattern == 99; }

}  // namespace

void spawnStage1BossMainCannon(CMover* boss) {
    spawnBossPart(boss, BossPartShape{stage01MiddleBossMainCannonSlots, mainCannonShadowSlots, 0, -60, 0, 8.0,
                                     updateStage1BossMainCannon, drawStage1BossMainCannon, destroyBossPart});
}

void spawnStage1BossSubCannon(CMover* boss, double dx, double dy) {
    spawnBossPart(boss, BossPartShape{middleBossSubCannonSlots, nullptr, dx, dy, 10, 0.0, updateStage1BossSubCannon,
                                     drawDamageFlash, destroyBossPartSmall});
}

// Tint and position are copied before the state test, so a cannon that is no longer live still
// follows the body. The direction frame is stepped before the frame index is read, because the
// muzzles and the facing are both looked up by that index.
void updateStage1BossMainCannon(CMover* c) {
    const CMover* boss = c->parent;
    c->brightness = boss->brightness;
    followParentPart(c);
    if (c->state != MOVER_LIVE) return;
    stepDirectionFrame(c);
    if (c->age < QUIET_AGE) {
        turnTowardShip(c);
        return;
    }
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_TIME_ATTACK) return;
    const int k = turretFrame(c);
    const double facing = turretFacing(k);
    Point barrel[3];
    // The 60 matches the cannon's mount offset of -60, so the muzzle offsets are measured from the
    // body's centre.
    for (int b = 0; b < 3; ++b) barrel[b] = {c->x + mainCannonMuzzles[k][b].dx, c->y + 60 + mainCannonMuzzles[k][b].dy};
    const int p = boss->pattern;
    const int clock = boss->age;
    // For 98 and 99 this is 9, outside the tables, but attackKind returns 0 for them and no attack
    // is called.
    const int level = p / 10;
    switch (attackKind(p)) {
        case 1: fireStreams(c, mode, level, clock, barrel, facing, k); break;
        case 2: fireAimedFans(c, mode, level, clock, barrel, k); break;
        case 3: fireRotatingVolleys(c, mode, level, clock, barrel); break;
        default:
            if (aimsOnly(p)) turnTowardShip(c);
            break;
    }
}

void updateStage1BossSubCannon(CMover* c) {
    const CMover* boss = c->parent;
    c->brightness = boss->brightness;
    followParentPart(c);
    if (c->state != MOVER_LIVE) return;
    // Taken over each frame so that the cannon stays undrawn, emerges and flashes together with
    // the body.
    c->onDraw = boss->onDraw;
    // Kinds 1 and 2 and word 99 turn a second time further down. That turn comes after the facing
    // is read, so it affects later shots and not this frame's.
    turnTowardShip(c);
    stepDirectionFrame(c);
    const int k = turretFrame(c);
    const double facing = turretFacing(k);
    const Point muzzle = {c->x + subCannonMuzzles[k].dx, c->y + 12 + subCannonMuzzles[k].dy};
    const int p = boss->pattern;
    const int clock = boss->age;
    const int kind = attackKind(p);
    const int level = p / 10;
    const int mode = playSession.gameMode;
    const double spacing = degreeToRadian(3);
    // True once the cannon may fire; the Unlimited branch returns before it is tested.
    const bool gated = c->age >= SUB_CANNON_START_AGE && !novice();
    if (mode == GAME_MODE_UNLIMITED) {
        if (kind == 1) {
            turnTowardShip(c);
            if (clock % 60 == 57) {
                static const int ROWS[3] = {4, 6, 8};
                static const double SPEEDS[3] = {4, 4, 5};
                const int rows = ROWS[level];
                playEnemySoundEffect(SUB_CANNON_SOUND, 2);
                // Each row is slower and two bullets wider than the one before, so the volley
                // forms a wedge. Level 0 fires 4, 6, 8 and 10 bullets at speeds 4, 3.6, 3.2 and
                // 2.8.
                for (int i = 0; i < rows; ++i)
                    fireFan(STYLE_G, c, muzzle, facing, SPEEDS[level] - 0.4 * i, spacing, 1.5, 0.5, rows + 2 * i);
            }
        } else if (kind == 3) {
            const CMover* ship = c->aimShip;
            // Kind 3 fires only at a ship more than 30 above the cannon and within 50 of the
            // body's centre line. The null test must stay first.
            const bool inReach = ship != nullptr && ship->y < c->y - 30 && std::abs(ship->x - boss->x) < 50;
            if (inReach && c->age % 8 == 0) {
                static const int COUNTS[4] = {4, 6, 8, 10};
                static const double SPEEDS[4] = {6, 5.6, 5.2, 4.8};
                for (int i = 0; i < 4; ++i) fireFan(STYLE_G, c, muzzle, facing, SPEEDS[i], spacing, 1.5, 0.5, COUNTS[i]);
            }
        } else if (kind == 2 || p == 99) {
            turnTowardShip(c);
        }
        return;
    }
    if (!gated || mode == GAME_MODE_TIME_ATTACK) return;
    if (kind == 1) {
        turnTowardShip(c);
        if (mode == GAME_MODE_ORIGINAL && clock % 60 == 57) {
            playEnemySoundEffect(SUB_CANNON_SOUND, 2);
            // Level 2 fires 9, 7 and 5 bullets at 3, 2.6 and 2.2; the slowest row has 5 at each
            // level.
            for (int i = 0; i <= level; ++i)
                fireFan(STYLE_G, c, muzzle, facing, 3 - 0.4 * i, spacing, 1.5, 0.5, 5 + 2 * level - 2 * i);
        }
        if (mode == GAME_MODE_BOOST && clock % 60 == 0) {
            playEnemySoundEffect(SUB_CANNON_SOUND, 2);
            // Single bullets on one line, each 0.25 faster than the last, so they string out:
            // level 0 fires at 2, 2.25 and 2.5.
            for (int i = 0; i < level + 3; ++i) fireFan(STYLE_G, c, muzzle, facing, 2 + 0.25 * i, spacing, 1.5, 0.6, 1);
        }
    } else if (kind == 2 || p == 99) {
        turnTowardShip(c);
    }
}

void drawStage1BossMainCannon(CMover* c) {
    // The shadow goes first so that the cannon covers it, and height shifts it equally right and
    // down.
    if (c->shadowImages != nullptr)
        drawImageRotatedFlipFirst(0, c->shadowImages[c->shadowFrame], 1, c->x + c->height, c->y + c->height, c->scale,
                                  0);
    // The body's current callback draws the cannon but receives the cannon's record, which is why
    // the update copies the tint across.
    c->parent->onDraw(c);
}
