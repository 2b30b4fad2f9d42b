// The break timer of a player's panel: the BOOST time with its dial in
// BOOST, the share of the running break left in the other modes, over scan
// lines and a filling gauge image, under the panel's main shutters.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/loop/loop.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {
// Very nearly a quarter turn in radians.
constexpr double ELECTRIC_ANGLE = 1.5707963705062866;
// The three figures stand 36 px apart, and the two pairs of colon dots lie between them.
constexpr BoostTimeLayout PANEL_BOOST_TIME = {0.75, 9, {-22, 14, 50}, {31, -5}, {-9, -1}};


int dotFrameOf(const CMyShip* ship) {
    if (ship->shipType == SHIP_TYPE_II) return 1;
    if (ship->shipType == SHIP_TYPE_Z) return 2;
    return 0;
}
}  // namespace

// An out-of-range type takes the nearest end of the table. The order here must match CLIPS in
// gaugeFillClipOf, since the panel uses both with the same index.
const int* breakGaugeImagesOf(int shipType) {
    static const int* const TABLE[4] = {breakTimerInfoType01Slots, breakTimerInfoType02Slots,
                                        breakTimerInfoType03Slots, breakTimerInfoTypeZSlots};
    return TABLE[std::clamp(shipType, 0, 3)];
}

GaugeFillClip gaugeFillClipOf(int shipType) {
    static constexpr GaugeFillClip CLIPS[4] = {{110, 30}, {111, 31}, {95, 15}, {111, 33}};
    return CLIPS[std::clamp(shipType, 0, 3)];
}

// The counter runs at 60 to the second: 5000 gives 1 minute, 23 seconds and 20 left over, which is
// 33 hundredths.
BoostTime boostTimeOf(int b) { return {b / 3600, b % 3600 / 60, b % 60 * 100 / 60}; }

void drawBoostTime(const BoostTimeLayout& l, double x, double y) {
    const BoostTime t = boostTimeOf(scoreCounters.boostCount);
    const int values[3] = {t.minutes, t.seconds, t.hundredths};
    // A negative figure is skipped, while the colon dots are drawn regardless.
    for (int i = 0; i < 3; ++i)
        if (values[i] >= 0) drawNumberF(values[i], breakTimerFontSlots, x + l.digitX[i], y, l.scale, l.spacing);
    for (double cx : l.colonX)
        for (double cy : l.colonY) drawImageCell(breakTimerFontSlots, 10, x + cx, y + cy, l.scale);
}

void drawLockElectric(int a, double x, double y, double scale) {
    setBlendMode(BLEND_ADD, 255);
    drawImageRotated(electricSlots[(a + 7) / 2 % 7], 1, a % 42 < 21 ? 1 : 0, x, y, scale, ELECTRIC_ANGLE);
}

// The tail of 10 or 24 counts is taken off the length, so the share stands at its cap for the
// first counts of a break. With a maxHp of 624 the divisor is 600: 624 left gives 1.04, capped to
// 1 in a single break, and 300 left gives 0.5.
double breakShareLeft(const CMover* controller, const CMyShip* shown) {
    const int n = controller->maxHp - (playSession.gameMode == GAME_MODE_TIME_ATTACK ? 10 : 24);
    const int state = shown->breakState;
    const double cap = state == BREAK_STARTING || state == BREAK_ON ? 1.0 : 2.0;
    // A length no longer than the tail would divide by zero or less.
    if (n <= 0) return controller->hp > 0 ? cap : 0.0;
    return std::min(static_cast<double>(controller->hp) / n, cap);
}

bool boostTimeFlashPhase() {
    const int phase = world.stage.phase;
    return phase == PHASE_MIDBOSS || phase == PHASE_BOSS || phase == PHASE_BOSS_DOWN || phase == PHASE_STAGE_CLEAR ||
           phase == PHASE_STAGE_INTRO;
}

void drawBoostTimerDial(int age, int x, int y, int r, const CMyShip* ship, double s) {
    setTextureFilter(1);
    // The remainder empties the dial at each milestone, after the ring of up to 180 dots has
    // closed.
    const int b = scoreCounters.boostCount % BOOST_MILESTONE;
    setBlendMode(BLEND_NORMAL, 160);
    drawImageCell(breakTimerScreenRotaBaseSlots, 0, x, y, 0.0179 * r);
    const int frame = dotFrameOf(ship);
    // One dot per 10 frames of BOOST, 2 degrees apart from the top; a part
    // of a step still lights the next dot.
    for (int i = 0; i < b / 10.0; ++i) {
        // The constant is 270 times pi, so dot i stands at 270 + 2i degrees. With y growing
        // downwards, 270 degrees is the top and the dots run clockwise: dot 45 is at the right.
        const double a = (2 * SINGLE_PI * i + 848.2300400733948) / 180;
        if (age % 3 == 0) setBlendMode(BLEND_ADD, 196);
        else setBlendMode(BLEND_NORMAL, 255);
        // The filter is put back after each dot, so the next one starts from the same setting.
        const int filter = getTextureFilter();
        drawImageRotated(breakTimerScreenRota1Slots[frame], 1, 0, x + r * std::cos(a), y + r * std::sin(a), s,
                         a + degreeToRadian(90));
        setTextureFilter(filter);
    }
    setBlendMode(BLEND_NORMAL, 255);
}

// Two ships matter here: s owns the panel and chooses the gauge picture and digit font, while t,
// the target ship, chooses the background and the cap of the share. The order of the draws is the
// stacking order, from the background to the shutters on top.
void drawPlayerPanelBody(int p) {
    const CMyShip* s = shipOfPlayer(p);
    const double shx = shakeOffset.x;
    const double shy = shakeOffset.y;
    // The second player's panel stands at 548 in panel types 0 and 1; otherwise both players use
    // 36.
    const int off = p == 1 && (panelType == 0 || panelType == 1) ? 548 : 36;
    const bool flipped = p == 1 && panelType == 1;
    const int dx = flipped ? 2 : 0;
    const CMover* controller = breakLinks.currentBreakController;
    const CMyShip* t = targetShip();

    // Without a running break, or for a slot that is not playing, only the BOOST time remains, and
    // only in BOOST. The shutters at the end are drawn either way.
    if (controller == nullptr || playSession.joinStates[p] != JOIN_PLAYING) {
        if (playSession.gameMode == GAME_MODE_BOOST) {
            setBlendMode(BLEND_ADD, hudState.breakHudAlpha + 128);
            drawBoostTime(PANEL_BOOST_TIME, 62 + off + shx, 206 + shy);
        }
    } else {
        const int n = controller->maxHp;
        // A copy, because the gauge below takes the length off it; the controller's own count must
        // not change.
        int c = controller->hp;
        const int age = controller->age;
        if (t->breakState == DOUBLE_BREAK_ON) {
            setBlendMode(BLEND_ADD, waveValue(age, 6) / 3 + 128);
            drawImageCell(breakTimerInfoBgSlots, 1, 69 + off + shx, 200 + shy, 0.625);
        } else if (t->breakState == BREAK_ON || t->breakState == DOUBLE_BREAK_STARTING) {
            setBlendMode(BLEND_ADD, waveValue(age, 1) / 2 + 128);
            drawImageCell(breakTimerInfoBgSlots, 0, 69 + off + shx, 200 + shy, 0.625);
            if (t->breakState == DOUBLE_BREAK_STARTING) {
                // The double-break background fades in over the normal one, gaining 2 in strength
                // per count of age.
                setBlendMode(BLEND_ADD, 2 * age);
                drawImageCell(breakTimerInfoBgSlots, 1, 69 + off + shx, 200 + shy, 0.625);
            }
        }
        setBlendMode(BLEND_NORMAL, 255);
        const unsigned int green = packColour(0, 200, 0);
        for (int k = 0; k < 10; ++k) {
            // The lines lie 15 px apart and rise 1 px per count, so the jump back after 15 counts
            // lands on the neighbour's place and the scroll looks endless.
            const int yk = 140 + 15 * k - age % 15;
            drawLineAtLayout(static_cast<int>(off + 10 + shx), static_cast<int>(yk + shy),
                             static_cast<int>(off + 130 + shx), static_cast<int>(yk + shy), green, 1);
            const int xk = off + 8 + 12 * k;
            drawLineAtLayout(static_cast<int>(xk + shx), static_cast<int>(120 + shy), static_cast<int>(xk + shx),
                             static_cast<int>(290 + shy), green, 1);
        }

        const int type = std::clamp<int>(s->shipType, 0, 3);
        const int* gauge = breakGaugeImagesOf(type);
        const int anchorX = off + (type == SHIP_TYPE_III ? 67 : 68);
        int e = 0;
        if (playSession.gameMode == GAME_MODE_BOOST) {
            e = 9;
            drawBoostTimerDial(age, static_cast<int>(68 + off + shx), static_cast<int>(206 + shy), 50, s, 0.7);
        }
        // This comes after the BOOST case on purpose of order: type III keeps its own offset of 5
        // in BOOST too, where the others use 9.
        if (type == SHIP_TYPE_III) e = 5;
        drawImageCell(gauge, 0, anchorX + shx, 220 + shy + e, 0.625);

        // The fill flickers in a cycle of three counts: left out, additive, then normal.
        if (age % 3 != 0) {
            if (age % 3 == 1) setBlendMode(BLEND_ADD, 255);
            else setBlendMode(BLEND_NORMAL, 255);
            int f = s->breakState == DOUBLE_BREAK_ON ? 2 : 1;
            // Above one full length, cell 2 is drawn whole and the surplus is laid over it as cell
            // 1. With 900 of 600 left, cell 1 covers half; once 600 or less remain, cell 2 itself
            // drains during the double break.
            if (c > n) {  // the double break's extra count
                drawImageCell(gauge, 2, anchorX + shx, 220 + shy + e, 0.625);
                f = 1;
                c -= n;
            }
            const double y = 220 + e + shy;
            const GaugeFillClip g = gaugeFillClipOf(type);
            // The clip's bottom stays at y + b while its top follows the count. For type 0 at
            // half, the rise is 55, so the clip runs from y - 25 to y + 30; at 0 the top meets the
            // bottom and nothing shows. A zero length gives no rise instead of a division by zero.
            const double rise = n != 0 ? static_cast<double>(g.a) * c / n : 0.0;
            setClipAtLayout(static_cast<int>(anchorX + shx - 100), static_cast<int>(y - (rise - g.b)),
                            static_cast<int>(anchorX + shx + 100), static_cast<int>(y + g.b));
            drawImageCell(gauge, f, anchorX + shx, y, 0.625);
            // The clip must end here, or the time and percentage below would be cut to the gauge.
            resetClip();
        }

        if (playSession.gameMode == GAME_MODE_BOOST) {
            drawLockElectric(age, 69 + off + shx, 206 + shy, 0.62);
            setBlendMode(BLEND_NORMAL, 255);
            drawBoostTime(PANEL_BOOST_TIME, 62 + off + shx, 206 + shy);
            // In these phases a second, additive draw on every fourth count brightens the same
            // figures.
            if (boostTimeFlashPhase() && age % 4 == 0) {
                setBlendMode(BLEND_ADD, 255);
                drawBoostTime(PANEL_BOOST_TIME, 62 + off + shx, 206 + shy);
            }
        } else {
            const double r = breakShareLeft(controller, t);
            // From 100 percent on the number has a third digit, so the whole group moves 8 px
            // right.
            const double x0 = r >= 1 ? off + 8 : off;
            const int* font = s->breakState == DOUBLE_BREAK_ON ? breakTimerFont2Slots : breakTimerFontSlots;
            if (controller->aimShip == s) {
                drawLockElectric(age, 69 + off + shx, 262 + shy, 0.62);
                setBlendMode(BLEND_NORMAL, 255);
                // The percentage is cut, not rounded: a share of 0.4567 shows 45, the point and 6.
                drawNumber(static_cast<int>(100 * r), font, x0 + 50 + shx, 260 + shy, 1.0, 12);
                drawImageCell(font, 10, x0 + 73 + shx, 260 + shy, 1.0);
                drawNumber(static_cast<int>(1000 * r) % 10, font, x0 + 80 + shx, 260 + shy, 1.0, 0);
                drawImageCell(font, 11, x0 + 103 + shx, 260 + shy, 1.0);
            } else {  // the partner's panel
                drawLockElectric(frameCounter, 68 + off + shx, 262 + shy, 0.62);
                setBlendMode(BLEND_NORMAL, 255);
                drawImageCell(breakTimerLinkedSlots, 0, 70 + off + shx, 260 + shy, 1.0);
            }
            // A break can run while this panel's own ship is not in one; noise then covers the
            // panel, mirrored on alternate frames.
            if (s->breakState == BREAK_OFF) {
                const int flip = world.stage.inGameFrame % 2 != 0 ? 1 : 0;
                for (int j = 0; j < 3; ++j) {
                    drawImageCell(noiseSlots, 0, off + 38 + shx, 162 + 63 * j + shy, 1.0, flip);
                    drawImageCell(noiseSlots, 0, off + 96 + shx, 162 + 63 * j + shy, 1.0, flip);
                }
            }
        }
    }

    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
    // The indicator is the opening distance: the upper shutter moves up by v and the lower one
    // down by v, and at 0 they are closed. They are drawn last so that they cover the gauge.
    const double v = hudState.breakIndicator[p == 1 ? 1 : 0];
    const int flip = flipped ? 1 : 0;
    drawImageCell(mainShutterSlots, 0, 67 + off + dx + shx, 168 - v + shy, 0.625, flip);
    drawImageCell(mainShutterSlots, 1, 67 + off + dx + shx, (panelType == 0 ? 245 : 244) + v + shy, 0.625, flip);
    setTextureFilter(1);
}
