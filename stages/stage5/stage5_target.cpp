// The background targets of the boss area: closed scenery that can already
// be shot, which opens far enough down the field into a cannon that fights
// as the stage-3 boss's second phase does, turrets and firing part included.
// Whatever state it is in, its destruction is the stage-2 boss's.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"
#include "stages/stage5/stage5.hpp"

namespace {

constexpr int OPENING_AGE = 180;
constexpr int CLOSED_TO_OPEN = 50;  // the closed target's hit points are fifty times the cannon's
constexpr int TURRET_ANGLES[6] = {270, 210, 150, 90, 30, 330};
constexpr int SMALL_TURRET_ANGLES[6] = {0, 60, 120, 180, 240, 300};

void stepTarget(CMover* t) { t->stepMotion(512, 512, 128, true, true); }

// How far down the field a target must come before it opens: less far
// under the NOVICE rules and in BOOST.
double openingLimit() {
    return playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
}

void playOpeningSounds() {
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
}

}  // namespace

void spawnStage5BackgroundTarget(int hpUnit, double x, double y) {
    CEnemy* t = allocateFromPool(false, world, world.largeEnemyPool);
    if (t == nullptr) return;
    initMover(t, mapCannonEXOpenSlots, x, y, 0, 0, 1.570796327, 0.06981317, 1.0);
    t->animSpeed = 1;
    t->framesPerCycle = t->frameCount = 1;
    t->drawLayer = 7;
    t->boxLeft = t->boxRight = t->boxUp = t->boxDown = 48;
    t->maxHp = t->hp = hpUnit * (playSession.noviceFlag != 0 ? 35 : 50);
    t->killScore = 50000;
    t->starCount = 25;
    t->shakeWithScreen = 1;
    t->onUpdate = updateStage5TargetClosed;
    t->onDraw = drawDamageFlash;
    t->onHit = stage2BossDestroyed;
}

void updateStage5TargetClosed(CMover* t) {
    stepTarget(t);
    if (t->age < OPENING_AGE || t->y > openingLimit() || t->y <= 80 || enemyFireHold != 0 || !animationEnded(t)) return;
    t->animSpeed = 5;
    t->framesPerCycle = t->frameCount = 8;
    // The damage taken while closed carries over at a fiftieth.
    t->maxHp = t->hp = t->hp / CLOSED_TO_OPEN;
    t->boxLeft = t->boxRight = 60;
    t->boxUp = 112;
    t->boxDown = -10;
    t->onUpdate = updateStage5TargetOpening;
    playOpeningSounds();
}

void updateStage5TargetOpening(CMover* t) {
    stepTarget(t);
    if (!animationEnded(t)) return;
    t->animSpeed = 1;
    t->frame = 0;
    t->framesPerCycle = t->frameCount = 1;
    t->images = mapCannonEXBaseSlots;
    t->onUpdate = stage3BossCannonOpen;
    for (int degrees : TURRET_ANGLES) spawnStage3BossTurret(degrees, t, 0, -72);
    for (int degrees : SMALL_TURRET_ANGLES) spawnStage3BossSmallTurret(degrees, t, 0, -72);
    spawnStage3BossFiringPart(t, 0, -68);
}
