// The stage-5 mid-boss's own attacks and the pattern word it sets for its
// parts. First phase: the word picks the mini cannons' attack in a cycle of
// ages 200..1430; the body adds charged lasers (BOOST and ORIGINAL) and, in
// BOOST, aimed fans. Second phase: BOOST and UNLIMITED fire fans (UNLIMITED
// also rings that speed up the longer the fight lasts) once the hatch has
// had its 400 frames; ORIGINAL runs 2100-frame cycles of gun streams and
// rings and opens the hatch again at each. Ages are after the step.
// Positions called whole numbers are truncated toward zero.
#include <initializer_list>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/stage5mid/stage5mid.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"

namespace {

constexpr double DOWN = 1.570796327;
constexpr double DEGREES_30 = 0.523598776;
constexpr double DEGREES_35 = 0.610865238;
constexpr double DEGREES_40 = 0.698131701;
constexpr double DEGREES_50 = 0.872664626;
constexpr double DEGREES_130 = 2.268928028;
constexpr double DEGREES_140 = 2.443460953;
constexpr double DEGREES_10 = 0.174532925;
constexpr double DEGREES_3 = 0.052359878;
constexpr double DEGREES_1 = 0.017453293;
constexpr int SOUND_BOSU = 3;   // "enemy/middleEnemy02/bosu26_a.wav"
constexpr int SOUND_BOSU2 = 4;  // "enemy/middleEnemy02/bosu27.wav"
constexpr double RING_CYCLE = 2100;

bool novice() { return playSession.noviceFlag != 0; }
void sound(int n) { playEnemySoundEffect(n, 2); }
void playChargeSound() { playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]); }
int whole(double v) { return static_cast<int>(v); }

// A fan of four-frame bullets, animation interval 1.
void fan(const int* images, int flashColour, CMover* b, unsigned char poolB, double x, double y, double centre,
         double speed, double spacing, double flashScale, double scale, int count) {
    fireBulletFan(images, 1, flashColour, b, poolB, x, y, centre, speed, spacing, flashScale, scale, 4, count);
}

// --- First phase ---

// The two muzzles the lasers and their charge glows sit on.
constexpr int MUZZLE_X = 62;
constexpr int MUZZLE_Y = 20;

void setFirstPhasePattern(CMover* b, int age, int mode) {
    // ORIGINAL's second attack is set after its first, so it holds from 801.
    const int firstEnd = mode == GAME_MODE_ORIGINAL ? 900 : 700;
    const int secondStart = mode == GAME_MODE_ORIGINAL ? 800 : 700;
    if (age > 200 && age < firstEnd) b->pattern = STAGE5_MID_FIRST_ATTACK_1;
    if (age > secondStart && age < 1400) b->pattern = STAGE5_MID_FIRST_ATTACK_2;
}

// BOOST, while 200 < age < 700: two glows, six long lasers at 320, and
// aimed fans from either side of the nose.
void boostFirstPhase(CMover* b, int age) {
    if (age == 201) {
        spawnChargeGlow(118, MUZZLE_X, MUZZLE_Y, 1.8, 0, b);
        spawnChargeGlow(118, -MUZZLE_X, MUZZLE_Y, 1.8, 0, b);
    }
    if (age < 300 && age % 20 == 0) playChargeSound();
    if (age == 320) {
        const double speed = novice() ? 4.0 : 7.0;
        for (int side : {MUZZLE_X, -MUZZLE_X})
            for (double angle : {DOWN, DEGREES_50, DEGREES_130})
                spawnAttachedEffectSimple(b, 0, side, MUZZLE_Y, 400, angle, speed, 0.8);
    }
    if (novice()) return;
    const int px = whole(b->x + 1);
    const int py = whole(b->y - 12);
    int fromX = 0;
    if (age % 20 == 0) fromX = px + 20;
    else if (age % 20 == 10) fromX = px - 20;
    else return;
    sound(SOUND_BOSU2);
    const int count = age % 40 == 0 || age % 40 == 10 ? 6 : 5;
    fan(bullet54Slots, FLASH_GREEN, b, 0, fromX, py, angleToShip(fromX, py), 2.6, DEGREES_35, 2.0, 0.75, count);
}

// ORIGINAL, while 200 < age < 900 and not under the NOVICE rules: a glow on
// one side every 100 frames, each followed by a single laser 119 frames on.
void originalFirstPhase(CMover* b, int age) {
    const int m = age % 200;
    if (m == 1 && age < 800) spawnChargeGlow(118, MUZZLE_X, MUZZLE_Y, 1.4, 0, b);
    if (m == 101) spawnChargeGlow(118, -MUZZLE_X, MUZZLE_Y, 1.4, 0, b);
    if (age % 20 == 0 && ((m < 100 && age < 800) || m > 100)) playChargeSound();
    if (m == 120) spawnAttachedEffectSimple(b, 0, MUZZLE_X, MUZZLE_Y, 60, DOWN, 10.0, 0.8);
    if (m == 20 && age > 300) spawnAttachedEffectSimple(b, 0, -MUZZLE_X, MUZZLE_Y, 60, DOWN, 10.0, 0.8);
}

// --- Second phase ---

// The fans of BOOST and UNLIMITED on ages divisible by 4 while 0 < t < 60 of
// each 80: all aimed from the nose (px, py).
struct AimedFan {
    double dx;
    bool fromNose;  // from (px, py), else from (x + dx, py + 8)
    double speed;   // plus t x 0.1
    double scale;
};
constexpr AimedFan BOOST_FANS[3] = {{20, false, 1.5, 0.7}, {-20, false, 1.5, 0.7}, {0, true, 2.0, 1.2}};
constexpr AimedFan UNLIMITED_FANS[5] = {
    {24, false, 1.2, 0.7}, {-24, false, 1.2, 0.7}, {15, false, 1.5, 0.7}, {-15, false, 1.5, 0.7}, {0, true, 2.0, 1.0}};

template <int N>
void fireAimedFans(CMover* b, int age, const AimedFan (&fans)[N], const int* images) {
    const int t = age % 80;
    if (age % 4 != 0 || t <= 0 || t >= 60) return;
    const int px = whole(b->x + 1);
    const int py = whole(b->y - 14);
    sound(SOUND_BOSU2);
    const double aim = angleToShip(px, py);
    for (const AimedFan& f : fans) {
        const double x = f.fromNose ? px : b->x + f.dx;
        const double y = f.fromNose ? py : py + 8;
        fan(images, FLASH_RED, b, 0, x, y, aim, f.speed + t * 0.1, DEGREES_40, 1.5, f.scale, 5);
    }
}

// A ring: fans 30 degrees apart from one origin (whole numbers), the first
// at the aim from the origin minus the offset.
struct Ring {
    int dx, dy;
    int fans;
    double offset;
    double speed;  // plus d
    double spacing;
    double flashScale;
    double scale;
    unsigned char poolB;
};
constexpr Ring RING_A = {1, -12, 7, DOWN, 3.0, DEGREES_3, 2.0, 0.8, 1};
constexpr Ring RING_B = {-18, -4, 9, DEGREES_130, 2.0, DEGREES_1, 1.0, 0.6, 0};
constexpr Ring RING_C = {18, -4, 9, DEGREES_140, 2.0, DEGREES_1, 1.0, 0.6, 0};

void fireRing(CMover* b, const Ring& r, const int* images, int count, double speed, unsigned char poolB) {
    const int ox = whole(b->x + r.dx);
    const int oy = whole(b->y + r.dy);
    sound(SOUND_BOSU2);
    const double first = angleToShip(ox, oy) - r.offset;
    for (int i = 0; i < r.fans; ++i)
        fan(images, FLASH_GREEN, b, poolB, ox, oy, first + i * DEGREES_30, speed, r.spacing, r.flashScale, r.scale,
            count);
}

// d grows with the age: the rings quicken as the phase goes on.
double ringSpeedUp(int age) { return age / RING_CYCLE; }

void unlimitedRings(CMover* b, int age) {
    const double d = ringSpeedUp(age);
    const Ring* rings[3] = {&RING_A, &RING_B, &RING_C};
    const int phase = age % 45;
    if (phase % 15 != 0) return;
    const Ring& r = *rings[phase / 15];
    fireRing(b, r, bullet54Slots, 6, d + r.speed, 1);
}

void originalRings(CMover* b, int age) {
    const double d = ringSpeedUp(age);
    const Ring* rings[3] = {&RING_A, &RING_B, &RING_C};
    const int period = novice() ? 60 : 45;
    const int phase = age % period;
    const int step = period / 3;
    if (phase % step != 0) return;
    const Ring& r = *rings[phase / step];
    int count = 5;
    double speed = d + r.speed;
    if (novice()) {
        count = &r == &RING_A ? 3 : 2;
        speed = &r == &RING_A ? d + 2.0 : d + 1.4;
    }
    fireRing(b, r, bullet45Slots, count, speed, r.poolB);
}

// ORIGINAL's gun streams: single shots in triples from four guns.
struct Shot {
    double dx, dy, angle, speed;
};
constexpr Shot LEFT_GUN[3] = {{-30, 111, DOWN, 2.8}, {-30, 103, 1.553343034, 3.2}, {-30, 95, 1.535889742, 3.6}};
constexpr Shot RIGHT_GUN[3] = {{29, 111, DOWN, 2.8}, {29, 103, 1.588249619, 3.2}, {29, 95, 1.605702912, 3.6}};
constexpr Shot OUTER_RIGHT[3] = {{104, 68, DOWN, 2.8}, {104, 62, 1.553343034, 3.2}, {104, 56, 1.535889742, 3.6}};
constexpr Shot OUTER_LEFT[3] = {{-105, 68, DOWN, 2.8}, {-105, 62, 1.588249619, 3.2}, {-105, 56, 1.605702912, 3.6}};

void fireTriple(CMover* b, const Shot (&triple)[3]) {
    for (const Shot& s : triple)
        fan(bullet09BSlots, FLASH_BLUE, b, 0, b->x + s.dx, b->y + s.dy, s.angle, s.speed, 0, 1.0, 0.8, 1);
}

void originalStreams(CMover* b, int age) {
    if (!novice()) {
        if (age % 10 == 0) {
            sound(SOUND_BOSU);
            fireTriple(b, LEFT_GUN);
        }
        if (age % 10 == 5) fireTriple(b, RIGHT_GUN);
        if (age % 20 == 10) fireTriple(b, OUTER_RIGHT);
        if (age % 20 == 0) {
            sound(SOUND_BOSU);
            fireTriple(b, OUTER_LEFT);
        }
        return;
    }
    if (age % 20 == 0) {
        sound(SOUND_BOSU);
        fireTriple(b, LEFT_GUN);
    }
    if (age % 20 == 10) fireTriple(b, RIGHT_GUN);
    if (age % 40 == 0) {
        sound(SOUND_BOSU);
        fireTriple(b, OUTER_LEFT);
    }
    if (age % 40 == 20) fireTriple(b, OUTER_RIGHT);
}

void boostSecondPhase(CMover* b, int age) {
    fireAimedFans(b, age, BOOST_FANS, bullet10RSlots);
    if (novice() || age % 60 != 0) return;
    const int px = whole(b->x + 1);
    const int py = whole(b->y - 14);
    sound(SOUND_BOSU);
    fireBulletFanEx(bullet72Slots, 1, FLASH_RED, b, spinEnemyBullet, 0, px, py, angleToShip(px, py), 1.0, DEGREES_10,
                    1.5, 0.75, 0.0, 0.0, 4, 11);
}

void originalSecondPhase(CMover* b, int age) {
    if (age > 200 && age < 800) originalStreams(b, age);
    if (age > 800 && age < 2100) {
        b->pattern = STAGE5_MID_SECOND_ATTACK;
        originalRings(b, age);
    }
    if (age > 2100) {
        // The next cycle: the hatch opens again.
        b->age = 0;
        b->pattern = STAGE5_MID_SECOND_PHASE;
    }
}

}  // namespace

void stage5MidBossFirstPhaseAttacks(CMover* b) {
    const int age = b->age;
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_TIME_ATTACK) return;
    setFirstPhasePattern(b, age, mode);
    if (mode == GAME_MODE_BOOST && age > 200 && age < 700) boostFirstPhase(b, age);
    if (mode == GAME_MODE_ORIGINAL && age > 200 && age < 900 && !novice()) originalFirstPhase(b, age);
}

void stage5MidBossSecondPhaseAttacks(CMover* b) {
    const int age = b->age;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            // The body's own attacks run while the word is 1002, once the hatch
            // has had its first 400 frames.
            if (age <= 400) return;
            b->pattern = STAGE5_MID_SECOND_ATTACK;
            boostSecondPhase(b, age);
            return;
        case GAME_MODE_UNLIMITED:
            if (age <= 400) return;
            b->pattern = STAGE5_MID_SECOND_ATTACK;
            fireAimedFans(b, age, UNLIMITED_FANS, bullet09BSlots);
            if (age > 520) unlimitedRings(b, age);
            return;
        case GAME_MODE_ORIGINAL: originalSecondPhase(b, age); return;
        default: return;
    }
}
