// The stage-2 mid-boss's cannons: the four-muzzled main cannon on the body
// and the two-muzzled cannon each flying pod carries. They keep no pattern
// state: the body's pattern word picks the attack, the body's age A is the
// clock and T = A mod 1200 the ramp of the rotating attacks. Random draws
// come in the order written, once per fan.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2mid/stage2mid.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"

namespace {

// One degree in radians, set as the angular speed of both kinds of cannon.
constexpr double TURN_RATE = 0.017453293;
constexpr int START_FRAME = 16;  // facing down
constexpr double RIGHT_ANGLE = 1.570796327;
constexpr int SOUND_DON = 1;    // "enemy/bigTank01/don02.wav"
constexpr int SOUND_BOSU = 3;   // "enemy/middleEnemy02/bosu26_a.wav"
constexpr int SOUND_BOSU2 = 4;  // "enemy/middleEnemy02/bosu27.wav"

// A bullet look: image table, frame count, animation interval.
struct Look {
    const int* images;
    int frames;
    int interval;
};
const Look B09R = {bullet09RSlots, 6, 2};
const Look B09B = {bullet09BSlots, 6, 2};
const Look B09B_FAST = {bullet09BSlots, 6, 1};
const Look B09G = {bullet09GSlots, 6, 2};
const Look B09RR = {bullet09RRSlots, 6, 2};
const Look B10B = {bullet10BSlots, 4, 1};
const Look B11B = {bullet11BSlots, 4, 2};
const Look B11B_FAST = {bullet11BSlots, 4, 1};
const Look B42 = {bullet42Slots, 6, 2};
const Look B56 = {bullet56Slots, 4, 2};

struct Point {
    double x, y;
};

// The firing cannon with its flash.
struct Gun {
    // The firing cannon is borrowed for the length of one update; a Gun is built on the stack and
    // never stored.
    CMover* c;
    int flashColour;
    double flashScale;

    // The three bullet calls take the same values in different orders (poolB is third here and
    // sixth for a fan), so the patterns go through these wrappers and need to know one order only.
    void one(const Look& l, Point at, double angle, double speed, double scale, unsigned char poolB = 0) const {
        fireBullet(l.images, l.interval, poolB, flashColour, c, at.x, at.y, angle, speed, flashScale, scale, l.frames);
    }
    // Takes a whole-degree direction, unlike the radians of one and fan, and has no poolB.
    void oneDeg(const Look& l, Point at, int degrees, double speed, double scale) const {
        fireBulletDeg(degrees, l.images, l.interval, flashColour, c, at.x, at.y, speed, flashScale, scale, l.frames);
    }
    // Both centre and spacing are radians; callers convert whole degrees with degrees() first.
    void fan(const Look& l, Point at, double centre, double speed, double spacing, double scale, int count,
             unsigned char poolB = 0) const {
        fireBulletFan(l.images, l.interval, flashColour, c, poolB, at.x, at.y, centre, speed, spacing, flashScale,
                      scale, l.frames, count);
    }
};

bool novice() { return playSession.noviceFlag != 0; }
double degrees(int d) { return degreeToRadian(d); }
// Fractional degrees, with the single-precision pi.
double fractionalDegrees(double d) { return d * SINGLE_PI / 180; }
// The division by 10.0 keeps the tenths: a draw of 7 gives 0.7, where a whole-number division
// would give 0.
double tenthRandom() {
    const int r = randomUpTo(10);
    return r / 10.0;
}
void sound(int n) { playEnemySoundEffect(n, 2); }

// --- The main cannon ---

struct MainMuzzles {
    Point a, b, c, d;
};

// Pattern word 1: aimed fan pairs from muzzles b and d.
void fireAimedPairs(const Gun& gun, const MainMuzzles& m, double g, int mode, int A) {
    // One row per mode and skill. In the two-entry arrays index 0 belongs to muzzle b and index 1
    // to muzzle d, matching the order of the from array below.
    struct Pair {
        int period;
        const Look* look;
        int counts[2];
        double speeds[2];
        double scales[2];
        int spacing;
        bool randomSpeed;
    };
    static const Pair BOOST = {50, &B09R, {7, 7}, {2, 2}, {1.0, 1.0}, 20, false};
    static const Pair BOOST_NOVICE = {75, &B09R, {7, 7}, {1.6, 1.6}, {1.0, 1.0}, 20, false};
    static const Pair ORIGINAL = {45, &B09B, {7, 8}, {3, 2}, {1.0, 1.0}, 20, true};
    static const Pair ORIGINAL_NOVICE = {90, &B09B, {5, 6}, {2, 1.5}, {1.0, 1.0}, 30, true};
    // This mode has a single row, so the novice flag changes nothing here.
    static const Pair UNLIMITED = {8, &B09G, {7, 8}, {3, 2}, {1.0, 0.8}, 20, true};
    const Pair* p = nullptr;
    if (mode == GAME_MODE_BOOST) p = novice() ? &BOOST_NOVICE : &BOOST;
    else if (mode == GAME_MODE_ORIGINAL) p = novice() ? &ORIGINAL_NOVICE : &ORIGINAL;
    else if (mode == GAME_MODE_UNLIMITED) p = &UNLIMITED;
    // A mode without a row leaves p null and fires nothing, and that test has to come before the
    // period is read through p. With a period of 50 the pairs leave at body ages 0, 50, 100 and so
    // on.
    if (p == nullptr || A % p->period != 0) return;
    sound(SOUND_BOSU2);
    const Point from[2] = {m.b, m.d};
    for (int i = 0; i < 2; ++i) {
        double speed = p->speeds[i];
        // The speed draw comes before the angle draw, and rows without randomSpeed skip it.
        // Reordering the two would hand different random numbers to the same volley.
        if (p->randomSpeed) speed += tenthRandom();
        const double extra = stage2MidBossCannonExtraAngle();
        // The extra angle is drawn once per fan and added to its centre, so it turns the whole fan
        // and leaves the gaps between its bullets alone.
        gun.fan(*p->look, from[i], g + extra, speed, degrees(p->spacing), p->scales[i], p->counts[i]);
    }
}

// Pattern word 31: the barrage.
void fireBarrage(const Gun& gun, const MainMuzzles& m, double g, int mode, int A) {
    if (mode == GAME_MODE_BOOST) {
        if (A % (novice() ? 7 : 5) != 0) return;
        sound(SOUND_BOSU);
        // The fans open and close like a breath: the spacing swings between 20 and 60 degrees, or
        // 30 and 70 for novices, and a full swing takes about 63 frames because A is divided by
        // 10.
        const double spacing = fractionalDegrees((novice() ? 50 : 40) + 20 * std::sin(A / 10.0));
        const double speed = novice() ? 3 : 4;
        gun.fan(B09B, m.b, g, speed, spacing, 1.0, 6);
        gun.fan(B09B, m.d, g, speed, spacing, 1.0, 6);
    } else if (mode == GAME_MODE_ORIGINAL) {
        static const int PHASES[4] = {0, 5, 10, 15};
        static const int COUNTS[4] = {6, 8, 10, 12};
        static const double SPEEDS[4] = {5, 6, 7, 8};
        static const int SPACINGS[4] = {15, 16, 17, 18};
        static const int NOVICE_PHASES[4] = {0, 4, 8, 12};
        static const int NOVICE_COUNTS[4] = {4, 6, 8, 10};
        static const double NOVICE_SPEEDS[4] = {3.5, 4, 4.5, 5};
        static const int NOVICE_SPACINGS[4] = {22, 23, 24, 25};
        // Four volleys, then a pause. Normally they leave at 0, 5, 10 and 15 of every 25 frames,
        // which rests for 10; novices get 0, 4, 8 and 12 of every 50, which rests for 38.
        const int w = A % (novice() ? 50 : 25);
        for (int j = 0; j < 4; ++j) {
            // The phases in a table all differ, so at most one j fires in a frame, and the later
            // ones have more bullets, higher speed and wider spacing.
            if (w != (novice() ? NOVICE_PHASES[j] : PHASES[j])) continue;
            sound(SOUND_BOSU2);
            const int count = novice() ? NOVICE_COUNTS[j] : COUNTS[j];
            const double speed = novice() ? NOVICE_SPEEDS[j] : SPEEDS[j];
            const double spacing = degrees(novice() ? NOVICE_SPACINGS[j] : SPACINGS[j]);
            const bool outer = j < 2;  // b and d first, then a and c
            gun.fan(B09B, outer ? m.b : m.a, g, speed, spacing, 1.0, count);
            gun.fan(B09B, outer ? m.d : m.c, g, speed, spacing, 1.0, count);
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        if (A % 4 != 0) return;
        sound(SOUND_BOSU2);
        sound(SOUND_BOSU2);
        // Here the angle is drawn before the speed, the reverse of the aimed pairs, and muzzle b
        // is finished before d begins. The two fans therefore differ slightly in aim and speed in
        // each volley.
        const double jitterB = stage2MidBossCannonJitter();
        const double speedB = 6 + tenthRandom();
        gun.fan(B09RR, m.b, g + jitterB, speedB, degrees(16), 1.0, 11);
        const double jitterD = stage2MidBossCannonJitter();
        const double speedD = 5 + tenthRandom();
        gun.fan(B09RR, m.d, g + jitterD, speedD, degrees(16), 0.8, 12);
    }
}

// Pattern word 97: the charge, sparks at the cannon's mouth.
void charge(CMover* c, int mode, int A) {
    // The spark direction is drawn on every charging update and in every mode; just the bound
    // changes, to 359 for a novice in boost mode.
    const int bound = mode == GAME_MODE_BOOST && novice() ? 359 : 360;
    const int direction = randomUpTo(bound);
    spawnElectricSpark(0, c, c->x, c->y + 15, degreeToRadian(direction), 2.0);
    if (A % 20 == 0) playSoundEffectHandle(soundEffectSlots[SE_CURSOR_POWER11]);
}

// --- The pods' cannons ---

// The firing frame's values: facing F, the stored angle's direction D and
// E, the muzzles m1, m2 and the whole-degree direction of the frame.
struct PodAim {
    // F comes from the picture cell and so moves in steps, while D and E follow the stored angle
    // exactly. D is always a quarter turn ahead of E, since they are the same angle taken from pi
    // and from half of pi.
    double F, D, E;
    Point m1, m2;
    // Taken from the same cell as F, for the calls that want whole degrees.
    int deg;
};

// Aims from the muzzle itself and not from the cannon's centre, so the line to the ship is right
// for that point.
double aimFrom(Point p) { return angleToShip(p.x, p.y); }

// Runs on two clocks. Bursts timed by own follow the cannon's age, so the pod that opened later
// fires them later; volleys timed by A follow the body's age and leave both cannons in the same
// frame.
void podPattern11(const Gun& gun, const PodAim& s, int mode, int A, int own) {
    if (mode == GAME_MODE_BOOST) {
        // The first burst comes 20 frames into the cannon's life, then every 70: 20, 90, 160.
        if (own % 70 != 20) return;
        sound(SOUND_BOSU2);
        if (!novice()) {
            // All rows leave in the same frame at speeds 2.0, 1.8, 1.6 and 1.4, so they string out
            // into a column as they fly.
            for (int i = 0; i < 4; ++i) {
                gun.fan(B09B_FAST, s.m2, s.F, 2 - 0.2 * i, degrees(7), 0.6, 2);
                gun.oneDeg(B09B, s.m2, s.deg, 2 - 0.2 * i, 1.0);
            }
        } else {
            for (int i = 0; i < 3; ++i) gun.oneDeg(B09B, s.m2, s.deg, 1.8 - 0.18 * i, 1.0);
        }
        sound(SOUND_BOSU);
        sound(SOUND_BOSU);
        // These two fans leave 60 degrees to either side of the stored direction and frame the
        // column without filling it. Four bullets 5 degrees apart span 15 degrees.
        gun.fan(B11B, s.m2, s.D + degrees(60), 2.8, degrees(5), 0.7, 4);
        gun.fan(B11B, s.m2, s.D - degrees(60), 2.8, degrees(5), 0.7, 4);
    } else if (mode == GAME_MODE_ORIGINAL) {
        if (own % (novice() ? 140 : 70) == 20) {
            sound(SOUND_DON);
            if (!novice()) for (int i = 0; i < 4; ++i) gun.oneDeg(B09B, s.m2, s.deg, 4 - 0.3 * i, 1.0);
            else for (int i = 0; i < 3; ++i) gun.oneDeg(B09B, s.m2, s.deg, 3 - 0.2 * i, 1.0);
        }
        // The aimed volley from m1 runs on the body's clock, at 5, 23, 41 and so on, independently
        // of the burst above.
        if (A % (novice() ? 48 : 18) == 5) {
            gun.one(B11B_FAST, s.m1, aimFrom(s.m1), 2, 0.6);
            gun.fan(B11B_FAST, s.m1, aimFrom(s.m1), 2, degrees(100), 0.6, 4);
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        if (own % 40 == 20) {
            sound(SOUND_BOSU);
            for (int i = 0; i < 4; ++i) {
                gun.one(B09R, s.m2, s.F, 5 - 0.3 * i, 1.0);
                gun.fan(B09R, s.m2, s.F, 5 - 0.3 * i, degrees(7), 0.6, 2);
            }
        }
        // This mode ignores the novice flag. The three fans pass poolB as 1, while the single
        // aimed bullet keeps the default 0.
        if (A % 10 == 5) {
            sound(SOUND_BOSU);
            gun.one(B11B_FAST, s.m1, aimFrom(s.m1), 2, 0.6);
            gun.fan(B11B_FAST, s.m1, aimFrom(s.m1), 2, degrees(100), 0.6, 4, 1);
            gun.fan(B11B_FAST, s.m1, aimFrom(s.m1), 2, degrees(160), 0.6, 4, 1);
            gun.fan(B10B, s.m1, aimFrom(s.m1), 2, degrees(60), 0.6, 4, 1);
        }
    }
}

// The aimed triple of pattern word 21: one bullet, a fan of 6 and a fan of 2.
void aimedTriple(const Gun& gun, const PodAim& s, double single, double fans) {
    // The single bullet has its own speed and the two fans share another, so a call with 3 and 1.5
    // sends the aimed shot ahead of the spread.
    gun.one(B11B_FAST, s.m1, aimFrom(s.m1), single, 0.6);
    gun.fan(B10B, s.m1, aimFrom(s.m1), fans, degrees(40), 0.75, 6);
    gun.fan(B11B_FAST, s.m1, aimFrom(s.m1), fans, degrees(200), 0.6, 2);
}

// As in pattern 11, the cannon's own age and the body's age are separate clocks. In boost mode the
// m2 fans follow the body and the m1 side fans follow the cannon.
void podPattern21(const Gun& gun, const PodAim& s, int mode, int A, int own) {
    if (mode == GAME_MODE_BOOST) {
        if (!novice() && A % 30 == 15) {
            sound(SOUND_BOSU2);
            for (int i = 0; i < 4; ++i) {
                gun.fan(B09B_FAST, s.m2, s.F, 3 - 0.3 * i, degrees(9), 0.6, 2);
                gun.fan(B09B, s.m2, s.F, 3 - 0.3 * i, degrees(60), 1.0, 3);
            }
        }
        // Novices get half the rate, three bullets a row and no narrow pairs.
        if (novice() && A % 60 == 20) {
            sound(SOUND_BOSU2);
            for (int i = 0; i < 4; ++i) gun.fan(B09B, s.m2, s.F, 2 - 0.2 * i, degrees(60), 1.0, 3);
        }
        if (own % 30 == 15) {
            sound(SOUND_BOSU);
            sound(SOUND_BOSU);
            gun.fan(B11B, s.m1, s.D + degrees(60), 2.8, degrees(5), 0.7, 6);
            gun.fan(B11B, s.m1, s.D - degrees(60), 2.8, degrees(5), 0.7, 6);
        }
    } else if (mode == GAME_MODE_ORIGINAL) {
        if (A % (novice() ? 60 : 30) == 15) {
            sound(SOUND_BOSU);
            if (!novice()) for (int i = 0; i < 4; ++i) gun.fan(B09B, s.m2, s.F, 4 - 0.3 * i, degrees(60), 1.0, 3);
            else for (int i = 0; i < 3; ++i) gun.fan(B09B, s.m2, s.F, 3 - 0.2 * i, degrees(70), 1.0, 3);
        }
        if (A % (novice() ? 45 : 15) == 5) {
            sound(SOUND_BOSU);
            if (!novice()) aimedTriple(gun, s, 3, 1.5);
            else aimedTriple(gun, s, 2.4, 1.8);
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        if (A % 30 == 15) {
            sound(SOUND_BOSU);
            for (int i = 0; i < 4; ++i) {
                gun.fan(B09R, s.m2, s.F, 4 - 0.3 * i, degrees(60), 1.0, 3);
                // A fan of 2 splits evenly about its centre, so these spacings put bullets 4, 56
                // and 64 degrees to either side of F. That is 4 degrees on each side of the
                // triple's bullets at 0 and 60.
                for (int spacing : {8, 112, 128}) gun.fan(B09R, s.m2, s.F, 3.6 - 0.3 * i, degrees(spacing), 0.6, 2);
            }
        }
        if (A % 10 == 5) {
            sound(SOUND_BOSU);
            aimedTriple(gun, s, 3, 2);
            gun.fan(B10B, s.m1, aimFrom(s.m1), 2, degrees(30), 0.6, 6, 1);
        }
    }
}

// Three fans along D from m1 whose speeds run by the list, plus the ramp.
void rampFans(const Gun& gun, const PodAim& s, const int (&counts)[3], const double (&speeds)[3], double ramp,
              int spacing, double scale) {
    // The ramp is added to all three speeds alike, so the fans quicken together while the gaps
    // between them stay the same.
    for (int j = 0; j < 3; ++j) gun.fan(B42, s.m1, s.D, speeds[j] + ramp, degrees(spacing), scale, counts[j]);
}

void podPattern12(const Gun& gun, const PodAim& s, int mode, int A) {
    // T climbs from 0 to 1199 and then starts over, so T / 300.0 rises from 0 to just under 4 and
    // drops back to 0 at each multiple of 1200.
    const int T = A % 1200;
    if (mode == GAME_MODE_BOOST) {
        // The muzzles alternate: m2 fires at 0 and 14, m1 half a period later at 7 and 21.
        if (A % 14 == 0) {
            sound(SOUND_BOSU);
            sound(SOUND_BOSU);
            // At T = 600 the ramp is 2.0, so the four bullets leave at 2.0, 1.8, 1.6 and 1.4.
            if (!novice()) for (int i = 0; i < 4; ++i) gun.one(B09B, s.m2, s.D, -0.2 * i + T / 300.0, 1.0);
            else for (int i = 0; i < 3; ++i) gun.one(B09B, s.m2, s.D, -0.2 - 0.15 * i + T / 300.0, 1.0);
        }
        if (A % 14 == 7) {
            sound(SOUND_BOSU);
            sound(SOUND_BOSU);
            if (!novice()) for (int i = 0; i < 3; ++i) gun.one(B11B, s.m1, s.D, 0.4 - 0.3 * i + T / 300.0, 0.7);
            else for (int i = 0; i < 2; ++i) gun.one(B11B, s.m1, s.D, -0.3 * i + T / 300.0, 0.7);
        }
    } else if (mode == GAME_MODE_ORIGINAL) {
        if (!novice() && A % 8 == 0) {
            sound(SOUND_BOSU);
            for (int i = 0; i < 4; ++i) gun.one(B09B, s.m2, s.D, 1.8 - 0.3 * i + T / 300.0, 1.0);
            rampFans(gun, s, {2, 3, 2}, {0.4, 0.6, 0.8}, T / 300.0, 4, 0.8);
        }
        if (novice() && A % 16 == 0) {
            sound(SOUND_BOSU);
            // The larger divisor makes the novice ramp gentler: at T = 600 it adds 1.5 where the
            // normal one adds 2.0.
            gun.one(B09B, s.m2, s.D, 0.85 + T / 400.0, 1.0);
            rampFans(gun, s, {2, 3, 2}, {0.45, 0.55, 0.65}, T / 400.0, 3, 0.9);
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        // This stream keeps a fixed speed and leaves a quarter turn away from the main one. As the
        // cannon turns, the two draw separate spirals.
        if (A % 2 == 0) gun.one(B56, s.m1, s.E, 2, 0.6);
        if (A % 4 == 0) {
            sound(SOUND_BOSU);
            for (int i = 0; i < 4; ++i) gun.one(B09B, s.m2, s.D, 2.8 - 0.3 * i + T / 300.0, 1.0);
            rampFans(gun, s, {3, 3, 3}, {1.8, 1.6, 1.4}, T / 300.0, 2, 1.0);
        }
    }
}

// The pairs of pattern word 22: a single bullet and a fan of 2 from m2.
void pairs(const Gun& gun, const PodAim& s, int n, double single, double fanned, double step, double ramp,
           int spacing) {
    // The step lowers the single bullet and its pair together, so their difference holds along the
    // column. With 2.2, 2.0, a step of 0.3 and a ramp of 2.0, the singles run 4.2, 3.9, 3.6, 3.3,
    // 3.0 and each pair is 0.2 slower.
    for (int i = 0; i < n; ++i) {
        gun.one(B09B, s.m2, s.D, single - step * i + ramp, 1.0);
        gun.fan(B09B_FAST, s.m2, s.D, fanned - step * i + ramp, degrees(spacing), 0.6, 2);
    }
}

// Same scheme as pattern 12 for the last pod, with shorter periods and, from m2 for normal
// players, the steeper ramp T / 250.0.
void podPattern22(const Gun& gun, const PodAim& s, int mode, int A) {
    const int T = A % 1200;
    if (mode == GAME_MODE_BOOST) {
        if (A % 8 == 0) {
            sound(SOUND_BOSU);
            sound(SOUND_BOSU);
            if (!novice()) pairs(gun, s, 5, 1.0, 0.5, 0.3, T / 250.0, 7);
            else for (int i = 0; i < 4; ++i) gun.one(B09B, s.m2, s.D, 0.3 - 0.15 * i + T / 250.0, 1.0);
        }
        // Half a period after m2, so the two muzzles never fire in the same frame in this mode.
        if (A % 8 == 4) {
            sound(SOUND_BOSU);
            sound(SOUND_BOSU);
            for (int i = 0; i < 4; ++i)
                gun.one(B11B, s.m1, s.D, (novice() ? 0.1 - 0.2 * i : 0.4 - 0.3 * i) + T / 300.0, 0.7);
        }
    } else if (mode == GAME_MODE_ORIGINAL) {
        if (!novice() && A % 4 == 0) {
            sound(SOUND_BOSU);
            pairs(gun, s, 5, 2.2, 2.0, 0.3, T / 250.0, 7);
            rampFans(gun, s, {4, 5, 4}, {0.6, 0.8, 1.0}, T / 250.0, 4, 0.8);
        }
        if (novice() && A % 7 == 0) {
            sound(SOUND_BOSU);
            pairs(gun, s, 4, 1.0, 0.8, 0.15, T / 300.0, 5);
            rampFans(gun, s, {4, 5, 4}, {0.2, 0.3, 0.4}, T / 300.0, 2, 0.8);
        }
    } else if (mode == GAME_MODE_UNLIMITED) {
        // There is no age test here: the stream adds one bullet on every update.
        gun.one(B56, s.m1, s.E, 2, 0.6);
        if (A % 2 == 0) {
            sound(SOUND_BOSU);
            pairs(gun, s, 5, 2.2, 2.0, 0.3, T / 250.0, 7);
            gun.fan(B42, s.m1, s.D, 1.2 + T / 250.0, degrees(2), 1.0, 5);
            gun.fan(B42, s.m1, s.D, 0.7 + T / 250.0, degrees(2), 1.0, 5);
        }
    }
}

// The fixed turn of the rotating attacks, by mode; 0 where the mode has none.
double rotationStep(int pattern, int mode) {
    // The steps are 4 degrees an update in boost mode and 5 in the other two, which makes a full
    // turn in 90 or 72 updates.
    if (pattern == STAGE2_MID_TWO_PODS_ATTACK_2) {
        if (mode == GAME_MODE_BOOST) return 0.06981317;
        if (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_UNLIMITED) return 0.087266463;
        return 0;
    }
    // With one pod left the steps grow to 6 and 8 degrees. Novices in original mode share the
    // boost value, while unlimited mode does not look at the novice flag.
    if (mode == GAME_MODE_BOOST || (mode == GAME_MODE_ORIGINAL && novice())) return 0.104719755;
    if (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_UNLIMITED) return 0.13962634;
    return 0;
}

}  // namespace

// Draws below 4 add nothing and the rest add r - 4 degrees, so 6 turns the fan by 2 degrees. The
// result is never negative: the fan leans to one side or stays on the ship.
double stage2MidBossCannonExtraAngle() {
    const int r = randomUpTo(8);
    return r >= 4 ? degreeToRadian(r - 4) : 0.0;
}

// Adding 20 before the division centres the draw on zero, so unlike the extra angle this one goes
// both ways: 0 gives +2 degrees, -20 gives none and -35 gives -1.5.
double stage2MidBossCannonJitter() {
    const int r = randomUpTo(-40);
    return fractionalDegrees((r + 20) / 10.0);
}

void spawnStage2MidBossMainCannon(CMover* boss, double dx, double dy) {
    CEnemy* c = spawnBossPart(boss, BossPartShape{stage02MiddleBossMainCannonSlots, nullptr, dx, dy, 0, 0.0,
                                                 updateStage2MidBossMainCannon, noOperationCallback, destroyBossPart,
                                                 ENEMY_POOL_PART, 0});
    // With no record to be had the boss simply goes without this cannon.
    if (c == nullptr) return;
    c->angularSpeed = TURN_RATE;
    c->frame = START_FRAME;
}

void spawnStage2MidBossCannon(CMover* part, int variant, double dx, double dy) {
    CEnemy* c = spawnBossPart(part, BossPartShape{partsCannonSlots, nullptr, dx, dy, 0, 0.0, updateStage2MidBossCannon,
                                                 noOperationCallback, destroyBossPartCopper, ENEMY_POOL_PART, 0});
    if (c == nullptr) return;
    // Both values come from the pod's maximum, so the cannon starts full even if the pod has
    // already been damaged.
    c->maxHp = c->hp = part->maxHp;
    c->angularSpeed = TURN_RATE;
    c->frame = START_FRAME;
    // Read back in updateStage2MidBossCannon as the turning direction: 0 adds the step and other
    // values subtract it, so the two pods' cannons rotate against each other.
    c->kind = static_cast<unsigned char>(variant);
}

// The turn and the frame step come before the muzzle lookup, so the bullets leave from the cell
// being shown. Above the top edge the cannon still follows and turns but does not fire.
void updateStage2MidBossMainCannon(CMover* c) {
    followParentPart(c);
    turnTowardShip(c);
    stepDirectionFrame(c);
    if (c->y < 0) return;
    const CMover* boss = c->parent;
    const int mode = playSession.gameMode;
    const double g = angleToShip(c->x, c->y);
    const int k = turretFrame(c);
    // The cell picks a row of four offsets from the cannon's centre, one for each muzzle a to d.
    const MuzzleOffset* o = stage2MidBossMainCannonMuzzles[k];
    const MainMuzzles m = {{c->x + o[0].dx, c->y + o[0].dy},
                           {c->x + o[1].dx, c->y + o[1].dy},
                           {c->x + o[2].dx, c->y + o[2].dy},
                           {c->x + o[3].dx, c->y + o[3].dy}};
    const Gun gun = {c, mode == GAME_MODE_ORIGINAL ? FLASH_BLUE : FLASH_RED, 2.0};
    // The body's age is the clock and not the cannon's own, so the attacks stay in step with the
    // body's timeline.
    const int A = boss->age;
    switch (boss->pattern) {
        case STAGE2_MID_FIRST_ATTACK_1: fireAimedPairs(gun, m, g, mode, A); break;
        case STAGE2_MID_LAST_ATTACK: fireBarrage(gun, m, g, mode, A); break;
        case STAGE2_MID_LAST_CHARGE: charge(c, mode, A); break;
        default: break;
    }
}

// The frame is stepped before the turn, the reverse of the main cannon. The muzzles and F
// therefore belong to the cell set before this update's turn, while D and E read the angle after
// it.
void updateStage2MidBossCannon(CMover* c) {
    followParentPart(c);
    stepDirectionFrame(c);
    if (c->y < 0) return;
    const CMover* pod = c->parent;
    // The pod's update pointer serves as its state. Leaving here also avoids the parent lookups
    // and the firing below.
    if (pod->onUpdate == updateStage2MidBossBrokenPod) {
        // The body died and the pod crashes: gone without an explosion.
        c->release();
        return;
    }
    const CMover* boss = pod->parent;
    const int P = boss->pattern;
    const int A = boss->age;
    const int mode = playSession.gameMode;
    const bool rotating = P == STAGE2_MID_TWO_PODS_ATTACK_2 || P == STAGE2_MID_ONE_POD_ATTACK_2;
    if (!rotating) {
        turnTowardShip(c);
    } else {
        // No turn is given for the rotating attacks in game mode 3.
        const double step = rotationStep(P, mode);
        // Rotation ignores the ship, so these attacks sweep the field at a fixed rate.
        if (step != 0) normaliseAngle(c, c->kind == 0 ? step : -step);
    }
    // In time attack the cannon follows and turns but never fires.
    if (mode == GAME_MODE_TIME_ATTACK) return;
    const int k = turretFrame(c);
    const MuzzleOffset* o = stage2MidBossCannonMuzzles[k];
    const PodAim s = {turretFacing(k),
                      SINGLE_PI - c->angle,
                      RIGHT_ANGLE - c->angle,
                      {c->x + o[0].dx, c->y + o[0].dy},
                      {c->x + o[1].dx, c->y + o[1].dy},
                      directionFrameDegrees[k]};
    const Gun gun = {c, FLASH_RED, 1.5};
    // The two aimed patterns also take the cannon's own age; the rotating ones run on the body's
    // age alone.
    switch (P) {
        case STAGE2_MID_TWO_PODS_ATTACK_1: podPattern11(gun, s, mode, A, c->age); break;
        case STAGE2_MID_ONE_POD_ATTACK_1: podPattern21(gun, s, mode, A, c->age); break;
        case STAGE2_MID_TWO_PODS_ATTACK_2: podPattern12(gun, s, mode, A); break;
        case STAGE2_MID_ONE_POD_ATTACK_2: podPattern22(gun, s, mode, A); break;
        default: break;
    }
}
