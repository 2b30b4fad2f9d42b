// The four shot draws; the additive one also draws the ship's muzzle flashes.
#include "core/draw/draw.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Draws player shots, choosing fade, size and image by break state and by whether both players are
// in the game. Blend mode, and for the double break the texture filter, are shared drawing state,
// so each routine puts them back before it ends. The image lookup gives -1 when a shot has no
// image list.
int frameImage(const CMover* m) { return m->images != nullptr ? m->images[m->frame] : -1; }

}  // namespace

void drawShotFaded(CMover* shot) {
    // Alpha works as transparency here: 80 draws at strength 175.
    setBlendMode(BLEND_NORMAL, 255 - shot->alpha);
    drawMoverFrameRotated(shot);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawShotAdditive(CMover* shot) {
    setBlendMode(BLEND_ADD, shot->brightness);
    drawMoverFrameRotated(shot);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawBreakShot(CMover* shot) {
    if (!areBothPlayersPlaying()) {
        drawShotFaded(shot);
        return;
    }
    setBlendMode(BLEND_NORMAL, 255);
    drawImageRotatedXY(shot->x, shot->y, 22, 52, 0.85, 0.9, shot->angle, frameImage(shot), 0);
}

void drawDoubleBreakShot(CMover* shot) {
    setTextureFilter(1);
    if (areBothPlayersPlaying()) {
        setBlendMode(BLEND_NORMAL, 200);
        drawImageRotatedXY(shot->x, shot->y, 22, 64, 1.1, 1.3, shot->angle, frameImage(shot), 0);
    } else {
        setBlendMode(BLEND_NORMAL, 220);
        // Only this branch uses the shot's own scale.
        drawImageRotated(frameImage(shot), 1, 0, shot->x, shot->y, shot->scale, shot->angle);
    }
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}
