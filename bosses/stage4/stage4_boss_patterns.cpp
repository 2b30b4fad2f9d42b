// The stage-4 boss body's own bullets: the spray of phase-1 step C, the
// aimed fans of the phase-2 attack whose period shortens with the pace,
// and the volleys of the phase-3 attack. The parts fire the rest.
#include "assets/groups/groups.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "core/sim/sim.hpp"
#include "enemies/enemies.hpp"

using namespace stage4boss;

namespace {

// The spray of one mode and rules: every `period` frames one fan per
// muzzle, its speed (base + randomUpTo(speedBound)) / 10 and its aim moved
// by randomUpTo(spreadBound) - spreadBound / 2 degrees.
struct Spray {
    // Used as a divisor, so it must be at least 1.
    int period;
    const int* images;
    int frames;
    int count;
    int spacingDegrees;
    // In tenths: 15 and 10 give speeds from 1.5 to about 2.5.
    int speedBase, speedBound;
    // The full width of the scatter: 120 means about 60 degrees to either side of the aim.
    int spreadBound;
    double scale;
};

// Returns a shared constant row, or null in a mode without a spray, which the caller must test
// before reading the period.
const Spray* sprayOfRules() {
    static const Spray ORIGINAL_ARCADE = {14, bullet56Slots, 4, 1, 0, 15, 10, 120, 0.6};
    static const Spray ORIGINAL_NOVICE = {45, bullet56Slots, 4, 1, 0, 10, 5, 120, 0.6};
    static const Spray UNLIMITED = {6, bullet19Slots, 6, 3, 60, 10, 10, 120, 1.0};
    static const Spray BOOST_ARCADE = {16, bullet45Slots, 4, 1, 0, 15, 10, 180, 1.0};
    static const Spray BOOST_NOVICE = {32, bullet45Slots, 4, 1, 0, 15, 10, 240, 1.0};
    switch (gameMode()) {
        case GAME_MODE_ORIGINAL: return arcade() ? &ORIGINAL_ARCADE : &ORIGINAL_NOVICE;
        case GAME_MODE_UNLIMITED: return &UNLIMITED;
        case GAME_MODE_BOOST: return arcade() ? &BOOST_ARCADE : &BOOST_NOVICE;
        default: return nullptr;
    }
}

struct Muzzle {
    int dx, dy;
};
// The order matters: the upper, wider pair comes first and the lower pair last, so starting at
// index 2 skips the upper one.
constexpr Muzzle SPRAY_MUZZLES[4] = {{23, 40}, {-23, 40}, {12, 60}, {-12, 60}};

// Every fan of the attacks leaves from just above the centre.
double fireY(const CMover* b) { return b->y - 8; }

}  // namespace

void fireStage4BossSpray(CMover* b, int t) {
    const Spray* s = sprayOfRules();
    if (s == nullptr || t % s->period != 0) return;
    playEnemySound(4);
    // UNLIMITED fires from the lower pair only.
    const int first = gameMode() == GAME_MODE_UNLIMITED ? 2 : 0;
    for (int i = first; i < 4; ++i) {
        // Cut to whole pixels before aiming, so each muzzle aims from exactly the point its
        // bullets leave.
        const double px = static_cast<int>(b->x + SPRAY_MUZZLES[i].dx);
        const double py = static_cast<int>(b->y + SPRAY_MUZZLES[i].dy);
        // Speed and scatter are drawn anew for each muzzle, so the fans of one volley differ.
        const int speed = s->speedBase + randomUpTo(s->speedBound);
        const int spread = randomUpTo(s->spreadBound) - s->spreadBound / 2;
        const BossFan fan = {{s->images, s->frames}, s->count, angleToShip(px, py) + degreeToRadian(spread),
                             degreeToRadian(s->spacingDegrees), speed / 10.0, 1.5, s->scale};
        fireBossFan(b, px, py, fan);
    }
}

// A higher pace shortens the wait: with arcade rules in ORIGINAL, a pace of 8 turns 120 frames
// into 112. BOOST ignores the pace. The 0 for other modes means no fans, and the caller must catch
// it before dividing.
int stage4BossPhase2Period(int pace) {
    switch (gameMode()) {
        case GAME_MODE_ORIGINAL: return (arcade() ? 120 : 180) - pace;
        case GAME_MODE_UNLIMITED: return 120 - pace;
        case GAME_MODE_BOOST: return arcade() ? 18 : 40;
        default: return 0;
    }
}

void fireStage4BossPhase2Fans(CMover* b, int t) {
    // On the body, frictionX serves as the pace; each destroyed dome adds 4. Since shots fall on
    // multiples of the current period, a change moves the next one at once: after a fan at t =
    // 120, going from 120 to 116 brings the next from 240 to 232.
    const int period = stage4BossPhase2Period(static_cast<int>(b->frictionX));
    // No pace the parts can add reaches the period; a period below 1 would be no period.
    if (t < 101 || period < 1 || t % period != 0) return;
    const double x = b->x;
    const double y = fireY(b);
    if (gameMode() == GAME_MODE_BOOST) {
        playEnemySound(3);
        // Drawn once per volley, so the gap between the two bullets varies from 3 degrees upwards.
        const int d = randomUpTo(15);
        const BossFan fan = {{bullet72Slots}, 2, 0, degreeToRadian(3 + d), arcade() ? 3.5 : 3.0, 2.0, 0.8, 1,
                             FLASH_RED, POOL_256_FIRST};
        fireAimedBossFanEx(b, x, y, fan, turnEnemyBullet, 0, 0);
        return;
    }
    playEnemySound(4);
    playEnemySound(4);
    // One draw serves the whole volley, so the three UNLIMITED fans share the same spacing.
    const int d = randomUpTo(15);
    const double spacing = degreeToRadian(3 + d);
    if (gameMode() == GAME_MODE_UNLIMITED) {
        struct Ring {
            int count;
            double speed;
        };
        // The three fans start at one point in one frame and separate only through their speeds.
        for (const Ring& r : {Ring{8, 4.0}, Ring{7, 3.5}, Ring{8, 3.0}}) {
            const BossFan fan = {{bullet33Slots}, r.count, 0, spacing, r.speed, 2.0, 1.2, 1, FLASH_RED, POOL_256_FIRST};
            fireAimedBossFanEx(b, x, y, fan, spinEnemyBullet, 0, 0);
        }
        return;
    }
    // Only ORIGINAL gets here: the other two modes have returned, and any further mode has a
    // period of 0.
    const BossFan fan = {{bullet36Slots}, arcade() ? 6 : 5, 0, spacing, arcade() ? 3.0 : 2.4, 2.0, 1.0, 1, FLASH_RED,
                         POOL_256_FIRST};
    fireAimedBossFanEx(b, x, y, fan, spinEnemyBullet, 0, 0);
}

void fireStage4BossPhase3Volleys(CMover* b, int t) {
    const double x = b->x;
    const double y = fireY(b);
    switch (gameMode()) {
        case GAME_MODE_ORIGINAL: {
            // Only arcade rules fire here. The first volley is at t = 260.
            if (!arcade() || t <= 250 || t % 20 != 0) return;
            playEnemySound(4);
            playEnemySound(4);
            const double spacing = 0.314159265;  // 18 degrees
            // The two kinds alternate every 20 frames, starting with the faster one at 260 and
            // then the slower at 280. Seven bullets 18 degrees apart span 108 degrees.
            if (t % 40 == 0) {
                const BossFan fan = {{bullet36Slots}, 7, 0, spacing, 2.8, 2.0, 1.0, 1, FLASH_RED, POOL_256_FIRST};
                fireAimedBossFanEx(b, x, y, fan, turnEnemyBullet, 0, 0);
            } else {
                const BossFan fan = {{bullet33Slots}, 7, 0, spacing, 3.8, 2.0, 0.92};
                fireAimedBossFanEx(b, x, y, fan, spinEnemyBullet, 0, 0);
            }
            return;
        }
        case GAME_MODE_UNLIMITED: {
            // 32 bullets 10 degrees apart cover 310 degrees, which leaves a gap of 50 in the
            // circle.
            if (t > 250 && t % 10 == 0) {
                playEnemySound(4);
                playEnemySound(4);
                // Straight up, spreading over the whole screen.
                const BossFan fan = {{bullet36Slots}, 32, 4.712388981, 0.174532925, 5.0, 2.0, 1.0, 1, FLASH_RED,
                                     POOL_256_FIRST};
                fireBossFanEx(b, x, y, fan, spinEnemyBullet, 0, 0);
            }
            // This aimed fan starts earlier, at t = 125, and runs on its own period; from t = 300
            // both attacks fall together every 50 frames.
            if (t > 100 && t % 25 == 0) {
                playEnemySound(4);
                const int n = 3 + randomUpTo(2);
                fireAimedBossFan(b, x, y, {{bullet54Slots}, n, 0, 0.052359878, 2.0, 2.0, 0.7, 1, FLASH_GREEN});
            }
            return;
        }
        case GAME_MODE_BOOST: {
            if (!arcade() || t <= 250 || t >= 880) return;
            // Eight pairs in one frame: the gap inside a pair is 40, 52, 64 and 76 degrees for the
            // slower ones, and 5 degrees less for the faster ones.
            if (t % 40 == 0) {
                playEnemySound(4);
                for (int i = 0; i < 4; ++i) {
                    const BossFan wide = {{bullet36Slots}, 2, 0, degreeToRadian(40 + 12 * i), 5.0, 2.0, 1.1, 1,
                                          FLASH_RED, POOL_256_FIRST};
                    fireAimedBossFanEx(b, x, y, wide, spinEnemyBullet, 0, 0);
                    const BossFan fast = {{bullet36Slots}, 2, 0, degreeToRadian(35 + 12 * i), 6.0, 2.0, 1.2, 1,
                                          FLASH_RED, POOL_256_FIRST};
                    fireAimedBossFanEx(b, x, y, fast, spinEnemyBullet, 0, 0);
                }
            }
            // Remainder 10 never meets a multiple of 40, so the single aimed bullets always fall
            // between the pairs, from t = 270 to 870.
            if (t % 20 == 10) {
                playEnemySound(4);
                const BossFan single = {{bullet36Slots}, 1, 0, 0, 4.0, 2.0, 1.1, 1, FLASH_RED, POOL_256_FIRST};
                fireAimedBossFanEx(b, x, y, single, spinEnemyBullet, 0, 0);
            }
            return;
        }
        default: return;
    }
}
