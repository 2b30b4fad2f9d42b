// The stage-2 boss body's bullets: the approach barrage, the muzzle fire of
// damaged arms, the ring volleys, the triple fans, the slam fans and the
// muzzle spirals. Each reads the counter its routine hands it; the only
// random draws are the muzzle fire's speeds.
#include <cmath>

#include "bosses/stage2/stage2.hpp"
#include "bosses/stage2/stage2_shared.hpp"
#include "enemies/bullets/bullets.hpp"

using namespace stage2boss;

// Turns frame counters into bullets from six muzzles, kept as offsets from the body in right and
// left pairs: an even index is on the right, the next odd one on the left. Timing tests on the
// counter or the body's age pick the frames, the muzzle offset is added to the body's position,
// and game mode and novice flag choose count, spacing and speed. The patterns keep no state of
// their own. The muzzle fire and the spirals also read the arms' loss counts, which they never
// change. The tests for the ring volley and the triple fans stand apart from the firing, so timing
// can be asked without a shot.
const Stage2BossMuzzle stage2BossMuzzles[STAGE2_BOSS_ARMS] = {{20, 60}, {-20, 60}, {20, 30},
                                                               {-20, 30}, {20, -5}, {-20, -5}};

namespace {

// The odd muzzles have a negative dx; patterns use this to mirror a turn to the left side.
bool odd(int muzzle) { return muzzle % 2 == 1; }
double muzzleX(const CMover* b, int i) { return b->x + stage2BossMuzzles[i].dx; }
double muzzleY(const CMover* b, int i) { return b->y + stage2BossMuzzles[i].dy; }

// The ring volley's turn of muzzle i in degrees: 1 for the lowest pair,
// +k on the right and -k on the left for the others.
int ringTurnDegrees(int i, int k) {
    // The lowest pair keeps 1 degree on both sides, so its successive rings repeat the same
    // directions instead of turning.
    if (i < 2) return 1;
    return odd(i) ? -k : k;
}

// Every step of the muzzle fire of one muzzle with L losses, by game mode.
int muzzleFireInterval(int losses) {
    // More losses shorten the interval: in unlimited mode one loss gives 72 frames, three give 56.
    // The result reaches 0 or less at high counts, such as 7 losses in non-novice original mode,
    // and the caller must test for that before dividing by it.
    switch (gameMode()) {
    case GAME_MODE_UNLIMITED: return (10 - losses) * 8;
    case GAME_MODE_ORIGINAL: return novice() ? (14 - losses) * 10 : (7 - losses) * 10;
    case GAME_MODE_BOOST: return novice() ? 90 - 8 * losses : (7 - losses) * 10;
    default: return 0;
    }
}

void fireMultiplying(CMover* b, double x, double y, double angle, double factor) {
    fireBulletEx(bullet10RSlots, 1, decelerateEnemyBullet, POOL_512_FIRST, FLASH_RED, b, x, y, angle, 1.0, 2.0, 1.0,
                 factor, factor, 4);
}

void fireMuzzle(CMover* b, int i) {
    // The muzzle point is cut to whole pixels before aiming, so the aim and the shot start from
    // the same point: 379.6 becomes 379.
    const double x = std::trunc(muzzleX(b, i));
    const double y = std::trunc(muzzleY(b, i));
    const double aim = angleToShip(x, y);
    const bool outer = i >= 4;
    switch (gameMode()) {
    case GAME_MODE_UNLIMITED: {
        // One draw serves both fans, so the pair keeps its 0.9 speed ratio. The spacings are 20
        // degrees and 50 degrees.
        const double s = (randomUpTo(-3) + 17) / 10.0;
        fireFan(b, x, y, {look4(bullet59Slots), 1, aim, 0.34906585, s, 2.0, 0.6});
        fireFan(b, x, y, {look4(bullet59Slots), 2, aim, 0.872664626, 0.9 * s, 2.0, 0.45});
        break;
    }
    case GAME_MODE_ORIGINAL: {
        static const int COUNTS[STAGE2_BOSS_ARMS] = {1, 1, 2, 2, 5, 5};
        static const int NOVICE_COUNTS[STAGE2_BOSS_ARMS] = {1, 1, 2, 2, 3, 3};
        if (novice()) {
            const double s = (randomUpTo(-3) + 13) / 10.0;
            fireFan(b, x, y, {look4(bullet58Slots), NOVICE_COUNTS[i], aim, 0.523598776, s, 2.0, 0.7});
        } else {
            const double s = (randomUpTo(-3) + 17) / 10.0;
            fireFan(b, x, y, {look4(bullet58Slots), COUNTS[i], aim, 0.34906585, s, 2.0, 0.7});
        }
        break;
    }
    case GAME_MODE_BOOST:
        if (novice()) {
            fireMultiplying(b, x, y, aim, 1.01);
            // Only muzzles 4 and 5 add side shots: two at 45 degrees for novices, otherwise four
            // at 30 and 60.
            if (outer) {
                fireMultiplying(b, x, y, aim - degreeToRadian(45), 1.03);
                fireMultiplying(b, x, y, aim + degreeToRadian(45), 1.03);
            }
        } else {
            fireMultiplying(b, x, y, aim, 1.03);
            if (outer)
                for (int d : {-30, -60, 30, 60}) fireMultiplying(b, x, y, aim + degreeToRadian(d), 1.03);
        }
        break;
    default: break;
    }
}

}  // namespace

void fireStage2BossApproachBarrage(CMover* b, int c) {
    // The centre of muzzle i turns from its base by k x step degrees, the
    // left muzzles the other way.
    static const int BASE[STAGE2_BOSS_ARMS] = {20, 160, 10, 170, 0, 180};
    const bool nov = novice();
    // Shots come every third frame but pause on multiples of 30, and each 180-frame cycle opens
    // with a rest of 30 frames, or 90 for novices. The first shot is therefore at c = 213, or 273
    // for novices.
    if (c <= 180 || c % 3 != 0 || c % 30 == 0 || c % 180 <= (nov ? 90 : 30)) return;
    const int r = c % 180;
    const int q = c % 30;
    // The step holds for 30 frames while k grows by one per cycle. At c = 213, step 1 and k 11
    // turn muzzle 0 to 31 degrees and muzzle 1 to 149, its mirror image.
    const int step = r / 30;
    const int k = c / 180 + 10;
    // Within each run of nine shots q goes from 3 to 27, so speed climbs from 0.8 to 3.2, or from
    // 1.2 to 2.8 for novices; later shots gain on earlier ones.
    const double speed = nov ? (q - 15) / 15.0 + 2.0 : (q - 15) / 10.0 + 2.0;
    playBosu27();
    for (int i = 0; i < STAGE2_BOSS_ARMS; ++i) {
        const double x = muzzleX(b, i);
        const double y = muzzleY(b, i);
        const int turn = odd(i) ? -k * step : k * step;
        fireFan(b, x, y, {look6(bullet53Slots), 1, degreeToRadian(BASE[i] + turn), 0, speed, 2.0, 1.0});
        // One aimed shot per muzzle near the end of each cycle, first at c = 354; 174 is a
        // multiple of 3 but not of 30, so it passes the test above.
        if (!nov && r == 174) fireFan(b, x, y, {look4(bullet46Slots), 1, angleToShip(x, y), 0, 1.4, 2.0, 0.8});
    }
}

void stage2BossMuzzleFire(CMover* b) {
    if (inEncore() || gameMode() == GAME_MODE_TIME_ATTACK) return;
    for (int i = 0; i < STAGE2_BOSS_ARMS; ++i) {
        const int losses = stage2BossArmLosses[i];
        // An intact arm's muzzle stays silent; losses both switch the fire on and speed it up.
        if (losses < 1) continue;
        const int interval = muzzleFireInterval(losses);
        // The zero test must come first, as the remainder would divide by zero. Shots fall on
        // multiples of the interval in the body's age, so arms with equal losses fire together.
        if (interval <= 0 || b->age % interval != 0) continue;
        fireMuzzle(b, i);
    }
}

bool stage2BossRingVolleyShot(int muzzle, int c, int& k) {
    const int mode = gameMode();
    const int step = novice() && (mode == GAME_MODE_BOOST || mode == GAME_MODE_ORIGINAL) ? 3 : 4;
    // Muzzle i starts at 200 + 40 * i and fires i + 3 times. Muzzle 5 fires from 400 to 428 at
    // step 4; every burst is shorter than 40 frames, so no two muzzles overlap. On false, k is
    // left as it was.
    const int d = c - 200 - 40 * muzzle;
    if (d < 0 || d % step != 0 || d / step > muzzle + 2) return false;
    k = d / step;
    return true;
}

void fireStage2BossRingVolley(CMover* b, int c) {
    const int mode = gameMode();
    const bool nov = novice();
    for (int i = 0; i < STAGE2_BOSS_ARMS; ++i) {
        int k = 0;
        if (!stage2BossRingVolleyShot(i, c, k)) continue;
        const double x = muzzleX(b, i);
        const double y = muzzleY(b, i);
        const int turn = ringTurnDegrees(i, k);
        if (mode == GAME_MODE_ORIGINAL && !nov) {
            // Rings grow from 13 bullets at muzzle 0 to 23 at muzzle 5, and the spacing of a full
            // turn over n closes each one.
            const int n = 13 + 2 * i;
            playBosu27();
            playBosu27();
            fireFan(b, x, y, {look6(bullet09BSlots), n, degreeToRadian(turn), SINGLE_TWO_PI / n, 3.0 + 0.4 * i, 2.0, 1.2});
        } else if (mode == GAME_MODE_ORIGINAL) {
            // Novices get no volley from the last muzzle, nor its sound.
            if (i > 4) continue;
            const int n = 9 + 2 * i;
            // Half degrees: not whole, so taken as radians directly.
            const double centre = i < 2 ? degreeToRadian(1) : 0.5 * turn * SINGLE_PI / 180;
            playBosu27();
            playBosu27();
            fireFan(b, x, y, {look6(bullet09BSlots), n, centre, SINGLE_TWO_PI / n, 2.0 + 0.2 * i, 2.0, 0.9});
        } else if (mode == GAME_MODE_UNLIMITED) {
            // The 24-bullet ring opens each muzzle's burst once; 24 steps of 15 degrees make the
            // full circle.
            if (k == 0) {
                const Fan ring = {look4(bullet44Slots), 24, angleToShip(x, y) + degreeToRadian(15), degreeToRadian(15),
                                  1.5, 1.0, 0.6, 2};
                fireFan(b, x, y, ring);
            }
            const int n = 13 + 2 * i;
            const double spacing = 360.0 / n * SINGLE_PI / 180;
            playBosu27();
            playBosu27();
            fireFan(b, x, y, {look6(bullet09GSlots), n, degreeToRadian(turn), spacing, 2.6 + 0.6 * i, 2.0, 0.9});
            // Two slower rings flank the main one by 2 degrees each way, so every bullet of it
            // leads a pair.
            fireFan(b, x, y, {look6(bullet09GSlots), n, degreeToRadian(turn - 2), spacing, 2.4 + 0.6 * i, 2.0, 0.6});
            fireFan(b, x, y, {look6(bullet09GSlots), n, degreeToRadian(turn + 2), spacing, 2.4 + 0.6 * i, 2.0, 0.6});
        } else if (mode == GAME_MODE_BOOST) {
            playBosu27();
            playBosu27();
            const double speed = nov ? 2.0 + 0.4 * i : 2.0 + i;
            fireFan(b, x, y, {look6(bullet09BSlots), 1, angleToShip(x, y), 0, speed, 2.5, 1.2});
        }
    }
}

int stage2BossTripleFanMuzzle(int c) {
    // Frames 30, 50, up to 130 give muzzles 0 to 5. Without the c < 30 test, c = 10 would pass the
    // remainder test, since -20 divides evenly by 20.
    if (c < 30 || (c - 30) % 20 != 0 || (c - 30) / 20 >= STAGE2_BOSS_ARMS) return -1;
    return (c - 30) / 20;
}

void fireStage2BossTripleFans(CMover* b, int j) {
    // j indexes the muzzle table directly, so a -1 from the timing function must be filtered out
    // before this call.
    const double x = muzzleX(b, j);
    const double y = muzzleY(b, j);
    const double aim = angleToShip(x, y);
    switch (gameMode()) {
    case GAME_MODE_ORIGINAL: {
        playBosu27();
        playBosu27();
        const bool nov = novice();
        // The cast drops the fraction: j = 1 gives 4.8, so 4 bullets. The largest fan, 12 bullets
        // at 9 degrees, spans 99 degrees and stays clear of its neighbours 120 degrees away.
        const int n = nov ? j + 3 : static_cast<int>(1.8 * j + 3.0);
        const double spacing = degreeToRadian(nov ? 2 + j : 4 + j);
        for (int m = 0; m < 3; ++m)
            fireFan(b, x, y, {look4(bullet11BSlots), n, aim + m * 2.094395102, spacing, 1.5 + 0.1 * j, 1.0, nov ? 0.8 : 1.0});
        break;
    }
    case GAME_MODE_UNLIMITED: {
        playBosu27();
        playBosu27();
        const int n = 4 + 2 * j;
        const double spacing = degreeToRadian(3 + j);
        for (int m = 0; m < 3; ++m) {
            const double centre = aim + m * 2.094395102;
            // Both fans share their directions and differ by 0.5 in speed, so each direction
            // carries a slow and a fast bullet.
            fireFan(b, x, y, {look4(bullet10BSlots), n, centre, spacing, 1.0 + 0.1 * j, 1.0, 0.9});
            fireFan(b, x, y, {look4(bullet10BSlots), n, centre, spacing, 1.5 + 0.1 * j, 1.0, 0.7});
        }
        break;
    }
    case GAME_MODE_BOOST:
        playBosu27();
        playBosu27();
        fireFan(b, x, y, {look4(bullet56Slots), j + 1, aim, degreeToRadian(4), 1.0 + 0.1 * j, 1.0, 1.0});
        break;
    default: break;
    }
}

void fireStage2BossSlamFans(CMover* b, int c) {
    struct SlamFans {
        MoverCallback slam;
        int until, every;
        int n1;
        double spacing1, speed1;
        int n2;
        double spacing2, speed2;
    };
    static const SlamFans SLAMS[3] = {
        {stage2BossSlamRight, 150, 4, 4, 2.094395102, 4.0, 2, 1.221730476, 7.0},
        {stage2BossSlamLeft, 150, 5, 4, 2.094395102, 5.0, 4, 1.221730476, 7.5},
        {stage2BossSlamBoth, 160, 5, 4, 1.221730476, 6.0, 4, 1.221730476, 8.0},
    };
    if (gameMode() != GAME_MODE_BOOST) return;
    for (const SlamFans& s : SLAMS) {
        // The body's current update callback selects the row; outside the three slams nothing
        // matches and nothing is fired.
        if (b->onUpdate != s.slam) continue;
        // Fire comes in the first 20 frames of each 40. With every = 4 the shots are at 44 to 56,
        // 80 to 96 and 120 to 136; the until limit stops a further burst at 160.
        if (c >= s.until || c <= 40 || c % 40 >= 20 || c % s.every != 0) return;
        for (int i = 0; i < STAGE2_BOSS_ARMS; ++i) {
            const double x = muzzleX(b, i);
            const double y = muzzleY(b, i);
            const double aim = angleToShip(x, y);
            playBosu27();
            Fan first = {look6(bullet09BSlots), s.n1, aim, s.spacing1, s.speed1, 2.0, 1.0};
            Fan second = {look6(bullet09BSlots), s.n2, aim, s.spacing2, s.speed2, 2.0, 0.6};
            first.flashColour = second.flashColour = FLASH_BLUE;
            fireFan(b, x, y, first);
            fireFan(b, x, y, second);
        }
        return;
    }
}

void fireStage2BossMuzzleSpirals(CMover* b, int t) {
    const int mode = gameMode();
    const bool nov = novice();
    if (mode == GAME_MODE_ORIGINAL) {
        for (int i = 0; i < STAGE2_BOSS_ARMS; ++i) {
            const int losses = stage2BossArmLosses[i];
            // Losses shorten the pause, not the burst: with none, muzzles fire while t % 80 is 61
            // to 79, with two while t % 52 is 33 to 51. From five losses the pause is gone. 14
            // divides neither 72 nor 80, so the period is never zero.
            const int period = (nov ? 72 : 80) - 14 * losses;
            if (t <= 60 * i || t % (nov ? 8 : 4) != 0 || t % period <= 60 - 14 * losses) continue;
            playBosu27();
            playBosu27();
            // The angle is 1.4 degrees per frame plus 60 per muzzle, in radians; shots 4 frames
            // apart lie 5.6 degrees apart.
            double angle = (1.4 * t * SINGLE_PI + SINGLE_PI * 60 * i) / 180;
            if (odd(i)) angle = -angle;
            const double speed = nov ? t / 900.0 + 1.2 : t / 700.0 + 1.8;
            fireFan(b, muzzleX(b, i), muzzleY(b, i), {look4(bullet62Slots), 1, angle, 0, speed, 2.0, 0.75});
        }
    } else if (mode == GAME_MODE_BOOST) {
        if (t <= 90 || t % 3 != 0) return;
        // Each pair swings about its base, the outer pair wider; every swing
        // widens with the arm's losses.
        static const int BASE[STAGE2_BOSS_ARMS] = {20, 160, 10, 170, 0, 180};
        static const int PHASE[3] = {130, 237, 344};
        playBosu27();
        for (int i = 0; i < STAGE2_BOSS_ARMS; ++i) {
            const double u = stage2BossArmLosses[i] + 1;
            // One swing lasts about 314 frames, and the pairs run 107 frames apart so they do not
            // sweep in step.
            const double wave = std::sin((t + PHASE[i / 2]) * 0.02);
            // In radians: without losses the inner pairs reach 0.21, about 12 degrees, and the
            // outer pair 0.984, about 56.
            const double swing = i < 4 ? wave * 0.1 * u * 2.1 : wave * 0.8 * (0.23 * u + 1.0);
            const double angle = degreeToRadian(BASE[i]) + (odd(i) ? -swing : swing);
            fireFan(b, muzzleX(b, i), muzzleY(b, i), {look6(bullet19Slots), 1, angle, 0, 2.0, 1.0, 1.0});
        }
    }
}
