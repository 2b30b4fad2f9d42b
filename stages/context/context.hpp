#pragma once
// The map-row crossing tests the stage scripts fire their events by, the
// stage start and the scripts that run outside a stage. The stage context
// every script receives and the stage words beside it are the world room's
// (core/world).
#include "core/world/world.hpp"

// What the rooms below ask of this room (returnToMenus,
// returnToMainMenuAfterPlay, returnToReplayListAfterPlayback) is declared with
// them in core/services.
#include "core/services/services.hpp"

class CMover;

// --- Map rows ---
// A map row mapY is on screen at y = mapY + scroll - MAP_TOP_ROW.
constexpr int MAP_TOP_ROW = 8494;

// The crossing rule: the event at row d fires in the one frame in which
// d <= scroll < d + scrollSpeed (the values the script sees). With a speed
// of 0 or below nothing fires; a rising speed can fire a row twice, a
// falling one skip it.
inline bool crossesMapRow(const StageContext& s, double d) { return d <= s.scroll && s.scroll < d + s.scrollSpeed; }
// The same without the row itself: d < scroll < d + scrollSpeed.
inline bool crossesMapRowStrict(const StageContext& s, double d) { return d < s.scroll && s.scroll < d + s.scrollSpeed; }
// A window on both sides: d - scrollSpeed < scroll < d + scrollSpeed (mostly two frames).
inline bool isAroundMapRow(const StageContext& s, double d) {
    return d - s.scrollSpeed < s.scroll && s.scroll < d + s.scrollSpeed;
}
// Every frame while r1 < scroll < r2.
inline bool isScrollBetween(const StageContext& s, double r1, double r2) { return r1 < s.scroll && s.scroll < r2; }
// The crossing rule on pan offset A with its speed.
inline bool crossesPanOffsetA(const StageContext& s, double a) {
    return a <= s.panOffsetA && s.panOffsetA < a + s.panSpeedA;
}

// --- The stage scripts of the program form ---
// The scripts, seeds, spawns and triggers are the same in every program; the
// one rule a program may change that spawns objects: whether stage 5 opens
// with its background strip and dark overlay at its start only (the game) or
// at every entry point (the legacy viewer, also when entered at its boss
// section or at the extra boss). Music goes through the music service.
struct StageScriptForm {
    const char* name;
    bool stage5OpeningAtEveryEntry;
    // The update spawnTimeAttackRunController installs: the form's music and
    // screen-group calls around the one controller.
    void (*timeAttackRunController)(CMover* controller);
};
extern const StageScriptForm GAME_STAGE_SCRIPTS;
const StageScriptForm& stageScriptForm();
void useStageScriptForm(const StageScriptForm& form);
// Stage 5's script asks this on its first frame.
bool stage5OpeningSpawns(int stageEntryPoint);

// --- The stage start and the scripts outside a stage ---
// Ships to their start places, the stage-end reset, the context cleared,
// the in-game scene and the stage's first script (9: time attack, run as
// stage 1; numbers without a script: defaultStageScript).
void startStage(int stage, int entryPoint);
// The first frame's placement of the playing ships (stages 2 to 5, time
// attack, the mode demonstration); pan offset B from ship 2 unless both play.
void placeShipsForStage(unsigned char withShadows);
// A record of middleEnemyPool or bossPool is live (state 1).
bool anyBossAlive();
// A record of smallEnemyPool is live.
bool anyPartAlive();
void defaultStageScript(StageContext& stage);
// Holds ship 1 below the screen behind the staff roll after the true ending.
void postGameBackdropScript(StageContext& stage);

// --- Back to the menus ---
