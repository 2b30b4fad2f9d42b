#pragma once
// The game-over screen object: the game-over music and the end-of-play
// message fading in and out over about nine seconds, then the ranking page
// of the mode and ship just played (uiTaskPool).
class CMover;

void spawnGameOverScreen();
void updateGameOverScreen(CMover* screen);
void drawGameOverScreen(CMover* screen);
