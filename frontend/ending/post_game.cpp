// The two ways a cleared last stage goes on to the name entry: the wait
// under the ending scene (START or 7,300 frames, then the post-game variant
// of the game-over menu), and the still not-all-clear picture of a clear
// without the true ending (820 frames, then the name entry itself).
#include <algorithm>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/ending/ending.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

namespace {

constexpr double WAIT_X = 360;
constexpr double WAIT_Y = 240;
constexpr int HIT_BOX_HALF = 8;
constexpr int KEY_REPEAT_HOLD = 100;
constexpr int AFTER_LAST_STAGE = 999;
// The end test is age > 7300, so a wait nobody touches ends on its 7301st update.
constexpr int WAIT_FRAMES = 7300;
constexpr int WAIT_PHASE_WAITING = 0;
constexpr int WAIT_PHASE_FADING = 1;
constexpr int MUSIC_FADE_FRAMES = 250;
constexpr int NAME_ENTRY_SCREEN_GROUP = 15;
constexpr int POST_GAME_SCREEN_GROUP = 19;

constexpr double PICTURE_X = 315;
constexpr int PAUSE_HELD_FRAMES = 64;
constexpr int DARKENING_FRAMES = 600;
// The darkening takes one step on each even frame, so 255 steps end at 2 x 255 = 510: the black
// under the picture is opaque on the very frame the stage, ship and panel images go.
constexpr int IMAGES_FREED_AT = 510;
constexpr int NAME_ENTRY_LOAD_AT = 550;
constexpr int FASTER_FADE_AT = 780;
constexpr int NAME_ENTRY_AT = 820;
constexpr int MESSAGE_FROM = 240;
constexpr int NEXT_CHALLENGE_TRACK = 35;
constexpr int MUSIC_FADE_SPEED = 8;
constexpr int MUSIC_FADE_SPEED_FASTER = 16;

// Both loading settings are made before the group is asked for, and neither is put back here.
void loadInBackground(int group) {
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    loadScreenAssetGroup(group);
}

// What both screens leave the play in: no scrolling, the pads' repeat held
// off, the plain screen bounds.
void settleScreen() {
    inputRecords[0].repeatDelay = KEY_REPEAT_HOLD;
    world.stage.panSpeedA = 0;
    world.stage.panSpeedB = 0;
    fieldBounds.fieldLeft = 0;
    fieldBounds.fieldTop = 0;
    fieldBounds.fieldRight = 640;
    fieldBounds.fieldBottom = 480;
}

// Tests the held state, not a fresh press, so a START already down when the wait begins counts on
// its first update. A ship without an input record counts as not pressing.
bool startHeld(const CMyShip* ship) {
    const InputRecord* input = ship->input;
    return input != nullptr && (input->current & static_cast<std::uint32_t>(input->startMask)) != 0;
}

CMover* livePostGameWait() {
    for (CMover& r : world.uiTaskPool)
        if (r.state == MOVER_LIVE && r.onUpdate == updatePostGameWait) return &r;
    return nullptr;
}

// The screen picture of the message frame: the first picture says 0, the second 1.
int messageFrameOf(const CMover* screen) { return screen->images == notAllScreen02Slots ? 1 : 0; }

}  // namespace

void spawnPostGameWait() {
    // The stage clear's dimming asks on two frames for one wait.
    if (livePostGameWait() != nullptr) return;
    // The clear comes after the check above, so a repeated request leaves the running wait alone,
    // and before the allocation, so it cannot take the new record.
    clearAllPools(world, false);
    CMover* wait = allocateFromPool(false, world, world.uiTaskPool);
    if (wait == nullptr) return;
    initMoverAt(wait, nullptr, WAIT_X, WAIT_Y, 0, 0);
    // Alpha runs the other way round here: drawPostGameWait blends its black at 255 - alpha, so
    // 255 shows no black and 0 covers the screen.
    wait->alpha = 255;
    wait->pattern = WAIT_PHASE_WAITING;
    wait->onUpdate = updatePostGameWait;
    wait->onDraw = drawPostGameWait;
    wait->boxLeft = wait->boxRight = wait->boxUp = wait->boxDown = HIT_BOX_HALF;
    settleScreen();
    stageProgress.stageNumber = AFTER_LAST_STAGE;
}

void updatePostGameWait(CMover* wait) {
    wait->age += 1;
    if (wait->pattern == WAIT_PHASE_WAITING) {
        const CMyShip* lead = targetShip();
        const bool pressed = startHeld(lead) || (areBothPlayersPlaying() && startHeld(partnerShip(lead)));
        if (pressed) {
            // The phase leaves WAITING once, so the two groups are asked for once per wait. The
            // fading test below is a separate if, so the fade takes its first step on this same
            // update.
            wait->pattern = WAIT_PHASE_FADING;
            loadInBackground(NAME_ENTRY_SCREEN_GROUP);
            loadInBackground(POST_GAME_SCREEN_GROUP);
        }
    }
    if (wait->pattern == WAIT_PHASE_FADING) {
        // A press on update n gives 254 at once and 0 on update n + 254, unless the frame limit
        // ends the wait first.
        wait->alpha = std::clamp(wait->alpha - 1, 0, 255);
        if (world.stage.musicChannelLevels[0].current != 0) fadeOutMusic(0, MUSIC_FADE_FRAMES);
    }
    if (wait->age <= WAIT_FRAMES && wait->alpha > 0) return;
    // The record is given up here and not touched again. The menu is spawned last, after the
    // clear, so that it is not swept away with the old records.
    wait->release();
    clearAllPools(world, false);
    releaseEndingImages();
    world.stage.inGameFrame = 0;
    spawnGameOverMenu(&world.ship1, true);
}

void drawPostGameWait(CMover* wait) {
    setBlendMode(BLEND_NORMAL, 255 - wait->alpha);
    layoutDrawKit.drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    setBlendMode(BLEND_NORMAL, 255);
    if (isPostGameMenu(&world.fadePool.records[0]) || !isUprightLayout(settings.screenLayout)) return;
    // The menus' standard upright framing, for what draws after the wait.
    layoutPlacement.pivotSmall = 170;
    layoutPlacement.scaleSmall = 1.26;
    layoutPlacement.originSmall = 618;
    layoutPlacement.pivotLarge = 170;
    // The large scale is 1.6 times the small one: 1.26 x 1.6 = 2.016.
    layoutPlacement.scaleLarge = 2.016;
    layoutPlacement.originLarge = 1116;
}

void spawnClearFadeToNameEntry() {
    CMover* screen = allocateFromPool(false, world, world.fadePool);
    if (screen == nullptr) return;
    // A clear that met the extra boss has the first picture, one that never met it the second.
    int* picture = extraBossWord != 0 ? notAllScreen01Slots : notAllScreen02Slots;
    initMoverAt(screen, picture, PICTURE_X, WAIT_Y, 0, 0);
    screen->frame = 0;
    // The picture is drawn at 255 - alpha, so it starts invisible, and brightness 0 means no black
    // under it yet.
    screen->alpha = 255;
    screen->brightness = 0;
    screen->onUpdate = updateNotAllClearScreen;
    screen->onDraw = drawNotAllClearScreen;
    screen->boxLeft = screen->boxRight = screen->boxUp = screen->boxDown = HIT_BOX_HALF;
    settleScreen();
    // Refused while the game-over track plays.
    playMusicTrack(0, NEXT_CHALLENGE_TRACK, world);
}

void updateNotAllClearScreen(CMover* screen) {
    StageContext& s = world.stage;
    // Set again on every update, so the lock cannot run down while this screen lives.
    s.pauseLockFrames = PAUSE_HELD_FRAMES;
    screen->age += 1;
    const int t = screen->age;
    if (t < DARKENING_FRAMES && t % 2 == 0) {
        screen->alpha = std::clamp(screen->alpha - 1, 0, 255);
        screen->brightness = std::clamp(screen->brightness + 1, 0, 255);
        s.overlayAlpha = screen->brightness;
    }
    if (t == IMAGES_FREED_AT) {
        releaseStage5Assets();
        for (int type = 0; type < 4; ++type) releaseShipImages(type);
        for (int mode = 0; mode < 4; ++mode) releaseGamePanelImages(mode);
        s.musicFadeOutSpeed = MUSIC_FADE_SPEED;
    }
    if (t == NAME_ENTRY_LOAD_AT) {
        loadInBackground(NAME_ENTRY_SCREEN_GROUP);
        loadInBackground(POST_GAME_SCREEN_GROUP);
    }
    // Until frame 599 the even frames still take one off above, so only odd frames gain: alpha is
    // 25 at 599, then rises by one a frame to 246 at 820.
    if (t > NAME_ENTRY_LOAD_AT) screen->alpha = std::clamp(screen->alpha + 1, 0, 255);
    if (t == FASTER_FADE_AT) s.musicFadeOutSpeed = MUSIC_FADE_SPEED_FASTER;
    // An exact match works because age grows by one per update. Nothing below reads the screen
    // record, which the pool clear may already have taken.
    if (t != NAME_ENTRY_AT) return;
    clearAllPools(world, false);
    world.scene = menuScene;
    releaseEndingImages();
    startNameEntry(1);
}

void drawNotAllClearScreen(CMover* screen) {
    const int t = screen->age;
    setBlendMode(BLEND_NORMAL, screen->brightness);
    layoutDrawKit.drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
    // This blend also holds for the message below, so both fade together; at frame 241 they stand
    // at 120 of 255.
    setBlendMode(BLEND_NORMAL, 255 - screen->alpha);
    const double scale = isUprightLayout(settings.screenLayout) ? 0.5 : 0.625;
    drawImageRotated(screen->images[0], 1, 0, 360, 240, scale, 0);
    if (t > MESSAGE_FROM) {
        // Grows from 0.005 at frame 241 to its full 0.5 at frame 340.
        const double grown = std::min(0.5, (t - MESSAGE_FROM) * 0.005);
        drawImageRotated(notAllMessageSlots[messageFrameOf(screen)], 1, 0, 360, 260, grown, 0);
    }
    setBlendMode(BLEND_NORMAL, 255);
}
