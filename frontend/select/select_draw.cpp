// The select screen's drawing on every page: background, crackle, scan
// lines, frame, the mode list or the ship grid, the countdown, the player
// ornaments, the sliding side frames and the opening veil.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/text/text.hpp"
#include "core/world/world.hpp"
#include "frontend/select/select.hpp"
#include "frontend/select/select_draw_parts.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"

namespace {

const int* const MODE_BACKGROUNDS[4] = {csBgBsSlots, csBgSlots, csBgUnSlots, csBgTaSlots};

// Tint of a mode's scan lines and frame lines; base is added to 20 to give the scan lines'
// starting alpha.
struct ModeShade {
    int r, g, b, base;
};
const ModeShade SCAN_SHADES[4] = {{0, 255, 0, 30}, {0, 0, 255, 70}, {255, 0, 0, 60}, {128, 128, 0, 40}};

// The clamp keeps the mode within the four-entry tables here, whatever the session holds.
int currentMode() { return std::clamp(static_cast<int>(playSession.gameMode), 0, 3); }

// The pause counts as both the mode page and the ship page, which makes the list fade out while
// the grid fades in.
bool isModePage(const CMover* s) { return s->onUpdate == updateModePage || s->onUpdate == updateModeToShipPause; }
bool isShipPage(const CMover* s) {
    return s->onUpdate == updateModeToShipPause || s->onUpdate == updateShipPage ||
           s->onUpdate == updateShipSelectClosing;
}

void placeSelectLayout() {
    // Only the three words of the active layout's size are written, and other layouts leave the
    // placement alone. It is repeated each frame before anything is drawn.
    LayoutPlacement& p = layoutPlacement;
    switch (settings.screenLayout) {
    case 1: p.pivotSmall = 121; p.originSmall = 610; p.scaleSmall = 1.2; break;
    case 2: p.pivotSmall = 519; p.originSmall = 30; p.scaleSmall = 1.2; break;
    case 4: p.pivotLarge = 112; p.originLarge = 1078; p.scaleLarge = 1.85; break;
    case 5: p.pivotLarge = 528; p.originLarge = 200; p.scaleLarge = 1.85; break;
    default: break;
    }
}

void image(const int* slots, int cell, double x, double y, double scale, double angle = 0.0, int flip = 0) {
    drawImageRotated(slots[cell], 1, flip, x, y, scale, angle);
}

// Fifty lines, each two draws in this order: the alpha, then the height.
void drawScanLines(int m) {
    const ModeShade& shade = SCAN_SHADES[m];
    setDrawBrightness(shade.r, shade.g, shade.b);
    for (int i = 0; i < 50; ++i) {
        // The random bound is negative, so 20 + base is where the alpha starts before being
        // lowered: 90 for ORIGINAL, 50 for BOOST. Skipping a draw for any line would shift the
        // random sequence for whatever draws numbers later.
        int alpha = 20 + shade.base;
        alpha += randomUpTo(-40);
        setBlendMode(BLEND_ADD, alpha);
        int y = 480;
        y += randomUpTo(-480);
        drawLineAtLayout(0, y, 640, y, packColour(255, 255, 255), 1);
    }
    setBlendMode(BLEND_NORMAL, 255);
    setDrawBrightness(255, 255, 255);
}

// Sets no blend mode, so the caller's applies: drawSelectScreen runs it once opaque and once as a
// pulsing glow on top. Brightness has to be back at 255 at the end, as the second pass starts with
// images that do not set it.
void drawFramePass(int m) {
    // The side ornaments are stored in pairs by mode, left before right: UNLIMITED (2) uses cells
    // 4 and 5.
    image(decoSlots, 2 * m, 193, 64, 0.625);
    image(decoSlots, 2 * m + 1, 443, 64, 0.625);
    image(deco2Slots, m, 321, 31, 0.625);
    const SelectTexts& texts = selectTextsOf(settings.language);
    setFontSpacing(fontKindWords[0], 0.0);
    setDrawBrightness(0, 0, 0);
    // A black copy one unit down and to the right serves as the label's shadow, so it must come
    // before the bright one.
    drawText(290 + texts.timeShift, 26, 0.7, 0.725, 0, 2048, texts.timeLabel, fontKindWords[0]);
    setDrawBrightness(255, 255, 255);
    drawText(289 + texts.timeShift, 25, 0.7, 0.725, 0, 2048, texts.timeLabel, fontKindWords[0]);
    const ModeShade& shade = SCAN_SHADES[m];
    setDrawBrightness(shade.r, shade.g, shade.b);
    const unsigned int white = packColour(255, 255, 255);
    drawLineAtLayout(145, 19, 495, 19, white, 1);
    drawLineAtLayout(145, 461, 495, 461, white, 1);
    // One diagonal piece, turned to four angles, joins the straight lines at the corners.
    image(csLineSlots, 0, 134, 30, 0.625, degreeToRadian(45));
    image(csLineSlots, 0, 505, 29, 0.625, degreeToRadian(135));
    image(csLineSlots, 0, 135, 450, 0.625, degreeToRadian(315));
    image(csLineSlots, 0, 505, 450, 0.625, degreeToRadian(225));
    drawLineAtLayout(124, 40, 124, 440, white, 1);
    drawLineAtLayout(516, 40, 516, 440, white, 1);
    setDrawBrightness(255, 255, 255);
}

bool anyPlayerOut() { return playSession.joinStates[0] == JOIN_OUT || playSession.joinStates[1] == JOIN_OUT; }
bool anyPlayerAbsent() {
    return playSession.joinStates[0] == JOIN_ABSENT || playSession.joinStates[1] == JOIN_ABSENT;
}
bool isAway(int player) {
    return playSession.joinStates[player] == JOIN_OUT || playSession.joinStates[player] == JOIN_ABSENT;
}

// Draws the closed panels first and the open one after them, so the growing panel covers its
// neighbours, then the arrows on top.
void drawModeList(CMover* select, int m, int f) {
    const bool pause = select->onUpdate == updateModeToShipPause;
    // In the pause the list is gone after 15 of the 30 frames (17 * 15 = 255). Only the title also
    // slides up, 2 units a frame.
    const int alpha = pause ? std::max(0, 255 - 17 * select->age) : 255;
    const int o = pause ? -2 * select->age : 0;
    setBlendMode(BLEND_NORMAL, alpha);
    image(csMsTitSlots, 0, 320, 66 + o, 0.625);
    for (int k = 0; k < 4; ++k) {
        if (k == m) continue;
        if (k == 3 && !anyPlayerOut()) continue;  // TIME ATTACK can no longer be chosen
        // Panels above the open one keep their rows and those below move down to make room: with
        // ORIGINAL open, BOOST lies at 163, UNLIMITED at 450 and TIME ATTACK at 490.
        drawModePanel(2, k, select, alpha, 320, k < m ? 163 + 40 * k : 370 + 40 * k, 0.5);
    }
    const double s = std::min(0.625, 0.5 + 0.002 * select->height);
    // The centre moves down by 154 units of the scale, so the point that far above it stays at 85
    // + 40 * m and the panel seems to grow downward. For mode 1 it goes from 202 at scale 0.5 to
    // 221.25 at 0.625, reached on the eighth frame of growth.
    drawModePanel(0, m, select, alpha, 320, 85 + 40 * m + 154 * s, s);
    const double w8 = waveValue(f, 8);
    if (m > 0) {
        image(msCursorSlots, 1, 322, 60 + 40 * m + w8 / 64, 0.625);
        image(msCursorSlots, 0, 322, 60 + 40 * m + w8 / 64, 0.625);
    }
    const int lastMode = anyPlayerOut() ? 3 : 2;
    // The absent test matters once TIME ATTACK is decided: the waiting player has then become
    // absent, lastMode drops to 2, and without the test mode 3 would get an arrow pointing below
    // the list.
    if (!anyPlayerAbsent() && m != lastMode) {
        image(msCursorSlots, 1, 322, 340 + 40 * m - w8 / 64, 0.625, 3.1415927410125732);
        image(msCursorSlots, 0, 322, 340 + 40 * m - w8 / 64, 0.625, 3.1415927410125732);
    }
}

struct CellPlace {
    double x, y;
};

void drawShipGrid(CMover* select) {
    const bool pause = select->onUpdate == updateModeToShipPause;
    // The reverse of the list's fade: opaque from age 15, while the grid rises from 58 units below
    // its place to 0 at age 30.
    const int alpha = pause ? std::min(255, 17 * select->age) : 255;
    const double o = pause ? 2 * (30 - select->age) : 0;
    setBlendMode(BLEND_NORMAL, alpha);
    image(csFsTitSlots, 0, 320, 66 + o, 0.625);
    const double p = unlockProgressPercent();
    const int cells = p < TYPE_Z_SHOWN_PROGRESS ? 3 : 4;
    CellPlace place[4] = {{228, 178 + o}, {412, 178 + o}, {228, 353 + o}, {412, 353 + o}};
    // With TYPE-Z hidden, the third cell is centred under the upper two.
    if (cells == 3) place[2].x = 320;
    // A player who is away still has a cursor value in the object; -1 keeps it from marking a
    // cell.
    const int cursor[2] = {isAway(0) ? -1 : static_cast<int>(select->vy), isAway(1) ? -1 : static_cast<int>(select->vx)};
    const auto plainCells = [&] {
        // Cells without a cursor come first, so the enlarged cursor cells lie over them.
        for (int type = 0; type < cells; ++type)
            if (type != cursor[0] && type != cursor[1]) drawShipPanel(type, 2, alpha, -1, place[type].x, place[type].y, 0.5);
    };
    const auto onGrid = [&](int c) { return c >= 0 && c < cells; };
    if (cursor[0] >= 0 && cursor[1] >= 0) {
        plainCells();
        for (int player = 0; player < 2; ++player) {
            const int c = cursor[player];
            if (!onGrid(c)) continue;
            // Both players share one height, so with two cursors the growth follows each player's
            // own repeatDelay, set to 10 by a move: 10 gives scale 0.5, 5 gives 0.6, and 3 or less
            // the full 0.625.
            const double scale = std::min(0.625, 0.5 + 0.02 * (10 - selectPlayerInput(player).repeatDelay));
            drawShipPanel(c, 0, alpha, player, place[c].x, place[c].y, scale);
        }
    } else if (cursor[0] >= 0 || cursor[1] >= 0) {
        plainCells();
        const int player = cursor[0] >= 0 ? 0 : 1;
        const int c = cursor[player];
        // A lone cursor grows with the height instead, and further: 0.5 after a move, 0.75 from
        // height 62.5, that is on the eighth frame.
        if (onGrid(c))
            drawShipPanel(c, 0, alpha, player, place[c].x, place[c].y, std::min(0.75, 0.5 + 0.004 * select->height));
    }
    setBlendMode(BLEND_NORMAL, 255);
}

struct SideFrames {
    double l1, r1, l2, r2;
};

// Gives the centre x of the inner (l1, r1) and outer (l2, r2) side pieces as a function of page
// and age alone, so no position has to be stored.
SideFrames sideFramesOf(const CMover* select, bool upright) {
    const int a = select->age;
    if (select->onUpdate == updateModeSelectOpening) return {171, 469, upright ? 59.0 : -41.0, upright ? 581.0 : 681.0};
    if (select->onUpdate == updateModePage) {
        // The inner pieces leave at 15 units a frame and need 16 frames from 171 to -59. The outer
        // ones need 40 frames in an upright layout and 15 otherwise.
        return {std::max(-59.0, 171.0 - 15 * a), std::min(699.0, 469.0 + 15 * a),
                std::max(-99.0, (upright ? 59.0 : -41.0) - 4 * a), std::min(739.0, (upright ? 581.0 : 681.0) + 4 * a)};
    }
    if (select->onUpdate == updateShipSelectClosing) {
        return {std::min(171.0, 15.0 * a - 59), std::max(469.0, 699.0 - 15 * a), std::min(-41.0, 4.0 * a - 99),
                std::max(681.0, 739.0 - 4 * a)};
    }
    // The pause and the ship page hold the end positions of the mode page, which are also where
    // the closing starts, so no page change makes the frames jump.
    return {-59, 699, -99, 739};
}

void drawSideFrames(const CMover* select) {
    const bool upright = isUprightLayout(settings.screenLayout);
    const SideFrames f = sideFramesOf(select, upright);
    setBlendMode(BLEND_NORMAL, 255);
    image(l01SSlots, 0, f.l1 + 153, 240, 0.625);
    image(r01SSlots, 0, f.r1 - 153, 240, 0.625);
    if (upright) {
        image(l01Slots, 0, f.l1 - 5, 240, 0.64375);
        image(r01Slots, 0, f.r1 + 5, 240, 0.64375);
    } else {
        image(l01Slots, 0, f.l1, 240, 0.625);
        image(r01Slots, 0, f.r1, 240, 0.625);
    }
    image(l02Slots, 0, f.l2, 240, 0.625);
    image(r02Slots, 0, f.r2, 240, 0.625);
    if (!upright) return;
    setDrawBrightness(196, 196, 196);
    // In upright layouts the same pieces, turned three quarters, also cover the top and bottom; a
    // darker, mirrored copy goes under each.
    image(r02Slots, 0, 320, 605, 0.54375, THREE_QUARTER_TURNS, 1);
    image(l02Slots, 0, 320, -125, 0.54375, THREE_QUARTER_TURNS, 1);
    setDrawBrightness(255, 255, 255);
    image(l02Slots, 0, 320, 615, 0.54375, THREE_QUARTER_TURNS);
    image(r02Slots, 0, 320, -135, 0.54375, THREE_QUARTER_TURNS);
}

}  // namespace

InputRecord& selectPlayerInput(int player) {
    CMyShip& ship = player == 0 ? world.ship1 : world.ship2;
    return ship.input != nullptr ? *ship.input : inputRecords[player & 1];
}

CMover* findSelectObject() {
    // The draw callback identifies the object because it stays the same on each page, while
    // onUpdate changes from page to page.
    for (CMover& record : world.uiTaskPool)
        if (record.state == MOVER_LIVE && record.onDraw == drawSelectScreen) return &record;
    return nullptr;
}

// Paints back to front: background, crackle, scan lines, frame, page content, main plate, side
// frames, veil. The page is told from onUpdate, so an update function that changes pages also
// changes what is drawn here. During the opening neither list nor grid is drawn.
void drawSelectScreen(CMover* select) {
    const int m = currentMode();
    const int f = world.stage.frame;
    placeSelectLayout();
    setBlendMode(BLEND_NORMAL, 128 + waveValue(f, 2) / 2);
    image(MODE_BACKGROUNDS[m], 0, 320, 240, 0.625);
    setBlendMode(BLEND_ADD, 255);
    // Seven crackle cells of 3 frames make a 21-frame cycle, and the flip changes after every two
    // cycles: frame 50 shows cell 2 unflipped.
    image(electricSlots, (f / 3) % 7, 319, 64, 0.65625, 1.5707963705062866, f % 84 < 42 ? 1 : 0);
    drawScanLines(m);
    setBlendMode(BLEND_NORMAL, 255);
    drawFramePass(m);
    setBlendMode(BLEND_ADD_X4, 64 + 2 * (waveValue(f, 6) / 3));
    drawFramePass(m);
    setBlendMode(BLEND_NORMAL, 255);

    if (isModePage(select)) drawModeList(select, m, f);
    if (isShipPage(select)) drawShipGrid(select);
    if (select->onUpdate == updateModePage || select->onUpdate == updateShipPage)
        drawNumberF(selectCountdownValue(select->age), timeAttackDigitSlots, 336, 32, 0.3499999940395355, 8);
    if (!isAway(0)) image(menu1P2PdecoSlots, 0, 162, 40, 0.625);
    if (!isAway(1)) image(menu1P2PdecoSlots, 1, 482, 40, 0.625);
    setDrawBrightness(176, 176, 176);
    image(csMainSlots, 0, 320, 240, 0.625);
    setDrawBrightness(255, 255, 255);
    drawSideFrames(select);
    if (select->onUpdate == updateModeSelectOpening) {
        setBlendMode(BLEND_NORMAL, select->alpha);
        // Drawn last to cover everything before it; the opening lowers its alpha from 255 to 0.
        drawRectangle(0, 0, 1280, 768, packColour(0, 0, 0), 1);
        setBlendMode(BLEND_NORMAL, 255);
    }
}
