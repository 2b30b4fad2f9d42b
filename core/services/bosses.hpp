#pragma once
// What the rooms below ask of the bosses: the boss clock, the extra-boss
// word, the wreck words and the stage-2 boss's third phase. Defined in bosses/.
// Part of core/services, included by its public header.
#include "core/records/records.hpp"

class CMover;

// The boss clock of the game (bosses/framework).
#define BOSS_CLOCK_FIELDS(X)                                                              \
    X(int, bossFightFrames, 0)   /* frames of the current boss phase; one clock for the game */ \
    X(int, bossGaugeHudShift, 0) /* 0..14: the top-of-field figures pushed down 2.5 px a unit */
VANTACORE_RECORD(BossClock, BOSS_CLOCK_FIELDS)
extern BossClock bossClock;
inline int& bossFightFrames = bossClock.bossFightFrames;
inline int& bossGaugeHudShift = bossClock.bossGaugeHudShift;

// The stage-2 boss's opening of its third phase (the effect links name it).
void stage2BossPhase3Opening(CMover* boss);

// Whether the extra boss follows the stage-5 boss (bosses/framework):
// decided at that boss's spawn, read when it dies and at the run's end.
#define EXTRA_BOSS_STATE_FIELDS(X) \
    X(int, extraBossWord, 0) /* 0 none, 1 the extra boss follows the stage-5 boss, 2 its second form reached */
VANTACORE_RECORD(ExtraBossState, EXTRA_BOSS_STATE_FIELDS)
extern ExtraBossState extraBossState;
inline int& extraBossWord = extraBossState.extraBossWord;

// The wreck words of the game (bosses/wreck).
#define BOSS_WRECK_STATE_FIELDS(X) \
    X(int, extendItemsCollected, 0) /* extend sub-items taken in this game; a stage restart keeps it */
VANTACORE_RECORD(BossWreckState, BOSS_WRECK_STATE_FIELDS)
extern BossWreckState bossWreckState;
inline int& extendItemsCollected = bossWreckState.extendItemsCollected;
