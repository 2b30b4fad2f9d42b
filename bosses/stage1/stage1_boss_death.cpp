// The stage-1 boss's destruction and its 350-frame death run, which ends in
// the stage-end wreck.
#include <cmath>
#include <initializer_list>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage1/stage1.hpp"
#include "bosses/wreck/wreck.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/input.hpp"
#include "platform/sound.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr unsigned int GREY = 0xA4A4A4;
constexpr unsigned int WHITE = 0xFFFFFF;
constexpr unsigned int BLACK = 0x000000;
constexpr unsigned int PINK = 0xFFA4A4;
// Scattered explosions stop here and growing blasts take over until the run ends.
constexpr int EXPLOSIONS_END_AGE = 320;

// Pieces at the body and at its four diagonal points 30 out, in the order
// (+, -), (-, -), (+, +), (-, +).
void piecesAround(const CMover* b, const int* images, int centre, double centreScale, int corner, double cornerScale) {
    // The total is centre + 4 * corner pieces: 15 and 10 make 55.
    spawnExplosionPieces(centre, images, b->x, b->y, 8, 8, 1, 1, centreScale);
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i) spawnExplosionPieces(corner, images, b->x + dx[i], b->y + dy[i], 5, 5, 1, 1, cornerScale);
}

// One ring per listed scale, so a repeated value lays two equal rings over each other.
void shockRings(const CMover* b, std::initializer_list<double> scales) {
    for (double s : scales) spawnBlastWith(4, 17, blastGrowFast, b->x, b->y, s);
}

// The point from the right and lower extents of the hit box; one size for
// the sprite and the pieces.
const DeathExplosionRecipe DEATH_EXPLOSION = {
    true, 0, 0, 0, 0, 15, -10, false, 0, 0, 17, {{3, hahenRedSlots}, {2, hahenBrownSlots}, {2, hahenCopperSlots}}};

void spawnTyreMarks(const CMover* b, int value) {
    spawnTranslucentSprite(value, b->x - 50, b->y + 80);
    spawnTranslucentSprite(value, b->x + 50, b->y + 80);
}

// Runs on every third frame of the death run. Stars appear only after a full lock-on finish, one
// for each explosion and at its point.
void burningExplosions(CMover* b) {
    ExplosionPoint last = {b->x, b->y, 1.0};
    for (int i = 0; i < 2; ++i) {
        last = spawnBossDeathExplosion(b, DEATH_EXPLOSION);
        if (!finishedByFullLockOn(b)) continue;
        const int dy = randomUpTo(20);
        const int dx = randomUpTo(60);
        // Draws of 0 give a velocity of (-3, -7): the sideways part is centred on zero and the
        // vertical part stays upward.
        spawnStarItem(b, last.x, last.y, (dx - 30) / 10.0, (dy - 70) / 10.0);
    }
    // The caller already limits this to multiples of 3, so the blast comes every 30 frames, at the
    // second explosion's point.
    if (b->age % 10 == 0) spawnBlast(3, 17, last.x, last.y, 1.0);
}

// The closing burst: the wreck takes the body's place, and the rings, pieces and debris spread
// from its last position.
void finishDeathRun(CMover* b) {
    b->release();
    spawnBossWreck(b->x, b->y, 0, 1);
    playNumberedSoundEffect(65, 2);
    spawnBigExplosion(b->x, b->y - 30, 17);
    spawnDebrisRing(48, 17, b->x, b->y, 1.2);
    spawnBlast(5, 17, b->x, b->y, 2.0);
    spawnBlast(5, 17, b->x, b->y, 1.5);
    shockRings(b, {0.5, 0.5, 0.4, 0.4});
    piecesAround(b, hahenParts01Slots, 5, 1.0, 5, 1.0);
    piecesAround(b, hahenRedSlots, 15, 2.0, 10, 1.5);
    startShakeAndVibration(1000, 30, 20, 3.0);
    spawnMarkDecal(breakMarkSt05LSlots, 0, b->drawLayer, b->x, b->y + 5, 1.0);
    spawnColourFade(PINK, 0, 17, 999999, 1, 2.0);
    // Training runs do not earn the achievement.
    if (playSession.trainingFlag == 0) unlockAchievement(&achievementRecords[ACH_DEFEAT_BOSS01]);
}

}  // namespace

void releaseOnDestroyed(CMover* record) { record->release(); }

// Starts the death run once. A repeated call would set the age back to 0 and play the whole burst
// again, so the installed update callback serves as the mark that it has begun.
void stage1BossDestroyed(CMover* b) {
    // Mount points and a time-out can report the spent hit points again.
    if (b->onUpdate == stage1BossDeathRun) return;
    playBossDeathSound();
    spawnBigExplosion(b->x, b->y, 17);
    spawnBlast(5, 17, b->x, b->y, 1.5);
    spawnBlast(5, 17, b->x, b->y, 1.5);
    shockRings(b, {0.6, 0.5, 0.5, 0.4});
    piecesAround(b, hahenSilverSlots, 5, 1.0, 5, 1.0);
    startShakeAndVibration(800, 10, 20, 1.5);
    startBulletCancel(b, 2, 1, 2);
    world.stage.phase = PHASE_BOSS_DOWN;
    startBossDeathRun(b, stage1BossDeathRun, 0.2, 2.0, 400);
    stopAllMusic();
    // The death run uses the age as its own clock, so its thresholds of 320 and 350 count from
    // here.
    b->age = 0;
    // Cleared because the run adds 1 to it each frame.
    b->brightness = 0;
    spawnColourFade(GREY, 0, 17, 999999, 1, 10.0);
    spawnColourFade(BLACK, 250, 3, STAGE1_BOSS_DEATH_FRAMES, 0, -0.5);
}

// Tyre marks test the age as found; everything after the motion step uses the new age, so the
// first value seen there is 1 and the last 350.
void stage1BossDeathRun(CMover* b) {
    slowMotion.slowMotionRequest = 1.0;
    const CMyShip* ship = targetShip();
    steerTowardPoint(b, ship->x, ship->y, 0.2, 0.005);
    // The mark value falls as the stage scrolls faster: a scroll speed of 2 gives 195.
    if (b->age % 5 == 0) spawnTyreMarks(b, static_cast<int>(255 - 30 * world.stage.scrollSpeed));
    b->brightness += 1;
    b->stepMotion(1024, 1024, 1024, false, false);
    const int age = b->age;
    if (age % 6 == 0) {
        spawnSmokePuff(17, b->x - 52, b->y + 40, 0, -1.0, 0.5);
        spawnSmokePuff(17, b->x + 52, b->y + 40, 0, -1.0, 0.5);
        spawnSmokePuff(17, b->x, b->y - 50, 0, -1.0, 0.75);
    }
    if (age < EXPLOSIONS_END_AGE) {
        emitWreckDebris(b, 0, 80);
        if (age % 20 == 10 && settings.vibrationOn != 0) startJoypadRumble(1, 200, 260);
        if (age % 3 == 0) burningExplosions(b);
        // A negative bound draws downward, from 0 to -2, so the divisor r + 3 is 3, 2 or 1 and not
        // zero. The sound therefore comes at irregular gaps.
        const int r = randomUpTo(-2);
        if (age % (r + 3) == 0) playExplosionTableSound(0);
        if (age % 5 == 0) {
            spawnColourFade(WHITE, 0, 17, 999999, 0, 127.0);
            const int pick = randomUpTo(10);
            playExplosionTableSound(pick);
        }
    }
    if (age >= EXPLOSIONS_END_AGE && age < STAGE1_BOSS_DEATH_FRAMES && age % 2 == 0) {
        // Grows from 0.25 at age 320 to 3.75 at age 348, the last even age before the end.
        const double scale = (age - 318) * 0.125;
        spawnBlast(3, 18, b->x, b->y, scale);
        // Starts at the lower edge and draws upward over the full height: 70 down to -80 with this
        // boss's box. The next line does the same from the right edge.
        const int dy = b->boxDown + randomUpTo(-(b->boxUp + b->boxDown));
        const int dx = b->boxRight + randomUpTo(-(b->boxLeft + b->boxRight));
        spawnBlast(3, 18, b->x + dx, b->y + dy, scale);
    }
    // Stays last because it releases the record. The age must hit 350 exactly, so it has to
    // advance one frame at a time.
    if (age == STAGE1_BOSS_DEATH_FRAMES) finishDeathRun(b);
}
