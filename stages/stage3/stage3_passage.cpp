// The sideways passage of stage 3, keyed to pan offset A: the scroll
// creeps while the mid-boss lives; once it is gone the pan and the scroll
// double and the side waves come (spider tanks and plants on the right,
// sweeping flyers, aimed flyers and middle enemies refilled from the side
// away from the targeted ship while the field is empty), then the pan slows
// to a stop and the scroll picks up into the boss section.
#include "stages/stage3/stage3.hpp"

#include <cmath>
#include <iterator>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/routes/routes.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int LEFT_SIDE_GROUP = 173;
constexpr int MIDDLE05_GROUP = 11003;
constexpr int SECOND_HALF_GROUP = 203;
constexpr StagePhase WAVES = static_cast<StagePhase>(1);
constexpr StagePhase FIELD_EMPTY = static_cast<StagePhase>(2);

struct SweepWave {
    double from, to;  // the pan window
    int period, phase;
    int dx, y;
    double direction, speed, turn;
};
const SweepWave SWEEP_WAVES[] = {
    {460, 560, 8, 0, 60, 0, 0.785398163, 6, -0.052359878},
    {490, 590, 8, 4, 660, 100, 2.35619449, 6, 0.052359878},
    {650, 750, 10, 0, 510, -100, 1.570796327, 6, 0.052359878},
    {660, 760, 10, 5, 210, -100, 1.570796327, 6, -0.052359878},
    {820, 940, 9, 0, 60, 50, 0, 6, 0.052359878},
    {850, 970, 9, 0, 660, 150, 3.141592654, 6, -0.052359878},
    {880, 1000, 9, 0, 60, 250, 0, 6, 0.052359878},
    {1040, 1140, 9, 0, 80, 560, 4.712388981, 7, 0.052359878},
    {1040, 1140, 9, 5, 640, 560, 4.712388981, 7, -0.052359878},
    {1220, 1380, 9, 0, 40, 75, 0, 7, 0.06981317},
    {1220, 1380, 9, 0, 680, 225, 3.141592654, 7, 0.06981317},
    {1280, 1440, 9, 0, 680, 45, 3.141592654, 7, -0.06981317},
    {1280, 1440, 9, 0, 40, 195, 0, 7, -0.06981317},
};

bool panBetween(const StageContext& s, double from, double to) { return from < s.panOffsetA && s.panOffsetA < to; }

void rightSideWaves(const StageContext& s) {
    if (s.panOffsetA >= 1450 || s.scroll >= 4500) return;
    static const MoverCallback MARCH = scriptEventRoutine("stage3EnemyMove17");
    for (int lead = 50; lead >= -675; lead -= 25) spawnEnemyAtMapPosition(11, 360, 5050, lead, 4.712388981, 1.55, 1, MARCH);
    static const MoverCallback WALK = scriptEventRoutine("stage3EnemyMove22");
    if (s.frame % 60 == 0) {
        const int dy = randomUpTo(-50);
        spawnSpiderTank01(WALK, s.panOffsetB + 650, 150 + dy, 3.316125579, 1.6, 0);
    }
    if (s.frame % 68 == 0) {
        const int dy = randomUpTo(-50);
        spawnSpiderTank01(WALK, s.panOffsetB + 630, 260 + dy, 3.316125579, 1.7, 0);
    }
    if (s.frame % 150 == 0) {
        const int dy = randomUpTo(-140);
        spawnPitcherPlant(s.panOffsetB + 90, 150 + dy);
    }
    if (s.frame % 150 == 75) {
        const int dy = randomUpTo(-160);
        spawnPitcherPlant(s.panOffsetB + 90, 240 + dy);
    }
}

void sweepWaves(StageContext& s) {
    for (const SweepWave& w : SWEEP_WAVES) {
        if (!panBetween(s, w.from, w.to)) continue;
        s.phase = WAVES;
        if (s.frame % w.period == w.phase) spawnZakoFly06(s.panOffsetB + w.dx, w.y, w.direction, w.speed, w.turn);
    }
}

// A flyer dropping toward the targeted ship from the top of the field.
void aimedFlyer() {
    const int x = 520 + randomUpTo(-320);
    const int a = randomUpTo(-6) + 12;
    const int b = randomUpTo(-6) + 12;
    // Not wrapped: only its sine and cosine are taken.
    const double t = angleToShip(x, -40);
    spawnZakoFly03(x, -40, a * std::cos(t), b * std::sin(t));
}

// Two middle enemies (pattern 782) or one (812) from the side away from
// the targeted ship.
void refill(StageContext& s, int pattern) {
    s.phase = WAVES;
    const bool fromRight = targetShip()->x < 360;
    const double x = fromRight ? 650 : 70;
    const double side = fromRight ? -1 : 1;
    if (pattern == 782) {
        const int dy1 = randomUpTo(-60);
        spawnMiddleEnemy04(1, x, 160 + dy1, side * 11, -1);
        const int dy2 = randomUpTo(-60);
        spawnMiddleEnemy04(1, x, 290 + dy2, side * 7, -1);
    } else {
        const int dy = randomUpTo(-60);
        spawnMiddleEnemy04(1, x, 215 + dy, side * 9, -1);
    }
}

void passageWaves(StageContext& s) {
    rightSideWaves(s);
    sweepWaves(s);
    if (panBetween(s, 300, 1490) && !anyPartAlive() && !anyBossAlive()) s.phase = FIELD_EMPTY;
    if (s.phase != FIELD_EMPTY) return;
    if (panBetween(s, 300, 460) && s.frame % 3 == 0) aimedFlyer();
    const int pattern = stage3RefillPattern(s.panOffsetA);
    if (pattern != 0) refill(s, pattern);
}

void lateFlyers(const StageContext& s) {
    if (panBetween(s, 1521, 1960) && !anyBossAlive() && s.frame % 3 == 0) spawnStage3Flyer(510, -300);
    if (s.panOffsetA > 1950 && s.frame % 10 == 2) spawnStage3Flyer(510, -300);
}

void secondHalfBackground(const StageContext& s) {
    if (!crossesPanOffsetA(s, 1520)) return;
    CMover* back = findFirstBackground(backZenhanSlots);
    if (back != nullptr) {
        back->images = backKouhanSlots;
        back->x -= 1125;
        back->scale *= 0.9;
        back->speed *= 0.9;
    }
    loadStageAssetGroup(SECOND_HALF_GROUP);
}

void slowThePan(StageContext& s) {
    if (s.panOffsetA > 1910) {
        if (s.phase == PHASE_MIDBOSS) {
            s.panSpeedA -= 0.0004625;
            s.scrollSpeed *= 0.9995;
        } else {
            s.panSpeedA -= 0.00185;
            s.scrollSpeed *= 0.9991;
        }
        if (s.panSpeedA < 0) {
            s.panSpeedA = 0;
            s.panOffsetA = 0;
            s.panFollowsShips = 1;
        }
    }
    if (s.scroll < STAGE3_BOSS_SECTION_SCROLL && s.panSpeedA == 0) s.scrollSpeed = std::fmin(s.scrollSpeed + 0.006, 0.6);
}

}  // namespace

int stage3RefillPattern(double a) {
    for (int bound : {782, 812}) {
        if ((a > 590 && bound - 178 > a) || (a > 760 && bound > a) || (a > 1000 && bound + 228 > a) ||
            (a > 1140 && bound + 383 > a) || (a > 1440 && bound + 678 > a))
            return bound;
    }
    return 0;
}

void stage3SecondSection(StageContext& s) {
    if (s.bossSpawnRetry != 0) {
        // The mid-boss found its pool full: the passage waits for it.
        spawnPendingStage3MidBoss(s);
        if (s.bossSpawnRetry != 0) return;
    }
    if (s.phase == PHASE_MIDBOSS) s.scrollSpeed = STAGE3_MID_BOSS_SCROLL_SPEED;
    if (crossesPanOffsetA(s, 500)) loadStageAssetGroup(LEFT_SIDE_GROUP);
    if (crossesPanOffsetA(s, 1025)) releaseHandleArray(side01RSlots, std::size(side01RSlots));
    // The mid-boss gone: the passage doubles its pace once.
    if (s.phase == PHASE_PLAY) {
        s.phase = WAVES;
        s.panSpeedA *= 2;
        s.scrollSpeed *= 2;
    }
    if (s.phase == WAVES || s.phase == FIELD_EMPTY) passageWaves(s);
    if (crossesPanOffsetA(s, 1400)) loadStageAssetGroup(MIDDLE05_GROUP);
    if (crossesPanOffsetA(s, 1500)) spawnMiddleEnemy05(0, 210, -200, 4, 10);
    lateFlyers(s);
    secondHalfBackground(s);
    slowThePan(s);
    if (s.scroll > STAGE3_BOSS_SECTION_SCROLL) {
        s.scrollSpeed = 0.7;
        world.screen = stage3BossSection;
        s.phase = PHASE_PLAY;
        s.panFollowsShips = 1;
        CMover* floor = findFirstBackground(floor0203Slots);
        if (floor != nullptr) spawnBackgroundObject(floor, 293, 5215, stage3ScreenImages(0), 0, 4);
    }
}
