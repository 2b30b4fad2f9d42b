// Streaks and the result screen's confetti.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"

namespace {

// Starts short-lived streaks and confetti pieces as pooled movers. Both spawners go through one
// start routine, which takes a record and turns an angle and a speed into a velocity; each then
// sets its own animation and callbacks, and gives up quietly if there was no record. From then on
// the update and draw callbacks carry the piece. Confetti varies by serial number, with no random
// draw in this code.
constexpr double HEADING_OFFSET = 1.570796327;
constexpr int LAST_STAGE = 5;

// Shared start: the heading points along the motion, the velocity follows the given angle.
CMover* startStreak(const int* images, double x, double y, double angle, double speed, double frictionX,
                    double frictionY, double scale) {
    CMover* s = allocateFromPool(false, world, world.effectOverflowPool);
    if (s == nullptr) return nullptr;
    initMoverScaled(s, images, x, y, 0, 0, scale);
    s->frictionX = frictionX;
    s->frictionY = frictionY;
    // Only the drawn heading is turned back a quarter turn. An angle of 0 gives vx = speed and vy
    // = 0, while the image is drawn at about -1.57.
    s->angle = angle - HEADING_OFFSET;
    s->speed = speed;
    s->vx = std::cos(angle) * speed;
    s->vy = std::sin(angle) * speed;
    return s;
}

}  // namespace

void spawnStreakSprite(const int* images, double x, double y, double angle, double speed, double frictionX,
                       double frictionY, double scale) {
    CMover* s = startStreak(images, x, y, angle, speed, frictionX, frictionY, scale);
    if (s == nullptr) return;
    s->framesPerCycle = s->frameCount = 2;
    s->animSpeed = 1.0;
    s->alpha = stageProgress.stageNumber == LAST_STAGE ? 200 : 150;
    s->onUpdate = updateStreakSprite;
    s->onDraw = drawTranslucentMoverFrameRotated;
}

void updateStreakSprite(CMover* s) {
    s->stepMotion(16, 1024, 16, false, true);
    s->applyFriction();
}

void spawnResultSparkle(int fadeValue, double x, double y, double angle, double speed, double frictionX,
                        double frictionY, double scale) {
    CMover* s = startStreak(kamifubukiSlots, x, y, angle, speed, frictionX, frictionY, scale);
    if (s == nullptr) return;
    s->framesPerCycle = s->frameCount = 16;
    // Steps of 1 to 3 keep neighbouring pieces out of phase: serial 7 gives 7 % 3 + 1 = 2.
    s->animSpeed = s->serial % 3 + 1;
    s->alpha = fadeValue;
    s->onUpdate = updateResultSparkle;
    s->onDraw = drawResultSparkle;
}

void updateResultSparkle(CMover* s) {
    s->stepMotion(512, 512, 16, false, true);
    // Each piece flutters sideways at its own amplitude.
    s->x += 0.1 * (s->serial % 8) * std::cos(0.1 * s->age);
    // The flutter goes straight into x and not into vx, so it never builds up as speed. Serials
    // divisible by 8 have amplitude 0 and do not flutter.
    s->applyFriction();
}

void drawResultSparkle(CMover* s) {
    // Serial 130 gives c = 2 and case 4, so the piece is drawn at (2, 255, 255).
    const int c = s->serial % 128;
    switch (s->serial % 7) {
        case 0: setDrawBrightness(255, c, 0); break;
        case 1: setDrawBrightness(255, 255, c); break;
        case 2: setDrawBrightness(255, 255, 255); break;
        case 3: setDrawBrightness(0, 255, c); break;
        case 4: setDrawBrightness(c, 255, 255); break;
        case 5: setDrawBrightness(c, c, 255); break;
        default: setDrawBrightness(255, c, 255); break;
    }
    drawImageRotated(s->images[s->frame], 1, 0, s->x, s->y, s->scale, s->angle);
    // Brightness is global drawing state; without this reset the tint would carry over to whatever
    // is drawn next.
    setDrawBrightness(255, 255, 255);
}
