/*
 * Draws for records, glows and gauges, built on a few base draws that leave blend mode and
 * brightness alone. A flash or tint sets that shared state, calls a base draw that paints under
 * it, then puts the normal state back so the next draw is not tinted. The damage draws first
 * choose between a red blink for low health, a hit flash and a plain draw. Records are only read
 * here, except for a frame index swapped during a mirrored draw.
 */
#include "core/draw/draw.hpp"

#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/mover/mover.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

unsigned char bossRedrawPass = 0;

namespace {

void restoreDrawingState() {
    setBlendMode(BLEND_NORMAL, 255);
    setDrawBrightness(255, 255, 255);
}

// A record without an image table gives -1. The frame is not range-checked, so it must be a valid
// index of the table.
int currentImage(const CMover* mover) { return mover->images == nullptr ? -1 : mover->images[mover->frame]; }

void setHitFlashState(const CMover* mover) {
    setBlendMode(BLEND_ALPHA_X4, 255);
    if (mover->age % 2 == 0) setDrawBrightness(90, 90, 90);
    else setDrawBrightness(20, 72, 128);
}

// MAX HP / HP (HP 0 as 1), capped at 30; red when 3 or more and the age
// falls on the blink period 33 - r.
bool damageBlinksRed(const CMover* mover) {
    const int hp = mover->hp == 0 ? 1 : mover->hp;
    // Whole-number division: with 900 maximum, 301 left gives 2 and no blink, 300 gives 3 and a
    // blink every 30 frames, 30 gives 30 and one every 3. The cap at 30 keeps the period from
    // reaching zero.
    int r = mover->maxHp / hp;
    if (r > 30) r = 30;
    return r >= 3 && mover->age % (33 - r) == 0;
}

void setRedBlinkState() {
    setDrawBrightness(255, 0, 0);
    setBlendMode(BLEND_ALPHA_X4, 255);
}

void drawImageAtOffset(const CMover* mover, int image, double dx, double dy, double scale) {
    double x = mover->x + dx;
    double y = mover->y + dy;
    if (mover->shakeWithScreen) {
        x += shakeOffset.x;
        y += shakeOffset.y;
    }
    drawImageRotated(image, 1, 0, x, y, scale, 0.0);
}

}  // namespace

void drawMoverFramePlain(CMover* mover) {
    if (drawingSkipped()) return;
    drawImageAtOffset(mover, currentImage(mover), 0.0, 0.0, mover->scale);
}

void drawMoverFrameShaken(CMover* mover, int flip) {
    if (drawingSkipped()) return;
    double x = mover->x;
    double y = mover->y;
    if (mover->shakeWithScreen) {
        x += shakeOffset.x;
        y += shakeOffset.x;
    }
    drawImageRotated(currentImage(mover), 1, flip, x, y, mover->scale, 0.0);
}

void drawMoverFrameRotated(CMover* mover) {
    if (drawingSkipped()) return;
    if (mover->shakeWithScreen) {
        drawImageRotated(currentImage(mover), 1, 0, mover->x + shakeOffset.x, mover->y + shakeOffset.x, mover->scale,
                         0.0);
        return;
    }
    drawImageRotated(currentImage(mover), 1, 0, mover->x, mover->y, mover->scale, mover->angle);
}

void drawHitFlash(CMover* mover) {
    if (drawingSkipped()) return;
    setHitFlashState(mover);
    drawMoverFramePlain(mover);
    restoreDrawingState();
}

void drawHitFlashFlip(CMover* mover, int flip) {
    if (drawingSkipped()) return;
    setHitFlashState(mover);
    drawMoverFrameShaken(mover, flip);
    restoreDrawingState();
}

void drawDamageFlash(CMover* mover) {
    if (drawingSkipped()) return;
    // The red blink wins over the hit flash when both fall on the same frame, and it still shows
    // in the boss redraw pass.
    if (damageBlinksRed(mover)) {
        setRedBlinkState();
        drawMoverFramePlain(mover);
        restoreDrawingState();
    } else if (mover->hitThisFrame && bossRedrawPass == 0) {
        drawHitFlash(mover);
    } else {
        drawMoverFramePlain(mover);
    }
}

void drawDamageFlashAt(CMover* mover, int image, double dx, double dy, double scale) {
    if (drawingSkipped()) return;
    if (damageBlinksRed(mover)) setRedBlinkState();
    else if (mover->hitThisFrame) setHitFlashState(mover);
    drawImageAtOffset(mover, image, dx, dy, scale);
    restoreDrawingState();
}

void drawDamageFlashFlip(CMover* mover, int flip) {
    if (drawingSkipped()) return;
    if (damageBlinksRed(mover)) {
        setRedBlinkState();
        drawMoverFrameShaken(mover, flip);
        restoreDrawingState();
    } else if (mover->hitThisFrame) {
        drawHitFlashFlip(mover, flip);
    } else {
        drawMoverFrameShaken(mover, flip);
    }
}

void drawDamageFlashMirrored(CMover* mover) {
    if (drawingSkipped()) return;
    if (mover->frame <= 16) {
        drawDamageFlash(mover);
        return;
    }
    const int frame = mover->frame;
    // Frame 20 is drawn as frame 12 flipped. The base draw reads the index from the record, so it
    // is swapped in and must be put back afterwards; frames past 32 would index below zero.
    mover->frame = 32 - frame;
    drawDamageFlashFlip(mover, 1);
    mover->frame = frame;
}

void drawDamageFlashWithChild(CMover* mover) {
    if (drawingSkipped()) return;
    drawDamageFlash(mover);
    CMover* child = mover->children[0];
    if (child != nullptr && child->state == MOVER_LIVE) drawDamageFlash(child);
}

void drawMoverWithBrightness(CMover* mover) {
    const int b = mover->brightness;
    // The dimming holds only for the plain path: a red blink or hit flash sets its own brightness
    // and replaces it for that frame.
    setDrawBrightness(b, b, b);
    drawDamageFlash(mover);
    setDrawBrightness(255, 255, 255);
}

void drawAdditiveMoverFrameRotated(CMover* mover) {
    if (drawingSkipped()) return;
    setBlendMode(BLEND_ADD, mover->brightness);
    drawMoverFrameRotated(mover);
    restoreDrawingState();
}

void drawMoverOverlayPass(CMover* mover) {
    // Stored as the record's own draw it would call itself without end.
    if (mover->onDraw == drawMoverOverlayPass) return;
    // This blend lasts only until the record's own draw sets another, so it shows with draws that
    // leave the blend mode alone.
    setBlendMode(BLEND_MULTIPLY, 32);
    mover->onDraw(mover);
    restoreDrawingState();
}

void drawRedTint(CMover* mover) {
    if (drawingSkipped()) return;
    // A second alpha of 200 leaves green and blue at 55; above 255 they stay at 0. The additive
    // pass keeps the same tint, since only the blend mode changes between the two draws.
    int a = 255 - mover->brightness;
    if (a < 0) a = 0;
    setDrawBrightness(255, a, a);
    drawMoverFramePlain(mover);
    setBlendMode(BLEND_ADD, mover->brightness);
    drawMoverFramePlain(mover);
    restoreDrawingState();
}

void drawPulsingImage(int a, int b, int index, double x, double y, double scale) {
    if (drawingSkipped()) return;
    const int v = waveValue(a, b) / 2 + 128;
    setBlendMode(BLEND_ADD, v);
    // The angle is the alpha number taken as radians, as the glow was made.
    drawImageRotated(itemLightSlots[index], 1, 0, x, y, scale, v);
    restoreDrawingState();
}

void drawShipGlow(int counter, double x, double y, double scale) {
    if (drawingSkipped()) return;
    setBlendMode(BLEND_ADD, waveValue(counter, 8) / 2 + 128);
    // Eight degrees per count, a full turn every 45 counts. Wrapping the counter at 360 falls on
    // whole turns, so the glow does not jump.
    drawImageRotated(itemLightSlots[4], 1, 0, x, y, scale, degreeToRadian(counter % 360 * 8));
    restoreDrawingState();
}

void drawShipRingSprite(CMyShip* ship) {
    if (drawingSkipped()) return;
    const int c = ship->lockRadius;
    if (c == 40) return;
    const bool bothPlaying = playSession.joinStates[0] == JOIN_PLAYING && playSession.joinStates[1] == JOIN_PLAYING;
    setBlendMode(BLEND_ADD, bothPlaying ? 90 : 180);
    int f = ship->age % 9;
    if (f < 0) f += 9;  // ages are never negative; keeps the cell in range regardless
    const int flip = f >= 5 ? 1 : 0;
    // Nine steps there and back: 0 to 4 use cells 0 to 4, then 5 to 8 use cells 4 down to 1
    // flipped.
    const int cell = f < 5 ? f : 9 - f;
    // The reach sets the size, 131 giving half scale, and the ring turns one degree per frame of
    // age.
    drawImageRotated(test6Slots[cell], 1, flip, ship->x, ship->y, c / 262.0, degreeToRadian(ship->age));
    restoreDrawingState();
}

void drawGaugeSegments(int height, int value, int maximum, int width, int image, double x, double y) {
    if (drawingSkipped()) return;
    // A zero height or maximum would divide by zero: an empty gauge draws nothing.
    if (height <= 0 || maximum == 0) return;
    const int h = frameCounter / 2 % height;
    // The product is taken in 64 bits, as a large value times the width can exceed an int. 50 of
    // 200 at width 300 fills 75 pixels.
    const int m = static_cast<int>(static_cast<long long>(value) * width / maximum);
    const int X = static_cast<int>(x);
    const int Y = static_cast<int>(y);
    // The strip is drawn in two pieces to wrap its rows: with height 16 and h 5, image rows 0 to
    // 10 go 5 pixels down and rows 11 to 15 fill the gap above them.
    drawImageRect(X, Y + h, 0, 0, m, height - h, image);
    drawImageRect(X, Y, 0, height - h, m, h, image);
}
