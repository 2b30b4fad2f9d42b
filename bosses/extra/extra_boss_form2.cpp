// The extra boss's second form: the spawn, the transformation that ends in
// the retreat or the fight, the main pattern's three scripts by game mode
// and the final pattern with its own time limit. The clock t of a script
// is read after its step.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/extra/extra.hpp"
#include "bosses/extra/extra_shared.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/input.hpp"
#include "platform/loading.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

using namespace extraboss;

namespace {

// Runs the second form as a chain of update routines, each handover replacing onUpdate: the
// transformation, then the retreat or the fight, then the final pattern. The pattern field is the
// running clock and goes back to zero at a handover, while age runs on from the fight into the
// final pattern and sets steering legs and fire rhythms there. The fight's scripts wait for the
// opening animation to become the roll, then choose steering and fire by clock windows. Both fight
// routines step the motion before they steer, so a velocity set there counts from the next frame.
constexpr unsigned int PINK = 0xFFA4A4;
constexpr int LAYER = 17;
constexpr int FIGHT_TRACK = 19;
constexpr int STAGE_CLEAR_SCREEN_GROUP = 12;
constexpr double MAX_DIMMING = 128;
constexpr double DEGREE = SINGLE_PI / 180;

// The transformation's blast: the sprites, rings and pieces 80 below the
// centre, after the transformation's own two sounds.
const PhaseEntryBurst TRANSFORMATION_BURST = {18, hahenSilverSlots, 1.0, 700, 60, 10, 1.5, 0, 80, 80, false};

// One explosion of the transformation at a point within 100 of the centre:
// a, b, the size s, the sound e of the two-entry list (-1 or 0) and one
// unused draw, in this order.
void transformationExplosion(CMover* b) {
    // A negative limit yields values from just above it up to 0, as with the two-entry list, so
    // this offset runs from -99 to 100.
    const int dx = randomUpTo(-200) + 100;
    const int dy = randomUpTo(-200) + 100;
    const double s = (randomUpTo(8) + 8) / 10.0;
    const int e = randomUpTo(-2);
    randomUpTo(-2);  // drawn and never read
    // With e at -1 or 0 this picks entry 2 or 3 of the explosion sounds.
    playExplosionTableSound(e + 3);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, b->x + dx, b->y + dy, 0, -3.0, 0.4 * s, s, 18, 48);
    spawnExplosionPieces(3, hahenSilverSlots, b->x + dx, b->y + dy, 8, 8, 1, 1, s);
}

void playFightStartSounds() {
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    for (int i = 0; i < 3; ++i) playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
}

// Ends the encounter without the fight. Speed and clocks restart from zero because the retreat
// builds its climb from vy alone, and the hit points of the fight are replaced by the retreat's
// own.
void startRetreat(CMover* b) {
    b->onUpdate = extraBossRetreat;
    b->pattern = 0;
    b->age = 0;
    b->vy = 0;
    b->noCollision = 0;
    b->maxHp = b->hp = EXTRA_BOSS_RETREAT_HIT_POINTS;
    // The loading mode is set before the request, so the stage clear screen's group can load while
    // the boss is still leaving.
    setAsyncLoading(1);
    loadScreenAssetGroup(STAGE_CLEAR_SCREEN_GROUP);
}

// Turns the transformed body into the fighting boss. Age and pattern both restart here: age
// measures the whole fight and its time limit, and pattern stays at zero until a script begins to
// step it.
void startFight(CMover* b) {
    b->onUpdate = extraBossForm2Pattern;
    b->vy = -1.85;
    b->pattern = 0;
    b->age = 0;
    playFightStartSounds();
    world.screen = stage5ExtraBossSecondFight;
    playMusicTrack(0, FIGHT_TRACK, world);
    b->animSpeed = 2.0;
    b->frame = 0;
    // Ten frames make frame 9 the last of the opening animation, the frame stepSecondFormRoll
    // waits for. A shorter cycle would never reach it, and the scripts, which need the roll, would
    // not start.
    b->framesPerCycle = b->frameCount = 10;
    b->noCollision = 0;
    spawnBossGauge(b);
    // The second form counts as reached for this record only when the stage start code is not
    // positive and no replay is being played back. The record below is not bound to that
    // condition.
    if (stageProgress.stageStartCode <= 0 && replaySession.replayMode != REPLAY_PLAYBACK)
        keepBestValue(EXTRA_BOSS_PROGRESS_SECOND_FORM, stageProgress.stageProgressByMode.data());
    recordBestProgress(EXTRA_BOSS_BEST_SECOND_FORM, 1);
}

// Swaps the finished opening animation for the roll. The test on the image list makes the swap
// happen once, since the list differs from then on; the frame is put back to 0 so that the roll
// does not start at frame 9.
void stepSecondFormRoll(CMover* b) {
    if (b->images == finalHOpenSlots && b->frame == 9) {
        setAnimation(b, finalHOpenRollSlots, -1.0, 8);
        b->frame = 0;
    }
}

// The body's dimming is kept in frictionX. At 0.05 a call, a climb from 0 to the limit of 128
// takes 2560 calls, and it carries on from the main pattern into the final one.
void dimBody(CMover* b) { b->frictionX = std::min(b->frictionX + 0.05, MAX_DIMMING); }

bool rolling(const CMover* b) { return b->images == finalHOpenRollSlots; }

// The hover repeats over 600 frames of t, not of the script's own cycle. A script of 1600 frames
// therefore starts its second round at 1600 % 600 = 400, in a different part of the hover from its
// first.
void steerHover(CMover* b, int t, double speed, double accel) {
    const SteerRow rows[3] = {{200, 360, 100}, {400, 420, 90}, {0, 300, 90}};
    steerByCycle(b, t % 600, rows, speed, accel);
}

// --- The shared pieces of the scripts ---
void chargeOpening(CMover* b, int t, int c) {
    // Both callers have cycles that divide by 20 (1600 and 2300), so the sounds fall on the same
    // clocks c in every round. The very first round has no c of 0, because t starts at 1.
    if (t % 20 == 0) playPower11();
    if (c == 1) {
        spawnChargeGlow(118, 0, 20, 2.0, 1, b);
        // Overwrites the vy the hover steering has just set in this frame, in proportion to the
        // height: y of 90 gives -0.5 and y of 180 gives -1. It must therefore run after the
        // steering.
        b->vy = b->y / -180;
    }
}

// A full ring of n bullets about the aimed direction turned back by half a
// degree a clock frame.
void fireSpiralRing(CMover* b, int t, int n, double speed, double scale) {
    playBosu27();
    playBosu27();
    // The aim is taken anew for each ring, and the turn grows with t on top of it. Against a ship
    // that stays in line, rings fired 9 frames apart are turned 4.5 degrees from one another,
    // which draws the spiral.
    const double centre = angleToShip(b->x, b->y) - t * 0.5 * DEGREE;
    fireFan(b, b->x, b->y + 10, {bullet57Slots, n, centre, speed, 360.0 / n * DEGREE, 1.0, scale});
}

// --- Game mode 1 ---
void steerOriginal(CMover* b, int t, int c) {
    if (c < 120) {
        steerHover(b, t, 3.0, 0.1);
    } else if (c < 300) {
        steerHover(b, t, 1.2, 0.03);
    } else if (c > 300 && c < 900) {
        static const double HEIGHTS[3] = {90, 140, 110};
        static const double STEPS[3] = {0.06, 0.04, 0.05};
        // The height is chosen from t % 600, so the window from 301 to 899 starts on the 140
        // height in the first round (t = 301) but on the 90 height in the second (t = 1901,
        // remainder 101).
        const int k = t % 600 < 200 ? 0 : t % 600 < 400 ? 1 : 2;
        steerTowardPoint(b, aimedShip()->x, HEIGHTS[k], 2.0, STEPS[k]);
    } else if (c > 900 && c < 920) {
        steerTowardPoint(b, 360, 240, 1.5, 0.1);
    } else if (c > 920) {
        steerTowardPoint(b, aimedShip()->x, aimedShip()->y, 1.0, 0.02);
    }
}

void warningRaysOriginal(CMover* b) {
    const bool n = novice();
    const double aim = angleToShip(b->x, b->y);
    for (int k = 0; k < (n ? 14 : 20); ++k) {
        // The constant added is half the spacing between rays: 12.86 of 25.71 degrees for 14 rays,
        // 9 of 18 degrees for 20. The first two rays thus lie evenly on either side of the aim,
        // and the line to the ship itself stays open.
        const double angle = n ? aim - 25.714285714285715 * k * DEGREE + 0.2243994815008981
                               : aim - degreeToRadian(18 * k) + 0.15707963705062866;
        spawnAttachedEffectSimple(b, 3, 0, 20, n ? 85 : 70, angle, n ? 4.5 : 8.0, 0.7);
    }
}

// Twelve bullets from an ellipse under the body, going straight down.
void fireEllipseRain(CMover* b, int t) {
    const bool n = novice();
    playBosu27();
    // Speed climbs within a burst, so later volleys catch up with earlier ones. The caller fires
    // on multiples of 4 in the first 30 frames of the period, which gives 3.0 up to 8.6 for a
    // novice and 4.0 up to 9.6 otherwise.
    const double speed = n ? (t % 90) * 0.2 + 3.0 : (t % 60) * 0.2 + 4.0;
    for (int j = 0; j < 12; ++j) {
        // The start angle turns with t, so successive volleys leave from shifted points of the
        // ellipse even though the bullets all head the same way.
        const double theta = degreeToRadian(t + 30 * j);
        const double px = b->x + 22 * std::cos(theta);
        const double py = b->y + 24 + 12 * std::sin(theta);
        // Points more than 20 below the centre ask for the 256 pool first, the others for the 512
        // pool. fireRingOfFans splits its points by the same line.
        fireFan(b, px, py, {bullet41Slots, 1, degreeToRadian(90), speed, 0, 1.0, 1.0,
                            py > b->y + 20 ? POOL_256_FIRST : POOL_512_FIRST});
    }
}

// Accelerating fans from points on a ring about the body.
void fireRingOfFans(CMover* b) {
    const bool n = novice();
    const int step = n ? 45 : 30;
    for (int k = 0; k < 360; k += step) {
        playBosu27();
        const double px = b->x + 42 * std::cos(degreeToRadian(k));
        const double py = b->y - 3 + 22 * std::sin(degreeToRadian(k));
        // Speed is drawn before the aim offset, for each point in turn. Swapping or dropping a
        // draw would hand different numbers to the draws that follow.
        const int r = randomUpTo(n ? 80 : 100);
        const double v = n ? r / 150.0 + 1.5 : r / 100.0 + 2.0;
        const int d = randomUpTo(n ? 100 : 80);
        const double centre = angleToShip(px, py) + degreeToRadian(d - (n ? 50 : 40));
        // The scale follows the speed, v / 3.5, so a fan at 3.5 has normal size and a slower one
        // is smaller. The aim is taken from the point on the ring, not from the centre of the
        // body.
        fireAcceleratingFan(b, px, py,
                            {bullet73Slots, n ? 5 : 7, centre, v, degreeToRadian(n ? 55 : 45), 1.0, v / 3.5,
                             py > b->y + 20 ? POOL_256_FIRST : POOL_512_FIRST},
                            0, 0.01);
    }
}

// One round lasts 1600 frames of t: charge, rays at 120 as the warning, spiral rings from 131,
// ellipse rain with fans of bullets, and missiles from 921 to the end. Windows are tested on c but
// rhythms on t, so a rhythm can fall on other clocks in the next round.
void scriptOriginal(CMover* b, int t) {
    const int c = t % 1600;
    const bool n = novice();
    steerOriginal(b, t, c);
    if (c < 100) chargeOpening(b, t, c);
    if (c == 120) warningRaysOriginal(b);
    // The count is cut to a whole number: 131 / 120 + 18 gives 19 and 299 / 120 + 18 gives 20, so
    // one bullet is added from c = 240 on.
    if (c >= 131 && c <= 299 && t % (n ? 18 : 9) == 0)
        fireSpiralRing(b, t, static_cast<int>(c / 120.0 + 18), n ? c / 100.0 + 2.6 : c / 50.0 + 3.0, 1.1);
    if (c >= 301 && c <= 899 && t % (n ? 90 : 60) < 30 && t % 4 == 0) fireEllipseRain(b, t);
    if (c >= 301 && c <= 799 && t % (n ? 70 : 45) == 0) fireRingOfFans(b);
    if (c >= 921 && t % (n ? 70 : 60) < 30 && t % 10 == 0) {
        const int count = randomUpTo(6) + 6;
        fireExtraBossMissiles(b, false, count);
    }
}

// --- Game mode 2 ---
void scriptUnlimited(CMover* b, int t) {
    const int c = t % 2300;
    if (c < 120) steerHover(b, t, 3.0, 0.2);
    else if (c < 400) steerHover(b, t, 1.2, 0.03);
    if (c < 100) chargeOpening(b, t, c);
    if (c == 120) {
        const double aim = angleToShip(b->x, b->y);
        for (int k = 0; k < 30; ++k) spawnAttachedEffectSimple(b, 3, 0, 0, 70, aim - degreeToRadian(12 * k), 9.0, 0.7);
    }
    // The ring grows from 26 bullets at c = 131 to 30 at c = 399, while the speed rises from about
    // 4.3 to about 7.
    if (c >= 131 && c <= 399 && t % 8 == 0) fireSpiralRing(b, t, static_cast<int>(c / 60.0 + 24), c / 100.0 + 3.0, 1.0);
    if (c == 410) {
        playBosu27();
        // 72 bullets 5 degrees apart close a full circle.
        fireFan(b, b->x, b->y + 10, {bullet58Slots, 72, angleToShip(b->x, b->y + 10), 8.0, degreeToRadian(5), 1.0, 1.0});
    }
    if (c >= 461 && c <= 1299) {
        if (t % 200 < 100) steerTowardPoint(b, aimedShip()->x, 90, 2.0, 0.06);
        else steerTowardPoint(b, aimedShip()->x, 390, 2.0, 0.05);
        if (t % 20 == 0) {
            for (int k = 0; k < 360; k += 30) {
                playBosu27();
                const double px = b->x + 42 * std::cos(degreeToRadian(k));
                const double py = b->y - 3 + 22 * std::sin(degreeToRadian(k));
                // These four draws are separate statements because C++ leaves the order of
                // evaluation of function arguments open; written inside the call, the numbers
                // could land in different places.
                const int r1 = randomUpTo(-20);
                const int r2 = randomUpTo(20);
                const int r3 = randomUpTo(20);
                const int r4 = randomUpTo(10);
                fireBulletEx(bullet59Slots, 1, accelerateEnemyBullet, POOL_512_FIRST, FLASH_RED, b, px, py,
                             degreeToRadian(85 + r4), (r3 + 40) / 10.0, 2.0, (r2 + 60) / 100.0, (r1 + 10) / 500.0,
                             -0.05, 4);
            }
        }
    }
    if (c >= 1301 && c <= 1319) steerTowardPoint(b, 360, 160, 1.5, 0.3);
    if (c >= 1381) {
        steerHover(b, t, 1.2, 0.03);
        if (t % 60 < 40 && t % 8 == 0) {
            const int count = randomUpTo(6) + 6;
            fireExtraBossMissiles(b, false, count);
        }
        const int m = t % 60;
        if (m == 0 || m == 30) {
            const double aim = angleToShip(b->x, b->y + 10);
            const int count = m == 0 ? 12 : 13;
            // Both spacings close a full circle: 12 bullets at 30 degrees, or 13 at about 27.7.
            // The odd count shifts the gaps between one volley and the next.
            const double spacing = m == 0 ? 0.523598776 : 0.4833218259;
            // 0.0698 is 4 degrees. Two rings of smaller bullets flank the full-sized ring, one on
            // either side, and the volleys at m = 15 and m = 45 use the same offset, one side at a
            // time.
            const double turns[3] = {-0.06981317, 0.06981317, 0};
            const double scales[3] = {0.7, 0.7, 1.0};
            for (int i = 0; i < 3; ++i)
                fireFan(b, b->x, b->y + 10,
                        {bullet56Slots, count, aim + turns[i], 2.5, spacing, 1.0, scales[i], POOL_256_FIRST});
        }
        if (m == 15 || m == 45) {
            const double aim = angleToShip(b->x, b->y + 10) + (m == 15 ? 0.06981317 : -0.06981317);
            fireFan(b, b->x, b->y + 10, {bullet10BSlots, 12, aim, 2.5, 0.523598776, 1.0, 0.7, POOL_256_FIRST});
        }
    }
}

// --- Game mode 0, on the age ---
// A stream: the large bullets, and with ARCADE the small ones at half speed.
void fireStream(CMover* b, int degrees, int count, double speed, double noviceSpeed, double spacing, int smallCount) {
    const double a = degreeToRadian(degrees);
    if (novice()) {
        fireFan(b, b->x, b->y + 10, {bullet67Slots, count, a, noviceSpeed, spacing, 2.0, 1.0, POOL_256_FIRST});
        return;
    }
    fireFan(b, b->x, b->y + 10, {bullet67Slots, count, a, speed, spacing, 2.0, 1.0, POOL_256_FIRST});
    fireFan(b, b->x, b->y + 10, {bullet62Slots, smallCount, a, speed / 2, spacing, 2.0, 0.6, POOL_512_FIRST});
}

struct AimedWindow {
    int count;
    int spacingDegrees;
};
constexpr AimedWindow BOOST_AIMED_WINDOWS[6] = {{4, 2}, {5, 16}, {4, 20}, {5, 18}, {4, 12}, {5, 2}};

// Runs on age rather than on pattern, over 2440 frames. Its caller lets it in only after age 150,
// so the first round misses the start of the first streams, which later rounds play in full.
void scriptBoost(CMover* b) {
    const int age = b->age;
    const int c = age % 2440;
    const bool arcadeRules = arcade();
    if (age % 4 == 0) {
        if (c < 120) {
            playBosu27();
            // The formulas make the stream reverse without a jump. At c = 120 this leg would stand
            // at 630, the same direction as the 270 where the next leg begins, and the following
            // joints up to c = 480 also meet at 270, straight up.
            fireStream(b, 3 * c + 270, 1, 4.0, 3.5, 0, 1);
        } else if (c < 240) {
            playBosu27();
            fireStream(b, 630 - 3 * c, 1, 4.0, 3.5, 0, 1);
        } else if (c < 360) {
            playBosu27();
            fireStream(b, 3 * c - 450, 2, 4.2, 3.75, 0.261799388, 2);
        } else if (c < 480) {
            playBosu27();
            fireStream(b, 1350 - 3 * c, 2, 4.2, 3.75, 0.261799388, 2);
        } else if (c < 580) {
            playBosu27();
            fireStream(b, 4 * c - 1650, 4, 4.5, 4.0, 0.34906585, 3);
        } else if (c < 680) {
            playBosu27();
            playBosu27();
            // This leg starts again at 270 although the one before would stand at 310 by then.
            // With four bullets 20 degrees apart, that shift is two whole spacings.
            fireStream(b, 2590 - 4 * c, 4, 4.5, 4.0, 0.34906585, 3);
        }
    }
    if (c >= 761 && c <= 1359 && age % 3 == 0) {
        playBosu27();
        const int w = waveValue(c, 1);
        const int extra = arcadeRules ? 0 : 5;
        // Three pairs of bullets about straight down, the widest pair the fastest. The wave w
        // moves the outer gap by its full value, the middle by half and the inner by a quarter;
        // without the arcade rules each gap is 5 degrees wider.
        const double spacings[3] = {(w + 37 + extra) * DEGREE, (w / 2.0 + 22 + extra) * DEGREE,
                                    (w / 4.0 + 7 + extra) * DEGREE};
        const double speeds[3] = {7.0, 6.0, 5.0};
        const double scales[3] = {1.2, 1.0, 0.9};
        for (int i = 0; i < 3; ++i)
            fireFan(b, b->x, b->y + 10,
                    {bullet59Slots, 2, 1.570796327, speeds[i], spacings[i], 2.0, scales[i], POOL_256_FIRST});
        if (arcadeRules && c >= 801 && c <= 1309) {
            for (int k = 0; k < 6; ++k) {
                // Window k covers the clocks 801 + 90k to 859 + 90k, so the windows lie 30 frames
                // apart and at most one fires. Inside it the speed rises with the clock, from
                // 1.625 on its first frame to 8.875 on its last.
                if (c <= 800 + 90 * k || c >= 860 + 90 * k) continue;
                const AimedWindow& wdw = BOOST_AIMED_WINDOWS[k];
                fireFan(b, b->x, b->y + 10,
                        {bullet66Slots, wdw.count, angleToShip(b->x, b->y + 10), (c - 800 - 90 * k) * 0.125 + 1.5,
                         degreeToRadian(wdw.spacingDegrees), 2.0, 0.9});
            }
        }
    }
    if (arcadeRules && (c == 1370 || c == 1390 || c == 1410)) {
        const int count = c == 1370 ? 9 : c == 1390 ? 12 : 15;
        const int spacing = c == 1370 ? 20 : c == 1390 ? 16 : 14;
        for (int i = 0; i < 4; ++i) {
            playBosu27();
            // The four layers leave together at 5.8, 5.2, 4.6 and 4.0 and draw apart as they fall.
            fireFan(b, b->x, b->y - 30,
                    {bullet70Slots, count, degreeToRadian(90), 5.8 - 0.6 * i, degreeToRadian(spacing), 2.0, 1.0,
                     POOL_256_FIRST});
        }
    }
    if (c >= 1481) {
        if (age % 8 == 0 && age % (arcadeRules ? 60 : 90) < 35) {
            const int count = randomUpTo(4) + 4;
            fireExtraBossMissiles(b, false, count);
        }
        // Added after the caller's steering, so this small push acts on top of the hover in the
        // same frame.
        b->vy += 0.01;
    }
}

// --- The final pattern ---
struct ZigZag {
    double x, y, accel;
};
// Walks four legs, 30 frames each in BOOST and 40 otherwise. The leg comes from age, which the
// handover does not reset, so the first leg depends on how long the fight has lasted.
void steerFinal(CMover* b) {
    const int mode = gameMode();
    if (mode == GAME_MODE_BOOST) {
        static const ZigZag LEGS[4] = {{360, 65, 0.1}, {520, 90, 0.15}, {360, 100, 0.1}, {200, 80, 0.15}};
        const ZigZag& leg = LEGS[(b->age % 120) / 30];
        steerTowardPoint(b, leg.x, leg.y, 4.0, leg.accel);
        return;
    }
    const double low = mode == GAME_MODE_UNLIMITED ? 120 : 150;
    const ZigZag legs[4] = {{230, 65, 0.2}, {490, 65, 0.3}, {230, low, 0.3}, {490, low, 0.2}};
    const ZigZag& leg = legs[(b->age % 160) / 40];
    steerTowardPoint(b, leg.x, leg.y, 4.0, leg.accel);
}

void fireFinalBoost(CMover* b) {
    const bool arcadeRules = arcade();
    if (b->age % (arcadeRules ? 10 : 12) != 0) return;
    playNumberedSoundEffect(99, 2);
    const double a = degreeToRadian(2 * b->age);
    const int r = randomUpTo(6);
    const double v = (r * 0.1 + (arcadeRules ? 3.0 : 2.8)) * bulletRankSpeedFactor(1);
    const int s = randomSign();
    double f = 1;
    // The rings share one centre and differ by k degrees to the drawn side, each at 0.82 of the
    // speed before it (1, 0.82, 0.67, 0.55), which bends the eight arms. In this mode the missiles
    // do not turn during the final pattern, so the shape holds.
    for (int k = 0; k < (arcadeRules ? 4 : 2); ++k) {
        for (int j = 0; j < 8; ++j) {
            const double step = arcadeRules ? degreeToRadian(45 * j) : 45 * j * SINGLE_PI / 180;
            spawnExtraBossMissile(b->x, b->y + 10, a + s * degreeToRadian(k) + step, v * f, 0, b);
        }
        f *= 0.82;
    }
}

void fireFinalUnlimited(CMover* b) {
    const int t = b->pattern;
    const int age = b->age;
    if (t % 800 < 600) {
        if (age % 7 == 0) playNumberedSoundEffect(99, 2);
        if (age % 6 == 0) {
            const double speed = waveValue(age, 4) * 0.03125 + 8.0;
            // 16 missiles at 22.5 degrees make a full circle, and as the circle turns with age,
            // volleys 6 frames apart differ by 6 degrees.
            for (int i = 0; i < 16; ++i)
                spawnExtraBossMissile(b->x, b->y + 10, degreeToRadian(age) + i * 22.5 * DEGREE, speed, 0, b);
        }
    }
    // Overlaps the missile circles for t % 800 from 551 to 599, then carries on alone to the end
    // of the 800 frames.
    if (t > 420 && t % 800 > 550 && age % 11 == 0) {
        playBosu27();
        playBosu27();
        fireAcceleratingFan(b, b->x, b->y, {bullet60Slots, 30, -0.8 * t * DEGREE, 1.8, degreeToRadian(12), 1.0, 0.7},
                            0, 0.02);
    }
}

void fireFinal(CMover* b) {
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL:
        if (arcade()) {
            // In this mode fireExtraBossRadial launches a second missile for each one counted, so
            // 10 here puts out 20.
            if (b->age % 10 == 0) fireExtraBossRadial(b, 10);
        } else if (b->age % 16 == 0) {
            const int n = randomUpTo(-1) + 7;  // 7; the draw is made all the same
            fireExtraBossRadial(b, n);
        }
        break;
    case GAME_MODE_UNLIMITED: fireFinalUnlimited(b); break;
    case GAME_MODE_BOOST: fireFinalBoost(b); break;
    default: break;
    }
}

// Weak enough, or fought long enough, for the final pattern.
bool mainPatternEnds(const CMover* b) {
    const bool unlimited = gameMode() == GAME_MODE_UNLIMITED;
    return b->hp < (unlimited ? 180000 : 120000) || b->age > (unlimited ? 10800 : 8300);
}

}  // namespace

int extraBossForm2HitPoints(int mode) {
    switch (mode) {
    case GAME_MODE_BOOST: return 330000;
    case GAME_MODE_ORIGINAL: return 340000;
    case GAME_MODE_UNLIMITED: return 500000;
    default: return 0;
    }
}

void spawnExtraBossForm2(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.middleEnemyPool);
    // With no free slot nothing is built yet; the request goes to the spawn retry with the same
    // position.
    if (b == nullptr) {
        startSpawnRetry(2, x, y);
        return;
    }
    initMover(b, closeRollSlots, x, y, 0, 0, BODY_ANGLE, TURN_RATE, 1.0);
    b->maxHp = b->hp = extraBossForm2HitPoints(gameMode());
    b->killScore = EXTRA_BOSS_FORM2_SCORE;
    b->starCount = EXTRA_BOSS_STARS;
    b->drawLayer = LAYER;
    setFormBox(b);
    spawnFormMountPoints(b);
    giveFormShadow(b);
    b->brightness = 255;
    b->pattern = 0;
    // Collision stays off through the whole transformation. startFight and startRetreat are the
    // two places that clear the flag.
    b->noCollision = 1;
    setAnimation(b, closeRollSlots, 1.0, 8);
    b->onUpdate = extraBossForm2Update;
    b->onDraw = drawExtraBossBody;
    b->onHit = extraBossDestroyed;
}

void extraBossForm2Update(CMover* b) {
    steerByHoverCycle(b, b->age % 600, 290, 1.0, 0.02);
    b->stepMotion(67108864, 67108864, 67108864, false, true);
    b->pattern += 1;
    const int t = b->pattern;
    const int a = b->age;
    if (t < EXTRA_BOSS_TRANSFORMATION_BLAST) {
        if (a % 6 == 0) {
            transformationExplosion(b);
            transformationExplosion(b);
        }
        if (a % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 240, 210);
    }
    // An exact match on the clock, so the blast and the change to the opening animation happen
    // once. That animation must be in place before the fight starts, as the roll is entered only
    // from it.
    if (t == EXTRA_BOSS_TRANSFORMATION_BLAST) {
        playNumberedSoundEffect(60, 2);
        playNumberedSoundEffect(94, 2);
        spawnPhaseEntryBurst(b, TRANSFORMATION_BURST);
        spawnColourFade(PINK, 0, LAYER, 999999, 0, 2.0);
        setAnimation(b, finalHOpenSlots, 1.0, 1);
        b->frame = 0;
        b->vx = 0;
        b->vy = 1;
    }
    if (t < EXTRA_BOSS_TRANSFORMATION_END) return;
    // A run without continues earns the true ending here; one with
    // continues keeps a word of 2 it already had.
    if (playSession.continueCount == 0) extraBossWord = 2;
    else if (extraBossWord != 2) {
        startRetreat(b);
        return;
    }
    startFight(b);
}

void extraBossRetreat(CMover* b) {
    // vy loses 0.01 a frame from zero, so it stands at -1 after 100 frames and the exit starts
    // slowly.
    b->stepMotion(256, 2000, 256, false, true);
    b->vy -= 0.01;
    if (b->y < -200) {
        startStageClear();
        b->release();
    }
}

void extraBossForm2Pattern(CMover* b) {
    stepSecondFormRoll(b);
    extraBossGuardStep(b);
    b->stepMotion(512, 1024, 512, false, true);
    const int mode = gameMode();
    // Skips ages 61 to 119 in this mode, which also brings the time limit on age 60 frames closer.
    if (mode == GAME_MODE_BOOST && b->age == 60) b->age = 120;
    if (b->age < 60) steerTowardPoint(b, 360, 100, 2.0, 0.04);
    dimBody(b);
    if (mode == GAME_MODE_BOOST) {
        static const SteerRow ROWS[3] = {{200, 360, 100}, {400, 420, 105}, {0, 300, 95}};
        steerByCycle(b, b->age % 600, ROWS, 1.2, 0.015);
        if (rolling(b) && b->age > 150) scriptBoost(b);
    } else if (rolling(b) && b->age > 50) {
        // The script clock steps only while the body rolls and age is past 50, so a script starts
        // at t = 1 whatever the opening took. In BOOST pattern is left at zero and age takes its
        // place.
        b->pattern += 1;
        if (mode == GAME_MODE_ORIGINAL) scriptOriginal(b, b->pattern);
        else if (mode == GAME_MODE_UNLIMITED) scriptUnlimited(b, b->pattern);
    }
    if (mainPatternEnds(b)) {
        // The missiles compare this pointer to learn the boss's stage, so from here on those in
        // flight take the final pattern's homing limit and speed rule.
        b->onUpdate = extraBossFinalPattern;
        startBulletCancel(b, 1, 0, 2);
        b->pattern = 0;
    }
}

void extraBossFinalPattern(CMover* b) {
    stepSecondFormRoll(b);
    extraBossGuardStep(b);
    b->stepMotion(512, 1024, 512, false, true);
    dimBody(b);
    b->pattern += 1;
    const int t = b->pattern;
    steerFinal(b);
    // The first 119 frames are a pause with charge sounds and a glow; the body already moves along
    // its legs.
    if (t < 120) {
        if (t % 20 == 11) playPower11();
        if (t == 10) spawnChargeGlow(100, 0, 20, 3.0, 1, b);
    } else {
        fireFinal(b);
    }
    // The pattern's own time limit, as a phase's: no kill points, no stars.
    if (t > (gameMode() == GAME_MODE_UNLIMITED ? 9000 : 7200)) {
        b->killScore = 0;
        b->lastHitValue = 0;
        addLevelProgress(-(50.0 * scoreCounters.levelCounter));
        // Score, last hit value, hit points and stars are all cleared before onHit is called, so
        // the destruction it starts finds nothing left to award.
        b->hp = 0;
        b->starCount = 0;
        b->onHit(b);
    }
}
