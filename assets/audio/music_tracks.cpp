// The track table: each slot's files, base volumes and loop points, and the
// loaders that fill the slots from the soundtrack the settings choose.
#include <string>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "platform/sound.hpp"

// Maps slot numbers to sound handles, file names, volumes and loop points, with one slot numbering
// shared by musicTracks and the tables. The arranged setting is read at each call, so it decides
// the file at load time and the volume whenever a volume is asked for. The named loaders go
// through loadMusicTrack and so through the active music service, whose two-channel version comes
// back to loadMusicTrackFile. A filled slot is not loaded over: to change its file, the slot has
// to be emptied first.
int musicTracks[MUSIC_TRACK_COUNT];

namespace {

struct MusicTrackFiles {
    const char* arranged;  // under "Du2/music/", or a full path
    const char* standard;  // under "Sh/music/", or a full path
};

// Null: the slot has no file in that soundtrack. The "UL-" slots 24-29 are
// the standard soundtrack's alternative stage tracks.
constexpr MusicTrackFiles TRACK_FILES[MUSIC_TRACK_COUNT] = {
    {"001_title.ogg", "Title-test.ogg"},
    {"002_select.ogg", "ModeSelect.ogg"},
    {"011_stage1.ogg", "stage1.ogg"},
    {"012_stage1-boss.ogg", "stage1-boss.ogg"},
    {"021_stage2-1.ogg", "stage2.ogg"},
    {"022_stage2-2.ogg", nullptr},
    {"023_stage2-boss.ogg", "stage2-boss.ogg"},
    {"031_stage3-1.ogg", "stage3.ogg"},
    {"032_stage3-2.ogg", nullptr},
    {"033_stage3-boss.ogg", "stage3-boss.ogg"},
    {"041_stage4.ogg", "stage4.ogg"},
    {"043_stage4-3.ogg", nullptr},
    {nullptr, nullptr},
    {"044_stage4-4.ogg", nullptr},
    {"045_stage4-boss.ogg", "stage4-boss.ogg"},
    {"051_stage5-1.ogg", "stage5a.ogg"},
    {"052_stage5-2.ogg", "stage5b.ogg"},
    {"053_stage5-boss.ogg", "stage5-boss.ogg"},
    {"061_boss-LastA.ogg", "boss-LastA.ogg"},
    {"062_boss-LastB.ogg", "boss-LastB.ogg"},
    {"082_stageComplete.ogg", "complete.ogg"},
    {"100_ending.ogg", "Title-Ending.ogg"},  // standard: "ending.ogg" with panel type 1
    {"091_gameOver.ogg", "Gameover.ogg"},    // arranged: "092_gameOverComplete.ogg" by the loader's flag
    {"093_ranking.ogg", "NameEntry.ogg"},
    {nullptr, "UL-stage1.ogg"},
    {nullptr, "UL-stage2.ogg"},
    {nullptr, "UL-stage3.ogg"},
    {nullptr, "UL-stage4.ogg"},
    {nullptr, "UL-stage5a.ogg"},
    {nullptr, "UL-stage5b.ogg"},
    {nullptr, nullptr},
    {nullptr, nullptr},
    {"081_stageClear.ogg", "stageClear.ogg"},
    {"071_timeAttack.ogg", "timeAttack1.ogg"},
    {"Sh/music/timeAttack2.ogg", "Sh/music/timeAttack2.ogg"},
    {"Sh/music/nextChallenge2.ogg", "Sh/music/nextChallenge2.ogg"},
    {"Sh/music/shout_of_joy_01.mp3", "Sh/music/shout_of_joy_01.mp3"},
};

// Per slot: standard, arranged.
constexpr int BASE_VOLUMES[MUSIC_TRACK_COUNT][2] = {
    {9100, 9200}, {9300, 9150}, {9247, 9550}, {9426, 9550}, {9342, 9550}, {9247, 9550}, {9426, 9560},
    {9247, 9550}, {9247, 9550}, {9450, 9570}, {9247, 9550}, {9247, 9550}, {9247, 9550}, {9247, 9550},
    {9426, 9570}, {9326, 9550}, {9293, 9560}, {9426, 9610}, {9598, 9750}, {9598, 9790}, {9426, 9226},
    {9426, 9550}, {9700, 9200}, {8956, 8956}, {9247, 9550}, {9293, 9550}, {9293, 9550}, {9293, 9550},
    {9392, 9550}, {9392, 9550}, {9247, 9550}, {9247, 9550}, {9300, 9000}, {9247, 9570}, {9247, 9650},
    {9240, 9240}, {9240, 9240},
};

// Arranged soundtrack: how far before its end a track loops back (ms); 0 = no loop points.
constexpr int LOOP_BACK_FROM_END_MS[MUSIC_TRACK_COUNT] = {
    0,     23968, 0,     43710, 28498, 0,     63425, 20574, 0, 58695, 24676, 24676, 24676,
    0,     72072, 30922, 0,     105601, 43886, 52416, 0,    0, 0,     0,     0,     0,
    0,     0,     0,     0,     0,     0,     0,     0,     0, 0,     0,
};

constexpr int NEUTRAL_LEVEL = 60;
constexpr int LOUDER_PER_STEP = 17;
constexpr int QUIETER_PER_STEP = 50;

// The first alternative ("UL-") slot; stage s's is 23 + s, the second half of stage 5's 29.
constexpr int FIRST_ALTERNATIVE_SLOT = 24;

bool arranged() { return settings.arrangedSoundtrack != 0; }
bool validSlot(int n) { return n >= 0 && n < MUSIC_TRACK_COUNT; }

void loadSlotFrom(int n, const char* path) {
    if (path == nullptr || !isHandleSlotEmpty(musicTracks[n])) return;
    setSoundStorageMode(0);
    musicTracks[n] = loadSound(path, 3, -1);
    setSoundStorageMode(0);
}

// The stage track of the standard soundtrack's choice for the game mode,
// or the arranged one (which knows no choice).
void loadStageTrack(int stage, int mainSlot, int alternativeSlot) {
    const int choice = settingForGameMode(settings, stage);
    if (choice == 0) loadMusicTrack(mainSlot);
    // The alternative slots have a null arranged path, so there would be nothing to load for them
    // there. Choices other than 0 and 1 load nothing.
    if (choice == 1 && !arranged()) loadMusicTrack(alternativeSlot);
}

}  // namespace

// Overwrites the handles without freeing the sounds, so it suits slots that hold nothing yet or
// whose sounds are already gone.
void resetMusicHandleSlots() {
    for (int& slot : musicTracks) slot = HANDLE_NOT_LOADED;
}

const char* musicTrackPath(int n) {
    if (!validSlot(n)) return nullptr;
    // Static so that the returned pointer outlives the call; the next call overwrites the text, so
    // copy it if it is to be kept.
    static std::string path;
    const char* name = arranged() ? TRACK_FILES[n].arranged : TRACK_FILES[n].standard;
    if (n == 21 && !arranged() && panelType == 1) name = "ending.ogg";
    if (name == nullptr) return nullptr;
    const std::string prefix = arranged() ? "Du2/music/" : "Sh/music/";
    // rfind with position 0 tests only the start of the name. Slot 34 already carries its folder
    // and is used as it is, while standard slot 0 becomes Sh/music/Title-test.ogg.
    path = std::string(name).rfind("Sh/", 0) == 0 ? std::string(name) : prefix + name;
    return path.c_str();
}

void loadMusicTrackFile(int n) {
    if (validSlot(n)) loadSlotFrom(n, musicTrackPath(n));
}

void loadTitleMusic() { loadMusicTrack(0); }
void loadModeSelectMusic() { loadMusicTrack(1); }
void loadStage1Music() { loadStageTrack(1, 2, FIRST_ALTERNATIVE_SLOT); }
void loadStage1BossMusic() { loadMusicTrack(3); }
void loadStage2Music() { loadStageTrack(2, 4, FIRST_ALTERNATIVE_SLOT + 1); }
void loadStage2BossMusic() { loadMusicTrack(6); }
void loadStage3Music() { loadStageTrack(3, 7, FIRST_ALTERNATIVE_SLOT + 2); }
void loadStage3BossMusic() { loadMusicTrack(9); }

void loadStage4Music() {
    loadStageTrack(4, 10, FIRST_ALTERNATIVE_SLOT + 3);
    // Cues 41 and 42 start slot 11 on the other channel during the stage, and it has no standard
    // file.
    if (arranged()) loadMusicTrack(11);
}

void loadStage4BossMusic() { loadMusicTrack(14); }
void loadStage5FirstMusic() { loadStageTrack(5, 15, FIRST_ALTERNATIVE_SLOT + 4); }
// Both halves of stage 5 follow the same stage setting: choice 0 gives slots 15 and 16, choice 1
// in the standard soundtrack gives 28 and 29.
void loadStage5SecondMusic() { loadStageTrack(5, 16, FIRST_ALTERNATIVE_SLOT + 5); }
void loadStage5BossMusic() { loadMusicTrack(17); }

void loadLastBossMusic() {
    loadMusicTrack(18);
    loadMusicTrack(19);
}

void loadTimeAttackMusic() {
    loadMusicTrack(33);
    loadMusicTrack(36);
}

void loadStageClearMusic() { loadMusicTrack(stageProgress.stageNumber == 6 ? 20 : 32); }

void loadGameOverMusic(int flag) {
    // Only the low byte of the flag counts, so 0x100 is treated as 0. This path goes straight to
    // the slot without the music service and has no effect if the slot is already filled.
    if (arranged() && (flag & 0xFF) != 0)
        loadSlotFrom(GAME_OVER_MUSIC_SLOT, "Du2/music/092_gameOverComplete.ogg");
    else
        loadMusicTrack(GAME_OVER_MUSIC_SLOT);
}

void loadNameEntryMusic() { loadMusicTrack(23); }
void loadEndingMusic() { loadMusicTrack(21); }

int musicTrackBaseVolume(int n) {
    if (!validSlot(n)) return 0;
    return BASE_VOLUMES[n][arranged() ? 1 : 0];
}

int musicTrackVolumeForLevel(int n) {
    const int level = settings.musicVolumeLevel;
    const int base = musicTrackBaseVolume(n);
    // Without this case, level 0 would still give the base less 3000 instead of silence.
    if (level == 0) return 0;
    // The slope changes at level 60. For a base of 9200, level 100 gives 9200 + 17 * 40 = 9880 and
    // level 30 gives 9200 - 50 * 30 = 7700.
    if (level >= NEUTRAL_LEVEL) return base + LOUDER_PER_STEP * (level - NEUTRAL_LEVEL);
    return base + QUIETER_PER_STEP * (level - NEUTRAL_LEVEL);
}

int musicLoopBackFromEndMs(int n) { return validSlot(n) ? LOOP_BACK_FROM_END_MS[n] : 0; }

void setMusicLoopPoints(int channel, int n) {
    if (channel < 0 || channel >= MUSIC_CHANNEL_COUNT || musicChannels[channel] == nullptr || !validSlot(n)) return;
    // The handle comes from the channel and the offset from n, so the two must name the same
    // track.
    const int handle = *musicChannels[channel];
    // The title's entry in LOOP_BACK_FROM_END_MS is 0, so it has to be handled before the check
    // below, which would leave it without loop points.
    if (n == 0) {
        setSoundLoopPointsMs(handle, TITLE_LOOP_START_MS, TITLE_LOOP_END_MS);
        return;
    }
    if (LOOP_BACK_FROM_END_MS[n] == 0) return;
    const int length = getSoundLengthMs(handle);
    // The table counts back from the end: slot 3 has 43710, so a 120000 ms track would repeat from
    // 76290 to 120000.
    setSoundLoopPointsMs(handle, length - LOOP_BACK_FROM_END_MS[n], length);
}
