#pragma once
// Music: the 37 track slots, the two channels that play them, their volumes,
// fades and the cross-fade cues. Slot numbers are fixed: stage scripts,
// bosses, menus and releasers address tracks by number.

struct World;
class CMover;

constexpr int MUSIC_TRACK_COUNT = 37;
constexpr int MUSIC_CHANNEL_COUNT = 2;
// Fades stop a channel once its level falls below this.
constexpr int MUSIC_FADE_STOP_LEVEL = 5000;
constexpr int GAME_OVER_MUSIC_SLOT = 22;

extern int musicTracks[MUSIC_TRACK_COUNT];
// The slot each channel plays (an entry of musicTracks), or null: silent.
extern int* musicChannels[MUSIC_CHANNEL_COUNT];

// Each loads its slot (or slots) from the file of the soundtrack in force,
// unless the slot holds a handle already.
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
// flag's low byte nonzero: the arranged soundtrack's complete variant.
void loadGameOverMusic(int flag);
void loadNameEntryMusic();
void loadEndingMusic();
// Slot n from its own file (the slots the asset groups load: 5, 8, 13, 34, 35).
void loadMusicTrack(int n);
// The file slot n loads with the soundtrack in force, or null.
const char* musicTrackPath(int n);

// 1 when started, 0 when refused (the game-over track is playing).
int playMusicTrack(int channel, int n, World& world);
// 0, or -1 when the channel is silent. The track's handle is freed.
int stopMusicChannel(int channel);
int stopAllMusic();
int musicTrackBaseVolume(int n);
// Slot n's track is sounding.
bool isMusicTrackPlaying(int n);
// Starts slot n's track once from its kept position (no loop).
void playMusicTrackOnce(int n);
// The volume of slot n at the music level of the settings.
int musicTrackVolumeForLevel(int n);
void applyMusicVolume(int n, int channel);
// After the music level changed.
void reapplyMusicVolume();
// SOUND_PLAY_ONCE or SOUND_PLAY_LOOP for the slot the channel points at.
int musicTrackPlayOnceOrLoop(int channel);
// The arranged soundtrack's loop points of slot n, on the channel's track.
void setMusicLoopPoints(int channel, int n);
// How far before its end slot n loops back with the arranged soundtrack
// (ms; 0: no loop points; slot 0 loops at fixed points instead).
int musicLoopBackFromEndMs(int n);
constexpr int TITLE_LOOP_START_MS = 21100;
constexpr int TITLE_LOOP_END_MS = 62620;

// The world's fade-out, each frame while its speed is above 0. 0, -1 when silent.
int stepMusicFadeOut(int channel, World& world);
// Called once a frame: after n calls the level has reached 5000. 0, or -1.
int fadeOutMusic(int channel, int frames);
// Called once a frame: after n calls the level has reached target. 0, or -1.
int fadeInMusic(int channel, int frames, int target);

// Cross-fades between the channels at fixed points of a stage (arranged
// soundtrack only): an invisible record of uiTaskPool runs the fade.
void spawnMusicCue(int cue);
void updateMusicCue(CMover* self);
