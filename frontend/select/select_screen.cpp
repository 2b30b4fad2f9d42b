// The select object's creation, its opening, the mode page and the pause
// between the mode page and the ship page.
#include "assets/groups/groups.hpp"
#include "core/input/input.hpp"
#include "core/world/world.hpp"
#include "frontend/select/select.hpp"
#include "platform/platform.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int MODE_SELECT_TRACK = 1;
constexpr int OPENING_STEP = 10;
constexpr int IGNORED_FRAMES = 30;
constexpr int PAUSE_FRAMES = 30;
constexpr int SHIP_SELECT_GROUP = 5;
constexpr int GAME_PANEL_GROUP = 7;
constexpr double HEIGHT_STEP = 8.0;

// The cursor lives in a double field of the object and is cut to a whole mode number.
int modeCursor(const CMover* select) { return static_cast<int>(select->vy); }

// The page's input: one step per press (the previous frame held nothing),
// and a decision while the decide mask is held. False when a refused decide
// ends the page's frame at once.
bool takeModeInput(CMover* select, int& c, double& t) {
    for (int player = 0; player < 2; ++player) {
        // A countdown above 0 shuts out both players. As t is passed by reference, a decision by
        // the first player also keeps the second from moving the cursor later in the same frame.
        if (t > 0 || playSession.joinStates[player] != JOIN_JOINING) continue;
        InputRecord& input = inputRecords[player];
        if (noButtonHeld(&input)) {
            const int before = c;
            if ((input.current & INPUT_DOWN) != 0 && c < 3) {
                c += 1;
                if (c == 3 && !isExtraModeAvailable()) {
                    c -= 1;
                    continue;  // TIME ATTACK is shut: no sound, no decide test
                }
            } else if ((input.current & INPUT_UP) != 0 && c > 0) {
                c -= 1;
            }
            if (c != before) {
                playCursorMoveSound();
                input.repeatDelay = 10;
                // Starts the unrolling of the newly opened panel from the beginning.
                select->height = 0.0;
            }
            // Has to happen before the decide test, since the refusal and the TIME ATTACK rule
            // both read gameMode and not the cursor.
            playSession.gameMode = static_cast<GameMode>(c);
        }
        if ((input.current & static_cast<std::uint32_t>(input.decideMask)) != 0) {
            if (isModeRefusedInNovice()) return false;
            // TIME ATTACK takes no later joiners: a player still out becomes absent for this game.
            if (playSession.gameMode == GAME_MODE_TIME_ATTACK)
                for (int& state : playSession.joinStates)
                    if (state == JOIN_OUT) state = JOIN_ABSENT;
            t = SELECT_LEAVE_FRAMES;
        }
    }
    return true;
}

}  // namespace

void spawnModeSelectScreen() {
    CMover* select = allocateFromPool(false, world, world.uiTaskPool);
    if (select == nullptr) return;
    initMover(select, nullptr, 360, 240, 0, 0, 1.570796327, 0.034906585, 1.0);
    select->onUpdate = updateModeSelectOpening;
    select->onDraw = drawSelectScreen;
    select->alpha = 255;
    // Cursor 1 is ORIGINAL and has to agree with the gameMode set below, because the drawing opens
    // the panel of gameMode and not of the cursor.
    select->vy = 1.0;
    inputRecords[0].repeatDelay = 100;
    playSession.gameMode = GAME_MODE_ORIGINAL;
    playMusicTrack(0, MODE_SELECT_TRACK, world);  // refused while the game-over track plays
    stageProgress.stageStartCode = 0;
    bossPractice = 0;
    stageProgress.stageEntryPoint = 0;
    playSession.shipImageVariant = 0;
    select->frictionX = 0.0;
    select->frictionY = 0.0;
    select->height = 0.0;
}

// Lifts the veil by 10 a frame: 255 falls to 5 after 25 frames and is held at 0 on the 26th, which
// also switches to the mode page and restarts its age.
void updateModeSelectOpening(CMover* select) {
    select->age += 1;
    select->alpha -= OPENING_STEP;
    if (select->alpha < 0) select->alpha = 0;
    if (select->alpha != 0) return;
    select->onUpdate = updateModePage;
    select->frictionY = 0.0;
    select->age = 0;
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS01_JYA00]);
    if (modeCursor(select) == 3 && !isExtraModeAvailable()) select->vy = 1.0;
}

// Works on copies of the cursor and the countdown and stores them at the end. Decisions by button
// and by time limit both set the countdown to 45, and from there they share the loading and the
// page change.
void updateModePage(CMover* select) {
    int c = modeCursor(select);
    double t = select->frictionY;
    world.stage.panSpeedA = 0.0;
    world.stage.scrollSpeed = 0.0;
    select->age += 1;
    select->height += HEIGHT_STEP;
    if (select->age < IGNORED_FRAMES) return;
    // The test of t keeps a countdown that is already running from being restarted each frame past
    // the limit. A mode refused under NOVICE rules gives way to ORIGINAL.
    if (select->age >= SELECT_TIME_LIMIT && t <= 0) {
        t = SELECT_LEAVE_FRAMES;
        if (isModeRefusedInNovice()) playSession.gameMode = GAME_MODE_ORIGINAL;
    }
    if (!takeModeInput(select, c, t)) return;  // a refused decide stores nothing
    int stored = c;
    // After TIME ATTACK is decided nobody is out any more, so the cursor falls back to 2. The
    // choice survives in gameMode, which takeModeInput no longer writes during the countdown.
    if (c == 3 && playSession.joinStates[0] != JOIN_OUT && playSession.joinStates[1] != JOIN_OUT) stored = 2;
    // True on the deciding frame only, because the countdown drops to 44 right below; the loading
    // and the sound therefore happen once.
    if (t == SELECT_LEAVE_FRAMES) {
        for (int mode = 0; mode < 4; ++mode) releaseGamePanelImages(mode);
        asyncLoadLimit = 256;
        setAsyncLoading(1);
        loadScreenAssetGroup(SHIP_SELECT_GROUP);
        setAsyncLoading(1);
        loadScreenAssetGroup(GAME_PANEL_GROUP);
        playDecideSound();
    }
    if (t > 0) {
        t -= 1;
        if (t == 0) {
            select->onUpdate = updateModeToShipPause;
            select->age = 0;
        }
    }
    select->vy = stored;
    select->frictionY = t;
}

void updateModeToShipPause(CMover* select) {
    select->age += 1;
    // From here vy and vx are the two ship cursors instead of the mode cursor. They start on
    // different cells, as two choosing players may not share one.
    select->vy = 0.0;
    select->vx = 1.0;
    if (select->age <= PAUSE_FRAMES) return;
    select->frictionX = 0.0;
    select->frictionY = 0.0;
    select->onUpdate = updateShipPage;
    select->age = 0;
    // Has to wait for the end of the pause, whose first frames still draw the fading mode list.
    releaseModeSelectImages();
}
