#include "core/loop/loop.hpp"

#include <cstdio>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/platform.hpp"

int frameCounter = 0;
int panelScrollCounter = 0;
unsigned char quitRequested = 0;
unsigned char inputReadThisPass = 0;

namespace {

void advancePanelScrollCounter() {
    panelScrollCounter += 1;
    const int layout = settings.screenLayout;
    const bool upright = layout == LAYOUT_VERTICAL_SMALL_A || layout == LAYOUT_VERTICAL_SMALL_B || layout == LAYOUT_VERTICAL_LARGE_A || layout == LAYOUT_VERTICAL_LARGE_B;
    if (panelScrollCounter > (upright ? 800 : 1280)) panelScrollCounter = 0;
}

// The message box takes UTF-8.
const char* gameExitQuestion() {
    return settings.language == 7 ? "Czy chcesz opu\xC5\x9B\x63i\xC4\x87 gr\xC4\x99?" : "Do you want to exit the game?";
}

void saveGameFilesOnExit() {
    savePlayRecordFile();
    saveSettingsFiles();
}

// Escape: ask before leaving. In full screen the question is asked from a
// window, and Cancel goes back to full screen.
void offerExitPrompt(const char* text) {
    const char* caption = "EXIT";
    if (isWindowed()) {
        if (askOkCancel(text, caption)) quitRequested = 1;
        return;
    }
    ChangeWindowMode(1);
    if (askOkCancel(text, caption)) quitRequested = 1;
    else ChangeWindowMode(0);
}

}  // namespace

const MainLoopForm GAME_MAIN_LOOP = {startupScene, gameExitQuestion, saveGameFilesOnExit};

void runMainLoop() { runMainLoopOf(GAME_MAIN_LOOP); }

void runMainLoopOf(const MainLoopForm& form) {
    // The pacing starts from nothing on every run (a process may run the game more than once).
    resetFramePacing();
    frameCounter = 0;
    panelScrollCounter = 0;
    quitRequested = 0;
    // No menu lies over play when a run starts, whatever the last run ended in.
    playScene.menuOverPlay = 0;
    resetWorld(true);
    inputRecords[0].enabled = 1;
    inputRecords[1].enabled = 1;
    applyCharsetDefaults();
    readScoreFile(rankingTables);
    world.scene = form.firstScene;

    while (pumpWindowMessages() == 0) {
        for (int& count : soundPlayCounts) count = 0;
        starPickupCount = 0;
        frameCounter += 1;
        advancePanelScrollCounter();
        // Input is read once a frame: by the in-game scene itself, else here,
        // and then not again by an in-game scene that another scene runs.
        const bool loopReads = world.scene != inGameScene;
        if (loopReads) {
            readPadInput(&inputRecords[0], settings.joypadNumber[0]);
            readPadInput(&inputRecords[1], settings.joypadNumber[1]);
            readKeyboardInput();
        }
        handleStartPress(0);
        handleStartPress(1);
        setTextureFilter(1);
        inputReadThisPass = loopReads;
        world.scene(world);
        inputReadThisPass = 0;
        drawFpsCounter();
        presentCallback();
        waitNextFrame();
        if (keyStates[KEY_ESCAPE] == 1) offerExitPrompt(form.exitQuestion());
        if (quitRequested) break;
        countFrameRun();
        SteamAPI_RunCallbacks();
    }
    form.saveOnExit();
    replaySession.replayMode = REPLAY_NONE;
}

void resetWorld(bool readStatistics) {
    StageContext& stage = world.stage;
    stage = StageContext{};
    stage.panFollowsShips = 1;
    enemyFireHold = 0;
    clearAllPools(world, false);
    initPlayerShip(&world.ship1, world.ship1.shipType, &inputRecords[0]);
    initPlayerShip(&world.ship2, world.ship2.shipType, &inputRecords[1]);
    resetForNewGame();
    resetScoringState();
    stage.inGameFrame = 0;
    stage.frame = 0;
    world.scene = menuScene;
    world.screen = menusScreenScript;
    // Fixed for the rest of the run, whatever the settings file held.
    settings.worldDrawStyle = 4;
    settings.starFadeLevel = 255;
    settings.starDrawStyle = 1;
    settings.scoreDisplayStyle = 1;
    if (readStatistics) {
        loadPlayRecordFile();
        countLaunch();
    }
    resetLayoutPlacement();
    buildUnlockItemTable();
    clearSlowMotionState();
}

namespace {

struct FpsPlacement {
    double labelX, labelY, numberX, numberY, scale;
};

// Where "FPS" and its number stand, per layout, and the transform each layout uses for them.
constexpr FpsPlacement FPS_PLACEMENT[6] = {
    {580, 466, 610, 466, 0.4807}, {462, 478, 486, 478, 0.4},      {462, 478, 486, 478, 0.4},
    {675, 470, 698, 470, 0.36},   {472, 549, 492, 549, 0.3125}, {472, 549, 492, 549, 0.3125},
};

void placeFpsTransform(int layout) {
    LayoutPlacement& p = layoutPlacement;
    switch (layout) {
    case 0: p.offsetX0 = 0; break;
    case 1: p.scaleSmall = 1.26; p.pivotSmall = 130; p.originSmall = 617; break;
    case 2: p.scaleSmall = 1.26; p.pivotSmall = 510; p.originSmall = 23; break;
    case 3: p.offsetX3 = 128; break;
    case 4: p.scaleLarge = 2.016; p.pivotLarge = 130; p.originLarge = 1126; break;
    case 5: p.scaleLarge = 2.016; p.pivotLarge = 510; p.originLarge = 150; break;
    default: break;
    }
}

}  // namespace

void drawFpsCounter() {
    if (framesPerSecond == 0.0 || settings.showFps == 0) return;
    const LayoutPlacement saved = layoutPlacement;
    char number[32];
    std::snprintf(number, sizeof number, "%.1f", framesPerSecond);
    setTextureFilter(1);
    setFontSpacing(fontKindWords[1], 0.0);

    const int layout = settings.screenLayout;
    if (layout >= LAYOUT_HORIZONTAL_SMALL && layout <= LAYOUT_VERTICAL_LARGE_B) {
        placeFpsTransform(layout);
        const FpsPlacement& at = FPS_PLACEMENT[layout];
        BitmapFont* font = fontRecord(FONT_GENERAL);
        const double scale = at.scale;
        auto draw = layout == LAYOUT_HORIZONTAL_SMALL ? drawTextShadowed : drawFontString;
        draw(font, "FPS", 1024, 0, at.labelX, at.labelY, scale, scale);
        draw(font, number, 1024, 0, at.numberX, at.numberY, scale, scale);
    }
    setTextureFilter(0);
    layoutPlacement = saved;
}
