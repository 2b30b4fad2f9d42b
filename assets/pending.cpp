// Services of the assets subsystem that are not built yet.
#include "assets/assets.hpp"
#include "assets/pending.hpp"

void resetMusicHandleSlots() {}            // waits for the music tracks
void resetSoundEffectHandleSlots() {}      // waits for the sound-effect table
void playNumberedSoundEffect(int, int) {}  // waits for the sound effects
void playStartSound() {}                   // waits for the sound effects
void loadSoundEffects() {}                 // waits for the sound-effect table
int musicTracks[MUSIC_TRACK_COUNT] = {};   // waits for the music tracks
int* musicChannels[2] = {nullptr, nullptr};  // waits for the music channels
int stopMusicChannel(int) { return -1; }   // waits for the music channels
int stopAllMusic() { return 0; }           // waits for the music channels
void applyMusicVolume(int, int) {}         // waits for the music volumes
int stepMusicFadeOut(int, World&) { return -1; }  // waits for the music fades
int fadeOutMusic(int, int) { return -1; }  // waits for the music fades

// Wait for the music tracks.
void loadTitleMusic() {}
void loadModeSelectMusic() {}
void loadStage1Music() {}
void loadStage1BossMusic() {}
void loadStage2Music() {}
void loadStage2BossMusic() {}
void loadStage3Music() {}
void loadStage3BossMusic() {}
void loadStage4Music() {}
void loadStage4BossMusic() {}
void loadStage5FirstMusic() {}
void loadStage5SecondMusic() {}
void loadStage5BossMusic() {}
void loadLastBossMusic() {}
void loadTimeAttackMusic() {}
void loadStageClearMusic() {}
void loadGameOverMusic(int) {}
void loadNameEntryMusic() {}
void loadEndingMusic() {}
void loadMusicTrack(int) {}
