#pragma once
// The mode demonstration between the ship select and stage 1: the chosen
// ship flies recorded inputs of the replay slot file over a demonstration
// stage whose enemies a frame-keyed script spawns, while caption pages
// explain the mode; START (once loading is done) or the last page ends it,
// and a white fade hands over to the stage transition into stage 1. Also
// its overlay and the caption records.
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (demoStageScript, demoSoundHandle) is
// declared with them in core/services.
#include "core/services/services.hpp"

struct StageContext;

// The script frame the end jumps to; the demonstration ends from it on.
constexpr int DEMO_END_FRAME = 10800;
constexpr int DEMO_SEED = 999999;

// Sets the demonstration up after the ship select. When the menu pool has
// no free record it tries again every frame until one is free.
void startModeDemonstration();
// The demonstration object's page.
void updateModeDemonstration(CMover* demo);
// The spawners the script calls, one pointer each, so that a test can record
// exactly what the script spawns. They point at the enemies' and stages'
// spawners; nothing but tests may change them.
struct DemoSpawnCalls {
    void (*zakoFly01)(double x, double y, double vx, double vy);
    void (*zakoFly02)(double x, double y, double speed);
    void (*middleEnemy01)(int rollVariant, double x, double y, double vx, double vy);
    void (*formationEnemy)(int kind, MoverCallback callback, double x, double y, double p1, double p2);
};
extern DemoSpawnCalls demoSpawnCalls;
extern const DemoSpawnCalls GAME_DEMO_SPAWN_CALLS;

// --- Timing by game mode and language ---
// Caption pages of the mode: 14, 15 (16 in French and Polish), 7, 4.
int demoCaptionPageCount(int gameMode, int language);
// Page 0 starts at frame 50 for 180 frames; page i >= 1 at 260 + 330 (i - 1) for 300.
int demoCaptionStart(int page);
int demoCaptionDuration(int page);
// The last page's start + its duration + 120.
int demoEndFrameOf(int gameMode, int language);

// --- Presentation ---
// Caption records of the menu pool; nothing when the pool is full. An image
// caption shows the picture its slot holds when it is drawn.
void spawnDemoCaptionImage(const int* imageSlot, int duration);
void spawnDemoCaptionText(int page, int duration);
void updateDemoCaption(CMover* caption);
void drawDemoCaptionImage(CMover* caption);
void drawDemoCaptionText(CMover* caption);
// The overlay: side frames, guide signs and marks, skip prompt, end fade.
void drawModeDemonstration(CMover* demo);
// A caption's alpha at age a of duration d: fades in and out over 15 frames.
int demoCaptionAlpha(int age, int duration);
// The x scale of a condensed caption page, or 0 for an ordinary page.
double demoCaptionCondensedScale(int gameMode, int language, int page);
// The skip prompt shows at this age of the demonstration object.
bool isDemoSkipPromptShown(int age);
