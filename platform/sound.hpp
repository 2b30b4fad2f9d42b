#pragma once
// Sound handles: effects and music played by the platform's mixer.

// Frees every sound handle; only at exit.
void deleteAllSounds();
// playType 1 plays once, 3 loops, both in the background; restart 1 starts
// from the beginning, 0 from the current position.
int playSoundHandle(int handle, int playType, int restart);
// 1 while the handle plays.
int isSoundPlaying(int handle);
