#pragma once
// Assets and sound: the public names of the subsystem.

constexpr int SOUND_PLAY_COUNTER_COUNT = 134;  // 127 numbered effects and 7 enemy effects
// How often each effect started this frame; cleared at the start of every pass.
extern int soundPlayCounts[SOUND_PLAY_COUNTER_COUNT];

// Every image, sound and music handle slot := -1 (not loaded).
void resetAssetHandles();
// The data archives are found and opened under this key and extension.
void setArchiveKeyString(const char* key);
void setArchiveExtension(const char* extension);
