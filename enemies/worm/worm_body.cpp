// The worm's links: each steers to where its leader stood a frame ago,
// slowing when it closes in, and fires from both flanks. A link shot down
// becomes a husk that follows on; the chain death reddens each link, hands
// itself on after five frames and explodes the link after ten.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/worm/worm.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "player/stars/stars.hpp"

namespace {

constexpr int LINK_MARGIN = 512;
constexpr int SEGMENT_LAYER = 18;
constexpr int TAIL_LAYER = 19;
constexpr int HUSK_LAYER = 17;
constexpr int EFFECT_LAYER = 17;
constexpr int SPACING = 20;
constexpr double CLOSE_SQUARED = 625;  // 25 pixels
constexpr double FLANK = 17;
constexpr double QUARTER = 1.570796327;
constexpr double LAMP_BASE = 1.570796327;

// The tail is known by its destroy callback. becomeHusk leaves that callback alone, so turning
// into a husk does not hide which link is the tail.
bool isTail(const CMover* link) { return link->onHit == destroyWormTail; }
// The image set doubles as the husk flag: a link given partsBornSlots stops its flank fire and is
// paid as a husk in explodeWormSegment.
bool isHusk(const CMover* link) { return link->images == partsBornSlots; }

// The update callback, parent and link stay as they were, so a husk keeps its place, goes on
// moving and can still hand the chain death to its follower. The new draw callback leaves out the
// lamps.
void becomeHusk(CMover* link) {
    link->hp = link->maxHp;
    link->noCollision = 1;
    link->images = partsBornSlots;
    link->onDraw = drawDamageFlashMirrored;
    link->drawLayer = HUSK_LAYER;
}

// Boost mode gets no flank fire. Original mode fires on ages that divide by 60, or by 120 for
// novices; unlimited mode uses 60 for everyone and passes a count of three instead of one.
void fireFromFlanks(CMover* link) {
    const int mode = playSession.gameMode;
    const bool novice = playSession.noviceFlag != 0;
    const bool original = mode == GAME_MODE_ORIGINAL && link->age % (novice ? 120 : 60) == 0;
    const bool unlimited = mode == GAME_MODE_UNLIMITED && link->age % 60 == 0;
    if (!original && !unlimited) return;
    const double facing = directionToAngle(link->frame);
    // The muzzles sit a quarter turn to either side of the facing, 17 pixels out. Each takes its
    // own aim at the ship, so the two shots converge instead of running parallel.
    for (const double side : {QUARTER, -QUARTER}) {
        const double px = link->x + FLANK * std::cos(facing + side);
        const double py = link->y + FLANK * std::sin(facing + side);
        const double aim = angleToShip(px, py);
        if (original)
            fireBulletFan(bullet44Slots, 1, FLASH_RED, link, 0, px, py, aim, novice ? 1.2 : 2, 0, 1, 0.625, 4, 1);
        else
            fireBulletFan(bullet10BSlots, 1, FLASH_RED, link, 0, px, py, aim, 2, 0.523598776, 1, 0.625, 4, 3);
    }
}

// Runs once per update while the counter is at 100 or more. The first call raises 100 to 101, the
// fifth reaches 105 and marks the follower, the tenth reaches 110 and explodes this link.
// Neighbouring links therefore explode about five frames apart.
void runChainDeath(CMover* link) {
    // True for one step only, since the counter rises below. The kill details travel down the
    // chain here, each link copying them from its leader.
    if (link->pattern == WORM_CHAIN_DEATH) {
        link->onDraw = drawRedTint;
        link->brightness = 50;
        link->lastHitKind = link->parent->lastHitKind;
        link->targetHolder = link->parent->targetHolder;
    }
    stepMoverBrightness(link, 20);
    link->pattern += 1;
    // The tail, or a chain cut short by a full pool, has no follower.
    if (link->pattern == WORM_PASS_ON && link->link != nullptr) link->link->pattern = WORM_CHAIN_DEATH;
    if (link->pattern >= WORM_EXPLODE) explodeWormSegment(link);
}

// The parting shot of an exploding link, aimed from its centre. Novices get none in boost and
// original mode, but unlimited mode fires at them too.
void fireBack(CMover* link) {
    if (isFiringBlocked(link, true, true, true, 0)) return;
    const int mode = playSession.gameMode;
    const double aim = angleToShipFrom(link, link->x, link->y);
    if ((mode == GAME_MODE_BOOST || mode == GAME_MODE_ORIGINAL) && playSession.noviceFlag == 0)
        fireBulletFanEx(bullet18Slots, 1, FLASH_BLUE, link, spinEnemyBullet, 1, link->x, link->y, aim, 1.5, 0, 2, 1, 0,
                        0, 4, 1);
    else if (mode == GAME_MODE_UNLIMITED)
        fireBulletFanEx(bullet18Slots, 1, FLASH_BLUE, link, spinEnemyBullet, 1, link->x, link->y, aim, 2, 1.047197551,
                        2, 1.25, 0, 0, 4, 3);
}

}  // namespace

// Each new link becomes the leader of the next. Called with n = 18, it makes 19 links: number 18
// at y, 17 at y - 20, and the tail at y - 360.
void spawnWormBody(CMover* leader, int n, double x, double y) {
    for (; n >= 0; --n) {
        const bool tail = n == 0;
        // Ground-hugging links go under the flyers of their layer.
        CEnemy* link = spawnEnemyRecord(ENEMY_POOL_SMALL, LIST_FRONT, tail ? tailSlots : warm01PartsSlots, x, y, 0, 0);
        if (link == nullptr) return;
        link->frame = 16;
        link->framesPerCycle = 1;
        link->frameCount = 32;
        link->speed = leader->speed;
        // The chain is linked both ways: parent gives the point to steer to and the kill details,
        // link is the way the chain death travels.
        link->parent = leader;
        leader->link = link;
        // The place must stay below WORM_CHAIN_DEATH, or the link would start its life in the
        // chain death.
        link->pattern = n;
        setEnemyHitBox(link, 16, 16, 16, 16);
        if (tail) {
            link->scale *= 1.25;
            setEnemyHitPoints(link, playSession.noviceFlag != 0 ? 3000 : 18000);
            setEnemyPayment(link, 30000, 50);
            link->drawLayer = TAIL_LAYER;
            setEnemyCallbacks(link, updateWormSegment, drawWormSegment, destroyWormTail);
        } else {
            setEnemyHitPoints(link, 480);
            setEnemyPayment(link, 1000, 1);
            link->drawLayer = SEGMENT_LAYER;
            setEnemyCallbacks(link, updateWormSegment, drawWormSegment, destroyWormSegment);
        }
        leader = link;
        y -= SPACING;
    }
}

void updateWormSegment(CMover* link) {
    CMover* leader = link->parent;
    // This test must come before the one on the leader. In a chain death the leader is already
    // gone, and a marked link would otherwise release itself without exploding.
    if (link->pattern >= WORM_CHAIN_DEATH) {
        runChainDeath(link);
    } else if (leader->state != MOVER_LIVE) {
        // The head left: the chain unravels without explosions or payment.
        link->release();
        return;
    }
    // frictionX and frictionY hold the position before this frame's move, which the follower
    // steers to. They must be stored before stepMotion.
    link->frictionX = link->x;
    link->frictionY = link->y;
    stepDirectionFrame(link);
    moveTowardPoint(link, leader->frictionX, leader->frictionY, leader->speed);
    // The angle is mirrored left to right: the heading on screen is pi minus it. It is taken
    // before the slow-down, which can shrink the velocity to zero.
    link->angle = std::atan2(link->vy, -link->vx);
    const double dx = leader->x - link->x;
    const double dy = leader->y - link->y;
    const double d2 = dx * dx + dy * dy;
    // The factor falls with the squared distance: 1 at 25 pixels, 400 / 625 = 0.64 at 20, and 0
    // when the link stands on its leader.
    if (d2 < CLOSE_SQUARED) {
        link->vx *= d2 / CLOSE_SQUARED;
        link->vy *= d2 / CLOSE_SQUARED;
    }
    link->stepMotion(LINK_MARGIN, LINK_MARGIN, LINK_MARGIN, false, true);
    // The tail returns here, living or husk, so it has no flank fire. Its layer is chosen anew
    // each update, which also overrides the one set by becomeHusk.
    if (isTail(link)) {
        link->drawLayer = link->frame >= 8 && link->frame <= 24 ? SEGMENT_LAYER : TAIL_LAYER;
        return;
    }
    if (isHusk(link)) return;
    fireFromFlanks(link);
}

void drawWormLamps(CMover* link, double radius, double scale) {
    if (link->age % 2 != 0) return;
    const double theta = LAMP_BASE - directionAngles[(link->frame + 8) % 32];
    const double cx = radius * std::cos(theta);
    const double cy = radius * std::sin(theta);
    // The blend mode is shared drawing state, so it goes back to normal after the two lamps.
    setBlendMode(BLEND_ADD, 255);
    drawImageRotated(itemLightSlots[5], 1, 0, link->x + cx, link->y + cy, scale, 0);
    drawImageRotated(itemLightSlots[5], 1, 0, link->x - cx, link->y - cy, scale, 0);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawWormSegment(CMover* link) {
    drawWormLamps(link, 30, 0.3);
    drawDamageFlashMirrored(link);
}

// Shooting a segment down does not break the chain: the record stays as a husk, and its second
// payment waits for explodeWormSegment.
void destroyWormSegment(CMover* link) {
    destroyMover(link, false);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, link->x, link->y, link->vx, link->vy, 0.5, 1.25, SEGMENT_LAYER, 48);
    spawnBlast(3, EFFECT_LAYER, link->x, link->y, 1);
    becomeHusk(link);
    playNumberedSoundEffect(52, 2);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, link->x, link->y, 6, 1, 1, 1);
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_UNLIMITED) fireAtShip(link, PARTING_AIMED);
    else if (mode == GAME_MODE_BOOST && !isFiringBlocked(link, true, true, false, 0)) fireAtShip(link, PARTING_AIMED);
}

// Killing the tail leaves the rest of the worm alive; the chain death starts from the head alone.
// Unlike a segment's, this parting fire does not depend on the game mode.
void destroyWormTail(CMover* link) {
    destroyMover(link, false);
    const unsigned char mirror = isRightOfKiller(link);
    spawnEffectSprite(blast42Slots, 2, mirror, 0, 8, link->x, link->y - 8, link->vx, link->vy, 1, 2, SEGMENT_LAYER, 16);
    spawnEffectSprite(blast34Slots, 2, mirror, 0, 0, link->x, link->y, link->vx, link->vy, 0.75, 1, TAIL_LAYER, 24);
    spawnBlast(5, EFFECT_LAYER, link->x, link->y, 0.75);
    becomeHusk(link);
    playNumberedSoundEffect(94, 2);
    spawnExplosionPiecesUniform(6, hahenBlueSlots, link->x, link->y, 6, 1, 1, 1);
    spawnExplosionPiecesUniform(6, hahenParts01Slots, link->x, link->y, 6, 1, 1, 1);
    fireAtShip(link, PARTING_AROUND_EIGHT);
}

void explodeWormSegment(CMover* link) {
    link->release();
    const CMover* leader = link->parent;
    // Only husks go through destroyMover here. A link that was still alive when the chain death
    // came explodes with a star count of 0.
    if (isHusk(link)) {
        // A husk pays its kill a second time, over a box twice as wide.
        setEnemyHitBox(link, link->boxLeft * 2, link->boxRight * 2, link->boxUp * 2, link->boxDown * 2);
        link->starCount = 1;
        link->targetHolder = leader->targetHolder;
        link->lastHitKind = leader->lastHitKind;
        link->lastHitValue = leader->lastHitValue;
        destroyMover(link, true);
    } else {
        link->starCount = 0;
    }
    link->lastHitKind = leader->lastHitKind;
    spawnStarBurstOnHit(link);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, link->x, link->y, link->vx, link->vy, 0.6000000000000001, 1.5,
                      EFFECT_LAYER, 48);
    spawnBlast(3, EFFECT_LAYER, link->x, link->y, 1);
    playNumberedSoundEffect(58, 2);
    spawnExplosionPiecesUniform(6, hahenParts01Slots, link->x, link->y, 6, 1, 1, 1);
    spawnExplosionPiecesUniform(3, hahenSilverSlots, link->x, link->y, 6, 1, 1, 0.8);
    fireBack(link);
}
