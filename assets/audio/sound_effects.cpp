// The play rule of every effect, the per-frame limit and the volume pairs.
#include "assets/audio/audio.hpp"

#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "platform/sound.hpp"

// Loads the effects into their slots and starts them. Every start ends in startEffect, which stays
// silent during a skipped replay; numbered and enemy effects pass through playLimited first, which
// counts starts in soundPlayCounts, while effects from the named slots start without a limit. The
// slots must be reset to the empty mark before loading, because static storage begins at 0 and the
// loader fills only slots that hold that mark.
int numberedSoundEffects[NUMBERED_SOUND_EFFECT_COUNT];
int enemySoundEffects[ENEMY_SOUND_EFFECT_COUNT];
int soundEffectSlots[NAMED_SOUND_EFFECT_COUNT];
unsigned char soundEffectsVolumeOnly = 0;

namespace {

constexpr int NEUTRAL_LEVEL = 60;
constexpr int LOUDER_PER_STEP = 14;

// Once in the background from the beginning; nothing while a replay is
// skipped through (the counters still count).
void startEffect(int handle) {
    if (replaySession.replayMode == REPLAY_PLAYBACK && replaySession.replaySkipUsed) return;
    playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
}

void playLimited(int handle, int& count, int limit) {
    if (count >= limit) return;
    startEffect(handle);
    count += 1;
}

void playNumberedTwiceAFrame(int n) { playNumberedSoundEffect(n, SOUND_EFFECT_FRAME_LIMIT); }

}  // namespace

void resetSoundEffectHandleSlots() {
    for (int& slot : numberedSoundEffects) slot = HANDLE_NOT_LOADED;
    for (int& slot : enemySoundEffects) slot = HANDLE_NOT_LOADED;
    for (int& slot : soundEffectSlots) slot = HANDLE_NOT_LOADED;
}

// Below level 60 the integer step is taken first: loud 9442 and quiet 5442 give 4000 / 60 = 66 per
// level, so level 30 yields 9442 - 66 * 30 = 7462. Level 0 sets the volume to zero, not to the
// quiet value.
void applySoundEffectVolume(int handle, int loud, int quiet) {
    const int level = settings.soundEffectVolumeLevel;
    if (level == 0)
        setSoundVolumeByte(handle, 0);
    else if (level >= NEUTRAL_LEVEL)
        setSoundVolumeLevel(handle, loud + LOUDER_PER_STEP * (level - NEUTRAL_LEVEL));
    else
        setSoundVolumeLevel(handle, loud - (loud - quiet) / NEUTRAL_LEVEL * (NEUTRAL_LEVEL - level));
}

void loadSoundEffects() {
    setSoundStorageMode(0);
    for (int i = 0; i < soundEffectFileCount; ++i) {
        const SoundEffectFile& file = soundEffectFiles[i];
        if (!soundEffectsVolumeOnly && *file.slot == HANDLE_NOT_LOADED) *file.slot = loadSound(file.path, 3, -1);
        // Runs for slots that were already filled too, so a repeated call refreshes their volumes
        // without loading them again.
        applySoundEffectVolume(*file.slot, file.loud, file.loud - SOUND_EFFECT_QUIET_BELOW_LOUD);
    }
}

void applyMenuSoundVolumes() {
    applySoundEffectVolume(numberedSoundEffects[1], 9247, 4247);
    applySoundEffectVolume(soundEffectSlots[SE_CURSOR_CURSOR32], 9293, 6293);
}

void playSoundEffectHandle(int handle) { startEffect(handle); }

void playNumberedSoundEffect(int n, int limit) {
    if (n < 0 || n >= NUMBERED_SOUND_EFFECT_COUNT) return;
    playLimited(numberedSoundEffects[n], soundPlayCounts[n], limit);
}

void playEnemySoundEffect(int n, int limit) {
    if (n < 0 || n >= ENEMY_SOUND_EFFECT_COUNT) return;
    playLimited(enemySoundEffects[n], soundPlayCounts[NUMBERED_SOUND_EFFECT_COUNT + n], limit);
}

void playCursorMoveSound() { playNumberedTwiceAFrame(1); }
void playDecideSound() { playNumberedTwiceAFrame(2); }
void playStartSound() { playNumberedTwiceAFrame(3); }
void playTickSound() { startEffect(soundEffectSlots[SE_CURSOR_CURSOR32]); }
void playBuzzerSound() { startEffect(soundEffectSlots[SE_MENU_REFUSAL]); }

void playRewardSound() {
    startEffect(soundEffectSlots[SE_DIRECT_COIN06]);
    startEffect(soundEffectSlots[SE_DIRECT_PATTERN03]);
}

void playBossExplosionSound() { playNumberedTwiceAFrame(65); }
void playLargeExplosionSound() { playNumberedTwiceAFrame(59); }

int enemyBlastSound(int index) {
    if (index < 0 || index >= ENEMY_BLAST_SOUND_COUNT) return -1;
    // Index 10 reaches SE_BLAST_ENEMY_BIGTANK01_DON08, so the eleven enumerators must stay
    // together in this order.
    return soundEffectSlots[SE_BLAST_ENEMY_ZAKOFLY01_BOM25 + index];
}

void playPartExplosionSound() {
    playNumberedTwiceAFrame(32);
    playLargeExplosionSound();
}

// Shares its counters with playPartExplosionSound: if that ran once earlier in the frame, effect
// 32 has one start left and the second call here does nothing.
void playBossDeathSound() {
    playNumberedTwiceAFrame(32);  // up to twice: the second only while the count is below 2
    playNumberedTwiceAFrame(32);
    playLargeExplosionSound();
    playNumberedTwiceAFrame(61);
}

void playBreakGaugeLineSound() { playNumberedTwiceAFrame(42); }
void playBreakGaugeFullSound() { playNumberedTwiceAFrame(43); }

void playExtendSound() {
    startEffect(soundEffectSlots[SE_DIRECT_BELL03]);
    // From a count of 0 these two calls use up the limit of effect 2, so playDecideSound adds
    // nothing later in the frame.
    playNumberedTwiceAFrame(2);
    playNumberedTwiceAFrame(2);
    for (int i = 0; i < 3; ++i) startEffect(soundEffectSlots[SE_VOICE_EXTEND]);
}
