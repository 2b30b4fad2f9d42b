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
// button word, read back as a fixed input script. Each frame it weighs the
// nine stick positions by what the bullets, beams and bodies near the ship
// will do over the next frames if it held that position, against how far
// it would leave the ship from where it wants to be. ---
constexpr int PILOT_HORIZON = 14;
constexpr double PILOT_MARGIN = 22;
constexpr double PILOT_FIELD_LEFT = 174, PILOT_FIELD_RIGHT = 546, PILOT_FIELD_TOP = 54, PILOT_FIELD_BOTTOM = 456;

struct PilotMove {
    std::uint32_t keys;
    double dx, dy;  // per unit of speed; a diagonal moves 1 / 1.3 on each axis
};
constexpr double DIAGONAL = 1 / 1.3;
const PilotMove PILOT_MOVES[9] = {
    {0, 0, 0},
    {INPUT_LEFT, -1, 0},
    {INPUT_RIGHT, 1, 0},
    {INPUT_UP, 0, -1},
    {INPUT_DOWN, 0, 1},
    {INPUT_UP | INPUT_LEFT, -DIAGONAL, -DIAGONAL},
    {INPUT_UP | INPUT_RIGHT, DIAGONAL, -DIAGONAL},
    {INPUT_DOWN | INPUT_LEFT, -DIAGONAL, DIAGONAL},
    {INPUT_DOWN | INPUT_RIGHT, DIAGONAL, DIAGONAL},
};

// A thing that hits the ship: its box around (x, y), moving by (vx, vy) a frame.
struct PilotThreat {
    double x, y, vx, vy;
    double left, right, up, down;
};

struct PilotThreats {
    PilotThreat list[1024];
    int count = 0;
    void add(const PilotThreat& t) {
        if (count < 1024) list[count++] = t;
    }
};

// Its last step, which every mover keeps: bullets that turn or speed up
// are seen as they move now.
void moverStep(const CMover& m, double& vx, double& vy) {
    if (m.age > 0) {
        vx = m.x - m.historyX[0];
        vy = m.y - m.historyY[0];
    } else {
        vx = m.vx;
        vy = m.vy;
    }
}

template <typename P>
void addBulletThreats(const P& pool, const CMover* ship, PilotThreats& out) {
    for (const auto& b : pool.records) {
        if (b.state != MOVER_LIVE) continue;
        double vx, vy;
        moverStep(b, vx, vy);
        // Nothing that cannot come near within the horizon.
        const double reach = (std::fabs(vx) + std::fabs(vy) + 8) * PILOT_HORIZON + 60;
        if (std::fabs(b.x - ship->x) > reach || std::fabs(b.y - ship->y) > reach) continue;
        out.add({b.x, b.y, vx, vy, 0, 0, 0, 0});
    }
}

template <typename P>
void addBodyThreats(const P& pool, const CMover* ship, PilotThreats& out) {
    for (const auto& e : pool.records) {
        if (e.state != MOVER_LIVE || e.noCollision == 1) continue;
        double vx, vy;
        moverStep(e, vx, vy);
        if (std::fabs(e.x - ship->x) > 260 || std::fabs(e.y - ship->y) > 260) continue;
        out.add({e.x, e.y, vx, vy, static_cast<double>(e.boxLeft), static_cast<double>(e.boxRight),
                 static_cast<double>(e.boxUp), static_cast<double>(e.boxDown)});
    }
}

// How far the ship's box at (px, py) stays outside the threat's box (negative inside).
double boxGap(const PilotThreat& t, double tx, double ty, double px, double py) {
    const double gx = std::max(tx - t.left - (px + 4), (px - 4) - (tx + t.right));
    const double gy = std::max(ty - t.up - (py + 4), (py - 4) - (ty + t.down));
    return std::max(gx, gy);
}

// Beams: the ship carried into the beam's turned frame, as the hit test does.
double beamGap(const CMover& beam, double px, double py, int ahead) {
    const double dx = px - beam.x;
    const double dy = py - beam.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    double t = std::atan2(dy, dx);
    if (t < 0) t += 6.2831854820251465;
    const double c = t + 1.570796327 - beam.angle;
    const PilotThreat box = {0, 0, 0, 0, static_cast<double>(beam.boxLeft), static_cast<double>(beam.boxRight),
                             beam.boxUp + beam.speed * ahead, static_cast<double>(beam.boxDown)};
    return boxGap(box, beam.x, beam.y, beam.x + r * std::cos(c), beam.y + r * std::sin(c));
}

// The cost of a gap: nothing beyond the margin, steeply more within it, and
// a hit far more, the sooner the more.
double gapCost(double gap, int ahead) {
    const double soon = PILOT_HORIZON + 1 - ahead;
    if (gap <= 0) return 4000.0 * soon;
    if (gap >= PILOT_MARGIN) return 0;
    const double in = PILOT_MARGIN - gap;
    return in * in * soon / PILOT_HORIZON;
}

double shipSpeed(const CMyShip* ship, bool held, bool vertical) {
    const ShipSpeeds& s = ship->speeds;
    double v;
    if (ship->breakState == BREAK_ON) v = held ? (vertical ? s.breakHeldY : s.breakHeldX) : (vertical ? s.breakY : s.breakX);
    else if (ship->breakState == DOUBLE_BREAK_ON)
        v = held ? (vertical ? s.doubleBreakHeldY : s.doubleBreakHeldX) : (vertical ? s.doubleBreakY : s.doubleBreakX);
    else v = held ? (vertical ? s.heldY : s.heldX) : (vertical ? s.normalY : s.normalX);
    if (ship->breakState == BREAK_STARTING) v *= 0.7;
    else if (ship->breakState == DOUBLE_BREAK_STARTING) v *= 0.4;
    return v;
}

struct PilotChoice {
    std::uint32_t keys = 0;
    double danger = 0;  // of the chosen move
};

// The move with the least danger plus distance from the goal.
PilotChoice chooseMove(const World& w, const CMyShip* ship, bool held, double goalX, double goalY) {
    PilotThreats& threats = *[] {
        static PilotThreats t;
        return &t;
    }();
    threats.count = 0;
    addBulletThreats(w.bulletPoolA, ship, threats);
    addBulletThreats(w.bulletPoolB, ship, threats);
    addBodyThreats(w.smallEnemyPool, ship, threats);
    addBodyThreats(w.middleEnemyPool, ship, threats);
    addBodyThreats(w.bossPool, ship, threats);
    const double sx = shipSpeed(ship, held, false);
    const double sy = shipSpeed(ship, held, true);
    PilotChoice best;
    double bestCost = 1e300;
    for (const PilotMove& m : PILOT_MOVES) {
        double danger = 0;
        double px = ship->x, py = ship->y;
        for (int t = 1; t <= PILOT_HORIZON; ++t) {
            px = std::clamp(px + m.dx * sx, PILOT_FIELD_LEFT, PILOT_FIELD_RIGHT);
            py = std::clamp(py + m.dy * sy, PILOT_FIELD_TOP, PILOT_FIELD_BOTTOM);
            for (int i = 0; i < threats.count; ++i) {
                const PilotThreat& th = threats.list[i];
                danger += gapCost(boxGap(th, th.x + th.vx * t, th.y + th.vy * t, px, py), t);
            }
            for (const auto& beam : w.bigBlastPool.records)
                if (beam.state == MOVER_LIVE && beam.noCollision != 1) danger += gapCost(beamGap(beam, px, py, t), t);
        }
        // Room to move: the walls close in on a ship that hugs them.
        const double wall = std::min({px - PILOT_FIELD_LEFT, PILOT_FIELD_RIGHT - px, PILOT_FIELD_BOTTOM - py}) ;
        if (wall < 30) danger += (30 - wall) * (30 - wall) * 0.5;
        const double cost = danger + 3.0 * (std::fabs(px - goalX) + std::fabs(py - goalY));
        if (cost < bestCost) {
            bestCost = cost;
            best.keys = m.keys;
            best.danger = danger;
        }
    }
    return best;
}

StagePilotReport pilotReport;

// The replay frames at which a stage reached its mid-boss, the end of that
// fight, the boss, its death and the clear.
void notePilotPhase(const World& w) {
    const int stage = stageProgress.stageNumber;
    if (w.scene != inGameScene || stage < 1 || stage > 2) return;
    StagePilotStage& r = pilotReport.stages[stage - 1];
    const int frame = replayState.replayFrame;
    const int phase = w.stage.phase;
    if (phase == PHASE_MIDBOSS && r.midBossFrame < 0) r.midBossFrame = frame;
    if (phase != PHASE_MIDBOSS && r.midBossFrame >= 0 && r.midBossEndFrame < 0) r.midBossEndFrame = frame;
    if (phase == PHASE_BOSS && r.bossFrame < 0) r.bossFrame = frame;
    if (phase == PHASE_BOSS_DOWN && r.bossDownFrame < 0) r.bossDownFrame = frame;
    if (phase == PHASE_STAGE_CLEAR && r.clearFrame < 0) r.clearFrame = frame;
}

// A time-attack run: its mid-boss and boss by their updates (neither sets
// the stage phase on its death), the clear, the grade the results gave,
// the quick restarts and a give-up.
template <typename P>
bool anyLiveWith(const P& pool, MoverCallback update) {
    for (const auto& r : pool.records)
        if (r.state == MOVER_LIVE && r.onUpdate == update) return true;
    return false;
}

void noteTimeAttackRun(const World& w) {
    TimeAttackPilotRun& r = pilotReport.timeAttack;
    const int frame = replayState.replayFrame;
    if (w.scene == gameOverScene && r.clearFrame < 0) r.gaveUp = true;
    if (w.scene != inGameScene) return;
    if (r.midBossFrame < 0 && anyLiveWith(w.largeEnemyPool, updateTimeAttackMidBoss)) r.midBossFrame = frame;
    if (r.midBossDownFrame < 0 && anyLiveWith(w.largeEnemyPool, updateTimeAttackMidBossDeath)) r.midBossDownFrame = frame;
    if (r.bossFrame < 0 && anyLiveWith(w.largeEnemyPool, updateTimeAttackBoss)) r.bossFrame = frame;
    if (r.bossDownFrame < 0 && anyLiveWith(w.largeEnemyPool, updateTimeAttackBossDeath)) r.bossDownFrame = frame;
    if (r.clearFrame < 0 && w.stage.phase == PHASE_STAGE_CLEAR) r.clearFrame = frame;
    bool restarting = false;
    for (const auto& c : w.uiTaskPool.records) {
        if (c.state != MOVER_LIVE) continue;
        if (c.onUpdate == updateTimeAttackRunController && c.frictionX == TIME_ATTACK_RESTART_RUNNING) restarting = true;
        if (c.onUpdate == runTimeAttackResults && c.age == 260) {
            r.score = scoreValue(runningResult.score);
            r.grade = timeAttackRankGrade();
        }
    }
    static bool wasRestarting = false;
    if (wasRestarting && !restarting) {
        // The run begins again: the marks are the new attempt's.
        const int restarts = r.restarts + 1;
        r = TimeAttackPilotRun{};
        r.restarts = restarts;
    }
    wasRestarting = restarting;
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

// The stage-2 boss's body while it can be hit, else null.
const CMover* stage2BossBody(const World& w) {
    for (const auto& e : w.bossPool.records)
        if (e.state == MOVER_LIVE && e.images == bossMainSlots && e.noCollision == 0) return &e;
    return nullptr;
}

// The boss's next target: a breakable part still whole, the weaker first, else the body.
const CMover* bossTarget(const World& w) {
    if (stageProgress.stageNumber == 2) return stage2BossBody(w);
    const CMover* body = nullptr;
    const CMover* part = nullptr;
    for (const auto& e : w.largeEnemyPool.records) {
        if (e.state != MOVER_LIVE) continue;
        if (e.onUpdate == stage1BossUpdate || e.onUpdate == stage1BossUpdateAfterFirstBreak ||
            e.onUpdate == stage1BossUpdateAfterSecondBreak)
            body = &e;
        if ((e.onUpdate == updateStage1BossGunPart || e.onUpdate == updateStage1BossLaserPart) &&
            (part == nullptr || e.hp < part->hp))
            part = &e;
    }
    return part != nullptr && body != nullptr ? part : body;
}

std::uint32_t flyStage(const World& w) {
    const InputRecord& in = inputRecords[0];
    const CMyShip* ship = &w.ship1;
    InputRecord out{};
    const int f = w.stage.frame;
    // Through the clear and the next stage's intro the stick is held down,
    // not the shot, which would cut the tally short: a recording's last
    // change of input comes once the result is over, so its playback covers
    // the whole result.
    if (w.stage.phase == PHASE_STAGE_CLEAR || w.stage.phase == PHASE_STAGE_INTRO) return INPUT_DOWN;
    out.current = static_cast<std::uint32_t>(in.playButton1);
    if (watchedHub != nullptr && watchedItems[WRECK_LINK_STAR] != nullptr) {
        const CMover* star = watchedItems[WRECK_LINK_STAR];
        if (watchedHub->age < 90) pressToward(out, ship, star->x, 420);
        else pressToward(out, ship, star->x, star->y);
        return out.current;
    }
    // Lock-on: hold until the volley is full or a while has passed, then let go.
    bool hold;
    if (ship->lockHeld != 0) hold = ship->lockCount < ship->maxLocks && f % 150 < 120;
    else hold = ship->lockShotsInFlight == 0 && f % 150 < 100;
    double goalX = 360, goalY = 420;
    const CMover* target = w.stage.phase == PHASE_BOSS ? bossTarget(w) : nullptr;
    if (target != nullptr && target->noCollision == 0) {
        goalX = target->x;
        goalY = std::clamp(target->y + 200, 280.0, 430.0);
    } else {
        double d = 1e9;
        nearestEnemy(w.bossPool, ship, goalX, d);
        nearestEnemy(w.largeEnemyPool, ship, goalX, d);
        nearestEnemy(w.middleEnemyPool, ship, goalX, d);
        nearestEnemy(w.smallEnemyPool, ship, goalX, d);
    }
    PilotChoice c = chooseMove(w, ship, hold, goalX, goalY);
    if (hold && c.danger > 200) {
        // Too slow with the lock held: let go and look again.
        hold = false;
        c = chooseMove(w, ship, hold, goalX, goalY);
    }
    out.current |= c.keys;
    if (hold) out.current |= static_cast<std::uint32_t>(in.playButton2);
    // A hit ahead that no move escapes: a break for its cover, if the gauge has it.
    const bool cornered = c.danger >= 4000.0 * (PILOT_HORIZON - 4);
    const bool fullGauge = breakMeter.breakGauge == BREAK_GAUGE_FULL;
    if (ship->shipHit == hitPlayerShip && breakMeter.breakGauge >= breakMeter.breakGaugeLine && cornered)
        out.current |= static_cast<std::uint32_t>(in.playButton3);
    else if (playSession.gameMode != GAME_MODE_BOOST && fullGauge && target != nullptr && target->noCollision == 0)
        out.current |= static_cast<std::uint32_t>(in.playButton3);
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

// --- The stage-2 mid-boss fight ---
constexpr double MID_BOSS_SCROLL = 3850;
bool fightHoldsFire = false;

// The fight's records, as the spawn left them.
struct MidBossRecords {
    CMover* body = nullptr;
    CMover* gatling = nullptr;
    CMover* rightPod = nullptr;
    CMover* leftPod = nullptr;
    MoverCallback last[4] = {};  // each one's update as last seen
    long long scoreBefore = 0;
} mid;

void findMidBossRecords() {
    for (CEnemy& e : world.bossPool) {
        if (e.state != MOVER_LIVE) continue;
        if (e.onUpdate == updateStage2MidBoss) mid.body = &e;
        if (e.onUpdate == updateStage2MidBossGatling) mid.gatling = &e;
        if (e.onUpdate == updateStage2MidBossRightPod) mid.rightPod = &e;
        if (e.onUpdate == updateStage2MidBossLeftPod) mid.leftPod = &e;
    }
    CMover* records[4] = {mid.gatling, mid.rightPod, mid.leftPod, mid.body};
    for (int i = 0; i < 4; ++i) mid.last[i] = records[i] != nullptr ? records[i]->onUpdate : nullptr;
}

void noteMidBossKill(MidBossKill record, int f) {
    if (fightReport.killCount >= 4) return;
    fightReport.kills[fightReport.killCount++] = {record, f, fightReport.score - mid.scoreBefore};
}

// What the last frame changed: the body's phases and the kills.
void noteMidBossFight(int f) {
    CMover* records[4] = {mid.gatling, mid.rightPod, mid.leftPod, mid.body};
    static const MoverCallback BROKEN[4] = {updateStage2MidBossBrokenGatling, updateStage2MidBossBrokenPod,
                                            updateStage2MidBossBrokenPod, stage2MidBossDeathRun};
    for (int i = 0; i < 4; ++i) {
        CMover* r = records[i];
        if (r == nullptr || r->onUpdate == mid.last[i]) continue;
        mid.last[i] = r->onUpdate;
        if (r->onUpdate == BROKEN[i]) noteMidBossKill(static_cast<MidBossKill>(i), f);
        if (i != KILL_BODY) continue;
        if (r->onUpdate == updateStage2MidBossRegrouping) fightReport.regroupFrame = f;
        if (r->onUpdate == updateStage2MidBossNoGatling) fightReport.podsFrame = f;
        if (r->onUpdate == updateStage2MidBossOnePodLeft) fightReport.onePodFrame = f;
        if (r->onUpdate == updateStage2MidBossNoPods) fightReport.noPodsFrame = f;
        if (r->onUpdate == updateStage2MidBossLeaving) fightReport.escapeFrame = f;
        if (r->onUpdate == stage2MidBossDeathRun) fightReport.killFrame = f;
    }
}

// The part the ship sits under: the standing gatling, then the flying right
// pod, the flying left pod, then the body.
const CMover* midBossTarget() {
    if (mid.body == nullptr || mid.body->state != MOVER_LIVE) return nullptr;
    if (mid.gatling != nullptr && mid.gatling->state == MOVER_LIVE && mid.gatling->onUpdate == updateStage2MidBossGatling)
        return mid.gatling;
    if (mid.rightPod != nullptr && mid.rightPod->state == MOVER_LIVE && mid.rightPod->onUpdate == flyStage2MidBossRightPod)
        return mid.rightPod;
    if (mid.leftPod != nullptr && mid.leftPod->state == MOVER_LIVE && mid.leftPod->onUpdate == flyStage2MidBossLeftPod)
        return mid.leftPod;
    return mid.body;
}

void flyMidBossFight() {
    InputRecord& in = inputRecords[0];
    in.current = fightHoldsFire ? 0 : static_cast<std::uint32_t>(in.playButton1);
    const CMyShip* ship = &world.ship1;
    if (watchedHub != nullptr && watchedItems[WRECK_LINK_STAR] != nullptr) {
        const CMover* star = watchedItems[WRECK_LINK_STAR];
        if (watchedHub->age < 90) pressToward(in, ship, star->x, 420);
        else pressToward(in, ship, star->x, star->y);
        return;
    }
    const CMover* target = midBossTarget();
    pressToward(in, ship, target != nullptr ? target->x : 360, 420);
    if (fightHoldsFire) return;
    // The lock held for 90 frames of every 240.
    if (world.stage.frame % 240 < 90) in.current |= static_cast<std::uint32_t>(in.playButton2);
    if (breakMeter.breakGauge == BREAK_GAUGE_FULL && world.stage.frame % 2 == 0)
        in.current |= static_cast<std::uint32_t>(in.playButton3);
}

void midBossFightStage(StageContext& stage) {
    const int f = stage.frame;
    if (f == 0) {
        seedRandom(SCRIPT_SEED);
        randomGenerator.drawCount = 0;
        stage.bossSpawnRetry = 1;
    }
    if (stage.bossSpawnRetry != 0) {
        spawnPendingStage2MidBoss(stage);
        if (stage.bossSpawnRetry == 0) {
            fightReport.spawnFrame = f;
            findMidBossRecords();
        }
    }
    playSession.playerStock[0] = 9;
    noteWreckEnd(&world.ship1);
    watchWreck();
    fightReport.score = scoreValue(runningResult.score);
    noteMidBossFight(f);
    mid.scoreBefore = fightReport.score;
    flyMidBossFight();
    if (fightReport.spawnFrame >= 0 && fightReport.endFrame < 0 && stage.phase == PHASE_PLAY) fightReport.endFrame = f;
    fightReport.items = scoreCounters.itemCounters[1];
    fightReport.draws = randomGenerator.drawCount;
}

// --- The stage-2 boss fight ---
void flyStage2BossFight(int f) {
    InputRecord& in = inputRecords[0];
    in.current = static_cast<std::uint32_t>(in.playButton1);
    const CMyShip* ship = &world.ship1;
    if (watchedHub != nullptr && watchedItems[WRECK_LINK_STAR] != nullptr) {
        const CMover* star = watchedItems[WRECK_LINK_STAR];
        if (watchedHub->age < 90) pressToward(in, ship, star->x, 420);
        else pressToward(in, ship, star->x, star->y);
        return;
    }
    // Under the body, swaying a little; the lock held for 90 frames of every 240.
    const CMover* body = stage2BossBody(world);
    static const double SWAY[4] = {60, 60, 0, -60};
    pressToward(in, ship, body != nullptr ? body->x + SWAY[(f / 40) % 4] : 360, 420);
    if (f % 240 < 90) in.current |= static_cast<std::uint32_t>(in.playButton2);
    if (breakMeter.breakGauge == BREAK_GAUGE_FULL && f % 2 == 0) in.current |= static_cast<std::uint32_t>(in.playButton3);
}

void stage2BossFightStage(StageContext& stage) {
    const int f = stage.frame;
    if (f == 0) {
        seedRandom(SCRIPT_SEED);
        randomGenerator.drawCount = 0;
        stage.bossSpawnRetry = 1;
        stage.phase = PHASE_BOSS;
    }
    if (stage.bossSpawnRetry != 0) {
        spawnPendingStage2Boss(stage);
        if (stage.bossSpawnRetry == 0) fightReport.spawnFrame = f;
    }
    playSession.playerStock[0] = 9;
    noteWreckEnd(&world.ship1);
    watchWreck();
    flyStage2BossFight(f);
    for (const CEnemy& e : world.bossPool.records) {
        if (e.state != MOVER_LIVE || e.images != bossMainSlots) continue;
        if (e.onUpdate == stage2BossPhase2Entry && fightReport.phase2Frame < 0) fightReport.phase2Frame = f;
        if (e.onUpdate == stage2BossPhase3Entry && fightReport.phase3Frame < 0) fightReport.phase3Frame = f;
    }
    if (fightReport.killFrame < 0 && stage.phase == PHASE_BOSS_DOWN) fightReport.killFrame = f;
    if (fightReport.clearFrame < 0 && stage.phase == PHASE_STAGE_CLEAR) fightReport.clearFrame = f;
    fightReport.score = scoreValue(runningResult.score);
    fightReport.items = scoreCounters.itemCounters[1];
    fightReport.draws = randomGenerator.drawCount;
    fightReport.segmentsLost = stage2BossLossTotal();
}

// --- The time-attack fights ---
constexpr double TIME_ATTACK_INTERMISSION_SCROLL = 15000;
// The recording stops when the results hand over to the game-over scene
// (age 601): a change of input a frame before that is still recorded.
constexpr int TIME_ATTACK_RESULTS_LAST_RECORDED_AGE = 599;
FightBoss currentFight = FIGHT_STAGE1_BOSS;
constexpr int TIME_ATTACK_FIGHT_FROM_FRAME = TIME_ATTACK_BOSS_FRAME - 10;

template <typename P>
const CMover* liveRecordWith(const P& pool, MoverCallback update) {
    for (const auto& r : pool.records)
        if (r.state == MOVER_LIVE && r.onUpdate == update) return &r;
    return nullptr;
}

// Under the body, swaying a little, the shot held; the lock held for 90
// frames of every 240; a full gauge into a break; then the wreck's star.
void flyTimeAttackFight(int f, const CMover* body) {
    InputRecord& in = inputRecords[0];
    in.current = static_cast<std::uint32_t>(in.playButton1);
    const CMyShip* ship = &world.ship1;
    if (watchedHub != nullptr && watchedItems[WRECK_LINK_STAR] != nullptr) {
        const CMover* star = watchedItems[WRECK_LINK_STAR];
        if (watchedHub->age < 90) pressToward(in, ship, star->x, 420);
        else pressToward(in, ship, star->x, star->y);
        return;
    }
    static const double SWAY[4] = {30, 30, 0, -30};
    pressToward(in, ship, body != nullptr ? body->x + SWAY[(f / 40) % 4] : 360, 440);
    if (f % 240 < 90) in.current |= static_cast<std::uint32_t>(in.playButton2);
    if (breakMeter.breakGauge == BREAK_GAUGE_FULL && f % 2 == 0) in.current |= static_cast<std::uint32_t>(in.playButton3);
}

void timeAttackMidBossFightStage(StageContext& stage) {
    const int f = stage.frame;
    if (f == 0) {
        seedRandom(SCRIPT_SEED);
        randomGenerator.drawCount = 0;
    }
    // As the intermission asks for it, retried while the pool is full.
    if (f == 10) stage.bossSpawnRetry = 1;
    if (stage.bossSpawnRetry != 0) {
        spawnPendingTimeAttackMidBoss(stage);
        if (stage.bossSpawnRetry == 0) fightReport.spawnFrame = f;
    }
    noteWreckEnd(&world.ship1);
    watchWreck();
    flyTimeAttackFight(f, liveRecordWith(world.largeEnemyPool, updateTimeAttackMidBoss));
}

// The loop section itself brings the boss and ends the run.
void timeAttackBossFightStage(StageContext& stage) {
    flyTimeAttackFight(stage.frame, liveRecordWith(world.largeEnemyPool, updateTimeAttackBoss));
    timeAttackLoopScript(stage);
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
    // A game is reached through the title's PRESS START, which builds the
    // glyph tables; without them every Japanese text draws as diamonds.
    buildFontGlyphTables();
}

}  // namespace

void startBossFight(World& w, int gameMode, FightBoss boss, bool holdFire) {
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
    fightReport = BossFightReport{};
    currentFight = boss;
    bossSpawned = false;
    watchedHub = nullptr;
    playScene.menuOverPlay = 0;
    w.scene = inGameScene;
    // The boss's own images and the gauge's, loaded before the first frame.
    setAsyncLoading(0);
    if (boss == FIGHT_STAGE2_MID_BOSS) {
        stageProgress.stageNumber = 2;
        w.stage.scroll = MID_BOSS_SCROLL;
        loadStage2MidBossImages();
        loadBossGaugeImages();
        // The spawn loads the flying parts' group whatever ran before.
        forgetStageAssetGroup();
        mid = MidBossRecords{};
        fightHoldsFire = holdFire;
        w.screen = midBossFightStage;
        return;
    }
    if (boss == FIGHT_STAGE2_BOSS) {
        stageProgress.stageNumber = 2;
        // The boss section's scroll, falling as the boss comes.
        w.stage.scroll = STAGE2_BOSS_SCROLL;
        w.stage.scrollSpeed = -1.0;
        stage2BossState = Stage2BossState{};
        loadStage2BossImages();
        loadBossGaugeImages();
        w.screen = stage2BossFightStage;
        return;
    }
    if (boss == FIGHT_TIME_ATTACK_MID_BOSS || boss == FIGHT_TIME_ATTACK_BOSS) {
        // Run as stage 1, with the ship in its double break as the stage's
        // first frame leaves it.
        w.ship1.breakState = DOUBLE_BREAK_ON;
        seedRandom(SCRIPT_SEED);
        randomGenerator.drawCount = 0;
        loadBossGaugeImages();
        forgetStageAssetGroup();
        if (boss == FIGHT_TIME_ATTACK_MID_BOSS) {
            loadTimeAttackMidBossImages();
            w.stage.scroll = TIME_ATTACK_INTERMISSION_SCROLL;
            w.stage.scrollSpeed = 5.98;
            w.screen = timeAttackMidBossFightStage;
            return;
        }
        loadTimeAttackBossImages();
        // The loop section as frame 9200 finds it: the scroll past every
        // train and the pan past every ship of the section.
        w.stage.frame = TIME_ATTACK_FIGHT_FROM_FRAME;
        w.stage.scroll = 50000;
        w.stage.scrollSpeed = 10;
        w.stage.panOffsetA = 20000;
        w.stage.panSpeedA = -4;
        w.screen = timeAttackBossFightStage;
        return;
    }
    loadStage1BossImages();
    loadBossGaugeImages();
    w.screen = bossFightStage;
}

void noteBossFightPass(const World& w) {
    if (currentFight != FIGHT_TIME_ATTACK_MID_BOSS && currentFight != FIGHT_TIME_ATTACK_BOSS) return;
    const bool isMidBossFight = currentFight == FIGHT_TIME_ATTACK_MID_BOSS;
    // The script frame of the pass: its advance at the end of the world update is behind it.
    const int f = w.stage.frame - 1;
    const MoverCallback body = isMidBossFight ? updateTimeAttackMidBoss : updateTimeAttackBoss;
    const MoverCallback death = isMidBossFight ? updateTimeAttackMidBossDeath : updateTimeAttackBossDeath;
    if (!isMidBossFight && fightReport.spawnFrame < 0 && liveRecordWith(w.largeEnemyPool, body) != nullptr)
        fightReport.spawnFrame = f;
    const CMover* b = liveRecordWith(w.largeEnemyPool, body);
    if (!isMidBossFight && fightReport.ceaseFrame < 0 && b != nullptr && b->noCollision == 1 && b->age > 1)
        fightReport.ceaseFrame = f;
    if (fightReport.killFrame < 0 && liveRecordWith(w.largeEnemyPool, death) != nullptr) fightReport.killFrame = f;
    if (fightReport.clearFrame < 0 && w.stage.phase == PHASE_STAGE_CLEAR) fightReport.clearFrame = f;
    if (isMidBossFight && fightReport.endFrame < 0 && fightReport.killFrame >= 0 &&
        liveRecordWith(w.largeEnemyPool, death) == nullptr)
        fightReport.endFrame = f;
    fightReport.score = scoreValue(runningResult.score);
    fightReport.items = scoreCounters.itemCounters[1];
    fightReport.draws = randomGenerator.drawCount;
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
    playScene.menuOverPlay = 0;
    w.scene = inGameScene;
    w.screen = scriptedStage;
}

const StagePilotReport& stagePilotReport() { return pilotReport; }

namespace {

// Its ships lost, the pilot takes the continue: start pressed on every
// other call while it is offered.
std::uint32_t takeContinue(const World&) {
    static int calls = 0;
    static int lastState = JOIN_OUT;
    const int state = playSession.joinStates[0];
    if (lastState == JOIN_CONTINUE_OFFERED && state == JOIN_PLAYING) pilotReport.continues += 1;
    lastState = state;
    if (state != JOIN_CONTINUE_OFFERED) return 0;
    calls += 1;
    return calls % 2 == 0 ? static_cast<std::uint32_t>(inputRecords[0].startMask) : 0;
}

}  // namespace

namespace {

int pilotRestartFrame = 0;
int pilotGiveUpFrame = 0;

// The run's gestures, held on top of the flight: start and the three play
// buttons (with down for the give-up).
std::uint32_t timeAttackGesture(const World& w) {
    if (playSession.gameMode != GAME_MODE_TIME_ATTACK || w.scene != inGameScene) return 0;
    const InputRecord& in = inputRecords[0];
    const std::uint32_t buttons = static_cast<std::uint32_t>(in.startMask | in.playButton1 | in.playButton2 | in.playButton3);
    static bool restarted = false;
    if (pilotRestartFrame > 0 && !restarted && w.stage.frame == pilotRestartFrame) {
        restarted = true;
        return buttons;
    }
    if (pilotGiveUpFrame > 0 && w.stage.frame >= pilotGiveUpFrame) return buttons | INPUT_DOWN;
    return 0;
}

}  // namespace

void setStagePilotTimeAttackGestures(int restartFrame, int giveUpFrame) {
    pilotRestartFrame = restartFrame;
    pilotGiveUpFrame = giveUpFrame;
}

std::uint32_t stagePilotWord(const World& w) {
    notePilotPhase(w);
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) noteTimeAttackRun(w);
    const std::uint32_t gesture = timeAttackGesture(w);
    if (gesture != 0) return gesture;
    // The stick held down through the clear is let go in the results' last
    // recorded frame: the recording's last change of input then comes after
    // the grade, and its playback covers the whole of the results.
    const CMover* results = liveRecordWith(w.uiTaskPool, runTimeAttackResults);
    if (results != nullptr && results->age >= TIME_ATTACK_RESULTS_LAST_RECORDED_AGE) return 0;
    const int stage = stageProgress.stageNumber;
    if (w.scene != inGameScene || stage < 1 || stage > 2) {
        watchedHub = nullptr;
        return 0;
    }
    const std::uint32_t continueWord = takeContinue(w);
    if (playSession.joinStates[0] != JOIN_PLAYING) {
        watchedHub = nullptr;
        return continueWord;
    }
    noteWreckEnd(&w.ship1);
    watchWreck();
    return flyStage(w);
}
