#pragma once
// Stages: the public names of the subsystem.
// The crossing tests, the stage start and the returns to the menus (the
// context record and the stage words are the world room's).
#include "stages/context/context.hpp"
// The stage transition and its shutter.
#include "stages/transition/transition.hpp"
// The restart snapshot of the stage start.
#include "stages/snapshot/snapshot.hpp"
// The stage banner and the boss warning.
#include "stages/banner/banner.hpp"
// The take-off of stage 1 and its skip caption.
#include "stages/takeoff/takeoff.hpp"
// The stage-1 script.
#include "stages/stage1/stage1.hpp"
// The stage-2 script.
#include "stages/stage2/stage2.hpp"
// The stage-3 script.
#include "stages/stage3/stage3.hpp"
// The stage-4 script, its sections and the cloud and rain emitters.
#include "stages/stage4/stage4.hpp"
// The stage-5 script, its late sections and the background targets.
#include "stages/stage5/stage5.hpp"

// What the rooms below ask of this room (clearTimeAttackTallies) is declared
// with them in core/services.
#include "core/services/services.hpp"

// The stage-3 boss section; the large rafflesia frees its images in it.
void stage3BossSection(StageContext& stage);
// Sections the backgrounds compare the current script with.
void stage2MidBossInterlude(StageContext& stage);
void stage5ExtraBossFight(StageContext& stage);
void stage5ExtraBossSecondFight(StageContext& stage);

// --- The stages' first scripts, which startStage installs ---
void stage2Script(StageContext& stage);
void stage3Script(StageContext& stage);
void stage4Script(StageContext& stage);
void stage5Script(StageContext& stage);
void timeAttackScript(StageContext& stage);

// The stage result.
#include "stages/clear/clear.hpp"
// The time-attack stage, its countdown, run controller and waves, and its results.
#include "stages/timeattack/timeattack.hpp"
// The enemy dispatchers.
#include "stages/dispatch/dispatch.hpp"
// The background layers and the background objects of the map.
#include "stages/backgrounds/backgrounds.hpp"
#include "stages/scenery/scenery.hpp"
