// Laser beams of enemies and bosses: a glowing root at the muzzle that
// follows the shooter, and a head that runs out from it stretching the beam.
// The head's hit box reaches back along the whole beam, so a ship is hit
// anywhere on it. The beam turns into score stars when its shooter dies and
// collapses while a bullet cancel runs.
#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "platform/draw.hpp"
#include "platform/input.hpp"

namespace {

constexpr int NEVER_OFFSCREEN = 67108864;
constexpr double DEGREE_TABLE_PI = 3.141592654;
constexpr double SHOWER_FRICTION = static_cast<double>(0.98f);
constexpr int BODY_CELLS = 16;
constexpr int BODY_CELL_LENGTH = 32;
// Equals BODY_CELLS times BODY_CELL_LENGTH, 16 * 32. drawLaserBeam places the second body piece at
// this distance, so the three values must change together.
constexpr int BODY_PIECE_LENGTH = 512;
constexpr int BODY_PIVOT_X = 21;
constexpr int HEAD_CELLS = 4;
constexpr int RUMBLE_MS = 120;
constexpr int BOOST_MODE = 0;
// Taken off once when the lifetime ends: a brightness of 255 falls to 159 and then loses 2 per
// update.
constexpr int FADE_DROP = 96;
// Shrinking by a factor never reaches zero, so this limit ends the beam. From scale 1 the head
// needs 53 steps at 0.94 and the root 63 at 0.95.
constexpr double MIN_SCALE = 0.04;
constexpr int EMITTER_EXTRA_FRAMES = 60;
constexpr int ORANGE_ROOT_CELL = 2;

const int* headSheetOf(int colour) {
    switch (colour) {
        case 1: return laserHeadRSlots;
        case 2: return laserHeadOSlots;
        case 3: return laserHeadBRSlots;
        default: return laserHeadBSlots;
    }
}

// The body is chosen by the address of the head's table, so callers pass just one sheet. A table
// not listed here gets the blue body.
const int* bodySheetOf(const int* headSheet) {
    if (headSheet == laserHeadRSlots) return laserRSlots;
    if (headSheet == laserHeadOSlots) return laserOSlots;
    if (headSheet == laserHeadBRSlots) return laserBRSlots;
    return laserBSlots;
}

// Takes the root's cell and not the colour: colour 3 is shown with root cell 2 and therefore
// throws yellow particles.
const int* rootParticlesOf(int frame) {
    switch (frame) {
        case 1: return particleRedSlots;
        case 2: return particleYellowSlots;
        default: return particleBlueSlots;
    }
}

// Out-of-range colours draw with the blue sheets rather than reading past
// the tables: no caller passes one.
int knownColour(int colour, int highest) { return colour >= 0 && colour <= highest ? colour : 0; }

CMover* startRoot(CMover* shooter, int colour, int ox, int oy, int lifetime, double scale, double angle,
                  MoverCallback update) {
    CMover* root = allocateFromPool(false, world, world.attachedEffectPool);
    if (root == nullptr) return nullptr;
    // The root starts at 0, 0 and gets its real place in its first update, which is why the
    // spawners work out the muzzle position for the head themselves.
    initMoverScaled(root, laserRootSlots, 0, 0, 0, 0, scale);
    root->frame = colour;
    root->parent = shooter;
    root->angle = angle;
    // Several fields serve another purpose on a root: pattern is the lifetime, and frictionX and
    // frictionY hold the muzzle offset that the updates read.
    root->pattern = lifetime;
    root->brightness = 255;
    root->onUpdate = update;
    root->onDraw = drawLaserRoot;
    root->frictionX = ox;
    root->frictionY = oy;
    return root;
}

void spawnStarLine(CMover* head, const LaserStarLine& line) {
    // Starts at 1 and stops one step short of the root, so neither end of the beam gets a star
    // from this loop.
    for (int i = 1; i <= line.count; ++i)
        spawnStarFromCancelledBullet(head->x + i * line.stepX, head->y + i * line.stepY, 0, 0, head, true);
}

void breakUp(CMover* head) {
    const CMover* root = head->parent;
    const CMover* shooter = root->parent;
    // Must be worked out before frictionX is set to 0 below, since the star count comes from that
    // length.
    const LaserStarLine line = laserStarLine(head);
    // A dead shooter is tested before the bullet cancel, so its beam ends for good even while a
    // cancel is running.
    if (shooter->hp < 1) {
        head->release();
        head->noCollision = 1;
        head->lastHitKind = shooter->lastHitKind;
        head->lastHitValue = shooter->lastHitValue;
        spawnStarLine(head, line);
    } else if (enemyState.bulletCancelMax > 0) {
        // A cancel may be running without a source record; the head then keeps the hit kind of 0
        // set by updateLaserHead.
        if (latestBulletCancel != nullptr) {
            head->lastHitKind = latestBulletCancel->lastHitKind;
            head->lastHitValue = latestBulletCancel->lastHitValue;
        }
        spawnStarLine(head, line);
        // With its length back at 0 the beam yields its line of stars once. On the next update it
        // has grown by speed only; at speed 20 and scale 1 that is 20 / 12, k is 1 and no line
        // results.
        head->frictionX = 0.0;
        head->onDraw = noOperationCallback;
        // During the cancel the muzzle keeps giving off a star every second frame, flying along
        // the beam at half the head's speed.
        if (head->age % 2 == 0)
            spawnStarFromCancelledBullet(head->x, head->y, std::cos(head->angle) * head->speed / 2,
                                         std::sin(head->angle) * head->speed / 2, head, true);
    } else {
        head->onDraw = drawLaserBeam;  // back after a cancel; it regrows from length 0
    }
}

void drawBodyCell(const CMover* head, int x, int y, int cell) {
    // The pivot lies on the cell's top edge, so the body hangs from the given point, and the
    // quarter turn lines its length up with the beam's angle.
    drawImageAboutPivotAtLayout(x, y, head->scale, head->angle - QUARTER_TURN, head->shadowImages[cell],
                                BODY_PIVOT_X, 0);
}

void drawSparkles(const CMover* head, const CMover* root, double q) {
    // One sparkle per body cell, less an allowance for speed. A 320 pixel beam with scale 1 and
    // speed 16 has q = 10 and gets 10 - 2 = 8. A short beam can give a negative n, and the loop is
    // then skipped.
    const int n = static_cast<int>(q / head->scale) - static_cast<int>(head->speed * 0.125);
    const double c = std::cos(head->angle);
    const double s = std::sin(head->angle);
    double px = root->x;
    double py = root->y;
    for (int i = 0; i < n; ++i) {
        const int j = (world.ship1.age + i + head->age) % 256;
        const int v = roundToNearest(noiseTable[j] * 5 / 256.0);
        // Noise dims single sparkles: v = 5 divides the brightness by 1.5, so 255 becomes 170.
        setBlendMode(BLEND_ADD, roundToNearest(head->brightness / ((v + 10) / 10.0)));
        // The row slides outward over four frames and then jumps back, which makes the light seem
        // to run along the beam.
        const double travel = 2 * (head->age % 4) * head->speed * head->scale;
        // On a beam that is upright to within a pixel, px keeps the root's x from before the loop;
        // py is treated the same way on a level beam.
        if (static_cast<int>(head->x - root->x) != 0) px = root->x + c * 32 * i * head->scale + c * travel;
        if (static_cast<int>(head->y - root->y) != 0) py = root->y + s * 32 * i * head->scale + s * travel;
        const int w = roundToNearest(noiseTable[j] * 10 / 256.0);
        drawImageRotated(head->images[(head->age + i) % HEAD_CELLS], 1, 0, px, py, head->scale / ((w + 15) / 10.0),
                         head->angle - QUARTER_TURN);
    }
}

}  // namespace

// Example at scale 1: a length of 240 gives k = 20, so 19 stars. With the root 240 to the left the
// step is -12, and the stars lie 12 to 228 pixels from the head.
LaserStarLine laserStarLine(const CMover* head) {
    const CMover* root = head->parent;
    const int k = static_cast<int>(head->frictionX / 12 * head->scale);
    // Also keeps k = 0 away from the divisions below, as happens with a beam that has not grown
    // yet.
    if (k <= 1) return {0, 0, 0};
    return {k - 1, static_cast<int>((root->x - head->x) / k), static_cast<int>((root->y - head->y) / k)};
}

void spawnLaserHead(CMover* root, int lifetime, double x, double y, double speed, double scale,
                    const int* headSheet) {
    // The first player's pad (the one chosen in the options) feels the shot.
    const int pad = settings.joypadNumber[0];
    if (settings.vibrationOn == 1 && pad != 0) startJoypadRumble(pad, static_cast<int>(300 * scale), RUMBLE_MS);
    CMover* head = allocateFromPool(false, world, world.bigBlastPool);
    // If the pool has no record, the root stays on alone: it glows and sparks for its lifetime
    // without a beam.
    if (head == nullptr) return;
    initMoverScaled(head, headSheet, x, y, 0, 0, scale);
    // shadowImages carries the body table, because images is already taken by the head;
    // drawBodyCell reads it.
    head->shadowImages = bodySheetOf(headSheet);
    head->animSpeed = 1.0;
    head->framesPerCycle = head->frameCount = HEAD_CELLS;
    head->boxLeft = head->boxRight = static_cast<int>(4 * scale);
    head->boxUp = head->boxDown = 1;
    head->speed = speed;
    if (playSession.gameMode == BOOST_MODE) head->speed += bulletRankSpeedFactor(3.0) * 0.15;
    head->parent = root;
    head->pattern = lifetime;
    // frictionX is the beam's current length. updateLaserHead grows it, and the hit box and the
    // star line are derived from it.
    head->frictionX = 0.0;
    head->killScore = 10;
    head->bonusValue = 1;
    head->onUpdate = updateLaserHead;
    head->onDraw = drawLaserBeam;
    head->brightness = 255;
    for (int i = 0; i < 2; ++i) {
        playSoundEffectHandle(soundEffectSlots[SE_LASER_GUN06]);
        playSoundEffectHandle(soundEffectSlots[SE_LASER_JYA00]);
    }
    spawnBlast(5, 19, x, y, 0.5);
    spawnBlastWith(4, 19, blastGrowFast, x, y, 0.4);
    spawnBlastWith(4, 19, blastGrowFast, x, y, 0.2);
    // Comes after the rank bonus so that the slowdown covers it too: a total speed of 16 becomes
    // 12.
    if (world.ship1.breakState == DOUBLE_BREAK_ON) head->speed = head->speed * 0.75;
}

void updateLaserHead(CMover* head) {
    const CMover* root = head->parent;
    head->stepMotion(NEVER_OFFSCREEN, NEVER_OFFSCREEN, NEVER_OFFSCREEN, false, true);
    head->angle = root->angle + head->workAngle;
    // A beam shakes the screen lightly every frame it exists.
    if (shakeMaxPower < 0) shakeMaxPower = 0;
    startShakeAndVibration(0, 1, 1, 1.0);
    // The head is placed anew from root, angle and length on each update, so the beam turns and
    // moves with its shooter.
    head->x = root->x + head->frictionX * std::cos(head->angle);
    head->y = root->y + head->frictionX * std::sin(head->angle);
    // Growth stops once the head is outside the 50 pixel margins and goes on if a turning beam
    // brings it back inside.
    if (!head->isOffscreenWithMargins(50, 50, 50)) head->frictionX += head->speed;
    if (head->age % 10 == 0) playSoundEffectHandle(soundEffectSlots[SE_LASER_GAS02]);
    if (head->age < head->pattern + 20 && head->age % 2 == 0) playSoundEffectHandle(soundEffectSlots[SE_LASER_JYA00]);
    // Follows the length just grown: at 100 the box reaches 115.
    head->boxUp = static_cast<int>(head->frictionX + 15);
    head->boxDown = static_cast<int>(head->scale * 36);
    // The beam stops hitting exactly here, while the fade and the narrowing below are still to be
    // seen.
    if (head->age == head->pattern) {
        head->brightness -= FADE_DROP;
        head->noCollision = 1;
    }
    if (head->age > head->pattern) {
        head->brightness = std::clamp(head->brightness - 2, 0, 255);
        head->scale = head->scale * 0.94;
        if (head->scale < MIN_SCALE) head->release();
    }
    // Cleared before breakUp, which may put in the kind of the kill or cancel. The other way round
    // that value would be lost.
    head->lastHitKind = 0;
    breakUp(head);
    // Tested after breakUp so that a beam whose root ended together with its shooter still turns
    // into stars first.
    if (root->state != MOVER_LIVE) {
        head->release();
        head->noCollision = 1;
    }
}

void drawLaserBeam(CMover* head) {
    const CMover* root = head->parent;
    const double d = moverDistance(root, head);
    const double q = d / BODY_CELL_LENGTH;
    // r is the length in cells, and the body cell of that number is drawn, so the cell has to grow
    // with the beam.
    double r = q / head->scale;
    int secondCell = -1;
    if (r > BODY_CELLS - 1) {
        // A beam longer than one piece gets a second one. 640 pixels at scale 1 give r = 20: cell
        // 15 is drawn at the root and cell 20 - 16 = 4 from 512 pixels on. An r between 15 and 16
        // also comes out as cell 0.
        secondCell = static_cast<int>(r - BODY_CELLS) % BODY_CELLS;
        r = BODY_CELLS - 1;
    }
    setBlendMode(BLEND_NORMAL, head->brightness);
    drawBodyCell(head, static_cast<int>(root->x), static_cast<int>(root->y), static_cast<int>(r));
    if (secondCell >= 0) {
        const double reach = BODY_PIECE_LENGTH * head->scale;
        setBlendMode(BLEND_NORMAL, head->brightness / 2);
        drawBodyCell(head, static_cast<int>(root->x + std::cos(head->angle) * reach),
                     static_cast<int>(root->y + std::sin(head->angle) * reach), secondCell);
    }
    setBlendMode(BLEND_NORMAL, 255);
    drawSparkles(head, root, q);
    const int image = head->images[head->frame];
    const double angle = head->angle - QUARTER_TURN;
    // The head is layered from a half-size glow, the plain image and a second glow capped at 128,
    // so it fades with brightness while the last layer never outshines half strength.
    setBlendMode(BLEND_ADD, head->brightness);
    drawImageRotated(image, 1, 0, head->x, head->y, head->scale * 0.5, angle);
    setBlendMode(BLEND_NORMAL, head->brightness);
    drawImageRotated(image, 1, 0, head->x, head->y, head->scale, angle);
    setBlendMode(BLEND_ADD, std::min(head->brightness, 128));
    drawImageRotated(image, 1, 0, head->x, head->y, head->scale, angle);
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnAttachedEffect(CMover* shooter, int colour, int ox, int oy, int lifetime, double angleOffset,
                         double headSpeed, double scale, double angleAdd, double factor) {
    colour = knownColour(colour, 2);
    CMover* root = startRoot(shooter, colour, ox, oy, lifetime, scale, DEGREE_TABLE_PI - shooter->angle,
                             updateLaserRoot);
    if (root == nullptr) return;
    root->angularSpeed = angleOffset;  // the muzzle's angle offset: the root never turns
    // Not yet part of root->angle; updateLaserRoot adds it on the first update. The speed field
    // below likewise stores a factor for the horizontal radius.
    root->workAngle = angleAdd;
    root->speed = factor;
    const double t = angleOffset + root->angle;
    const double x = shooter->x + 1.05 * ox * std::cos(t);
    const double y = shooter->y + oy + ox * std::sin(t);
    spawnLaserHead(root, lifetime, x, y, headSpeed, scale, headSheetOf(colour));
    // Remembers which object owned the shooter's record at this moment. rootStepStart compares it,
    // so without this line the first update would end the root.
    root->alpha = shooter->serial;
}

void spawnAttachedEffectSimple(CMover* shooter, int colour, int ox, int oy, int lifetime, double angle,
                               double headSpeed, double scale) {
    colour = knownColour(colour, 3);
    CMover* root = startRoot(shooter, colour, ox, oy, lifetime, scale, angle, updateLaserRootFixed);
    if (root == nullptr) return;
    // Only the root's cell changes. The head sheet below is still picked by colour 3.
    if (colour == 3) root->frame = ORANGE_ROOT_CELL;
    spawnLaserHead(root, lifetime, shooter->x + ox, shooter->y + oy, headSpeed, scale, headSheetOf(colour));
    root->alpha = shooter->serial;
}

namespace {

// The steps both root updates share before and after their placement.
bool rootStepStart(CMover* root) {
    const CMover* shooter = root->parent;
    if (root->alpha != shooter->serial) {  // the shooter's record holds another object now
        root->release();
        return false;
    }
    // Uses the position from the previous update, as the root is placed only after this step
    // returns.
    if (root->age % 2 == 0)
        spawnSparkShower(1, rootParticlesOf(root->frame), 0, 0, root->x, root->y, SHOWER_FRICTION, SHOWER_FRICTION,
                         root->scale);
    // The motion step runs before the callers place the root, so their position is the one that
    // stands.
    root->stepMotion(NEVER_OFFSCREEN, NEVER_OFFSCREEN, NEVER_OFFSCREEN, false, true);
    return true;
}

void rootStepEnd(CMover* root) {
    const CMover* shooter = root->parent;
    // Past its lifetime the root shrinks more slowly than the head, so at equal scale it outlasts
    // the beam that depends on it.
    if (root->age > root->pattern) {
        root->noCollision = 2;
        root->scale = root->scale * 0.95;
        if (root->scale < MIN_SCALE) root->release();
    }
    // A bulletCancelMax of 1 leaves the root standing, so the beam can grow again afterwards. From
    // 2 on the root goes, and the head follows through its own check.
    if (shooter->state != MOVER_LIVE || shooter->hp < 1 || enemyState.bulletCancelMax > 1) root->release();
}

}  // namespace

void updateLaserRoot(CMover* root) {
    if (!rootStepStart(root)) return;
    const CMover* shooter = root->parent;
    const double base = DEGREE_TABLE_PI - shooter->angle;
    const double t = base + root->angularSpeed;
    // frictionX is the radius of the muzzle's path and frictionY a plain shift down. With
    // frictionX = 40, factor 1.05 and t = 0 the root lies 42 to the right of the shooter.
    root->x = shooter->x + std::cos(t) * root->frictionX * root->speed;
    root->y = shooter->y + root->frictionY + std::sin(t) * root->frictionX;
    // The muzzle's angle offset is left out on purpose of the beam's direction: angularSpeed moves
    // the root, workAngle turns the beam.
    root->angle = root->workAngle + base;
    rootStepEnd(root);
}

void updateLaserRootFixed(CMover* root) {
    if (!rootStepStart(root)) return;
    // Here both fields are plain offsets, and the angle stays as given at spawn, so the beam does
    // not turn with the shooter.
    root->x = root->parent->x + root->frictionX;
    root->y = root->parent->y + root->frictionY;
    rootStepEnd(root);
}

void drawLaserRoot(CMover* root) {
    const double scale = root->scale;
    // The glow flickers by enlarging the scale for this draw only: a noise value of 128 gives 1.5
    // times the size. It is restored below because the update shrinks and tests the real scale.
    root->scale = scale * (100 + roundToNearest(noiseTable[root->age % 256] * 100 / 256.0)) / 100;
    setBlendMode(BLEND_ADD, root->brightness);
    drawMoverFramePlain(root);
    setBlendMode(BLEND_NORMAL, 255);
    root->scale = scale;
}

void spawnEffectEmitter(int lifetime, int ox, int oy, int colour, double angle, double headSpeed, double scale) {
    CMover* e = allocateFromPool(false, world, world.enemyPartPool);
    if (e == nullptr) return;
    // The emitter stands in as a shooter at 0, 0, so ox and oy act as the position of the muzzle.
    initMoverScaled(e, laserRootSlots, 0, 0, 0, 0, scale);
    // Needs at least 1 hp, because root and head both take a shooter below that for dead.
    e->maxHp = e->hp = 100;
    // The extra time lets the beam fade out, as its root is released once the emitter is gone. At
    // scale 1 the head needs 53 updates of the 60.
    e->pattern = lifetime + EMITTER_EXTRA_FRAMES;
    e->brightness = 255;
    e->onUpdate = updateLaserEmitter;
    spawnAttachedEffectSimple(e, colour, ox, oy, lifetime, angle, headSpeed, scale);
}

void updateLaserEmitter(CMover* e) {
    e->stepMotion(256, 256, 256, false, true);
    if (e->age == e->pattern) e->release();
}
