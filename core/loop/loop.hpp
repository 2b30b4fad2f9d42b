#pragma once
// The program's loop: start-up and shutdown, the main loop and its pacing,
// the scenes, the game-over screen, presentation and the frame-rate
// statistics.
#include "core/records/records.hpp"

class CMover;
struct World;

// --- Start-up ---
// Program start and end: the static initialisers and the game's entry.
// Builds the long-lived objects in their fixed order and registers their exit
// destructors. Runs once per process; later calls do nothing.
void runStaticInitialisers();
// The game: start-up, main loop, shutdown. 0 after a normal end, -1 when the
// platform layer fails to start. Reads no command line.
int WinMain();
// Four spare handle slots to -1 (not loaded) and their companion words to 0.
// Returns 1. Called once by the session's services start.
int resetSessionMarkers();
// What both programs' start-ups do in the same order once the settings are
// read: the mode-change, draw-target, presenter, resizing and image-load
// options, the session markers, the two offscreen targets, the online
// service with its leaderboard and achievements.
void startSessionServices();

// Values fixed at start-up and read elsewhere.
// The primary screen's size, read once before the game starts.
extern int desktopWidth;
extern int desktopHeight;
// 1 when the achievements and leaderboards service is usable.
extern unsigned char steamAvailable;

// --- The main loop ---
// The one loop of the program: a pass per frame, 60 frames per 1000 ms.
constexpr int FRAMES_PER_BLOCK = 60;

extern int frameCounter;
// 0..800 in the upright layouts, 0..1280 in the horizontal ones, +1 a pass.
extern int panelScrollCounter;
extern unsigned char quitRequested;
// Set while the scene runs in a pass whose input the loop read already, so
// that the in-game scene run by the game-over scene reads none again.
extern unsigned char inputReadThisPass;

// Pacing state: the position in the block of 60 and the measured times.
extern int frameSlot;
extern int blockStartTime;
extern int previousFrameTime;
extern int frameTimes[FRAMES_PER_BLOCK];
extern double averageFrameTime;
// 1000 / averageFrameTime; 0.0 until the first block of 60 has ended.
extern double framesPerSecond;

void runMainLoop();
// What a program changes in the main loop: the scene it starts in, the exit
// question's text (UTF-8) and the files written after the loop.
struct MainLoopForm {
    void (*firstScene)(World& world);
    const char* (*exitQuestion)();
    void (*saveOnExit)();
};
// The game's: the start-up scene, the question in the player's language,
// the statistics, settings and key files.
extern const MainLoopForm GAME_MAIN_LOOP;
void runMainLoopOf(const MainLoopForm& form);
// Puts the world into the title state; with readStatistics also reads the
// statistics file and counts a launch.
void resetWorld(bool readStatistics);
void waitNextFrame();
void drawFpsCounter();
// -1 (255) when -94 / 10.0 comes out as the double -9.4, else 1.
unsigned char checkDoublePrecision();

// Pacing state back to its start values (a new run of the loop).
void resetFramePacing();

// --- Scenes ---
// The program's states, one function a frame with the world. The main loop
// calls world.scene; a scene changes by storing another one.

// Logos and the first loads; leaves for the menus after at least 240 frames.
void startupScene(World& world);
// The scene's own work, shared by the programs' start-up scenes: true in the
// frame it hands over to the menus (the game then re-checks its display).
bool stepStartupScene(World& world);
// Every menu and screen outside play.
void menuScene(World& world);
// Play: draws the world once, then runs the logical frames of this tick.
void inGameScene(World& world);
// The white flash into play after the mode demonstration.
void framedPlayScene(World& world);
// The end of a game: the thanks message, then the name entry or a fade.
void gameOverScene(World& world);
// The rotating rings, the logo and "NOW LOADING"; also used by other waits.
void drawLoadingScreen();


// n logical frames of play (fewer when a menu comes up over the play): each
// runs the screen and the world update, except that under slow motion a
// frame on the period only counts.
void runLogicalFrames(World& world, int n);

// The words of the play scenes. menuOverPlay: a menu runs over the play
// (pause, continue, fighter select, game-over menu, name entry); the
// in-game scene freezes the world while it is set.
#define PLAY_SCENE_FIELDS(X)                                                                      \
    X(unsigned char, menuOverPlay, 0)                                                             \
    X(int, playTimeFrames, 0)         /* frames played outside replay playback */                 \
    X(IntPair, playingFrames, {})     /* the same per player while playing */
VANTACORE_RECORD(PlayScene, PLAY_SCENE_FIELDS)
extern PlayScene playScene;

// The game-over screen object: the game-over music and the end-of-play
// message fading in and out over about nine seconds, then the ranking page
// of the mode and ship just played (uiTaskPool).
void spawnGameOverScreen();
void updateGameOverScreen(CMover* screen);
void drawGameOverScreen(CMover* screen);

// --- Presentation ---
// Display modes and presentation: the scene draws into an off-screen target
// (or straight into the back buffer) and a present function copies it onto
// the window or screen, unscaled, stretched or turned for upright monitors.
using PresentFunction = void (*)();

extern PresentFunction presentCallback;
extern PresentFunction previousPresentCallback;
extern int screenWidth;
extern int screenHeight;
// 640 x 480 and 1280 x 768 targets with alpha; -1 when they could not be made.
extern int offscreenTargetSmall;
extern int offscreenTargetLarge;

void applyDisplayMode(bool usePending, bool apply, int colourBits);
// The same, with or without the vertical-sync setting's step (a program that
// always syncs leaves the platform's setting alone).
void applyDisplayModeOf(bool usePending, bool apply, int colourBits, bool setsVerticalSync);
void selectPresenter(bool usePending);

void presentDirect();
void presentSmall();
void presentLarge();
void presentSmallRotated();
void presentLargeRotated();

// --- Frame-rate statistics ---
// How fast the machine really ran during a game: a small histogram of the
// play frames and three slowdown figures against an allowance, capped at 100.
// A figure at 100 marks the result as not played at full speed. The figures
// never touch the play: counting and the gauge draw nothing from the random
// generator and change no play state.
struct FrameRateStats {
    int framesCounted;
    int framesAt58;     // measured rate 58 or more
    int framesBelow58;  // the three "below" counters overlap
    int framesBelow48;
    int framesBelow20;
};

extern FrameRateStats frameRateStats;

// Counts one play frame at the measured rate (compared unrounded).
void countFrameRate(double fps);
void resetFrameRateStats();
double percentBelow58();
double percentBelow48();
// 0..100 each.
double allowanceBelow58();
double allowanceBelow48();
double allowanceBelow20();
// True while all three figures are below 100.
bool frameRateWithinLimits();
// The same test of any run's counts, under the allowances of a game mode:
// below 58 under 30 % of the counted frames (40 % in UNLIMITED and TIME
// ATTACK), below 48 under 10 % (13 %), fewer than 600 below 20.
bool frameRateStatsWithinLimits(const FrameRateStats& stats, int gameMode);
// The three bars in the current layout, when the gauge is switched on.
void drawFrameRateGauge();
