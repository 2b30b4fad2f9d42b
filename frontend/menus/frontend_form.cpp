// The front-end of the program form: the game's own, and the switch.
#include "frontend/mainmenu/mainmenu.hpp"
#include "frontend/menus/menus.hpp"
#include "frontend/narration/narration.hpp"
#include "frontend/texts/texts.hpp"
#include "frontend/title/title.hpp"
#include "frontend/windows/windows.hpp"

namespace {

// Listed in MainMenuRow order, so row and kind share a number in this form; updateStatsPage relies
// on that when it passes MAIN_ROW_STATS as a cursor row.
constexpr int GAME_MAIN_MENU_ROWS[] = {MAIN_ROW_START_GAME, MAIN_ROW_SETTINGS,  MAIN_ROW_TRAINING,
                                       MAIN_ROW_REPLAY,     MAIN_ROW_SUPERPLAY, MAIN_ROW_RANKING,
                                       MAIN_ROW_STATS,      MAIN_ROW_QUIT};
constexpr int PLAYBACK_PAUSE_HELP = 140;

}  // namespace

// mainMenuRowKind bounds its index by mainMenuRowCount alone, so the count has to match the array.
// 0xFF sets bits 0 to 7, one per row.
const FrontendForm GAME_FRONTEND = {
    .name = "the game's menus",
    .mainMenuRowCount = 8,
    .mainMenuRows = GAME_MAIN_MENU_ROWS,
    .mainMenuActingRows = 0xFF,
    .mainMenuTexts = &mainMenuTexts,
    .playbackPauseTexts = &pausePlaybackTexts,
    .playbackPauseHelpBase = PLAYBACK_PAUSE_HELP,
    .playbackPauseSettingsActs = true,
    .drawHelpBox = drawMenuHelpBox,
    .drawVersionFrame = drawVersionFrame,
    .startNarration = startNarrationMessage,
};

namespace {
const FrontendForm* activeFrontendForm = &GAME_FRONTEND;
}  // namespace

const FrontendForm& frontendForm() { return *activeFrontendForm; }
// Stores the address, so the form passed must outlive its use; a temporary would leave the pointer
// dangling.
void useFrontendForm(const FrontendForm& form) { activeFrontendForm = &form; }

int mainMenuRowKind(int row) {
    const FrontendForm& form = frontendForm();
    return row >= 0 && row < form.mainMenuRowCount ? form.mainMenuRows[row] : -1;
}
