#pragma once
// Bosses: the public names of the subsystem.
class CMover;
// The stage-2 boss's update in its third phase.
void stage2BossPhase3Update(CMover* boss);
