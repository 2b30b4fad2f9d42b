// Phase 1 of the stage-5 boss, the closed shell swaying with the stage
// scroll: pattern 1A, centre fans that grow with the counter and volleys
// from the flank vents, and pattern 1B, a charge, a long red laser and the
// rings of the shoulder cannons. Ages are read after the motion step.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage5/stage5.hpp"
#include "bosses/stage5/stage5_shared.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

using namespace stage5boss;

const Vent stage5boss::flankVents[8] = {{77, 66}, {97, 55}, {112, 40}, {124, 24},
                                        {77, 88}, {97, 77}, {112, 62}, {124, 46}};

void stage5boss::fireFlankVolley(CMover* b, const int (&bases)[4], double offset, double speed,
                                 const BulletLook& look, double scale) {
    for (int i = 0; i < 8; ++i) {
        const double angle = degreeToRadian(bases[i % 4]) + offset;
        BossFan shot = {look, 1, angle, 0, speed, 1.0, scale};
        fireBossFan(b, b->x + flankVents[i].dx, b->y + flankVents[i].dy, shot);
        shot.centre = mirrorAngle(angle);
        fireBossFan(b, b->x - flankVents[i].dx, b->y + flankVents[i].dy, shot);
    }
}

namespace {

constexpr int PATTERN_1A_FRAMES = 500;
constexpr int PATTERN_1B_FRAMES = 720;
constexpr int CHARGE_FRAMES = 101;
constexpr int FLANK_VOLLEYS_UNTIL = 450;
constexpr double FAN_SPACING = 0.06981317;  // 4 degrees
constexpr double RING_8_SPACING = 0.785398163;
const int PHASE1_BASES[4] = {45, 42, 39, 36};

// The small guns of the BOOST shell, from the body's centre.
struct Gun {
    int dx, dy;
};
constexpr Gun SMALL_GUNS[4] = {{-32, 15}, {32, 15}, {-80, 45}, {80, 45}};

void phaseOneStep(CMover* b) {
    swayWithStageScroll();
    stepBodyWithScroll(b);
    b->pattern += 1;
}

// Aimed from the centre muzzle every 50 frames past 40 (every 80 under the
// NOVICE rules of ORIGINAL), with more bullets as t grows.
void fireCentreFans(CMover* b, int t) {
    const double x = b->x;
    const double y = b->y + 100;
    const int mode = gameMode();
    if (mode == GAME_MODE_ORIGINAL && novice()) {
        if (t > 40 && t % 80 == 0)
            fireAimedBossFan(b, x, y, {look(bullet44Slots), 10 + t / 30, 0, 0.06632251342137654, 1.8, 2.0, 1.0, 3});
        return;
    }
    if (t <= 40 || t % 50 != 0) return;
    switch (mode) {
    case GAME_MODE_ORIGINAL:
        playBosu27();
        playBosu27();
        fireAimedBossFan(b, x, y, {look(bullet44Slots), 17 + t / 30, 0, FAN_SPACING, 1.5, 2.0, 1.0, 3});
        break;
    case GAME_MODE_UNLIMITED:
        playBosu27();
        playBosu27();
        fireAimedBossFan(b, x, y, {look(bullet58Slots), 17 + t / 20, 0, FAN_SPACING, 1.6, 2.0, 1.0, 3});
        fireAimedBossFan(b, x, y, {look(bullet58Slots), 17 + t / 25, 0, FAN_SPACING, 1.4, 2.0, 0.8, 3});
        fireAimedBossFan(b, x, y, {look(bullet58Slots), 17 + t / 30, 0, FAN_SPACING, 1.2, 2.0, 0.6, 3});
        break;
    case GAME_MODE_BOOST: {
        playBosu27();
        playBosu27();
        fireAimedBossFan(b, x, y, {look(bullet46Slots), 7 + t / 60, 0, FAN_SPACING, 1.5, 2.0, 1.25, 2});
        if (!arcade()) break;
        const int k = t / 60;
        const int spacings[4] = {70 + 4 * k, 77 + 4 * k, 130 + 4 * k, 137 + 4 * k};
        for (int i = 0; i < 6; ++i) {
            const double speed = 2.0 - 0.2 * i;
            for (int degrees : spacings)
                fireAimedBossFan(b, x, y, {look(bullet53Slots), 2, 0, degreeToRadian(degrees), speed, 2.0, 1.0, 2});
        }
        break;
    }
    default: break;
    }
}

// Every 8th frame (4th in UNLIMITED) before t 450, faster as t grows.
void fireFlankVolleys(CMover* b, int t) {
    const int mode = gameMode();
    if (t >= FLANK_VOLLEYS_UNTIL || mode == GAME_MODE_TIME_ATTACK) return;
    if (t % (mode == GAME_MODE_UNLIMITED ? 4 : 8) != 0) return;
    playBosu26();
    const double speed = std::min(t / 80.0 + 2.5, 8.0);
    switch (mode) {
    case GAME_MODE_ORIGINAL: fireFlankVolley(b, PHASE1_BASES, 0, speed, look(bullet09GSlots), 1.0); break;
    case GAME_MODE_UNLIMITED: fireFlankVolley(b, PHASE1_BASES, 0, speed, look(bullet09RRSlots), 0.8); break;
    default: fireFlankVolley(b, PHASE1_BASES, 0, speed, look(bullet09RRSlots), 1.0); break;
    }
}

// Single bullets from both cannons in two turning spreads of count, step
// degrees apart, the right one mirrored.
void fireCannonSpreads(CMover* b, int t, int count, double step, double speed) {
    for (int i = 0; i < count; ++i)
        fireBossFan(b, leftCannonX(b), cannonY(b),
                    {look(bullet10BSlots), 1, degreesInRadians(0.6 * t + step * i), 0, speed, 1.0, 0.6});
    for (int i = 0; i < count; ++i)
        fireBossFan(b, rightCannonX(b), cannonY(b),
                    {look(bullet10BSlots), 1, degreesInRadians(-0.6 * t - step * i), 0, speed, 1.0, 0.6});
}

// One bullet56 from each cannon: the left at the angle, the right at minus it.
void fireCannonPair(CMover* b, double angle, double speed, int count, double spacing, double scale) {
    fireBossFan(b, leftCannonX(b), cannonY(b), {look(bullet56Slots), count, angle, spacing, speed, 1.5, scale});
    fireBossFan(b, rightCannonX(b), cannonY(b), {look(bullet56Slots), count, -angle, spacing, speed, 1.5, scale});
}

// The cannon rings of 1B: ORIGINAL's turn with t, the others with the
// body's age, so that theirs run on across the hand-overs.
void fireCannonRings(CMover* b, int t) {
    const int age = b->age;
    const int w2 = waveValue(age, 2);
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL:
        if (arcade() && t % 20 == 0) {
            playBosu27();
            fireCannonSpreads(b, t, 32, 11.25, 2.0 + w2 / 240.0);
        } else if (novice() && t % 40 == 0) {
            playBosu27();
            fireCannonSpreads(b, t, 22, 16.363636363636363, 1.5 + w2 / 240.0);
        }
        break;
    case GAME_MODE_UNLIMITED:
        if (age % 4 != 0) break;
        playMecha22();
        fireCannonPair(b, degreeToRadian(age), w2 / 90.0 + 1, 8, RING_8_SPACING, 0.6);
        break;
    case GAME_MODE_BOOST:
        if (arcade()) {
            if (age % 2 == 0) {
                playMecha22();
                fireCannonPair(b, degreeToRadian(8 * age), w2 / 90.0 + 1, 1, 0, 1.0);
            }
            if (age % 60 == 0) {
                playMecha22();
                for (const Gun& g : SMALL_GUNS)
                    fireAimedBossFan(b, b->x + g.dx, b->y + g.dy, {look(bullet62Slots), 1, 0, 0, 1.0, 1.5, 1.0});
            }
        } else if (age % 3 == 0) {
            playMecha22();
            fireCannonPair(b, degreeToRadian(8 * age), w2 / 90.0 + 1, 1, 0, 1.0);
        }
        break;
    default: break;
    }
}

}  // namespace

void stage5BossPattern1A(CMover* b) {
    phaseOneStep(b);
    const int t = b->pattern;
    fireCentreFans(b, t);
    fireFlankVolleys(b, t);
    if (t == PATTERN_1A_FRAMES) enterRoutine(b, stage5BossPattern1B);
    forceStage5BossPhaseOnTimeout(b);
}

void stage5BossPattern1B(CMover* b) {
    phaseOneStep(b);
    const int t = b->pattern;
    if (t < CHARGE_FRAMES) {
        // The charge: nothing fires and the time limit waits.
        if (t == 1) {
            spawnChargeGlow(118, -1, 105, 3.0, 1, b);
            spawnChargeGlow(118, -1, 105, 2.4000000000000004, 1, b);
        }
        if (t % 20 == 0) playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]);
        return;
    }
    if (t == 120) spawnAttachedEffectSimple(b, 1, -1, 100, 600, 1.570796327, 16.0, 3.0);
    fireCannonRings(b, t);
    if (t == PATTERN_1B_FRAMES) enterRoutine(b, stage5BossPattern1A);
    forceStage5BossPhaseOnTimeout(b);
}
