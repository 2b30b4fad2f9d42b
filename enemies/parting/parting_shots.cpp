/*
 * Decides whether a destroyed enemy fires back in BOOST and with which volley. fireAtShip runs
 * through a chain of tests on mode, phase, position, boost count and distance, then builds a
 * Volley from the enemy, the killer's ship and the speed from partingShotSpeed. The chosen pattern
 * fires through that Volley's helpers. The order of the tests matters, because a shared counter
 * advances partway through and rateAllows thins the single shots by it.
 */
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/firing/firing.hpp"
#include "enemies/framework/framework.hpp"
#include "enemies/parting/parting.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double DEGREE = 0.017453293;
constexpr double PI = 3.141592654;

// Patterns 0 and 1 fire only on some calls while the boost count is low.
bool rateAllows(int c, int b) {
    // c is the running shot counter, b the stage's boost count. At b 900 the divisor is 10 - 5, so
    // one call in five passes; from 1620 to 1799 it is 1 and every call passes. At 1800 q is 10
    // and one call in two passes, rising to ten in eleven at 3599. The bounds on b keep the
    // divisors above zero.
    if (playSession.noviceFlag == 0) {
        if (b < 1800) return c % (10 - b / 180) == 0;
        if (b < 3600) {
            const int q = b / 180;
            return c % (q - 8) < q - 9;
        }
        return true;
    }
    if (c % 2 == 0) return false;
    if (b < 3600) return c % (10 - b / 360) == 0;
    if (b < 7200) {
        const int q = b / 360;
        return c % (q - 8) < q - 9;
    }
    return true;
}

// Lives for one fireAtShip call and owns nothing; v is the base speed that the patterns scale.
struct Volley {
    CMover* enemy;
    const CMyShip* killer;
    double v;

    void fan(double x, double y, double centre, double speed, double spacing, int count) const {
        fireBulletFan(bullet66Slots, 1, FLASH_RED, enemy, 0, x, y, centre, speed, spacing, 1.5, 0.84, 4, count);
    }
    // The angle is taken from the bullet's own starting point, so the shots of a row converge on
    // the ship instead of flying side by side.
    void aimedFrom(double x, double y, double speed) const {
        fan(x, y, std::atan2(killer->y - y, killer->x - x), speed, 0, 1);
    }
    // Aimed from (x + o, y) for o = 0, -step, +step, ... with speed factors per distance.
    void row(int pairs, const double* factors) const {
        // Reads factors[0] to factors[pairs], so the table needs pairs + 1 entries: three pairs
        // use four factors and fire seven bullets.
        aimedFrom(enemy->x, enemy->y, factors[0] * v);
        for (int k = 1; k <= pairs; ++k) {
            aimedFrom(enemy->x - 24 * k, enemy->y, factors[k] * v);
            aimedFrom(enemy->x + 24 * k, enemy->y, factors[k] * v);
        }
    }
};

}  // namespace

double partingShotSpeed(double d) {
    // Speed grows with distance, so near and far shots take equally long to arrive: in stage 3 a
    // distance of 340 gives 340 / 170 = 2.0.
    double v = d / (200 - 10 * stageProgress.stageNumber);
    const int b = scoreCounters.stageBoostCount;
    // A boost count of 6600 adds 1.0. The limit of 5.5 applies in this branch, before the NOVICE
    // factor, which lowers that top speed to 3.3.
    if (b > 3600) {
        v = v + (b - 3600) / 3000.0;
        if (v > 5.5) v = 5.5;
    }
    if (playSession.noviceFlag != 0) v = 0.6 * v;
    return v;
}

void fireAtShip(CMover* enemy, int pattern) {
    if (playSession.gameMode != GAME_MODE_BOOST) return;
    if (targetShip()->breakState != BREAK_ON) return;
    if (world.stage.phase == PHASE_BOSS || world.stage.phase == PHASE_MIDBOSS) return;
    const double x = enemy->x;
    const double y = enemy->y;
    if (x < 178 || x > 542 || y > (playSession.noviceFlag != 0 ? 280 : 330)) return;
    const CMyShip* k = killerShipOf(enemy);
    // The enemy has to be at least 50 pixels above the killer's ship.
    if (y > k->y - 50) return;
    // Counts calls that got this far, including those turned away below and patterns that
    // rateAllows never sees. Moving this line changes which single shots pass.
    enemyState.partingShotCounter += 1;
    const int c = enemyState.partingShotCounter;
    const int b = scoreCounters.stageBoostCount;
    // Tests the pattern as requested. A larger pattern reduced to one aimed bullet on the next
    // line is therefore not thinned.
    if ((pattern == PARTING_AIMED || pattern == PARTING_AIMED_THREE) && !rateAllows(c, b)) return;
    if (breakMeter.breakGauge != 4608) pattern = PARTING_AIMED;
    // Below 300 boosts the star record must make up for it: in stage 1 it has to exceed 10000.
    if (b < 300 && !(scoreCounters.maxBreakStars > (stageProgress.stageNumber + 9) * 1000)) return;
    const double d = std::sqrt((k->x - x) * (k->x - x) + (k->y - y) * (k->y - y));
    // The lower the ship, the wider the space kept clear: at y 400 it is 200 pixels, or 250 in
    // NOVICE. The other player's ship is tested below with 100 in both cases.
    if (d < k->y / 4 + (playSession.noviceFlag != 0 ? 150 : 100)) return;
    if (areBothPlayersPlaying()) {
        const CMyShip* other = k == &world.ship1 ? &world.ship2 : &world.ship1;
        const double od = std::sqrt((other->x - x) * (other->x - x) + (other->y - y) * (other->y - y));
        if (od < other->y / 4 + 100) return;
    }
    const bool novice = playSession.noviceFlag != 0;
    const Volley w{enemy, k, partingShotSpeed(d)};
    const double v = w.v;
    const double a = std::atan2(k->y - y, k->x - x);
    switch (pattern) {
        case PARTING_AIMED:
            w.fan(x, y, a, v, 0, 1);
            break;
        case PARTING_AIMED_THREE:
            w.fan(x, y, a, v, DEGREE, 3);
            break;
        case PARTING_FAN_SEVEN:
            // Five bullets 35 degrees apart span 140 degrees, seven at 25 degrees span 150.
            if (novice)
                w.fan(x, y, a, 0.9 * v, 0.610865238, 5);
            else
                w.fan(x, y, a, 0.9 * v, 0.436332313, 7);
            break;
        case PARTING_RING_FOURTEEN:
            if (novice)
                w.fan(x, y, a, 0.375 * v, PI / 4, 8);
            else
                w.fan(x, y, a, 0.375 * v, 2 * PI / 14, 14);
            break;
        case PARTING_AROUND_EIGHT: {
            const double r = novice ? 16 : 24;
            for (int i = 0; i < 8; ++i) {
                // Steps of 45 give the table indices 0 to 315, eight points on a circle around the
                // enemy.
                const DegreeRow& p = degreeTable[45 * i];
                w.aimedFrom(x + r * p.cosine, y + r * p.sine, v);
            }
            break;
        }
        case PARTING_ROW_SEVEN: {
            static constexpr double factors[4] = {1.0, 0.95, 0.9, 0.85};
            w.row(novice ? 2 : 3, factors);
            break;
        }
        case PARTING_COLUMN_THREE: {
            const double s = novice ? 12 : 24;
            w.aimedFrom(x, y + s, v);
            w.aimedFrom(x, y, v);
            w.aimedFrom(x, y - s, v);
            break;
        }
        case PARTING_RING_NINE:
            w.fan(x, y, a, v, 0.698131701, 9);
            break;
        case PARTING_TWO_RINGS:
            w.fan(x, y, a, v, 0.698131701, 9);
            // Eight bullets 45 degrees apart form a second full ring that falls behind the first.
            if (!novice) w.fan(x, y, a, 0.8 * v, PI / 4, 8);
            break;
        case PARTING_ROW_NINE: {
            static constexpr double factors[5] = {0.85, 0.9, 0.95, 1.0, 1.05};
            w.row(novice ? 3 : 4, factors);
            break;
        }
        case PARTING_TWO_ROWS: {
            // Both rows start from the same points; the slower five trail the first seven. NOVICE
            // gets the same count.
            static constexpr double first[4] = {1.0, 0.95, 0.9, 0.85};
            static constexpr double second[3] = {0.7, 0.75, 0.8};
            w.row(3, first);
            w.row(2, second);
            break;
        }
        // PARTING_NONE ends here when the gauge is 4608; at another value it has already become
        // PARTING_AIMED.
        default:
            break;
    }
}
