// The bottom bar of the horizontal layouts: each player's lock count with
// its icons and glow, the break lamps, and for an empty slot the closed
// lamps with the start prompt (a scrolling ticker during playback).
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {
// Centre x of each player's column. clipToColumn opens x - 90 to x + 91 around it, which is 161 to
// 342 for the first player and 380 to 561 for the second.
constexpr int PLAYER_COLUMN_X[2] = {251, 470};


struct LockColumn {
    double numberX;
    double iconX, redIconX, iconStep, iconY;
    double glowX;
};

// Drawing also advances hudState.lockFlash, so a second call in the same frame would make the glow
// fade twice as fast.
void drawLockCount(int player, const CMyShip& ship, const LockColumn& c) {
    drawNumber(ship.lockCount, lockDigitSlots, c.numberX, 472, 0.9, 3.0);
    setBlendMode(BLEND_ADD, 255);
    // Shots in flight take the first places, in red, and the held locks follow. With 3 locks and 2
    // shots the first player gets red icons at x 185 and 190, then plain ones from 195.
    const int icons = ship.lockCount + ship.lockShotsInFlight;
    for (int i = 0; i < icons; ++i) {
        const bool inFlight = i < ship.lockShotsInFlight;
        if (inFlight) setDrawBrightness(255, 0, 0);
        drawImageCell(breakTimerScreenRota1Slots, 0, (inFlight ? c.redIconX : c.iconX) + c.iconStep * i, c.iconY, 0.75);
        if (inFlight) setDrawBrightness(255, 255, 255);
    }
    int& flash = hudState.lockFlash[player];
    setBlendMode(BLEND_ADD, flash);
    drawImageCell(lockFontLightSlots, 0, c.glowX, 457, 0.625);
    flash -= 10;
    // Below ten per lock it rests there, or at five on every third frame.
    if (flash < 10 * ship.lockCount) flash = (ship.age % 3 == 0 ? 5 : 10) * ship.lockCount;
    if (ship.lockShotsInFlight > 0) {
        setBlendMode(BLEND_ADD, 10 * ship.lockShotsInFlight);
        drawImageCell(lockFontLightSlots, 1, c.glowX, 457, 0.625);
    }
    setBlendMode(BLEND_NORMAL, 255);
}

void clipToColumn(int x) { setClipAtLayout(x - 90, 466, x + 91, 479); }

// Each lamp is a pair of halves that breakLamps pushes apart, one down and one up, until the clip
// hides them. At 0 they meet at 474 and 470, the closed position drawEmptySlot uses. The clip
// stays set on return.
void drawBreakLampRow(int player) {
    const int x = PLAYER_COLUMN_X[player];
    clipToColumn(x);
    for (int k = 0; k < 8; ++k) {
        const double lampX = player == 0 ? 304.5 + 5 * k : 416.5 - 5 * k;
        drawImageCell(lockShutterImages(), 1, lampX, 474 + hudState.breakLamps[player][k], 0.625);
        drawImageCell(lockShutterImages(), 0, lampX, 470 - hudState.breakLamps[player][k], 0.625);
    }
}

void drawEmptySlot(int player) {
    const int x = PLAYER_COLUMN_X[player];
    clipToColumn(x);
    setDrawBrightness(64, 64, 64);
    // 36 pairs at 5 px steps run from x - 87 to x + 88 and fill the clipped column.
    for (int k = 0; k < 36; ++k) {
        drawImageCell(lockShutterImages(), 1, x - 87 + 5 * k, 474, 0.625);
        drawImageCell(lockShutterImages(), 0, x - 87 + 5 * k, 470, 0.625);
    }
    setDrawBrightness(255, 255, 255);
    if (replaySession.replayMode == REPLAY_PLAYBACK && hudForm().idlePanelReplayCaption) {
        // The caption moves 0.3 px per count and wraps after 1280 counts, a path of 384 px. The
        // second copy runs half a period behind, 192 px away, so the ticker has no long gap.
        drawImageCell(coinstatusSlots, 7, x + 210 - (panelScrollCounter % 1280) * 0.3, 472, 0.625);
        drawImageCell(coinstatusSlots, 7, x + 210 - ((panelScrollCounter + 640) % 1280) * 0.3, 472, 0.625);
    } else if (canPlayerStart(player)) {
        drawImageCell(coinstatusSlots, 4 + player, x, 472, 0.625);
        setBlendMode(BLEND_ADD, hudPulse(4 * frameCounter % 360) / 3);
        drawImageCell(coinstatusSlots, 4 + player, x, 472, 0.625);
        setBlendMode(BLEND_NORMAL, 255);
    } else if (panelScrollCounter % 60 < 50) {
        drawImageCell(coinstatusSlots, 2, x, 472, 0.625);
    }
    resetClip();
}
}  // namespace

void drawHudBottomBar() {
    drawImageCell(hudLockPanelImages, 0, 360, 471, 0.625);
    drawLockCount(0, world.ship1, {174, 185, 185, 5, 471.5, 111});
    drawLockCount(1, world.ship2, {554, 537, 538, -5, 471, panelType == 1 ? 611.0 : 610.0});
    setTextureFilter(0);
    for (int p = 0; p < 2; ++p)
        if (playSession.joinStates[p] != 0 && playSession.joinStates[p] != 1) drawBreakLampRow(p);
    setTextureFilter(1);
    // The lamp rows leave their column clip behind; without this reset it would cut whatever is
    // drawn next.
    resetClip();
    for (int p = 0; p < 2; ++p)
        if (playSession.joinStates[p] != JOIN_PLAYING && playSession.joinStates[p] != JOIN_JOINING) drawEmptySlot(p);
}
