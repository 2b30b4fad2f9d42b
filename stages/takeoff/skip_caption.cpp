// The skip caption: blinks its offer until age 800; a start press fades the
// screen to white and jumps the take-off to the moment of the launch.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/input/input.hpp"
#include "core/settings/settings.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"
#include "stages/takeoff/takeoff.hpp"

namespace {

// A press on the last offered frame still counts, because updateSkipCaption reads the buttons
// before it checks this age.
constexpr int OFFER_FRAMES = 800;
// From 255 in steps of 4 the fade takes 64 frames: 63 steps leave 3, and the clamp makes the last
// one 0.
constexpr int FADE_STEP = 4;

// The launch state the skip writes, as the take-off reaches it by itself
// (single-precision values of the recorded run).
constexpr double LAUNCH_X = 370.0735778808594;
constexpr double LAUNCH_Y = 515.4725341796875;
constexpr double LAUNCH_VX = -0.000718782190233469;
constexpr double LAUNCH_VY = 2.4326202869415283;
// The launch values all belong to one moment, the frame on which the take-off's timer reads 188,
// so they can only be changed together.
constexpr int LAUNCH_AGE = 879;
constexpr int LAUNCH_FRAME = 883;
constexpr double LAUNCH_SCROLL = 2997.56005859375;
// The 188 ticks of 0.02 in updateTakeOff make up 3.76 of this speed.
constexpr double LAUNCH_SCROLL_SPEED = 6.75999641418457;

const char* const SKIP_TEXTS[8] = {
    "PRESS START to SKIP",
    "PRESS START to SKIP",
    "Appuyez sur START pour passer",
    "PULSA START para SALTAR",
    "PREMI START per SALTARE",
    "DR$U:CK START zum $U:BERSPRINGEN",
    "Pressiona Start para saltar",
    "By pomin$a;$c{, wci$s{nij START",
};

// Tests the held state, not a fresh press, so a button already down when the caption appears
// starts the skip at once.
bool startDown(int player) {
    const InputRecord& in = inputRecords[player];
    return (in.current & static_cast<std::uint32_t>(in.startMask)) != 0;
}

void putTakeOffAtLaunch() {
    CMover* m = findTakeOff();
    if (m == nullptr) return;
    m->age = LAUNCH_AGE;
    m->x = LAUNCH_X;
    m->y = LAUNCH_Y;
    m->vx = LAUNCH_VX;
    m->vy = LAUNCH_VY;
    m->frictionX = 0;
    m->frictionY = 150;
    m->angle = 1.570796327;
    // updateTakeOff adds 1 before it compares, so its next call sees 189 and goes straight to the
    // departure. The launch blasts and sounds are not repeated there, which is why skipToLaunch
    // makes them itself.
    m->pattern = TAKE_OFF_LAUNCH_TIMER;
    m->images = submarineOpenSlots;
    m->frame = 7;
    m->animSpeed = 6;
    m->animCounter = 5;
    m->framesPerCycle = 1;
    m->alpha = 0;
    m->brightness = 0;
}

void placeSkippedShip(CMyShip* ship, bool withShadow) {
    startShipPlay(ship);
    ship->x = 370;
    ship->y = 220;
    if (withShadow) spawnShadow(ship, 0, 0, 0.5);
    ship->height = 30;
}

void skipToLaunch(CMover* caption, CMyShip* skipper) {
    caption->release();
    putTakeOffAtLaunch();
    clearPool(world.effectPool);  // the water goes with the skipped frames
    // 515.47 - 94 - 242 + 40 gives 219.47, which puts both blasts on the ship placed at y 220.
    spawnBlastWith(4, 18, blastGrowFast, LAUNCH_X, LAUNCH_Y - 94 - 242 + 40, 0.5);
    spawnBlastWith(4, 18, blastGrowFast, LAUNCH_X, LAUNCH_Y - 94 - 242 + 40, 0.3);
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS01_MECHA31]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_GUN11_R]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_GUN11_R]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_GORO03]);
    StageContext& s = world.stage;
    // Script frame, scroll and speed jump together with the submarine; left alone, the stage would
    // go on from the moment of the skip and no longer match it.
    s.frame = LAUNCH_FRAME;
    s.scroll = LAUNCH_SCROLL;
    s.scrollSpeed = LAUNCH_SCROLL_SPEED;
    placeSkippedShip(skipper, true);
    // The second ship gets its own place from the script a few frames on.
    if (areBothPlayersPlaying()) placeSkippedShip(partnerShip(skipper), false);
}

}  // namespace

const char* skipCaptionText(int language) {
    if (language < 0 || language >= 8) return SKIP_TEXTS[0];
    return SKIP_TEXTS[language];
}

void spawnSkipCaption() {
    CMover* c = findFreeFromEnd(world.uiTaskPool);
    if (c == nullptr) return;
    initMover(c, fontAlphabet01Slots, 330, 448, 0, 0, 1.570796327, 0.034906585, 1);
    c->alpha = 255;
    c->pattern = 0;  // the skip flag
    c->onUpdate = updateSkipCaption;
    c->onDraw = drawSkipCaption;
}

void updateSkipCaption(CMover* c) {
    c->update();
    CMyShip* skipper = leadingShip(world);
    const int player = playerOfShip(skipper);
    if (startDown(player)) c->pattern = 1;
    if (areBothPlayersPlaying() && startDown(1 - player)) c->pattern = 1;
    // The flag is latched: letting go of start does not stop the fade, and the return keeps the
    // age limit from releasing the caption halfway. A press at age 800 makes the jump at age 863.
    if (c->pattern == 1) {
        c->alpha = std::clamp(c->alpha - FADE_STEP, 0, 255);
        if (c->alpha == 0) skipToLaunch(c, skipper);
        return;
    }
    if (c->age == OFFER_FRAMES) c->release();
}

void drawSkipCaption(CMover* c) {
    if (c->pattern == 1) {
        // alpha counts down from 255, so the cover's strength is its complement: 55 left means a
        // cover of 200.
        setBlendMode(BLEND_NORMAL, 255 - c->alpha);
        layoutDrawKit.drawRectangle(0, 0, 1280, 768, basicColour(0), 1);
        resetBlendMode();
        return;
    }
    if (c->age % 60 >= 30) return;
    const char* text = skipCaptionText(settings.language);
    if (isUprightLayout(settings.screenLayout)) {
        drawTextShadowed(fontRecord(FONT_GENERAL), text, 640, 2, 548, 445, 0.45, 0.45);
        return;
    }
    // The black copy, one pixel right and down, must come first to lie under the text as its
    // shadow.
    setDrawBrightness(0, 0, 0);
    drawText(551, 449, 0.8, 0.8, 2, 2048, text, 0);
    setDrawBrightness(255, 255, 255);
    drawText(550, 448, 0.8, 0.8, 2, 2048, text, 0);
}
