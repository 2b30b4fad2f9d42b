// The panels above and below the play field in the upright layouts 1, 2, 4
// and 5: mode and level, ship stock, lock-on figures, break lamps, start
// prompts, and the break lights of the large layouts.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "replay/replay.hpp"

namespace {

void drawCentred(int image, double x, double y, double scale) {
    drawImageRotatedFlipFirst(0, image, 1, x, y, scale, 0.0);
}

// The black strip under the play field, between two mapped points.
void drawUnderStrip() {
    // Both corners are mapped first and the one or two pixels of correction are added to the
    // results, so dx and dy are not scaled by the layout.
    const LayoutPoint a = mapToLayout(170, 480, 1.0, 0.0);
    const LayoutPoint b = mapToLayout(555, 490, 1.0, 0.0);
    int dx = 0;
    int dy = 0;
    if (settings.screenLayout == LAYOUT_VERTICAL_LARGE_A) dx = 1;
    if (settings.screenLayout == LAYOUT_VERTICAL_LARGE_B) dx = 1, dy = 2;
    layoutDrawKit.drawRectangle(static_cast<int>(a.x) + dx, static_cast<int>(a.y) + dy, static_cast<int>(b.x) + dx,
                                static_cast<int>(b.y) + dy, layoutDrawKit.packColour(0, 0, 0), 1);
}

// Horizontal positions of one player's figures before the shake offset is added. A negative
// iconStep makes the icon row grow to the left.
struct LockPanel {
    double numberX;
    double iconX, iconStep;
    double glowX;
};

// One player's lock count, lock icons (red while their shots fly) and the
// decaying glow behind the count.
void drawLockFigures(CMyShip& ship, int player, const LockPanel& at) {
    const int sx = shakeOffset.x;
    const int sy = shakeOffset.y;
    drawNumber(ship.lockCount, lockDigitSlots, sx + at.numberX, sy + 470.5, 0.8, 2.5);
    setBlendMode(BLEND_ADD, 255);
    // Shots in flight come first in the row, then the remaining locks. With 2 in flight and 3
    // locks there are five icons, the first two red.
    for (int i = 0; i < ship.lockShotsInFlight + ship.lockCount; ++i) {
        if (i < ship.lockShotsInFlight) setDrawBrightness(255, 0, 0);
        else setDrawBrightness(255, 255, 255);
        drawImageRotated(breakTimerScreenRota1Slots[0], 1, 0, sx + at.iconX + at.iconStep * i, sy + 469.5, 0.65, 0.0);
    }
    // The glow is drawn with the stored value, which is then lowered by 10 for the next call.
    // Below ten times the lock count it jumps to that floor, or to half of it on every third frame
    // of the ship's age: 8 locks flicker between 80 and 40. Without locks it ends at 0. Since
    // drawing changes the value, a second call in a frame would speed up the decay.
    setBlendMode(BLEND_ADD, hudState.lockFlash[player]);
    drawCentred(lockFontLightSlots[0], sx + at.glowX, sy + 466, 0.33);
    hudState.lockFlash[player] -= 10;
    if (hudState.lockFlash[player] < 10 * ship.lockCount)
        hudState.lockFlash[player] = ship.age % 3 == 0 ? 5 * ship.lockCount : 10 * ship.lockCount;
    if (ship.lockShotsInFlight > 0) {
        setBlendMode(BLEND_ADD, 10 * ship.lockShotsInFlight);
        drawCentred(lockFontLightSlots[1], sx + at.glowX, sy + 466, 0.33);
    }
    setBlendMode(BLEND_NORMAL, 255);
    // The icon loop leaves its last tint set, so white has to be put back for whatever is drawn
    // next.
    setDrawBrightness(255, 255, 255);
}

void drawBreakLamps(int player) {
    const int sx = shakeOffset.x;
    const int sy = shakeOffset.y;
    const int X = player == 0 ? 296 : 469;
    // The window cuts off shutter halves that move out of the strip. It is still set on return,
    // and drawVerticalPanels drops it after both players.
    setClipAtLayout(sx + X - 94, sy + 465, sx + X + 50, sy + 476);
    for (int k = 0; k < 8; ++k) {
        // The stored value pushes the two halves apart, one down and one up; at 0 they stand 4
        // units from each other. Player 1's lamps run right from 314.75 and player 2's run left
        // from 402.5, so both rows grow toward the middle.
        const double v = hudState.breakLamps[player][k];
        const double x = player == 0 ? sx + 314.75 + 3.95 * k : sx + 402.5 - 3.95 * k;
        drawImageRotatedXY(x, sy + 472.5 + v, 4, 8, 0.496, 0.496, 0.0, lockShutterImages()[1], 0);
        drawImageRotatedXY(x, sy + 468.5 - v, 4, 8, 0.496, 0.496, 0.0, lockShutterImages()[0], 0);
    }
}

// The closed lamps and the start prompt of a player who is not in play.
void drawIdlePlayerStrip(int player) {
    const int sx = shakeOffset.x;
    const int sy = shakeOffset.y;
    const int X = player == 0 ? 296 : 470;
    setClipAtLayout(sx + X - 94, sy + 465, sx + X + 48, sy + 475);
    setDrawBrightness(64, 64, 64);
    // 36 columns 4 apart reach from X - 92 to X + 48, which fills the clip window from edge to
    // edge.
    for (int j = 0; j < 36; ++j) {
        drawCentred(lockShutterImages()[1], sx + X + 4 * j - 92, sy + 472.5, 0.496);
        drawCentred(lockShutterImages()[0], sx + X + 4 * j - 92, sy + 468.5, 0.496);
    }
    setDrawBrightness(255, 255, 255);
    if (settings.ruleWords[1] != 0) return;  // only free play shows prompts
    if (replaySession.replayMode == REPLAY_PLAYBACK) {
        // Two copies run half a cycle apart, so one follows the other across the strip. At counter
        // 100 the values are 100 and 500, which puts them at X + 60 and X - 60; the clip window
        // hides a copy that has left the strip.
        for (int v : {panelScrollCounter % 800, (panelScrollCounter + 400) % 800})
            drawCentred(coinstatusSlots[7], sx + X + 90 - 0.3 * v, sy + 470, 0.46875);
    } else if (canPlayerStart(player)) {
        drawCentred(coinstatusSlots[4 + player], sx + X - 23, sy + 470.5, 0.46875);
        // The same image is added on top of itself with a pulsing strength, so the prompt
        // brightens and dims without vanishing. The wave's argument repeats every 90 stage frames.
        setBlendMode(BLEND_ADD, waveValue(4 * world.stage.frame % 360, 1) / 3);
        drawCentred(coinstatusSlots[4 + player], sx + X - 23, sy + 470.5, 0.46875);
        setBlendMode(BLEND_NORMAL, 255);
    } else if (panelScrollCounter % 60 < 50) {
        // This prompt blinks: it shows for 50 counts out of 60.
        drawCentred(coinstatusSlots[2], sx + X - 23, sy + 470.5, 0.46875);
    }
}

void drawScreenCover() {
    const StageContext& stage = world.stage;
    if (stage.overlayAlpha <= 0) return;
    setBlendMode(BLEND_NORMAL, stage.overlayAlpha);
    const unsigned int colour = static_cast<unsigned int>(stage.overlayColour);
    layoutDrawKit.drawRectangle(0, 0, 1280, 768, colour, 1);
    // Unless overlayOnce is set, the cover is laid twice and hides more: alpha 128 covers about
    // half in one pass and about three quarters in two.
    if (stage.overlayOnce == 0) layoutDrawKit.drawRectangle(0, 0, 1280, 768, colour, 1);
    setBlendMode(BLEND_NORMAL, 255);
}

// The panels and their lights both go through here, so the lights land exactly on the panels, also
// while the screen shakes.
void drawPanelPair(int image0, int image1, double scale) {
    const int sx = shakeOffset.x;
    const int sy = shakeOffset.y;
    drawCentred(image0, sx + 360, sy - 28, scale);
    drawCentred(image1, sx + 360, sy + 500, scale);
}

}  // namespace

// Draws the panels from back to front, so the order of the steps decides what covers what: the
// main panels lie under all figures, and the screen cover goes last to hide the panels as well.
// The clip and texture filter carry over from step to step and are set again where a helper may
// have changed them.
void drawVerticalPanels() {
    const int layout = settings.screenLayout;
    const int sx = shakeOffset.x;
    const int sy = shakeOffset.y;
    const bool large = layout == LAYOUT_VERTICAL_LARGE_A || layout == LAYOUT_VERTICAL_LARGE_B;
    // 1.-2. The strip under the field and the two main panels.
    resetClip();
    drawUnderStrip();
    setTextureFilter(0);
    drawPanelPair(mainPanelSlots[0], mainPanelSlots[1], 0.496);
    if (large) drawVerticalPanelLights();
    // 3.-4. Mode and level.
    setTextureFilter(1);
    drawCentred(panelInfoSlots[0], sx + 358, sy - 5, 0.4);
    // The mode picture is looked up by the mode number, so modes outside this range draw none.
    if (playSession.gameMode >= GAME_MODE_BOOST && playSession.gameMode < 4)
        drawCentred(gameModeInfoSlots[playSession.gameMode], sx + (playSession.gameMode == GAME_MODE_TIME_ATTACK ? 359 : 360), sy - 5, 0.285);
    if (world.screen != demoStageScript) {
        const int frame = playSession.noviceFlag ? 0 : 1;
        if (large) drawCentred(levelInfoSlots[frame], sx + 384, sy - 17, 0.625);
        else drawCentred(levelInfoSlots[frame], sx + 384, sy - 15, 0.45);
    }
    // 5. Stock per playing player.
    for (int player = 0; player < 2; ++player) {
        if (playSession.joinStates[player] != JOIN_PLAYING) continue;
        const int X = player == 0 ? 235 : 485;
        const int base = player == 0 ? 205 : 455;
        drawCentred(panelInfoSlots[3], sx + X, sy - 5, 0.4);
        // Time attack shows the infinity sign in place of the stock icons and moves on to the next
        // player.
        if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
            drawCentred(breakTimerInfinitySlots[0], sx + X, sy - 5.5, 0.45);
            continue;
        }
        const int icon = shipIconImage(shipOfPlayer(player));
        // One icon per ship in stock, 8.5 apart: three for player 1 stand at 205, 213.5 and 222. A
        // stock of 0 draws none.
        for (int i = 0; i < playSession.playerStock[player]; ++i)
            drawImageRotatedXY(sx + base + 8.5 * i, sy - 5, 16, 16, 0.29, 0.34, 0.0, icon, 0);
    }
    // 6.-7. Lock-on figures.
    drawLockFigures(world.ship1, 0, {214.5, 220, 3.98, 181.5});
    // Player 2's icons mirror player 1's about x = 360: 220 and 500 are both 140 away, and the
    // step changes its sign.
    drawLockFigures(world.ship2, 1, {514, 500, -3.98, 539});
    // 8. Break lamps of players in the game.
    setTextureFilter(0);
    for (int player = 0; player < 2; ++player)
        if (playSession.joinStates[player] != JOIN_OUT && playSession.joinStates[player] != 1) drawBreakLamps(player);
    // 9. Closed lamps and prompts of players not in play.
    setTextureFilter(1);
    // Drops the clip window the lamps left behind, so the idle strips start from the full screen.
    resetClip();
    for (int player = 0; player < 2; ++player)
        if (playSession.joinStates[player] != JOIN_PLAYING && playSession.joinStates[player] != JOIN_JOINING) drawIdlePlayerStrip(player);
    // 10. Progress tables and input displays.
    resetClip();
    for (int player = 0; player < 2; ++player) {
        if (playSession.joinStates[player] == JOIN_OUT || playSession.joinStates[player] == 1) continue;
        drawBestProgressTable(player);
        drawInputDisplay(player);
    }
    // 11.
    drawScreenCover();
}

// Adds the break lights over panels that are already drawn. It works on the leading ship's break
// state, with the age of the current break controller as its clock, or 0 when there is none. A
// spent HUD alpha skips everything.
void drawVerticalPanelLights() {
    if (hudState.breakHudAlpha <= 0) return;
    const CMyShip* t = leadingShip(world);
    const int c = currentBreakController != nullptr ? currentBreakController->age : 0;
    setTextureFilter(0);
    int count = 1;
    if (t->breakState == BREAK_STARTING) {
        setBlendMode(BLEND_ADD, 255);
        // The bottom edge stays at 640 while the top climbs 12 a frame: age 10 shows 520 to 640,
        // and by age 54 the whole height is open.
        setClipAtLayout(0, 640 - 12 * c, 800, 640);  // the light grows with the controller's age
    }
    // Two additive passes make the light stronger during the first 190 frames of the break.
    if (t->breakState == BREAK_ON && c < 190) count = 2;
    for (int i = 0; i < count; ++i) {
        // From the start of a double break the ordinary light fades by 3 a frame, from 255 to 0 at
        // age 85, while the other pair below rises in its place.
        setBlendMode(BLEND_ADD, t->breakState >= DOUBLE_BREAK_STARTING ? 255 - 3 * c : hudState.breakHudAlpha);
        drawPanelPair(panelLightSlots[0], panelLightSlots[1], 0.496);
    }
    if (t->breakState != BREAK_STARTING && t->breakState != BREAK_ON && currentBreakController != nullptr) {
        setClipAtLayout(0, 640 - 12 * c, 800, 640);
        int n = count;
        // The double break's light gets two passes up to age 119 and one after that.
        if (t->breakState == DOUBLE_BREAK_ON) n = c < 120 ? 2 : 1;
        setBlendMode(BLEND_ADD, hudState.breakHudAlpha);
        for (int i = 0; i < n; ++i) drawPanelPair(panelLightDBSlots[0], panelLightDBSlots[1], 0.496);
    }
    // The caller goes on with its text and figures right after this, so blend, clip, filter and
    // brightness are all put back.
    setBlendMode(BLEND_NORMAL, 255);
    resetClip();
    setTextureFilter(1);
    setDrawBrightness(255, 255, 255);
}
