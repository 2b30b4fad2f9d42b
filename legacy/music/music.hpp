#pragma once
// The legacy viewer's music: one channel over 32 slots of its own, one fade
// level, no loop points, no arranged soundtrack and no cues. The game's
// calls reach it through the music service by the game's track numbers,
// each of which maps to the slot of the same music here.
#include "assets/audio/audio.hpp"

struct World;

constexpr int MUSIC_SLOT_COUNT_V103 = 32;
constexpr int GAME_OVER_SLOT_V103 = 17;
// Every fade of the stage transition takes this many frames here.
constexpr int TRANSITION_FADE_FRAMES_V103 = 110;

// Handle slots, -1 until their asset group loads them.
extern int musicTracksV103[MUSIC_SLOT_COUNT_V103];
// The slot the channel plays, or null: silent.
extern int* currentMusicTrackV103;

// The slot a track of the game plays here, -1 for none (the arranged
// soundtrack's part tracks 5, 8, 11 and 13, and 12 and 31).
int musicSlotOfTrackV103(int track);
// The slot's file under "Sh/music/" (slot 16 by panelType), null for 25 and 26.
const char* musicSlotFileV103(int slot);
// Slots 15, 16, 17, 27, 29, 30 and 31 play once; the others loop.
bool musicSlotPlaysOnceV103(int slot);

// 1 when started, 0 when refused: the game-over slot sounds, or no such slot.
int playMusicTrackV103(int slot, World& world);
// The slot's base volume; -1 for a slot above 31.
int musicTrackBaseVolumeV103(int slot);
// The channel's track at the slot's volume for the music level (0 silences
// it); stored as the level and the fade's start level.
void applyMusicVolumeV103(int slot);
// The world's stepped fade, once a frame: 0, or -1 when the channel is silent.
int stepMusicFadeOutV103(World& world);
// A fade to silence over about `frames` calls: 0, or -1 when silent.
int fadeOutMusicV103(int frames);
// Stops and frees the channel's track: -1 when the channel is silent.
int stopMusicChannelV103();
// The channel's music level (0 once silenced or faded out).
double musicLevelV103();
// The one-file loader: the slot (when it holds -1) from the file.
void loadMusicFileV103(int* slot, const char* path);
// Every slot back to -1 and the channel silent (the start-up's reset).
void resetMusicSlotsV103();

// The service the game's music calls go through in the legacy viewer.
extern const MusicService ONE_CHANNEL_MUSIC;
