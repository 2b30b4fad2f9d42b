// What the pilot aims at in each stage's boss fight.
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/world/world.hpp"
#include "stages/stages.hpp"
#include "tools/pilot/pilot.hpp"
#include "tools/pilot/pilot_kit.hpp"

namespace {

// The stage-1 boss's next target: a breakable part still whole, the weaker
// first, else the body.
const CMover* stage1Target(const World& w) {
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

// The stage-2 boss's body while it can be hit, else null.
const CMover* stage2Target(const World& w) {
    for (const auto& e : w.bossPool.records)
        if (e.state == MOVER_LIVE && e.images == bossMainSlots && e.noCollision == 0) return &e;
    return nullptr;
}

// The stage-4 boss's next target: of the parts that can be shot now (the
// pods, the wings, the closed domes, an open back plate, a mounted reload
// turret) the weakest, else the body.
const CMover* stage4Target(const World& w) {
    const CMover* body = nullptr;
    const CMover* part = nullptr;
    auto consider = [&part](const CMover& e) {
        if (e.noCollision == 0 && (part == nullptr || e.hp < part->hp)) part = &e;
    };
    for (const auto& e : w.smallEnemyPool.records) {
        if (e.state != MOVER_LIVE) continue;
        if (e.images == stage04BossMain01Slots && e.onUpdate != stage4BossDeathUpdate) body = &e;
        if (e.onUpdate == updateStage4BossMissilePod) consider(e);
    }
    for (const auto& e : w.middleEnemyPool.records) {
        if (e.state != MOVER_LIVE) continue;
        if (e.onUpdate == followStage4BossBody || e.onUpdate == updateStage4BossDome ||
            e.onUpdate == updateStage4BossBackPlate)
            consider(e);
    }
    for (const auto& e : w.bossPool.records)
        if (e.state == MOVER_LIVE && e.onHit == destroyStage4BossReloadTurret && e.parent != nullptr &&
            e.parent->onUpdate == updateStage4BossDome)
            consider(e);
    return part != nullptr && body != nullptr ? part : body;
}

// The stage-3 boss: the lowest turret of its ring that can be hit (the
// firing part takes the shots fired at the body's middle), else the body
// while it can be hit, else null.
const CMover* stage3Target(const World& w) {
    const CMover* turret = nullptr;
    for (const auto& e : w.smallEnemyPool.records)
        if (e.state == MOVER_LIVE && isStage3BossTurret(&e) && e.noCollision == 0 &&
            (turret == nullptr || e.y > turret->y))
            turret = &e;
    if (turret != nullptr) return turret;
    for (const auto& e : w.middleEnemyPool.records)
        if (e.state == MOVER_LIVE && e.onHit == stage3BossDestroyed && e.noCollision == 0) return &e;
    return nullptr;
}

// A mid-boss of the large-boss pool: its strongest record that can be hit.
const CMover* largeBossPoolTarget(const World& w) {
    const CMover* best = nullptr;
    for (const auto& e : w.bossPool.records)
        if (e.state == MOVER_LIVE && e.noCollision == 0 && e.hp > 0 && (best == nullptr || e.maxHp > best->maxHp))
            best = &e;
    return best;
}

// Stage 5: the mid-boss's body while it can be hit, else the stage-5
// boss, else the encore of the stage-2 boss, else the first background
// target that can be shot.
const CMover* stage5Target(const World& w) {
    for (const auto& e : w.largeEnemyPool.records)
        if (e.state == MOVER_LIVE && e.onHit == stage5MidBossDestroyed && e.noCollision == 0) return &e;
    if (const CMover* boss = findStage5Boss()) return boss;
    if (const CMover* encore = stage2Target(w)) return encore;
    for (const auto& e : w.largeEnemyPool.records)
        if (e.state == MOVER_LIVE && e.onHit == stage2BossDestroyed && e.noCollision == 0) return &e;
    return nullptr;
}

static_assert(PILOT_EXTRA_BOSS_STAGE == EXTRA_BOSS_STAGE);

// The extra boss: whichever form can be hit.
const CMover* extraTarget(const World&) {
    const CMover* boss = findExtraBoss();
    return boss != nullptr && boss->noCollision == 0 ? boss : nullptr;
}

// The stage-5 boss's bare core falls under gravity and bounces off the
// field's floor, deep enough to crush a ship below it: while it comes down
// the pilot waits beside it, and goes back under it as it rises.
bool stage5KeepsAside(const CMover* target) {
    return target->onUpdate == stage5BossPattern4 && target->age > 1 && target->y > target->historyY[0] &&
           target->y > 150;
}

struct PilotStageRow {
    int stage;
    const CMover* (*bossTarget)(const World&);
    // Null: the mid-boss is flown at as the nearest enemy.
    const CMover* (*midBossTarget)(const World&);
    // Whether the pilot waits beside the boss's target rather than under
    // it; null: always under it.
    bool (*keepsAside)(const CMover* target) = nullptr;
};

const PilotStageRow PILOT_STAGE_ROWS[] = {
    {1, stage1Target, nullptr},
    {2, stage2Target, nullptr},
    {3, stage3Target, largeBossPoolTarget},
    {4, stage4Target, nullptr},
    {5, stage5Target, nullptr, stage5KeepsAside},
    {PILOT_EXTRA_BOSS_STAGE, extraTarget, nullptr},
};

const PilotStageRow* rowOf(int stage) {
    for (const PilotStageRow& row : PILOT_STAGE_ROWS)
        if (row.stage == stage) return &row;
    return nullptr;
}

}  // namespace

bool pilotKnowsStage(int stage) { return stage >= 1 && stage <= PILOT_STAGES && rowOf(stage) != nullptr; }

const CMover* pilotBossTarget(const World& w) {
    // The time-attack stage runs as stage 1.
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return timeAttackBossTarget(w);
    const PilotStageRow* row = rowOf(stageProgress.stageNumber);
    return row != nullptr ? row->bossTarget(w) : nullptr;
}

bool pilotKeepsAside(const CMover* target) {
    const PilotStageRow* row = rowOf(stageProgress.stageNumber);
    return row != nullptr && row->keepsAside != nullptr && row->keepsAside(target);
}

const CMover* pilotMidBossTarget(const World& w) {
    const PilotStageRow* row = rowOf(stageProgress.stageNumber);
    return row != nullptr && row->midBossTarget != nullptr ? row->midBossTarget(w) : nullptr;
}
