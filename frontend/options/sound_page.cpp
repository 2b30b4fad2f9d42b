// SOUND SETTINGS: the two volume levels, the soundtrack (reloading the
// title and mode-select tracks at once), and the stage music of each game
// mode, locked in the pause for the stages already played.
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/options/options.hpp"
#include "frontend/options/options_parts.hpp"
#include "frontend/title/title.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace {

enum SoundRow : int {
    ROW_MUSIC_VOLUME = 0,
    ROW_EFFECT_VOLUME = 1,
    ROW_SOUNDTRACK = 2,
    ROW_BGM_MODE = 3,
    ROW_STAGE1 = 4,
    ROW_STAGE5 = 8,
    ROW_GAP = 9,
    ROW_BACK = 10,
};
constexpr int SOUND_ROWS = 11;
constexpr double SOUND_PAGE_RISE = 30;
constexpr int MODE_SELECT_TRACK = 1;

// TIME ATTACK has no stage music to choose: its cursor jumps the stage rows.
int skipStageRows(int row) {
    if (playSession.gameMode != GAME_MODE_TIME_ATTACK) return row;
    if (row == ROW_STAGE1) return ROW_BACK;
    if (row == ROW_STAGE5) return ROW_BGM_MODE;
    return row;
}

void stepVolume(int& level, int step, void (*reapply)()) {
    const int next = std::clamp(level + step, 0, 100);
    if (next == level) return;
    level = next;
    // The level first, so that the tick is heard at it.
    reapply();
    optionsTick();
}

// The new soundtrack's title and mode-select tracks, loaded in the
// foreground, and the title track started again on channel 0.
void switchSoundtrack(int next) {
    if (next == settings.arrangedSoundtrack) return;
    settings.arrangedSoundtrack = next;
    stopAllMusic();
    optionsTick();
    setAsyncLoading(0);
    loadTitleMusic();
    releaseHandleSlot(&musicTracks[MODE_SELECT_TRACK]);
    loadModeSelectMusic();
    setAsyncLoading(1);
    if (!isMusicTrackPlaying(GAME_OVER_MUSIC_SLOT)) startTitleTrack();
}

void stepRow(int row, int player) {
    const int step = menuSwitchStep(player);
    const InputRecord& input = inputRecords[player & 1];
    switch (row) {
        case ROW_MUSIC_VOLUME: stepVolume(settings.musicVolumeLevel, menuNumericStep(player), reapplyMusicVolume); break;
        case ROW_EFFECT_VOLUME:
            stepVolume(settings.soundEffectVolumeLevel, menuNumericStep(player), applyMenuSoundVolumes);
            break;
        case ROW_SOUNDTRACK: switchSoundtrack(std::clamp(settings.arrangedSoundtrack + step, 0, 1)); break;
        case ROW_BGM_MODE: {
            const int next = std::clamp(static_cast<int>(playSession.gameMode) + step, 0, 2);
            if (next == playSession.gameMode) break;
            playSession.gameMode = static_cast<GameMode>(next);
            optionsTick();
            break;
        }
        default: {
            if (row < ROW_STAGE1 || row > ROW_STAGE5) break;
            int& choice = settings.stageMusicChoice[stageMusicTableOf(playSession.gameMode)][row - ROW_STAGE1];
            int next = choice;
            if (isHeld(input, INPUT_RIGHT)) next = 1;
            else if (isHeld(input, INPUT_LEFT)) next = 0;
            if (next == choice) break;
            choice = next;
            optionsTick();
            break;
        }
    }
}

}  // namespace

int stageMusicTableOf(int gameMode) {
    switch (gameMode) {
        case GAME_MODE_BOOST: return 1;
        case GAME_MODE_UNLIMITED: return 2;
        default: return 0;  // ORIGINAL, and TIME ATTACK shows ORIGINAL's
    }
}

bool soundPageRowLocked(const CMover* menu, int row) {
    const bool stageRow = row >= ROW_STAGE1 && row <= ROW_STAGE5;
    if (settings.arrangedSoundtrack != 0 && (row == ROW_BGM_MODE || stageRow)) return true;
    if (!optionsOpenedFromPause(menu)) return false;
    if (row == ROW_SOUNDTRACK || row == ROW_BGM_MODE) return true;
    if (!stageRow) return false;
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return true;
    // A stage already played, or the current one once its boss is down.
    const int stage = row - ROW_STAGE1 + 1;
    return stage < stageProgress.stageNumber ||
           (stage == stageProgress.stageNumber && world.stage.phase >= PHASE_BOSS_DOWN);
}

void updateSoundPage(CMover* menu) {
    const int player = menuOwnerPlayer(menu);
    const int previous = menuCursor(menu);
    const int cursor =
        skipStageRows(skipGapRow(menuCursorStep(previous, SOUND_ROWS, true, player), previous, ROW_GAP));
    setMenuCursor(menu, cursor);
    if (isMenuCancelPressed(player) || (cursor == ROW_BACK && isMenuDecidePressed(player))) {
        leaveToOptionsTop(menu, 3);
        soundEffectsVolumeOnly = 1;
        loadSoundEffects();
        soundEffectsVolumeOnly = 0;
        if (!optionsOpenedFromPause(menu)) menu->y += SOUND_PAGE_RISE;
    } else if (!soundPageRowLocked(menu, cursor)) {
        stepRow(cursor, player);
    }
    menu->age += 1;
}
