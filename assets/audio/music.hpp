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
// The two channels' load of slot n: the file of the soundtrack in force.
void loadMusicTrackFile(int n);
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

// The inline start of the scenes that start a track themselves: the
// channel's track stops, slot n becomes the channel's, the fade step 0, its
// volume, then played with playType and the restart flag (no loop points).
// 1 when started (the callers test the game-over track first).
int startMusicTrackInline(int channel, int n, int playType, int restart, World& world);
// Frees slot n's track (its releaser's music).
void releaseMusicTrack(int n);
// What the pause does to the music while it holds the play, and when it closes.
void holdMusicForPause();
void resumeMusicAfterPause();
// Each frame of a stage transition: the music fades out over it.
void fadeMusicForStageTransition();
// Each frame of a fade to the title while it runs (its frame count given).
void fadeMusicForScreenFade(int frames);
// The title track on the title's first page: with rememberedPosition, it
// resumes where the menus left it.
bool titleTrackResumesOnOpening();
// The handle of slot n's track (for seeking and reading its position), or -1.
int musicTrackHandle(int n);

// The world's fade-out, each frame while its speed is above 0. 0, -1 when silent.
int stepMusicFadeOut(int channel, World& world);
// Called once a frame: after n calls the level has reached 5000. 0, or -1.
int fadeOutMusic(int channel, int frames);
// Called once a frame: after n calls the level has reached target. 0, or -1.
int fadeInMusic(int channel, int frames, int target);

// --- The music service ---
// Every start, stop, fade and load above goes through the service the
// program runs with, by the slot numbers above, each of which names a role
// (the title, a stage, a boss, the game over): the game's own two channels
// with the arranged soundtrack's loop points and cues, or another player
// with slots of its own (the legacy viewer's single channel). No gameplay
// value depends on which: the music only sounds.
struct MusicService {
    const char* name;
    int (*play)(int channel, int n, World& world);
    int (*startInline)(int channel, int n, int playType, int restart, World& world);
    int (*stopChannel)(int channel);
    int (*stopAll)();
    bool (*isPlaying)(int n);
    void (*playOnce)(int n);
    void (*load)(int n);
    void (*release)(int n);
    int (*baseVolume)(int n);
    void (*applyVolume)(int n, int channel);
    int (*stepFadeOut)(int channel, World& world);
    int (*fadeOut)(int channel, int frames);
    void (*holdForPause)();
    void (*resumeAfterPause)();
    void (*fadeForStageTransition)();
    void (*fadeForScreenFade)(int frames);
    void (*startTitle)();
    int (*trackHandle)(int n);
    bool titleResumesOnOpening;
};
// The game's own: two channels (the default).
extern const MusicService TWO_CHANNEL_MUSIC;
const MusicService& musicService();
void useMusicService(const MusicService& service);

// Cross-fades between the channels at fixed points of a stage (arranged
// soundtrack only): an invisible record of uiTaskPool runs the fade.
void spawnMusicCue(int cue);
void updateMusicCue(CMover* self);
