#pragma once
// The boss framework every phased boss shares: the life gauge at the top of
// the field, the phase markers on it with their phase-switch callbacks, the
// per-phase time limit and the blast that opens each new phase.
#include "core/records/records.hpp"

// What the rooms below ask of this room (bossClock, extraBossState) is
// declared with them in core/services.
#include "core/services/services.hpp"

class CMover;
using MoverCallback = void (*)(CMover* self);


// The gauge's credited flag (its frictionX) once the boost credit was given.
constexpr double GAUGE_CREDITED = 100.0;
// The bar: from x 176, 370 pixels when full, an 11-pixel strip.
constexpr int GAUGE_BAR_X = 176;
constexpr int GAUGE_BAR_LENGTH = 370;

// The gauge of the boss (uiTaskPool). Returns the boss, or null when the
// pool is full or the boss has no maximum hit points to measure against.
CMover* spawnBossGauge(CMover* boss);
// A marker that fires onReached once the boss has taken threshold damage.
// Nothing when the pool is full or the boss's maximum is not above 0.
void spawnPhaseMarker(CMover* boss, int threshold, MoverCallback onReached);
// Where the marker of threshold t stands on the gauge of a boss of maximum m.
int phaseMarkerX(int maximum, int threshold);
void updateBossGauge(CMover* gauge);
void drawBossGauge(CMover* gauge);
void updatePhaseMarker(CMover* marker);
void drawPhaseMarker(CMover* marker);
// The common end of a marker: boost credit, three sparks, release.
void phaseMarkerDestroyed(CMover* marker);
// Called every frame of a phase's pattern: the warning before the limit
// and the time-out after it. Levels in the order ORIGINAL, BOOST, UNLIMITED.
void bossPatternTimeout(CMover* boss, int limitFrames, int levelOriginal, int levelBoost, int levelUnlimited);
// Opens a phase: a bullet cancel after damage, rings of bullets after a time-out.
void bossPhaseChangeBlast(CMover* boss);
// The boost credit of a boss gone down while the aimed-at ship breaks: what
// the gauge gives (stage bosses by stage, mid-bosses 1800), before halving.
int bossGaugeCredit(int phase, int stage);

// The phase-switch callbacks the markers fire: each ends the marker and
// installs the boss's next phase entry as its update.
void markerToStage2BossPhase2(CMover* marker);
void markerToStage2BossPhase3(CMover* marker);
void markerToStage3MidBossPhase2(CMover* marker);
void markerToStage3BossPhase2(CMover* marker);
void markerToStage3BossPhase3(CMover* marker);
void markerToStage4MidBossPhase2(CMover* marker);
void markerToStage4BossPhase2(CMover* marker);
void markerToStage4BossPhase3(CMover* marker);
void markerToStage5MidBossPhase2(CMover* marker);
void markerToStage5BossPhase2(CMover* marker);
void markerToStage5BossPhase3(CMover* marker);
void markerToStage5BossPhase4(CMover* marker);
