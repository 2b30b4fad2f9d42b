// The phase markers on the boss gauge: each takes the boss's damage and
// fires its phase switch once the boss has taken its threshold.
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double MARKER_Y = 39.0;
constexpr int MARKER_SPARK_AGE = 255;
constexpr int MARKER_SHOWN_AGE = 258;

void threeSparks(const CMover* m) {
    spawnGaugeSpark(m->x, m->y - 3, world.uiTaskPool);
    spawnGaugeSpark(m->x, m->y, world.uiTaskPool);
    spawnGaugeSpark(m->x, m->y + 3, world.uiTaskPool);
}

// A boss whose fight goes on: its record is live and it has hit points left
// (at 0 its destroyed callback has run, and a death sequence may keep the
// record a while).
bool bossFightsOn(const CMover* boss) { return boss->state == MOVER_LIVE && boss->hp > 0; }

// Ends the marker and hands the boss its next phase entry.
void switchPhase(CMover* marker, MoverCallback entry) {
    CMover* boss = marker->parent;
    phaseMarkerDestroyed(marker);
    boss->onUpdate = entry;
}

}  // namespace

int phaseMarkerX(int maximum, int threshold) {
    return GAUGE_BAR_X + static_cast<int>(static_cast<long long>(maximum - threshold) * GAUGE_BAR_LENGTH / maximum);
}

void spawnPhaseMarker(CMover* boss, int threshold, MoverCallback onReached) {
    // The position divides by the maximum: without one there is no marker.
    if (boss == nullptr || boss->maxHp <= 0) return;
    CMover* m = allocateFromPool(false, world, world.uiTaskPool);
    if (m == nullptr) return;
    initMover(m, bossHPGaugeBackSlots, 0, 0, 0, 0, 1.570796327, 0.034906585, 1.0);
    m->frame = 1;
    m->maxHp = threshold;
    m->hp = threshold;
    m->parent = boss;
    m->x = phaseMarkerX(boss->maxHp, threshold);
    m->y = MARKER_Y;
    m->onUpdate = updatePhaseMarker;
    m->onHit = onReached;
}

void updatePhaseMarker(CMover* m) {
    const int a = m->age;
    CMover* boss = m->parent;
    // hp := T + (boss hp - boss maximum); below 1 the phase switch runs now.
    // A boss that is gone or dead switches to no next phase: its markers
    // wait for the record to go and then take their end below, once each (a
    // boss gone at 0 hit points would else fire every remaining marker's
    // switch, paying it, and then end the released marker a second time).
    if (bossFightsOn(boss)) syncDamageFromLinked(m, boss);
    if (a == MARKER_SPARK_AGE) threeSparks(m);
    if (a == MARKER_SHOWN_AGE) m->onDraw = drawPhaseMarker;
    if (boss->state != MOVER_LIVE) phaseMarkerDestroyed(m);
    m->age += 1;
}

void drawPhaseMarker(CMover* m) {
    setBlendMode(BLEND_NONE, 255);
    drawImageRotated(bossHPGaugeBorderSlots[0], 1, 0, m->x, m->y, m->scale, 0);
    setBlendMode(BLEND_NORMAL, 255);
}

void phaseMarkerDestroyed(CMover* m) {
    if (targetShip()->breakState == BREAK_ON) scoreCounters.boostPending += breakMeter.breakGauge == 4608.0 ? 1800 : 900;
    threeSparks(m);
    m->release();
}

void markerToStage2BossPhase2(CMover* m) { switchPhase(m, stage2BossPhase2Entry); }
void markerToStage2BossPhase3(CMover* m) { switchPhase(m, stage2BossPhase3Entry); }
void markerToStage3MidBossPhase2(CMover* m) { switchPhase(m, stage3MidBossPhase2Entry); }
void markerToStage3BossPhase2(CMover* m) { switchPhase(m, stage3BossPhase2Entry); }
void markerToStage3BossPhase3(CMover* m) { switchPhase(m, stage3BossPhase3Entry); }
void markerToStage4MidBossPhase2(CMover* m) { switchPhase(m, stage4MidBossPhase2Entry); }
void markerToStage4BossPhase2(CMover* m) { switchPhase(m, stage4BossPhase2Entry); }
void markerToStage4BossPhase3(CMover* m) { switchPhase(m, stage4BossPhase3Entry); }
void markerToStage5MidBossPhase2(CMover* m) { switchPhase(m, stage5MidBossPhase2Entry); }
void markerToStage5BossPhase2(CMover* m) { switchPhase(m, stage5BossPhase2Entry); }
void markerToStage5BossPhase3(CMover* m) { switchPhase(m, stage5BossPhase3Entry); }
void markerToStage5BossPhase4(CMover* m) { switchPhase(m, stage5BossPhase4Entry); }
