#pragma once
// The legacy viewer's forms of a few objects' pictures: the boss warning's
// older cuts, the ship icon without the alternative skins, the HUD's idle
// panel without the replay caption, and the stage scripts' rules of its
// own (stage 5 opens with its strip and overlay at every entry point; the
// time-attack run controller's music and screen-group calls). None
// changes a gameplay value.
#include "player/hud/hud.hpp"
#include "stages/banner/banner.hpp"
#include "stages/context/context.hpp"

class CMover;
class CMyShip;

// End caps drawn centred at (t - 19, y - 50) and (740 - t, y + 57), scale 1,
// first and again with the pulsing text; each band one 380-wide cut at x 170;
// the running band as four cuts of the full height, with B = (age x 20) mod
// 380: (170 + B, 104, 0, 0, 380 - B), (170, 104, 380 - B, 0, B), (170, 94, B,
// 0, 380 - B), (550 - B, 94, 0, 0, B).
extern const BossWarningCuts BOSS_WARNING_CUTS_V103;
void drawBossWarningV103(CMover* warning);

// 4 for a ship of type 3 with its other shot (TYPE-Z'), else the ship type.
int shotTypeOfShipV103(const CMyShip* ship);
extern const HudForm HUD_V103;
// The game's HUD, its idle panels showing in playback what they show in play.
void drawGameHudV103();

// The time-attack run controller counting, recording and testing as the
// game's, its quick-restart fade and stops on the one music channel and its
// game-over screen group from the viewer's lists; STAGE_SCRIPTS_V103 has
// spawnTimeAttackRunController install it.
void updateTimeAttackRunControllerV103(CMover* controller);
extern const StageScriptForm STAGE_SCRIPTS_V103;
