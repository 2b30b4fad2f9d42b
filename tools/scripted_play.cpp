#include "tools/scripted_play.hpp"

#include <algorithm>
#include <cmath>
#include <type_traits>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"
#include "platform/loading.hpp"
#include "stages/stages.hpp"
#include "tools/clean_start.hpp"

namespace {

// No image is loaded: every record gets the 10 x 10 box of an unloaded table.
const int NO_IMAGES[1] = {-1};
constexpr std::uint32_t SCRIPT_SEED = 20260611;
ScriptedShips shipPilot = SHIPS_AUTOPILOT;

void expireAfter(CMover* m, int frames) {
    if (m->age > frames) m->release();
}

void effectUpdate(CMover* m) {
    m->update();
    m->scale *= 0.9800000190734863;
    expireAfter(m, 24);
}

void spawnEffect(World& w, const CMover* at) {
    CMover* e = allocateFromPool(false, w, w.effectPool);
    if (e == nullptr) e = allocateFromPool(false, w, w.effectOverflowPool);
    if (e == nullptr) return;
    const double a = degreeToRadian(randomUpTo(359));
    initMover(e, NO_IMAGES, at->x, at->y, std::cos(a) * 2, std::sin(a) * 2, a, 0.034906585, 1.0);
    e->onUpdate = effectUpdate;
}

void starUpdate(CMover* m) {
    m->update();
    m->vy += 0.05;
}

void collectStar(CMover* m) {
    addScorePoints(&runningResult, 100);
    scoreCounters.itemCounters[0] += 1;
    m->release();
}

void spawnStar(World& w, const CMover* at) {
    CMover* s = allocateFromPool(false, w, w.starItemPool);
    if (s == nullptr) return;
    initMoverAt(s, NO_IMAGES, at->x, at->y, (randomUpTo(20) - 10) / 10.0, -2.0);
    s->onUpdate = starUpdate;
    s->onHit = collectStar;
}

void bulletUpdate(CMover* b) {
    b->update();
    b->vx *= 1.01;
    b->vy *= 1.01;
}

// A bullet from the shooter at speed toward the target ship.
void fireAimed(World& w, CMover* shooter, bool poolB, double speed) {
    CEnemyBullet* b = poolB ? allocateFromPool(false, w, w.bulletPoolB) : allocateFromPool(false, w, w.bulletPoolA);
    if (b == nullptr) return;
    const CMyShip* target = targetShip();
    const double a = std::atan2(target->y - shooter->y, target->x - shooter->x);
    initMover(b, NO_IMAGES, shooter->x, shooter->y, std::cos(a) * speed, std::sin(a) * speed, a, 0.0, 0.5);
    b->onUpdate = bulletUpdate;
}

void smallEnemyUpdate(CMover* e) {
    e->update();
    e->vx = std::sin(e->age * 0.05 + e->workValue) * 1.5;
    if (e->age % 45 == 20) fireAimed(world, e, false, 2.5);
}

void middleEnemyUpdate(CMover* e) {
    e->update();
    if (e->y > 120) e->vy *= 0.95;
    if (e->age % 50 == 25) {
        // A ring of eight, a quarter turn apart from the last one.
        for (int k = 0; k < 8; ++k) {
            CEnemyBullet* b = allocateFromPool(false, world, world.bulletPoolB);
            if (b == nullptr) break;
            const double a = directionToAngle((4 * k + e->age / 50) % 32);
            initMover(b, NO_IMAGES, e->x, e->y, std::cos(a) * 2, std::sin(a) * 2, a, 0.0, 0.5);
            b->onUpdate = bulletUpdate;
        }
    }
    expireAfter(e, 600);
}

void largeEnemyUpdate(CMover* e) {
    e->update();
    e->rotate();
    if (e->age % 30 == 0) fireAimed(world, e, true, 1.5 + std::sqrt(e->age) / 20);
    expireAfter(e, 500);
}

void blastUpdate(CMover* b) {
    b->update();
    b->rotate();
    b->speed *= 0.97;
    expireAfter(b, 40);
}

void enemyDestroyed(CMover* e) {
    spawnEffect(world, e);
    spawnEffect(world, e);
    spawnStar(world, e);
    if (e->maxHp >= 20) {
        CMover* blast = allocateFromPool(false, world, world.bigBlastPool);
        if (blast != nullptr) {
            initMover(blast, NO_IMAGES, e->x, e->y, 0, 0.5, 0, 0.052359878, 3.0);
            blast->onUpdate = blastUpdate;
            blast->speed = 2.0;
            blast->boxLeft = blast->boxRight = 30;
            blast->boxUp = blast->boxDown = 8;
        }
        slowMotion.slowMotionRequest = 1;
    }
    e->release();
}

CEnemy* spawnEnemy(CEnemy* e, double x, double y, double vx, double vy, int hp, MoverCallback update) {
    if (e == nullptr) return nullptr;
    initMover(e, NO_IMAGES, x, y, vx, vy, 1.570796327, 0.017453293, 1.0);
    e->hp = e->maxHp = hp;
    e->onUpdate = update;
    e->onHit = enemyDestroyed;
    e->workValue = randomUpTo(62) / 10.0;
    return e;
}

// Both players hold the shot; each weaves on a pattern of its own.
void steerShips(int frame) {
    static const std::uint32_t moves[4] = {INPUT_LEFT, INPUT_UP | INPUT_RIGHT, INPUT_RIGHT, INPUT_DOWN | INPUT_LEFT};
    for (int p = 0; p < 2; ++p) {
        InputRecord& in = inputRecords[p];
        in.current = static_cast<std::uint32_t>(in.playButton1) | moves[(frame / (40 + 17 * p) + p) % 4];
    }
}

void scriptedStage(StageContext& stage) {
    World& w = world;
    const int f = stage.frame;
    // As a stage-1 start: seeded, then recorded unless a replay already plays.
    if (f == 0) {
        seedRandom(SCRIPT_SEED);
        if (replaySession.replayMode == REPLAY_NONE && stageProgress.stageStartCode == 0) startReplayRecording();
    }
    if (shipPilot == SHIPS_AUTOPILOT) steerShips(f);
    // One draw a statement, in the order the recorded runs made them: the
    // speed before the place.
    if (f % 9 == 0) {
        const double vy = 1 + randomUpTo(10) / 10.0;
        const double x = 180 + randomUpTo(360);
        spawnEnemy(allocateFromPool(f % 18 == 0, w, w.smallEnemyPool), x, -4, 0, vy, 2, smallEnemyUpdate);
    }
    if (f % 70 == 35)
        spawnEnemy(allocateFromPool(false, w, w.middleEnemyPool), 200 + randomUpTo(320), -4, 0, 2.5, 24,
                   middleEnemyUpdate);
    if (f % 110 == 55) {
        const double vx = (randomUpTo(2) - 1) * 0.5;
        const double x = 200 + randomUpTo(320);
        spawnEnemy(allocateFromPool((f / 110) % 2 == 0, w, w.largeEnemyPool), x, -4, vx, 0.6, 40,
                   largeEnemyUpdate);
    }
    // The real small enemies: flyers swooping in, tank pairs on the stage-1 paths.
    if (f % 150 == 75) spawnZakoFly01(200 + randomUpTo(320), -30, 0, 3.0);
    if (f % 200 == 130) spawnZakoFly02(200 + randomUpTo(320), -30, 2.5);
    if (f % 240 == 160) {
        static const MovementRoutine paths[4] = {stage1EnemyMove2, stage1EnemyMove3, stage1EnemyMove4,
                                                 stage1EnemyMove6};
        const int k = (f / 240) % 4;
        spawnTank01(paths[k], 240 + 60 * k, -40, 1.570796327, 0.6, 5);
        spawnTank02(stage1EnemyMove1, 420 - 40 * k, -60, 1.570796327, 0.5, 5);
    }
    // A shift of the ground now and then, so the pans and the extra step move records.
    stage.panSpeedA = (f / 240) % 2 == 0 ? 0.0 : 0.25;
    if (f % 500 == 250) slowMotion.forcedSlowMotion = 300;
}

}  // namespace

void startScriptedPlay(World& w, ScriptedShips ships) {
    shipPilot = ships;
    // Records and ships keep what earlier objects left in the fields that
    // initMover does not set; the play starts from the world of a fresh run.
    startCleanPlay(w);
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_PLAYING;
    playSession.playerStock[0] = playSession.playerStock[1] = 2;
    initPlayerShip(&w.ship1, SHIP_TYPE_I, &inputRecords[0]);
    initPlayerShip(&w.ship2, SHIP_TYPE_II, &inputRecords[1]);
    resetShipOptions(&w.ship1);
    resetShipOptions(&w.ship2);
    playScene.menuOverPlay = 0;
    w.scene = inGameScene;
    w.screen = scriptedStage;
}
