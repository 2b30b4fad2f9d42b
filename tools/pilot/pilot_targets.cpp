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

struct PilotStageRow {
    int stage;
    const CMover* (*bossTarget)(const World&);
};

const PilotStageRow PILOT_STAGE_ROWS[] = {
    {1, stage1Target},
    {2, stage2Target},
    {4, stage4Target},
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
