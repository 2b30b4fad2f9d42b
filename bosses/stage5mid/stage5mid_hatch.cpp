// The hatch under the stage-5 mid-boss's hull: it rides with the body,
// sharing its damage, opens when the second phase starts and, while open,
// fires a salvo from 18 points every 10 frames: missiles on its first two
// openings, bullets from the third on. It closes once the body's own
// second-phase attacks start. The body draws it.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage5mid/stage5mid.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"

namespace {

constexpr double DOWN = 1.570796327;
constexpr int CLOSED_CELL = 0;
constexpr int OPEN_CELL = 6;
constexpr int CELLS = 7;
constexpr double SHUTTER_SPEED = 4.0;
constexpr int OPENING_AGE = 5;
constexpr int SALVO_PERIOD = 10;
constexpr int MISSILE_OPENINGS = 2;  // the openings that launch missiles
constexpr int SOUND_SALVO_MISSILES = 1;
constexpr int SOUND_SALVO_BULLETS = 4;
constexpr double SALVO_SPEED = 8.0;

void playShutterSound() { playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]); }

// The shutter runs through its seven cells at the given speed; a speed of
// 1.0 on one cell holds it.
void runShutter(CMover* h, double speed, int cells) {
    h->animSpeed = speed;
    h->framesPerCycle = cells;
    h->frameCount = cells;
}

struct SalvoPoint {
    int x, y;
};

// The 18 points around the hatch, in firing order: two columns under it,
// then four rows reaching out to either side.
int salvoPoints(const CMover* h, SalvoPoint (&points)[18]) {
    const int hx = static_cast<int>(h->x);
    const int hy = static_cast<int>(h->y);
    int n = 0;
    for (int i = 0; i <= 20; i += 10) {
        points[n++] = {hx - 8, hy + 15 - i};
        points[n++] = {hx + 8, hy + 15 - i};
    }
    for (int i = 0; i <= 30; i += 15) {
        points[n++] = {hx - 58 - i, hy - 23};
        points[n++] = {hx - 58 - i, hy - 32};
        points[n++] = {hx + 58 + i, hy - 23};
        points[n++] = {hx + 58 + i, hy - 32};
    }
    return n;
}

void fireSalvo(CMover* h) {
    SalvoPoint points[18];
    const int n = salvoPoints(h, points);
    if (h->workValue < MISSILE_OPENINGS + 1) {
        playEnemySoundEffect(SOUND_SALVO_MISSILES, 2);
        for (int i = 0; i < n; ++i) {
            spawnMuzzleFlash(FLASH_RED, h, points[i].x, points[i].y, DOWN, 2.5);
            spawnPodMissile(h, points[i].x, points[i].y, DOWN, SALVO_SPEED);
        }
        return;
    }
    playEnemySoundEffect(SOUND_SALVO_BULLETS, 2);
    for (int i = 0; i < n; ++i)
        fireBulletFan(bullet09RSlots, 1, FLASH_RED, h, 0, points[i].x, points[i].y, DOWN, SALVO_SPEED, 0, 1.0, 0.8, 6,
                      1);
}

}  // namespace

void spawnStage5MidBossHatch(double dx, double dy, CMover* boss) {
    CEnemy* h = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, middleBossOpenSlots, boss->x + dx, boss->y + dy, 0, 0);
    if (h == nullptr) return;
    // Slot 2 held the second mini cannon: from here on the body knows only the hatch.
    attachPart(h, PartLink{boss, dx, dy, 2});
    h->angle = DOWN;
    h->maxHp = h->hp = boss->hp;
    h->killScore = 0;
    h->bonusValue = 0;
    h->drawLayer = boss->drawLayer;
    h->frame = CLOSED_CELL;
    runShutter(h, 1.0, 1);
    h->workValue = 0;  // the opening count
    h->onUpdate = updateStage5MidBossHatch;
    h->onDrawSecond = drawDamageFlash;
    h->onHit = releaseOnDestroyed;
}

void updateStage5MidBossHatch(CMover* h) {
    followParentPart(h);
    const CMover* b = h->parent;
    h->age = b->age;
    const int cell = h->frame;
    if (b->pattern == STAGE5_MID_SECOND_PHASE && b->age == OPENING_AGE) {
        if (cell == CLOSED_CELL) {
            runShutter(h, SHUTTER_SPEED, CELLS);
            playShutterSound();
            h->workValue += 1;
        }
        return;
    }
    if (cell == OPEN_CELL) runShutter(h, 1.0, 1);
    if (b->pattern == STAGE5_MID_SECOND_PHASE && cell == OPEN_CELL && h->age % SALVO_PERIOD == 0) fireSalvo(h);
    if (b->pattern == STAGE5_MID_SECOND_ATTACK) {
        if (cell == OPEN_CELL) {
            runShutter(h, -SHUTTER_SPEED, CELLS);
            playShutterSound();
        }
        if (cell == CLOSED_CELL) runShutter(h, 1.0, 1);
    }
}
