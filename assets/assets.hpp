#pragma once
// Assets and sound: the public names of the subsystem.

constexpr int SOUND_PLAY_COUNTER_COUNT = 134;  // 127 numbered effects and 7 enemy effects
// How often each effect started this frame; cleared at the start of every pass.
extern int soundPlayCounts[SOUND_PLAY_COUNTER_COUNT];

// --- Handle slots ---
// A slot holds a platform handle or HANDLE_NOT_LOADED. A slot holding 0
// (one no reset touched) counts as not loaded too: a valid handle is never 0.
constexpr int HANDLE_NOT_LOADED = -1;
constexpr bool isHandleSlotEmpty(int slot) { return slot == HANDLE_NOT_LOADED || slot == 0; }

// Every image, sound and music handle slot := -1 (not loaded). Once, before
// the platform layer starts.
void resetAssetHandles();
// The owners of the slots clear their own when resetAssetHandles runs.
void resetImageHandleSlots();
void resetMusicHandleSlots();
void resetSoundEffectHandleSlots();
// Each of the count slots that is not -1: its handle is deleted and the
// slot := -1, whatever the delete returned.
void releaseHandleArray(int* slots, int count);
// A slot that is not -1: its handle is deleted, and the slot := -1 only when
// the delete succeeded (a handle the platform no longer knows stays).
void releaseHandleSlot(int* slot);

// --- Image loader ---
// prefixFlag 1: the name lies under the image folder ("Sh/img_tga/<name>");
// 0: the name is already a path from the game folder.
// Loads "<path>.tga" into the slot unless it holds a handle already.
void loadImageSlot(const char* name, int* slot, int prefixFlag);
// Loads the image cut into count cells (row by row, cellWidth x cellHeight)
// into slots[0..count-1] unless slots[0] holds a handle already. On failure
// the slots keep what they held.
void loadDividedImageSlot(const char* name, int* slots, int count, int columns, int rows, int cellWidth,
                          int cellHeight, int prefixFlag);

// The data archives are found and opened under this key and extension.
void setArchiveKeyString(const char* key);
void setArchiveExtension(const char* extension);

// --- Sound effects ---
// Starts numbered effect n unless it already started `limit` times this frame.
void playNumberedSoundEffect(int n, int limit);
void playStartSound();

// --- Asset groups and image slots ---
#include "assets/asset_groups.hpp"
#include "assets/image_slots.hpp"

// --- Start-up loads ---
// Loads every empty sound-effect slot and applies the volume pairs.
void loadSoundEffects();

// --- Music ---
constexpr int MUSIC_TRACK_COUNT = 37;
constexpr int MUSIC_GAME_OVER = 22;
extern int musicTracks[MUSIC_TRACK_COUNT];
// The track slot each of the two channels plays, or null (silent).
extern int* musicChannels[2];
// 0, or -1 when the channel is silent.
int stopMusicChannel(int channel);
int stopAllMusic();
void applyMusicVolume(int slot, int channel);
struct World;
// One step of the world's fade-out on the channel.
int stepMusicFadeOut(int channel, World& world);
// One step of a fade-out over n calls.
int fadeOutMusic(int channel, int frames);
