#pragma once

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

// --- Sound effects and music ---
#include "assets/sound_effects.hpp"
#include "assets/music.hpp"
// --- Asset groups, their lists and image slots ---
#include "assets/asset_groups.hpp"
#include "assets/image_slots.hpp"
#include "assets/panel_variants.hpp"

