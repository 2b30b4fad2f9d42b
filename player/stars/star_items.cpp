// The five star spawners: burst items, hit stars, star items, homing stars
// and small stars. Each random draw is behaviour, in the order made here.
#include <algorithm>
#include <cstdint>

#include "assets/groups/groups.hpp"
#include "core/services/services.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "player/weapons/weapons.hpp"

namespace {

// Creates the five kinds of star and decides what each is worth, how large it is and how it
// behaves. A spawner takes a record from a pool, gives it the common start through initStar, then
// sets points, scale and hit box from the level, game mode and break state, and last installs the
// callbacks that move and collect it. When the pool gives no record the spawner stops before any
// random draw. The two collect callbacks pass the star to collectStar and then show its points.
constexpr double STAR_ANGLE = 1.570796327;
constexpr double STAR_ANGULAR_SPEED = 0.034906585;
constexpr int STAR_FRAMES = 20;
constexpr int HIT_STAR_BOX = 40;

// The ship of the source's targetHolder goes before the source's own aimShip. Null comes back when
// there is no source or neither ship is set.
CMyShip* shipOfSource(const CMover* source) {
    if (source == nullptr) return nullptr;
    if (source->targetHolder != nullptr && source->targetHolder->aimShip != nullptr)
        return source->targetHolder->aimShip;
    return source->aimShip;
}

void setStarBox(CMover* star, int half) { star->boxLeft = star->boxRight = star->boxUp = star->boxDown = half; }

// Reads the scale as it is now, so it must run after the scale is settled. The result is
// truncated: 0.45 gives 21 on each side.
void setBoxFromScale(CMover* star) { setStarBox(star, static_cast<int>(48 * star->scale)); }

// The start every star shares; the spin direction and frame are drawn by the caller.
void initStar(CMover* star, const int* images, double x, double y, double vx, double vy, double scale) {
    initMover(star, images, x, y, vx, vy, STAR_ANGLE, STAR_ANGULAR_SPEED, scale);
    star->framesPerCycle = STAR_FRAMES;
    star->frameCount = STAR_FRAMES;
    star->alpha = 255 - settings.starFadeLevel;
    star->onDraw = drawStarFrame;
}

// randomUpTo(1): 0 spins forward for star items and homing stars.
double drawnSpin(bool zeroForward) {
    const int r = randomUpTo(1);
    // Small stars pass false, so the same draw turns them the other way from star items and homing
    // stars.
    return (r == 0) == zeroForward ? 1.0 : -1.0;
}

void takeSourceShip(CMover* star, const CMover* source) {
    CMyShip* ship = shipOfSource(source);
    // When no ship is found, aimShip keeps what it held. The motion updates read through aimShip
    // without a null test, so it has to be set by the time they run.
    if (ship != nullptr) star->aimShip = ship;
}

// collectStar releases the record first, yet points and position are read afterwards, so release
// must leave those fields in place. The pop-up rises at 1 to 4 pixels a frame and drifts sideways,
// away from world.ship1.
void collectWithPopup(CMover* star) {
    collectStar(star);
    const int dy = randomUpTo(40);
    const int r = randomUpTo(3);
    const double vx = star->x >= world.ship1.x ? 2 : -2;
    spawnPickupPopup(star->killScore, star->x, star->y + dy - 10, vx, -1 - r, 1.0);
}

// The pop-up drifts back along the star's path at a fifth of its speed: a star with vx 10 gives
// -2. No random number is drawn here, unlike in collectWithPopup.
void collectWithTrailingPopup(CMover* star) {
    collectStar(star);
    spawnPickupPopup(star->killScore, star->x + 10, star->y, -star->vx / 5, -star->vy / 5, 1.0);
}

// A star item or homing star of starItemPool, flying for the source's ship.
CMover* newSourceStar(const CMover* source, double x, double y, double vx, double vy) {
    CMover* star = allocateFromPool(false, world, world.starItemPool);
    if (star == nullptr) return nullptr;
    initStar(star, starMSlots, x, y, vx, vy, 0.45);
    // The spin is drawn before the frame; swapping the two would change both results for the same
    // random sequence.
    star->animSpeed = drawnSpin(true);
    star->frame = randomUpTo(19);
    takeSourceShip(star, source);
    return star;
}

bool isBreaking(const CMyShip* ship) { return ship->breakState >= BREAK_ON; }

}  // namespace

void drawStarFrame(CMover* star) { drawMoverFrame(star); }

void spawnStarBurstItem(CMover* source, double x, double y) {
    CMover* star = allocateFromPool(false, world, world.starItemPool);
    if (star == nullptr) return;
    initStar(star, starMSlots, x, y, 0, 8, 0.45);
    star->angle = 0;
    // The call still advances the random sequence, so removing it would change the draws that
    // follow.
    randomUpTo(40);  // drawn, never used
    const int r30 = randomUpTo(30);
    // Gives -0.25 to 0.25. The middle draw, 15, would leave the star without rotation, so 0 is
    // replaced by 0.1.
    const double spin = (r30 / 10.0 - 1.5) / 6;
    star->angularSpeed = spin == 0 ? 0.1 : spin;
    // Both operands are integers, so -4 to 4 divided by 10 truncates to 0. The draw itself still
    // counts.
    star->vx = (randomUpTo(8) - 4) / 10;  // always 0
    const double speed = (randomUpTo(6) - 3) * 0.5;
    // A draw of 3 gives speed 0, which is replaced by 1.0.
    star->animSpeed = speed == 0 ? 1.0 : speed;
    star->frame = randomUpTo(19);
    takeSourceShip(star, source);

    const int level = scoreCounters.levelCounter;
    // The lock value counts fourfold, and just for a source killed by a lock shot. A hit value of
    // 3 gives 12, which passes the limit of 10 below: at level 50 the star is worth 12 * 50 * 10 =
    // 6000 instead of 5000.
    const int locks = source != nullptr && source->lastHitKind == LOCK_SHOT_KILL_CODE ? source->lastHitValue * 4 : 0;
    if (playSession.gameMode == GAME_MODE_BOOST) {
        const bool full = breakMeter.breakGauge == BREAK_GAUGE_FULL;
        star->killScore = full ? 1000 : 200;
        // BOOST sets points and size by whether the gauge is full and leaves the level out.
        star->scale = full ? 0.68 : 0.45;
    } else {
        star->killScore = locks > 10 ? pointsWord(static_cast<std::int64_t>(locks) * level * 10) : level * 100;
        star->scale = std::min(0.45 + level / (playSession.gameMode == GAME_MODE_UNLIMITED ? 30000.0 : 20000.0), 0.9);
    }
    setBoxFromScale(star);
    star->onUpdate = updateBurstStarDrift;
    star->onHit = collectWithPopup;
}

void spawnHitStar(bool big, CMyShip* ship, double x, double y) {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) return;
    CMover* star = allocateFromPool(false, world, world.hitStarPool);
    if (star == nullptr) return;
    const bool doubleBreak = ship->breakState == DOUBLE_BREAK_ON;
    initStar(star, doubleBreak ? starMSlots : starShotHitSlots, x, y, 0, 12, doubleBreak ? 0.4 : 0.5);
    const double speed = (randomUpTo(8) - 4) * 0.5;
    star->animSpeed = speed == 0 ? 1.0 : speed;
    star->frame = randomUpTo(19);
    star->aimShip = ship;
    const int level = scoreCounters.levelCounter;
    // Without a source the lock value counts as 10, so the lock-on counter alone can raise the
    // points.
    const std::int64_t value = starValue(nullptr, 10);
    if (doubleBreak) {
        star->itemKind = big ? STAR_HIT_BIG_DOUBLE_BREAK : STAR_HIT_DOUBLE_BREAK;
        // The value is held in 64 bits because six or seven times a value near STAR_VALUE_CAP
        // would not fit in 32.
        star->killScore = big ? pointsWord(value * (playSession.gameMode == GAME_MODE_BOOST ? 7 : 6)) : static_cast<int>(value);
        star->scale = std::min(0.4 + level / 30000.0, 0.65);
    } else {
        star->itemKind = big ? STAR_HIT_BIG : STAR_HIT;
        star->killScore = big ? pointsWord(value * 6) : static_cast<int>(value);
        // The 0.45 is applied after the cap, so the drawn scale runs from 0.225 at level 0 to at
        // most 0.495.
        star->scale = std::min(0.5 + level / (playSession.gameMode == GAME_MODE_BOOST ? 400.0 : 8000.0), 1.1) * 0.45;
        star->onDraw = drawTranslucentMoverFrame;
    }
    // Hit stars have a fixed box that does not follow their scale.
    setStarBox(star, HIT_STAR_BOX);
    // This comes last so that it replaces the alpha which initStar took from the settings.
    if (!shotsAllowedInPhase()) star->alpha = star->brightness = 128;
    star->onUpdate = updateBurstStarDrift;
    star->onHit = collectWithPopup;
}

CMover* spawnStarItem(CMover* source, double x, double y, double vx, double vy) {
    CMover* star = newSourceStar(source, x, y, vx, vy);
    if (star == nullptr) return nullptr;
    star->itemKind = STAR_ITEM;
    star->killScore = starValue(source, 100);
    const int level = scoreCounters.levelCounter;
    // BOOST has no upper limit here: level 600 gives 1.45, while the other modes stop at 0.8.
    if (playSession.gameMode == GAME_MODE_BOOST) star->scale = 0.45 + level / 600.0;
    else star->scale = std::min(0.45 + level / (playSession.gameMode == GAME_MODE_UNLIMITED ? 60000.0 : 30000.0), 0.8);
    setBoxFromScale(star);
    // The drift and fall updates call onAuxiliary until the bounce replaces itself with a callback
    // that does nothing.
    star->onAuxiliary = bounceStarOffSide;
    star->onUpdate = updateStarItemDrift;
    star->onHit = collectWithTrailingPopup;
    return star;
}

CMover* spawnHomingStar(int variant, CMover* source, double x, double y, double vx, double vy) {
    CMover* star = newSourceStar(source, x, y, vx, vy);
    if (star == nullptr) return nullptr;
    // lastHitKind carries the variant to updateHomingStarDrift, where 1 lets the star fly without
    // being near the ship.
    star->lastHitKind = variant;
    const CMyShip* target = targetShip();
    const bool boostFullGaugeStar = playSession.gameMode == GAME_MODE_BOOST && variant == 2;
    // The double break must be tested first, because isBreaking is true for it as well. The kind
    // follows the target ship's state, not that of the ship the star flies to.
    if (target->breakState == DOUBLE_BREAK_ON) star->itemKind = STAR_HOMING_DOUBLE_BREAK;
    else if (isBreaking(target)) star->itemKind = boostFullGaugeStar ? STAR_HIT : STAR_HOMING_BREAK;
    else star->itemKind = STAR_HOMING;

    const int level = scoreCounters.levelCounter;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            star->killScore = starValue(source, boostFullGaugeStar ? 10 : 50);
            star->scale = boostFullGaugeStar ? 0.42 : 0.45 + level / 600.0;
            break;
        case GAME_MODE_TIME_ATTACK:
            star->killScore = 200;
            star->scale = std::min(0.45 + level / 30000.0, 0.75);
            break;
        default:
            star->killScore = starValue(source, 100);
            star->scale = std::min(0.45 + level / (playSession.gameMode == GAME_MODE_UNLIMITED ? 60000.0 : 30000.0), 0.75);
            break;
    }
    setBoxFromScale(star);
    // The box was already set from the full scale, so the star is as easy to touch as before the
    // shrink.
    if (playSession.gameMode == GAME_MODE_UNLIMITED) star->scale *= 0.75;  // drawn smaller than its box
    star->onAuxiliary = bounceStarOffSide;
    star->onUpdate = updateHomingStarDrift;
    star->onHit = collectWithPopup;
    return star;
}

CMover* spawnSmallStar(CMover* source, double x, double y, double vx, double vy, double ax, double ay) {
    CMover* star = allocateFromPool(false, world, world.starItemPool);
    if (star == nullptr) return nullptr;
    initStar(star, starMSlots, x, y, vx, vy, 0.3);
    star->animSpeed = drawnSpin(false);
    star->frame = randomUpTo(19);
    if (source != nullptr) {
        // The source's aimShip is copied as it is, even if null, and its targetHolder is not
        // consulted.
        star->aimShip = source->aimShip;
        star->lastHitKind = source->lastHitKind;
        star->lastHitValue = source->lastHitValue;
    }
    star->itemKind = STAR_SMALL;
    // These two slots hold the acceleration that updateSmallStarDrift adds to vx and vy on each
    // update.
    star->workValues[1] = ax;
    star->workValues[2] = ay;
    const int level = scoreCounters.levelCounter;
    star->killScore = playSession.gameMode == GAME_MODE_TIME_ATTACK ? 20 : starValue(source, 20);
    // In BOOST the cap of 0.65 is reached at level 105; elsewhere it takes 10500, or 21000 in
    // UNLIMITED.
    const double growth = playSession.gameMode == GAME_MODE_BOOST ? level / 300.0 : level / (playSession.gameMode == GAME_MODE_UNLIMITED ? 60000.0 : 30000.0);
    star->scale = std::min(0.3 + growth, 0.65);
    setBoxFromScale(star);
    star->onAuxiliary = bounceStarOffSide;
    star->onUpdate = updateSmallStarDrift;
    star->onHit = collectWithTrailingPopup;
    return star;
}
