// The line break: a short attack, paid with the gauge down to its line, that
// sweeps a damage line up the field; it ends a BOOST break.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/break/break_parts.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int LINE_BREAK_FRAMES = 90;
constexpr int SWEEP_X_FIRST = 170;
constexpr int SWEEP_X_LAST = 550;
constexpr int SWEEP_X_STEP = 76;

// How far each line break moves the gauge line, by rules and game mode.
constexpr double LINE_MOVES[2][4] = {
    {460, 690, 368, 920},  // ARCADE
    {230, 368, 368, 920},  // NOVICE
};

template <class T, int N>
void sweepPool(Pool<T, N>& pool, double lineY, int damage) {
    for (T& record : pool) {
        if (record.state != MOVER_LIVE || record.hp <= 0 || record.noCollision != 0 || record.y <= lineY) continue;
        record.hp -= damage;
        record.lastHitKind = 0;
        record.lastHitValue = 0;
        if (record.hp < 1) record.onHit(&record);
        addLevelProgress(1.0);
    }
}

// The pools the lock scan walks, in its order: enemies and their parts,
// large enemies, middle enemies, bosses; boss cannons and attached parts
// are not swept.
void sweepEnemies(int f) {
    const double lineY = (48 - f) * 10;
    const int damage = playSession.noviceFlag ? 80 : 53;
    sweepPool(world.smallEnemyPool, lineY, damage);
    sweepPool(world.largeEnemyPool, lineY, damage);
    sweepPool(world.middleEnemyPool, lineY, damage);
    sweepPool(world.bossPool, lineY, damage);
}

}  // namespace

void startLineBreak(CMyShip* ship) {
    CMover* c = takeBreakController(ship->x, ship->y);
    if (c == nullptr) return;
    c->maxHp = LINE_BREAK_FRAMES;
    c->timer = 1200;
    c->onUpdate = updateLineBreak;
    c->onDraw = noOperationCallback;
    c->alpha = 35;
    c->aimShip = ship;
    playNumberedSoundEffect(38, 2);
    spawnRingBlast(ship->x, ship->y, 0.2);
    startBulletCancel(ship, 3, 1, 1);
    startShakeAndVibration(700, 80, 1, 1.1);
    if (playSession.gameMode == GAME_MODE_BOOST) setBothBreakStates(BREAK_OFF);
    if (playSession.gameMode >= GAME_MODE_BOOST && playSession.gameMode <= GAME_MODE_TIME_ATTACK) moveBreakGaugeLine(LINE_MOVES[playSession.noviceFlag ? 1 : 0][playSession.gameMode]);
}

void updateLineBreak(CMover* controller) {
    controller->age += 1;
    const int f = controller->age;
    CMyShip* ship = controller->aimShip;
    controller->alpha = clampToByte(controller->alpha + 2);
    if (f == 3) {
        startBulletCancel(ship, 60, 0, 1);
        return;
    }
    addLevelProgress(-(scoreCounters.levelCounter / 7));
    if (f < 30) {
        playSoundEffectHandle(soundEffectSlots[SE_PLAYER_BREAK_WARP01]);
        playSoundEffectHandle(soundEffectSlots[SE_PLAYER_BREAK_NOISE16]);
    }
    if (f % 4 == 0) {
        playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
        const double y = (53 - f) * 10;
        for (int x = SWEEP_X_FIRST; x <= SWEEP_X_LAST; x += SWEEP_X_STEP) {
            spawnEffectSprite(blast30Slots, 1, 0, 0, 0, x, y, 0, -2, 0.4, 1.0, 20, 48);
            spawnBlast(5, 20, x, y, 0.6);
        }
    }
    slowMotion.slowMotionRequest += 1.0;
    if (f % 2 == 0) sweepEnemies(f);
    startShipInvulnerability(ship, 80);
    if (f == LINE_BREAK_FRAMES) {
        spawnRingBlast(ship->x, ship->y, 0.2);
        controller->release();
        controller->frame = 0;
        breakMeter.lineBreakActive = 0;
    }
}
