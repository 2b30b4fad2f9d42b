#pragma once
// Bosses: the public names of the subsystem.

// How far the interface has moved while a boss gauge slides in, 0..14.
extern int gaugeSlideOffset;
// 0 none, 1 the extra boss follows the stage-5 boss, 2 its second form reached.
extern int extraBossWord;
// The boss routines' phase word and wreck word.
extern int bossPhaseWord;
extern int bossWreckWord;
class CMover;
// The stage-2 boss's update in its third phase.
void stage2BossPhase3Update(CMover* boss);
