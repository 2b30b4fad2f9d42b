#pragma once
// The legacy viewer's start and end: its start-up order (the settings read
// and the display mode applied before the platform starts, vertical sync
// always on), its main loop with the English exit prompt that writes only
// the statistics file on the way out, and its start-up scene.
struct World;

// The program: 0 after a normal end, -1 when the platform layer fails to
// start. Runs under the program form it finds (useProgramForm first).
int WinMainV103();
// The main loop: the game's, starting in startupSceneV103, asking "Do you
// want to exit the game?" in every language, saving only the statistics.
void runMainLoopV103();
// The game's start-up scene without the display re-check at its end.
void startupSceneV103(World& world);
// The exit question, the same in every language.
const char* exitQuestionV103();
// The files written after the loop: the statistics file alone.
void saveOnExitV103();
