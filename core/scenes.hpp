#pragma once
// Scenes: the program's states, one function a frame with the world. The
// main loop calls world.scene; a scene changes by storing another one.
struct World;

// Logos and the first loads; leaves for the menus after at least 240 frames.
void startupScene(World& world);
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

// The pop-up of every achievement record that is showing.
void drawAchievementPopups();

// n logical frames of play (fewer when a menu comes up over the play): each
// runs the screen and the world update, except that under slow motion a
// frame on the period only counts.
void runLogicalFrames(World& world, int n);

// A menu runs over the play (pause, continue, fighter select, game-over
// menu, name entry); the in-game scene freezes the world while it is set.
extern unsigned char menuOverPlay;
// Frames played outside replay playback, and per player while playing.
extern int playTimeFrames;
extern int playingFrames[2];
