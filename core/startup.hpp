#pragma once
// Program start and end: the static initialisers and the game's entry.

// Builds the long-lived objects in their fixed order and registers their exit
// destructors. Runs once per process; later calls do nothing.
void runStaticInitialisers();
// The game: start-up, main loop, shutdown. 0 after a normal end, -1 when the
// platform layer fails to start. Reads no command line.
int WinMain();
// Four spare handle slots to -1 (not loaded) and their companion words to 0.
// Returns 1. Called once by WinMain.
int resetSessionMarkers();
