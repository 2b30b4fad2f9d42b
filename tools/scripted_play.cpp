#include "tools/scripted_play.hpp"

#include <cmath>
#include <type_traits>

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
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

// --- The boss fight ---
BossFightReport fightReport;
bool bossSpawned = false;
CMover* watchedHub = nullptr;
CMover* watchedItems[WRECK_LINKS] = {};

void pressToward(InputRecord& in, const CMover* ship, double x, double y) {
    if (x < ship->x - 4) in.current |= INPUT_LEFT;
    if (x > ship->x + 4) in.current |= INPUT_RIGHT;
    if (y < ship->y - 4) in.current |= INPUT_UP;
    if (y > ship->y + 4) in.current |= INPUT_DOWN;
}

// The sub-item a released wreck lost to the ship: the one it stood on.
void noteWreckEnd(const CMyShip* ship) {
    if (watchedHub == nullptr || watchedHub->state == MOVER_LIVE) return;
    for (const CMover* item : watchedItems)
        if (item != nullptr && std::fabs(item->x - ship->x) <= 40 && std::fabs(item->y - ship->y) <= 40)
            fightReport.wreckTaken = item->frame;
    watchedHub = nullptr;
}

void watchWreck() {
    if (watchedHub != nullptr) return;
    for (CMover& hub : world.wreckPool) {
        if (hub.state != MOVER_LIVE || hub.onUpdate != updateBossWreck) continue;
        watchedHub = &hub;
        for (int i = 0; i < WRECK_LINKS; ++i) watchedItems[i] = hub.children[i];
    }
}

void flyBossFight(int f) {
    InputRecord& in = inputRecords[0];
    in.current = static_cast<std::uint32_t>(in.playButton1);
    const CMyShip* ship = &world.ship1;
    if (watchedHub != nullptr && watchedItems[WRECK_LINK_STAR] != nullptr) {
        const CMover* star = watchedItems[WRECK_LINK_STAR];
        // Below the wreck until it has opened, then onto the star.
        if (watchedHub->age < 90) pressToward(in, ship, star->x, 420);
        else pressToward(in, ship, star->x, star->y);
        return;
    }
    // Under the boss, swaying a little; hold the lock for 90 frames of every 240.
    const CMover* boss = &world.largeEnemyPool.records[0];
    static const double SWAY[4] = {95, 95, 0, -90};
    const double sway = SWAY[(f / 40) % 4];
    pressToward(in, ship, boss->state == MOVER_LIVE ? boss->x + sway : 360, 420);
    if (f % 240 < 90) in.current |= static_cast<std::uint32_t>(in.playButton2);
    // A full gauge goes into a break at once.
    if (breakMeter.breakGauge == BREAK_GAUGE_FULL && f % 2 == 0) in.current |= static_cast<std::uint32_t>(in.playButton3);
}

// --- The stage pilot: player 1 flown through a whole stage by the game's own
// button word, read back as a fixed input script ---
struct Threat {
    double dx = 0, dy = 0;  // away from the bullets near the ship
    bool near = false;
};

template <typename P>
void addThreats(const P& pool, const CMover* ship, Threat& t) {
    for (const auto& b : pool.records) {
        if (b.state != MOVER_LIVE) continue;
        // Where the bullet will be in a few frames, against where the ship is.
        for (int ahead = 0; ahead <= 12; ahead += 4) {
            const double bx = b.x + b.vx * ahead - ship->x;
            const double by = b.y + b.vy * ahead - ship->y;
            const double d2 = bx * bx + by * by;
            if (d2 > 48.0 * 48.0) continue;
            t.near = true;
            const double d = std::sqrt(d2) + 1.0;
            t.dx -= bx / (d * d);
            t.dy -= by / (d * d);
            break;
        }
    }
}

template <typename P>
void nearestEnemy(const P& pool, const CMover* ship, double& bestX, double& bestD) {
    for (const auto& e : pool.records) {
        if (e.state != MOVER_LIVE || e.y < 20 || e.y > ship->y - 60) continue;
        const double d = std::fabs(e.x - ship->x);
        if (d < bestD) {
            bestD = d;
            bestX = e.x;
        }
    }
}

std::uint32_t flyStage(const World& w) {
    const InputRecord& in = inputRecords[0];
    const CMyShip* ship = &w.ship1;
    InputRecord out{};
    const int f = w.stage.frame;
    if (w.stage.phase == PHASE_STAGE_CLEAR) return 0;
    out.current = static_cast<std::uint32_t>(in.playButton1);
    if (watchedHub != nullptr && watchedItems[WRECK_LINK_STAR] != nullptr) {
        const CMover* star = watchedItems[WRECK_LINK_STAR];
        if (watchedHub->age < 90) pressToward(out, ship, star->x, 420);
        else pressToward(out, ship, star->x, star->y);
        return out.current;
    }
    Threat t;
    addThreats(w.bulletPoolA, ship, t);
    addThreats(w.bulletPoolB, ship, t);
    if (t.near) {
        pressToward(out, ship, ship->x + t.dx * 4000, ship->y + t.dy * 4000);
    } else {
        double x = 360, d = 1e9;
        nearestEnemy(w.bossPool, ship, x, d);
        nearestEnemy(w.largeEnemyPool, ship, x, d);
        nearestEnemy(w.middleEnemyPool, ship, x, d);
        nearestEnemy(w.smallEnemyPool, ship, x, d);
        static const double SWAY[4] = {40, 40, 0, -40};
        pressToward(out, ship, x + SWAY[(f / 40) % 4], 420);
    }
    if (f % 240 < 90) out.current |= static_cast<std::uint32_t>(in.playButton2);
    if (breakMeter.breakGauge == BREAK_GAUGE_FULL && f % 2 == 0) out.current |= static_cast<std::uint32_t>(in.playButton3);
    return out.current;
}

void bossFightStage(StageContext& stage) {
    const int f = stage.frame;
    if (f == 0) {
        seedRandom(SCRIPT_SEED);
        randomGenerator.drawCount = 0;
    }
    if (!bossSpawned) bossSpawned = spawnStage1Boss(stage.panOffsetB + 362, 260);
    // Ships to spare for good: the fight must run to its end, never into the
    // game-over menu, however often the ship is hit.
    playSession.playerStock[0] = 9;
    noteWreckEnd(&world.ship1);
    watchWreck();
    flyBossFight(f);
    if (fightReport.killFrame < 0 && stage.phase == PHASE_BOSS_DOWN) fightReport.killFrame = f;
    if (fightReport.clearFrame < 0 && stage.phase == PHASE_STAGE_CLEAR) fightReport.clearFrame = f;
    fightReport.score = scoreValue(runningResult.score);
    fightReport.items = scoreCounters.itemCounters[1];
    fightReport.draws = randomGenerator.drawCount;
    fightReport.partsBroken = stage1BossState.partsBrokenCounter;
    if (fightReport.firstBreakFrame < 0 && fightReport.partsBroken > 0) fightReport.firstBreakFrame = f;
}

// Records and ships as a fresh run has them, and the play words of a new game.
void startCleanPlay(World& w) {
    forEachPool(w, [](auto& pool) {
        for (auto& record : pool.records) record = std::remove_reference_t<decltype(record)>{};
    });
    w.ship1 = CMyShip{};
    w.ship2 = CMyShip{};
    clearAllPools(w, false);
    w.stage = StageContext{};
    w.stage.panFollowsShips = 1;
    stageProgress.stageNumber = 1;
    stageProgress.stageStartCode = 0;
    runningResult = resultCopy = PlayerScoreRecord{};
    scoreCounters.killCount = 0;
    enemyState = EnemyState{};
    latestBulletCancel = nullptr;
    enemyFireHold = 0;
    bossGaugeHudShift = 0;
    replayState.replayFrame = 0;
    scoreCounters.itemCounters[0] = scoreCounters.itemCounters[1] = 0;
    scoreCounters.levelDisplay = 0;
    clearSlowMotionState();
    serialCounter = 0;
}

}  // namespace

void startBossFight(World& w, int gameMode) {
    // A run that went on to stage 2 before leaves its progress: start afresh.
    stageProgress = StageProgress{};
    startCleanPlay(w);
    playSession.gameMode = static_cast<GameMode>(gameMode);
    playSession.joinStates[0] = JOIN_PLAYING;
    playSession.joinStates[1] = JOIN_OUT;
    // Ships to spare: the fight must run to its end whatever hits the ship.
    playSession.playerStock[0] = 9;
    playSession.playerStock[1] = 0;
    bossWreckState = BossWreckState{};
    stage1BossState = Stage1BossState{};
    initPlayerShip(&w.ship1, SHIP_TYPE_I, &inputRecords[0]);
    resetShipOptions(&w.ship1);
    // The boss's own images and the gauge's, loaded before the first frame.
    setAsyncLoading(0);
    loadStage1BossImages();
    loadBossGaugeImages();
    fightReport = BossFightReport{};
    bossSpawned = false;
    watchedHub = nullptr;
    menuOverPlay = 0;
    w.scene = inGameScene;
    w.screen = bossFightStage;
}

const BossFightReport& bossFightReport() { return fightReport; }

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
    menuOverPlay = 0;
    w.scene = inGameScene;
    w.screen = scriptedStage;
}

std::uint32_t stagePilotWord(const World& w) {
    if (w.scene != inGameScene || playSession.joinStates[0] != JOIN_PLAYING || stageProgress.stageNumber != 1) {
        watchedHub = nullptr;
        return 0;
    }
    noteWreckEnd(&w.ship1);
    watchWreck();
    return flyStage(w);
}
