// Sparks: additive particles thrown out of hits and explosions; the rising
// kind of the break modes drifts upward and fades by brightness.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"

namespace {

// Builds every spark through spawnSparkSprite, where the rising flag chooses between two update
// callbacks. Shower and burst draw the random values for each spark and differ in velocity range
// and in whether sparks can rise or be thrown downward. Both updates move the spark, apply
// friction and shrink it by the vertical friction, so that value controls drag and lifetime
// together. A spark ends by becoming too small or, if it survives to the fade age, by its fade
// running out.
constexpr int SPARK_MARGIN = 16;
constexpr float SPARK_MIN_SCALE = 0.1f;
constexpr float RISING_SPARK_MIN_SCALE = 0.01f;
constexpr int FADE_START_AGE = 66;

void stepSpark(CMover* s) {
    s->stepMotion(SPARK_MARGIN, SPARK_MARGIN, SPARK_MARGIN, false, true);
    s->applyFriction();
}

}  // namespace

void spawnSparkSprite(const int* images, unsigned char rising, double x, double y, double vx, double vy,
                      double frictionX, double frictionY, double scale) {
    CMover* s = allocateFromPool(false, world, world.effectOverflowPool);
    if (s == nullptr) return;
    initMoverScaled(s, images, x, y, vx, vy, scale);
    // Each zero component is replaced on its own, so a spark meant to move along one axis also
    // gets a small drift along the other.
    if (s->vx == 0) s->vx = 1.0;
    if (s->vy == 0) s->vy = 1.0;
    s->frictionX = frictionX;
    s->frictionY = frictionY;
    s->framesPerCycle = s->frameCount = 2;
    s->animSpeed = 1.0;
    s->brightness = 255;
    // From the velocity as given, before a zero component became 1.
    s->angle = std::atan2(vy, vx) + THREE_QUARTER_TURNS;
    s->onUpdate = updateSpark;
    if (rising != 0) {
        s->framesPerCycle = s->frameCount = 1;
        s->onUpdate = updateRisingSpark;
    }
    s->onDraw = drawAdditiveMoverFrameRotated;
}

void updateSpark(CMover* s) {
    stepSpark(s);
    s->scale = s->scale * s->frictionY;
    if (s->scale < SPARK_MIN_SCALE) {
        s->release();
        // Ends the update here so that a spark already released is not aged and released again
        // below.
        return;
    }
    if (s->age >= FADE_START_AGE) {
        // From alpha 0 this takes 26 updates, the last giving 260.
        s->alpha += 10;
        if (s->alpha > 255) s->release();
    }
}

void updateRisingSpark(CMover* s) {
    s->rotate();
    stepSpark(s);
    // Applied after friction on each update, so the pull upward keeps building even when the
    // starting velocity has been damped away.
    s->vy -= 0.05;
    s->scale = s->scale * s->frictionY;
    // The lower limit lets these sparks live longer: with friction 0.95, scale 1.0 takes 90
    // updates to pass 0.01 but only 45 to pass 0.1.
    if (s->scale < RISING_SPARK_MIN_SCALE) {
        s->release();
        return;
    }
    if (s->age >= FADE_START_AGE) {
        s->brightness -= 2;
        // Compared with <= because steps of 2 from 255 skip 0: the 127th leaves 1 and the 128th
        // gives -1.
        if (s->brightness <= 0) {
            // The last spark of a break start frees its images, even while the break runs on.
            s->release();
            releaseDoubleBreakImages();
        }
    }
}

void spawnSparkShower(int count, const int* images, unsigned char downward, unsigned char rising, double x, double y,
                      double frictionX, double frictionY, double scale) {
    for (int i = 0; i < count; ++i) {
        const double vx = (randomUpTo(200) - 100) / 10.0;
        // Either branch makes one draw, so the flag does not shift the random values that follow.
        const double vy = downward != 0 ? (randomUpTo(-120) + 160) / 10.0 : (randomUpTo(200) - 100) / 10.0;
        // Becomes the size factor in tenths: g = 7 with scale 1.0 gives a spark of 0.7.
        const int g = randomUpTo(5) + 5;
        const int a = randomUpTo(4) + 1;
        const int b = randomUpTo(4) + 1;
        const int e = randomUpTo(20) - 10;
        const int f = randomUpTo(20) - 10;
        spawnSparkSprite(images, rising, x + f, y + e, vx, vy, frictionX - b / 100.0, frictionY - a / 100.0,
                         g * scale / 10);
    }
}

void spawnSparkBurst(int count, const int* images, double x, double y, double frictionX, double frictionY,
                     double scale) {
    for (int i = 0; i < count; ++i) {
        // Size is drawn before velocity here, the reverse of the shower, so the two loops cannot
        // be merged without changing the sequence.
        const int g = randomUpTo(5) + 5;
        const int a = randomUpTo(4) + 1;
        const int b = randomUpTo(4) + 1;
        // Tenths of a unit again, over a narrower range than the shower: a draw of 60 gives c = 20
        // and a vertical speed of 2.0.
        const int c = randomUpTo(80) - 40;
        const int d = randomUpTo(80) - 40;
        const int e = randomUpTo(20) - 10;
        const int f = randomUpTo(20) - 10;
        spawnSparkSprite(images, 0, x + f, y + e, d / 10.0, c / 10.0, frictionX - b / 100.0, frictionY - a / 100.0,
                         g * scale / 10);
    }
}
