// Debris and silver pieces: metal bits that fly out of a destroyed enemy,
// tumble while they slow down and fade out.
#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"

namespace {

// Both kinds of piece go through startPiece and then share one update, differing in pool, images
// and animation speed. The count functions draw random offsets, velocities and frictions for each
// piece and pass them to a single-piece spawn, which does nothing more if its pool is full. The
// update first tumbles, rotates and moves the piece, then shrinks it, and finally fades it if it
// has lived long enough. The order of random draws is part of the behaviour, since later effects
// continue the same sequence.
constexpr int PIECE_FRAMES = 32;
constexpr int PIECE_MARGIN = 16;
constexpr float PIECE_MIN_SCALE = 0.1f;
constexpr int FADE_DRAW_AGE = 65;  // the draw turns translucent
constexpr int FADE_START_AGE = 66;

// Shared start of debris and silver pieces. The first draw is added to the
// scale after an integer division by 10, which always gives 0: it only
// advances the generator.
void startPiece(CMover* p, const int* images, double x, double y, double vx, double vy, double frictionX,
                double frictionY, double scale) {
    const int unused = randomUpTo(5);
    initMover(p, images, x, y, vx, vy, vx, 0, scale + unused / 10);
    // Each component is replaced separately. A nonzero vx is required by spawnDebrisPiece, which
    // divides by it after this call.
    if (p->vx == 0) p->vx = 1.0;
    if (p->vy == 0) p->vy = 1.0;
    p->frictionX = frictionX;
    p->frictionY = frictionY;
    p->framesPerCycle = p->frameCount = PIECE_FRAMES;
    p->onUpdate = updateDebrisPiece;
    p->onDraw = drawMoverFrameRotated;
}

// Tumbles fast, then slower, then only by the animation speed; each piece by its own serial.
void tumble(CMover* p) {
    // Staggers the slowdown: serial 27 gives base 7, so the piece skips 2 extra frames up to age
    // 26, 1 up to age 46 and none after that.
    const int base = p->serial % 10;
    int steps = 0;
    if (p->age < base + 20) steps = 2;
    else if (p->age < base + 40) steps = 1;
    if (steps == 0) return;
    if (p->animSpeed > 0) {
        p->frame = (p->frame + steps) % p->framesPerCycle;
    } else {
        p->frame -= steps;
        // Any underflow lands on the last frame rather than wrapping exactly: frame 0 or 1 minus 2
        // steps both give 31.
        if (p->frame < 0) p->frame = p->framesPerCycle - 1;
    }
}

}  // namespace

void spawnDebrisPiece(const int* images, double x, double y, double vx, double vy, double frictionX,
                      double frictionY, double scale) {
    CMover* p = allocateFromPool(false, world, world.stageSpritePool);
    if (p == nullptr) return;
    startPiece(p, images, x, y, vx, vy, frictionX, frictionY, scale);
    p->frame = randomUpTo(16);
    // The steepness of the flight sets pace and direction: vy = -1 with vx = 4 gives -0.25, while
    // vy = 3 with vx = 2 gives 1.5, cut to 1.
    double speed = p->vy / p->vx;  // negative: the animation runs backwards
    if (speed > 1) speed = 1;
    if (speed < -1) speed = -1;
    p->animSpeed = speed;
}

void updateDebrisPiece(CMover* p) {
    tumble(p);
    p->rotate();
    p->stepMotion(PIECE_MARGIN, PIECE_MARGIN, PIECE_MARGIN, false, true);
    p->applyFriction();
    // The vertical friction doubles as the shrink factor, so it must stay below 1 for a piece to
    // shrink: 0.95 takes scale 1.0 under 0.1 after 45 updates.
    p->scale = p->scale * p->frictionY;
    if (p->scale < PIECE_MIN_SCALE) {
        p->release();
        return;
    }
    // An exact match, made one frame before alpha starts to rise, so the translucent draw is
    // already in place.
    if (p->age == FADE_DRAW_AGE) p->onDraw = drawTranslucentMoverFrameRotated;
    if (p->age >= FADE_START_AGE) {
        p->alpha += 10;
        // From alpha 0 the 26th step gives 260 and ends the piece.
        if (p->alpha > 255) p->release();
    }
}

void spawnExplosionPieces(int count, const int* images, double x, double y, double spreadX, double spreadY,
                          double frictionX, double frictionY, double scale) {
    for (int i = 0; i < count; ++i) {
        // All six draws happen before the spawn, even if the pool then turns out to be full. The
        // first two lower the friction by hundredths, so 0.98 with a = 3 becomes 0.95 and pieces
        // shrink at different rates.
        const int a = randomUpTo(4) + 1;
        const int b = randomUpTo(4) + 1;
        const int c = randomUpTo(20) - 10;
        const int d = randomUpTo(20) - 10;
        const int e = randomUpTo(20) - 10;
        const int f = randomUpTo(20) - 10;
        spawnDebrisPiece(images, x + f, y + e, d * spreadX / 10, c * spreadY / 10, frictionX - b / 100.0,
                         frictionY - a / 100.0, scale);
    }
}

void spawnExplosionPiecesUniform(int count, const int* images, double x, double y, double spread, double frictionX,
                                 double frictionY, double scale) {
    spawnExplosionPieces(count, images, x, y, spread, spread, frictionX, frictionY, scale);
}

void spawnSilverPiece(double x, double y, double vx, double vy, double frictionX, double frictionY, double scale) {
    CMover* p = allocateFromPool(false, world, world.flashPool);
    if (p == nullptr) return;
    startPiece(p, hahenSilverSlots, x, y, vx, vy, frictionX, frictionY, scale);
    p->frame = 0;
    // Meant to be positive, unlike the debris speed, so tumble takes its forward branch.
    p->animSpeed = randomUpTo(2) + 1;
}

void spawnFallingSilverPieces(int count, double x, double y, double spreadX, double spreadY, double frictionX,
                              double frictionY, double scale) {
    for (int i = 0; i < count; ++i) {
        const int a = randomUpTo(4) + 1;
        const int b = randomUpTo(4) + 1;
        const int c = randomUpTo(4) + 1;  // always positive: the pieces fall
        const int d = randomUpTo(20) - 10;
        const int e = randomUpTo(20) - 10;
        const int f = randomUpTo(20) - 10;
        // With a positive spreadY the vertical speed is positive: c = 3 and spreadY = 20 give 6.
        spawnSilverPiece(x + f, y + e, d * spreadX / 10, c * spreadY / 10, frictionX - b / 100.0,
                         frictionY - a / 100.0, scale);
    }
}
