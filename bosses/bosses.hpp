#pragma once
// Bosses: the public names of the subsystem.

// The gauge, the phase markers, the time limit and the phase-change blast.
#include "bosses/framework/framework.hpp"
// The wreck a destroyed boss leaves, with its sub-items.
#include "bosses/wreck/wreck.hpp"
// Boss parts and the helpers every boss shares; the stage-1 boss's cannons.
#include "bosses/parts/parts.hpp"
// The stage-1 boss and its breakable parts.
#include "bosses/stage1/stage1.hpp"
// The stage-2 mid-boss: body, gatling, pods and their cannons.
#include "bosses/stage2mid/stage2mid.hpp"
// The stage-3 mid-boss: body, cannon base and main cannon.
#include "bosses/stage3mid/stage3mid.hpp"
// The stage-2 boss: body, arms and fists.
#include "bosses/stage2/stage2.hpp"
// The stage-3 boss: body, turrets and firing part.
#include "bosses/stage3/stage3.hpp"
// The stage-4 mid-boss: hull, armour shell and turrets.
#include "bosses/stage4mid/stage4mid.hpp"
// The stage-4 boss: body, armour and cannons, domes and reload turrets.
#include "bosses/stage4/stage4.hpp"
// The stage-5 mid-boss: body, hatch and mini cannons.
#include "bosses/stage5mid/stage5mid.hpp"
// The stage-5 boss: body, shell, arms with their laser bits, the falling core.
#include "bosses/stage5/stage5.hpp"
// The time-attack mid-boss.
#include "bosses/timeattackmid/timeattackmid.hpp"
// The time-attack boss, its cannons and its death run.
#include "bosses/timeattack/timeattack.hpp"
// The extra boss: both forms, their missiles and interceptors, the death run.
#include "bosses/extra/extra.hpp"

// What the rooms below ask of this room (stage2BossPhase3Opening,
// extraBossWord) is declared with them in core/services.
#include "core/services/services.hpp"

class CMover;


// The phase entries the markers install; each runs once as the boss's update.
void stage5BossPhase2Entry(CMover* boss);
void stage5BossPhase3Entry(CMover* boss);
void stage5BossPhase4Entry(CMover* boss);
