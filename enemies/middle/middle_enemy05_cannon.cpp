// The landing craft's side cannons: closed and out of reach until the
// craft cruises, then opening and spraying bullets sideways. Each one shot
// down costs the craft a fifth of its hit points and doubles its stars.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"

namespace {

// Carries each side cannon from closed through opening to open, with the frame count serving as
// the state: 1, then 20, then 4. The update follows the craft and reads the craft's own update
// callback to learn whether it is landing, cruising or sinking. The offset from the craft is held
// in frictionX and frictionY, and the sign of frictionX also tells left from right when choosing
// images and firing direction. Being destroyed reaches back into the craft and changes its hit
// points and stars.
constexpr int CANNON_LAYER = 17;
constexpr int OPENING_FRAMES = 20;
constexpr int OPEN_FRAMES = 4;
constexpr int OPEN_HP = 10000;
constexpr double MUZZLE_DX = 13;

bool isOpen(const CMover* c) { return c->images == cannonLMainSlots || c->images == cannonRMainSlots; }

// One spray bullet: its values drawn in the order scale, speed, row, y offset.
struct Spray {
    const int* images;
    unsigned char preferPoolB;
    int speedSpan;
    int scaleSpan;
    int scaleBase;
    double scaleStep;
    int rowSpan;
    int count;
};

void fireSpray(CMover* c, const Spray& s, bool right) {
    playEnemySoundEffect(2, 2);
    // The muzzle lies 13 units toward the craft's middle, so the offset is negative for the right
    // cannon.
    const double mx = c->x + (right ? -MUZZLE_DX : MUZZLE_DX);
    for (int k = 0; k < s.count; ++k) {
        // Each value is drawn in a statement of its own because C++ does not fix the order in
        // which call arguments are evaluated. Moving the draws into the call could change the
        // random sequence.
        const int scale = randomUpTo(-s.scaleSpan);
        const int speed = randomUpTo(-s.speedSpan);
        const int row = randomUpTo(-s.rowSpan);
        const int dy = randomUpTo(-50);
        // A row draw of -75 gives 180 degrees, straight left. The right cannon adds half a turn
        // and so sends the same draw straight right.
        const double angle = degreeToRadian(255 + row) + (right ? SINGLE_PI : 0.0);
        fireBulletFan(s.images, 1, FLASH_RED, c, s.preferPoolB, mx, c->y - 8 + dy + 25, angle,
                      (speed + 100) * 0.1, 0, 1.0, (scale + s.scaleBase) * s.scaleStep, 4, 1);
    }
}

void fireBoostFan(CMover* c, bool right) {
    playEnemySoundEffect(4, 2);
    const double mx = c->x + (right ? -MUZZLE_DX : MUZZLE_DX);
    for (int i = 0; i < 15; ++i) {
        // Rows past 359 wrap as any whole-degree angle does.
        const int degrees = right ? 298 + 8 * i : 242 - 8 * i;
        fireBulletFan(bullet41Slots, 1, FLASH_RED, c, 0, mx, c->y - 30 + 4 * i, degreeToRadian(degrees), 2.0, 0, 1.0,
                      1.2, 6, 1);
    }
}

void fire(CMover* c) {
    static const Spray unlimited = {bullet43Slots, 0, 98, 25, 75, 0.01, 150, 8};
    static const Spray arcade = {bullet10BSlots, 1, 95, 4, 9, 0.1, 150, 5};
    static const Spray novice = {bullet10BSlots, 1, 88, 4, 9, 0.1, 120, 5};
    const bool right = c->frictionX > 0;
    // Without a side there is no direction to fire in.
    if (c->frictionX == 0) return;  // neither side
    if (playSession.gameMode == GAME_MODE_BOOST) {
        if (c->age % 20 == 0) fireBoostFan(c, right);
        return;
    }
    if (c->age % 2 != 0) return;
    if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        fireSpray(c, unlimited, right);
    } else {
        fireSpray(c, playSession.noviceFlag != 0 ? novice : arcade, right);
    }
}

}  // namespace

void spawnMiddleEnemy05Cannon(CMover* body, double dx, double dy) {
    const bool left = dx < 0;
    CEnemy* c = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, left ? cannonLOpenSlots : cannonROpenSlots, dx, dy, 0, 0);
    if (c == nullptr) return;
    attachPart(c, {body, dx, dy, left ? MIDDLE_ENEMY05_LEFT_SLOT : MIDDLE_ENEMY05_RIGHT_SLOT});
    // So high that the closed cannon cannot be shot down in practice. Opening replaces the value
    // with OPEN_HP, which also wipes out any damage taken before.
    setEnemyHitPoints(c, 99999999);
    setEnemyHitBox(c, 24, 24, 24, 24);
    c->drawLayer = CANNON_LAYER;
    setEnemyPayment(c, 25000, 25);
    c->frame = 0;
    c->framesPerCycle = 1;
    c->frameCount = 1;
    c->onUpdate = updateMiddleEnemy05Cannon;
    c->onHit = destroyMiddleEnemy05Cannon;
}

void updateMiddleEnemy05Cannon(CMover* c) {
    CMover* body = c->parent;
    c->x = body->x + c->frictionX;
    c->y = body->y + c->frictionY;
    // The wide margins keep the cannon from being dropped while the craft itself is still off the
    // screen.
    c->stepMotion(2048, 2048, 2048, false, true);
    c->x -= world.stage.panSpeedA;
    // Any callback other than the landing one opens the cannon, including the wreck's. In that
    // case it is destroyed further down in the same update.
    if (c->frameCount == 1 && body->onUpdate != landMiddleEnemy05) {
        playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
        c->animSpeed = 2.0;
        c->framesPerCycle = OPENING_FRAMES;
        c->frameCount = OPENING_FRAMES;
        setEnemyHitPoints(c, OPEN_HP);
    }
    if (c->frameCount == OPENING_FRAMES && animationEnded(c)) {
        c->images = c->frictionX < 0 ? cannonLMainSlots : cannonRMainSlots;
        c->animSpeed = 2.0;
        c->framesPerCycle = OPEN_FRAMES;
        c->frameCount = OPEN_FRAMES;
        c->frame = 0;
    }
    // The craft has left the field without being shot down, so the cannon goes quietly, without
    // explosion or payment.
    if (body->state != MOVER_LIVE) {
        c->release();
        return;
    }
    if (body->onUpdate == updateMiddleEnemy05Wreck) {
        // Taken with the craft: no score, no stars doubled.
        c->killScore = 0;
        c->onHit(c);
        return;
    }
    if (isOpen(c)) fire(c);
}

void destroyMiddleEnemy05Cannon(CMover* c) {
    destroyMover(c, true);
    CMover* body = c->parent;
    // Takes a fifth of what is left, not of the maximum: 38000 becomes 30400, and the second
    // cannon brings that to 24320. Integer division takes nothing below 5, so this cut alone
    // cannot finish the craft.
    body->hp -= body->hp / 5;
    // A zero score marks a cannon that went down with the wreck. Otherwise the craft's 50 stars
    // become 100, and 200 after the second cannon.
    if (c->killScore != 0) body->starCount *= 2;
    playNumberedSoundEffect(56, 2);
    const unsigned char mirrored = c->x > body->x ? 1 : 0;
    spawnEffectSprite(blast42Slots, 2, mirrored, 0, 8, c->x, c->y - 8, c->vx, c->vy, 1.0, 2.0, 18, 16);
    spawnEffectSprite(blast34Slots, 2, mirrored, 0, 0, c->x, c->y, c->vx, c->vy, 0.75, 1.0, 19, 24);
    spawnBlast(3, 18, c->x, c->y, 0.6);
    spawnBlastWith(4, 18, blastGrowFast, c->x, c->y, 0.3);
    spawnBlastWith(4, 18, blastGrowFast, c->x, c->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, c->x, c->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, c->x, c->y, 5.0, 5.0, 1.0, 1.0, 1.0);
}
