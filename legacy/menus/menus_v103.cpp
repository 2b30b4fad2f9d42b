// The viewer's title frame, press-start prompt, menus' script, pause pages
// and help box.
#include "legacy/menus/menus.hpp"

#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "frontend/frontend.hpp"
#include "legacy/form/form.hpp"
#include "legacy/settings/settings.hpp"
#include "legacy/text/text.hpp"
#include "platform/draw.hpp"
#include "platform/steam.hpp"
#include "player/joining/joining.hpp"

namespace {

// Fits the shared front-end with the menus of a viewer that only watches replays: FRONTEND_V103
// hands it the row list, the text tables and the three callbacks defined below.
// idleStageScriptV103 spawns a prompt task on frame 1, and that task creates the title screen and
// then releases itself. The pause and closing pages run the game's own functions inside a
// ProgramFormScope, while the help box is filled here and passed on for drawing.
constexpr int MAIN_ROWS_V103[] = {MAIN_ROW_START_GAME, MAIN_ROW_SETTINGS, MAIN_ROW_TRAINING, MAIN_ROW_REPLAY,
                                  MAIN_ROW_RANKING,    MAIN_ROW_STATS,    MAIN_ROW_QUIT};
// One bit for each row's id, not for its place in MAIN_ROWS_V103, so reordering the rows leaves
// this mask right.
constexpr unsigned int ACTING_ROWS_V103 = 1u << MAIN_ROW_REPLAY | 1u << MAIN_ROW_QUIT;

}  // namespace

const FrontendForm FRONTEND_V103 = {
    .name = "1.03: watching replays only",
    .mainMenuRowCount = 7,
    .mainMenuRows = MAIN_ROWS_V103,
    .mainMenuActingRows = ACTING_ROWS_V103,
    .mainMenuTexts = &mainMenuTextsV103,
    .playbackPauseTexts = &pausePlaybackTextsV103,
    .playbackPauseHelpBase = PLAYBACK_PAUSE_HELP_V103,
    .playbackPauseSettingsActs = false,
    .drawHelpBox = drawMenuHelpBoxV103,
    .drawVersionFrame = drawVersionFrameV103,
    .startNarration = startNarrationMessageV103,
};

void drawVersionFrameV103(CMover* title) {
    drawTitleFrame(title, VERSION_TEXT_V103);
    const bool up = isUprightLayout(settings.screenLayout);
    setBlendMode(BLEND_NORMAL, 255);
    drawImageRotated(legacyViewerHomeTitleSlots[0], 1, 0, up ? 320 : 312, up ? 180 : 215, 0.625, 0);
}

void idleStageScriptV103(StageContext& stage) {
    // Comes before the frame test so that it runs on every call, not on frame 1 alone.
    retryPendingScreenFade();
    if (stage.frame != 1) return;
    spawnPressStartPrompt(320, 240, &mainMenuTextsV103);
    playSession.joinStates[0] = playSession.joinStates[1] = JOIN_OUT;
}

CMover* spawnPressStartPrompt(double x, double y, const MenuTextTable* /*texts*/) {
    CMover* prompt = allocateFromPool(false, world, world.uiTaskPool);
    if (prompt == nullptr) return nullptr;
    initMoverAt(prompt, nullptr, x, y, 0, 0);
    prompt->onUpdate = updatePressStartPrompt;
    prompt->onDraw = noOperationCallback;
    copyButtonMasksToInput(settings);
    return prompt;
}

// The title object shows PRESS START and waits for it; the prompt hands over
// to it at once (a full pool tries again next frame).
void updatePressStartPrompt(CMover* prompt) {
    if (createTitleScreen() == nullptr) return;
    prompt->release();
}

void startNarrationMessageV103() {
    startNarrationMessage();
    // The second name is the viewer's own persona name, in a playback too.
    ISteamFriends* friends = steamAvailable ? SteamFriends() : nullptr;
    const char* persona = friends != nullptr ? friends->GetPersonaName() : "";
    // The "%s" format keeps a percent sign in the name from being read as a conversion, and a name
    // too long for the buffer is cut but still terminated.
    std::snprintf(narrationPlayerName, sizeof narrationPlayerName, "%s", persona);
}

void updatePauseMenuPageV103(CMover* menu) {
    // Named, so that it lives until the function returns; an unnamed temporary would be gone
    // before updatePausePage ran.
    ProgramFormScope form(LEGACY_PROGRAM);
    updatePausePage(menu);
}

void closePauseMenuV103(CMover* menu) {
    ProgramFormScope form(LEGACY_PROGRAM);
    updatePauseClosing(menu);
}

void drawMenuHelpBoxV103(CMover* menu, int entry) {
    const int language = settings.language;
    const HelpEntryV103* help = helpEntryV103(language, entry);
    HelpBoxText text{};
    text.entry = entry;
    // The copy ends at the first null line: lines {a, b, null, c} give lineCount 2 and c is not
    // shown. Without an entry the count stays 0.
    if (help != nullptr)
        while (text.lineCount < HELP_ENTRY_LINES_V103 && help->lines[text.lineCount] != nullptr) {
            text.lines[text.lineCount] = help->lines[text.lineCount];
            ++text.lineCount;
        }
    text.replayGuide = entry == REPLAY_LIST_HELP_V103;
    text.guideBack = true;
    text.tallBoxesRaised = false;
    // Language 6 sets the spacing; 7 or -1 does not.
    text.setsSpacing = language >= 0 && language < LANGUAGE_COUNT_V103;
    text.spacing = language == LANGUAGE_JAPANESE ? -1 : 0;
    drawHelpBoxText(menu, text);
}
