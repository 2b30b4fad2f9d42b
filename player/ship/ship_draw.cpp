// The ship's draws: the sprite with its engine flames, glow and gauge
// markers, TYPE-Z's own sprite, and the blinking shield while invulnerable.
#include <cstdlib>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/ship/ship.hpp"

namespace {

constexpr int PLAYER_MARKER_FRAMES = 260;

// A frame past its table (a frame not yet brought into the table's range)
// draws nothing.
int slotAt(const int* table, int index) { return imageSlotWithin(table, index); }

// Sets no blend mode, so the sprite takes whatever mode and strength the caller left.
void drawShipFrame(const CMyShip* s) { drawImageRotated(slotAt(s->images, s->frame), 1, 0, s->x, s->y, s->scale, 0); }

// Picks from five flame images: 2 to 4 with bankV positive, 0 to 2 with it negative, 1 to 4 when
// level.
int flameFrame(const CMyShip* s) {
    if (s->bankV > 0) return s->age % 3 + 2;
    if (s->bankV < 0) return s->age % 3;
    return s->age % 4 + 1;
}

// Two flames, the second mirrored; they lean with the horizontal bank.
void drawFlamePair(const CMyShip* s, double dx, double dy) {
    // With bankH 6, h and a are both 3: each flame moves 3 inwards, the left one rises 3 and the
    // right one drops 3. With bankH -6 they still move inwards, but the left one drops and the
    // right one rises.
    const int image = slotAt(engineFlushSlots, flameFrame(s));
    const int h = s->bankH / 2;
    const int a = std::abs(h);
    drawImageRotated(image, 1, 0, s->x - dx + a, s->y + dy - h, s->scale, SINGLE_PI);
    drawImageRotated(image, 1, 1, s->x + dx - a, s->y + dy + h, s->scale, SINGLE_PI);
}

void drawGaugeMarkers(const CMyShip* s) {
    // A full gauge in a mode outside this range falls through to the flashing marker below,
    // provided it reaches the line.
    if (playSession.gameMode >= GAME_MODE_ORIGINAL && playSession.gameMode <= GAME_MODE_TIME_ATTACK && breakMeter.breakGauge == BREAK_GAUGE_FULL) {
        const int playFieldTop = 5 + shakeOffset.y;
        // The clip's top edge is held at the play field's top, so a ship near that edge does not
        // draw its marker outside the field.
        const int top = static_cast<int>(s->y + 30) < playFieldTop ? playFieldTop : static_cast<int>(s->y + 30);
        setClipAtLayout(static_cast<int>(s->x - 40), top, static_cast<int>(s->x + 40), static_cast<int>(s->y + 62));
        // Two copies 136 apart slide left together. When scroll wraps from 135 to 0, the left copy
        // takes the place the right one was about to reach, so the band runs without a jump.
        const int scroll = s->age % 136;
        drawImageRotated(slotAt(playerStatusSlots, 0), 1, 0, s->x + 136 - scroll, s->y + 45, 0.625, 0);
        drawImageRotated(slotAt(playerStatusSlots, 0), 1, 0, s->x - scroll, s->y + 45, 0.625, 0);
        // Puts the clip back to the whole play field, shake included; otherwise later draws would
        // stay cut to the small window around the ship.
        setClipAtLayout(169 + shakeOffset.x, 5 + shakeOffset.y, 552 + shakeOffset.x, 477 + shakeOffset.y);
    } else if (breakMeter.breakGauge >= breakMeter.breakGaugeLine) {
        // Strength alternates between 0 on even ages and 255 on odd ones, which makes the marker
        // flicker.
        setBlendMode(BLEND_ADD, (s->age % 2) * 255);
        drawImageRotated(slotAt(playerStatus2Slots, 0), 1, 0, s->x, s->y + 45, 0.625, 0);
        setBlendMode(BLEND_NORMAL, 255);
    }
}

// "1P" or "2P" beside a new ship, fading out after a few seconds.
void drawPlayerMarker(const CMyShip* s) {
    if (s->age >= PLAYER_MARKER_FRAMES) return;
    setTextureFilter(1);
    const int image = slotAt(player1P2PSlots, playerOfShip(s));
    // The fade joins on smoothly: the formula gives 255 at age 180, 251 at 181 and 3 at 243.
    setBlendMode(BLEND_NORMAL, s->age > 180 ? 975 - 4 * s->age : 255);
    drawImageRotated(image, 1, 0, s->x + 26, s->y + 15, 1.0, 0);
    setBlendMode(BLEND_ADD, waveValue(s->age, 6) - s->age);
    drawImageRotated(image, 1, 0, s->x + 26, s->y + 15, 1.0, 0);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

// Shared tail of both ship draws. It first ends the additive blend the flames were drawn with,
// then layers glow, gauge marker and player marker over the ship.
void finishShipDraw(const CMyShip* s, double glowScale) {
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(3);
    drawShipGlow(s->age, s->x, s->y, glowScale);
    setBlendMode(BLEND_NORMAL, 255);
    drawGaugeMarkers(s);
    drawPlayerMarker(s);
}

// Strokes radiating from the ship while a break gathers its power.
void drawBreakStrokes(const CMyShip* s) {
    const CMover* controller = currentBreakController;
    // The controller's age limits the strokes to 14 frames, step 0 to 13, while their strength
    // falls from 255 to 47.
    if (controller == nullptr || controller->age < 61 || controller->age > 74) return;
    if (s->breakState != BREAK_STARTING && s->breakState != DOUBLE_BREAK_STARTING) return;
    const int step = controller->age - 61;
    setBlendMode(BLEND_ADD, 255 - step * 16);
    for (int k = 0; k < 16; ++k) {
        // The 16 strokes stand about 22 degrees apart and turn 7 degrees a frame; the remainder
        // keeps the table index below 360, as with 337 + 91 = 428, which reads entry 68.
        const DegreeRow& d = degreeTable[(k * 360 / 16 + step * 7) % 360];
        // The strokes keep their length of 24 and move outwards, from 20..44 at step 0 to 98..122
        // at step 13.
        const double inner = 20 + step * 6;
        const double outer = inner + 24;
        drawLineAtLayout(static_cast<int>(s->x + d.cosine * inner), static_cast<int>(s->y + d.sine * inner),
                         static_cast<int>(s->x + d.cosine * outer), static_cast<int>(s->y + d.sine * outer),
                         packColour(255, 255, 255), 2);
    }
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

void drawPlayerShip(CMyShip* s) {
    drawShipFrame(s);
    setBlendMode(BLEND_ADD, 200);
    if (s->shipType == SHIP_TYPE_III) {
        drawFlamePair(s, 10, 42);
        drawImageRotated(slotAt(engineFlushSlots, flameFrame(s)), 1, 1, s->x, s->y + 37, s->scale, SINGLE_PI);
    } else if (s->shipType == SHIP_TYPE_Z) {
        drawFlamePair(s, 10, 36);
    } else {
        drawFlamePair(s, 8, 32);
    }
    finishShipDraw(s, 0.2);
}

void drawTypeZShip(CMyShip* s) {
    drawShipFrame(s);
    setBlendMode(BLEND_ADD, 200);
    drawFlamePair(s, 6, 48);
    finishShipDraw(s, 0.3);
}

void drawBlinkingShip(CMyShip* s) {
    // Strength grows by 10 for each step pattern is below 255, so 250 gives 50. A pattern of 257
    // or more gives less than -10 and is taken as full strength.
    int shield = (255 - s->pattern) * 10;
    if (shield < -10) shield = 255;
    setBlendMode(BLEND_NORMAL, shield);
    drawImageRotated(slotAt(barrier8Slots, (s->age / 2) % 8), 1, 0, s->x, s->y, 0.5, degreeToRadian(s->age));
    if (isDefaultTypeZ(s)) drawTypeZShip(s);
    else drawPlayerShip(s);
    // The second shield layer pulses over the ship, and taking the smaller value keeps it from
    // outshining the first layer as that one fades.
    const int wave = waveValue(s->age, 8) / 4 + 64;
    setBlendMode(s->age % 3 == 0 ? BLEND_ADD_X4 : BLEND_NORMAL, shield < wave ? shield : wave);
    // On odd ages this layer is one image ahead of the first: age 3 shows image 1 below the ship
    // and 2 above it, while age 4 shows 2 in both.
    drawImageRotated(slotAt(barrier8Slots, ((s->age + 1) / 2) % 8), 1, 0, s->x, s->y, 0.5, degreeToRadian(s->age));
    setBlendMode(BLEND_NORMAL, 255);
    drawShipGlow(s->age, s->x, s->y, 0.3);
    setBlendMode(BLEND_NORMAL, 255);
    drawBreakStrokes(s);
}
