// The captions that sweep across the field when a break or double break
// reaches its power: lines 0-1 for a break, 2-4 for a double break.
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/break/break_parts.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {

// Runs each caption line as one pooled mover whose frame field holds the line index; that index
// picks the start position, the images and whether sparkles fly. spawnBreakCaption installs the
// update and draw callbacks, and from then on age drives the timeline: brake, hover, speed up,
// release. The caption's position follows vx, while the streak behind it gets its x from age and
// only its direction from the sign of vx.
constexpr double CAPTION_ANGLE = 1.570796327;
constexpr double CAPTION_ANGULAR_SPEED = 0.034906585;
constexpr int CAPTION_LIFE = 80;

struct CaptionStart {
    double x, y, vx, scale;
};

constexpr CaptionStart CAPTION_STARTS[5] = {
    {20, 140, 60, 0.54}, {775, 200, -60, 0.54}, {-5, 116, 60, 0.5}, {20, 170, 60, 0.54}, {775, 230, -60, 0.54},
};

int slot(const int* images, int line) { return images[line]; }

// x is drawn once per call, so both sparkles share a column and differ in height, angle and the
// value taken from a.
void throwSparkles(CMover* caption) {
    const int line = caption->frame;
    const int x = line == 4 ? static_cast<int>(caption->x + randomUpTo(-180) + 50)
                            : static_cast<int>(caption->x + randomUpTo(-250) + 130);
    for (int i = 0; i < 2; ++i) {
        const int a = randomUpTo(30) + 70;
        const int b = randomUpTo(-60) + 35;
        const int degree = randomUpTo(359);
        spawnAlternatingEffect(caption, x, caption->y + b, a / 100.0, degreeTable[degree].radians);
    }
}

}  // namespace

// line must be 0 to 4, since it indexes the start table unchecked. When the pool is full the
// caption is left out.
void spawnBreakCaption(int line) {
    CMover* caption = allocateFromPool(true, world, world.warningPool);
    if (caption == nullptr) return;
    const CaptionStart& s = CAPTION_STARTS[line];
    initMover(caption, breakModeStartFontSlots, s.x, s.y, s.vx, 0, CAPTION_ANGLE, CAPTION_ANGULAR_SPEED, s.scale);
    caption->frame = line;
    caption->onUpdate = updateBreakCaption;
    caption->onDraw = drawBreakCaption;
}

void updateBreakCaption(CMover* caption) {
    caption->age += 1;
    const int age = caption->age;
    caption->x += caption->vx;
    caption->y += caption->vy;
    // Twenty steps of 0.8 bring 60 down to about 0.69, some 297 units from the start; the twenty
    // steps of 1.25 from age 46 undo them, so the speed is back at 60 at age 65.
    if (age < 21) caption->vx *= 0.8;
    if (age > 45) caption->vx *= 1.25;
    if (age == 10)
        spawnSparkShower(128, particleYellowSlots, 0, 0, caption->x, caption->y, 0.98, 0.98, 1.6);
    if (caption->frame >= 2 && age >= 12 && age <= 31) throwSparkles(caption);
    if (age > CAPTION_LIFE) {
        caption->release();
        // A double break starting now still needs the images.
        if (targetShip()->breakState != DOUBLE_BREAK_STARTING) releaseBreakModeStartImages();
    }
}

void drawBreakCaption(CMover* caption) {
    const int line = caption->frame;
    const int age = caption->age;
    const double x = caption->x;
    const double y = caption->y;
    const double scale = caption->scale;
    drawImageRotated(slot(breakModeStartFontSlots, line), 1, 0, x, y, scale, 0);
    if (age >= 19 && age <= 42) {
        // Falls from 245 at age 19 to 15 at age 42.
        setBlendMode(BLEND_ADD_X4, 435 - 10 * age);
        drawImageRotated(slot(breakModeStartFontSlots, line), 1, 0, x, y, scale, 0);
    }
    int alpha = 255;
    // Gives 255 at age 9 and 15 at age 17, so the effect image fades out early and returns after
    // age 52.
    if (age >= 9 && age <= 52) alpha = 525 - 30 * age;
    else if (age > 52) alpha = 30 * (age - 52);
    setBlendMode(BLEND_NORMAL, alpha);
    const double s = line == 2 ? scale * 1.43 : scale * 1.35;
    const double k = line == 2 ? 2 : 9;
    drawImageRotated(slot(breakModeStartFontEffect2Slots, line), 1, 0, x - k * s, y, s, 0);
    setBlendMode(BLEND_ADD, 255);
    const double streakScale = line == 2 ? 2.1 * scale : 2 * scale;
    // After age 50 the streak jumps off the screen.
    const double away = age > 50 ? 2800 : 0;
    // At age 51 the 2800 puts the rightward streak at -208, and it sweeps in again: 42 at age 56.
    if (caption->vx > 0)
        drawImageRotated(slot(breakModeStartFontEffect1Slots, line), 1, 0, 50 * age + 42 - away, y + 3, streakScale, 0);
    else
        drawImageRotated(slot(breakModeStartFontEffect1Slots, line), 1, 0, 678 - 50 * age + away, y - 3,
                         streakScale, SINGLE_PI);
    setBlendMode(BLEND_NORMAL, 255);
}
