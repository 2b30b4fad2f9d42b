#pragma once
// Asset services that asset code already calls but whose own header does
// not exist yet; the bodies are in assets/pending.cpp.

// Music tracks: the loaders of their files (the slots are in assets.hpp).
void loadTitleMusic();
void loadModeSelectMusic();
void loadStage1Music();
void loadStage1BossMusic();
void loadStage2Music();
void loadStage2BossMusic();
void loadStage3Music();
void loadStage3BossMusic();
void loadStage4Music();
void loadStage4BossMusic();
void loadStage5FirstMusic();
void loadStage5SecondMusic();
void loadStage5BossMusic();
void loadLastBossMusic();
void loadTimeAttackMusic();
void loadStageClearMusic();
void loadGameOverMusic(int flag);
void loadNameEntryMusic();
void loadEndingMusic();
// Slot n from its own file (the slots the asset groups load: 5, 8, 13, 34, 35).
void loadMusicTrack(int n);
