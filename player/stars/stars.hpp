#pragma once
// Star items: what destroyed and damaged enemies scatter. A star is worth
// points, flies to its ship once attracted, and on pickup counts one to
// twelve items. Also what an enemy gives back besides its kill points: a
// spray of stars, the destruction reward (level progress, gauge, counter
// refresh, a rate pop-up), and the point items that cancelled bullets turn
// into.

#include "player/scoring/scoring.hpp"

// What the rooms below ask of this room (starPickupCount, spawnStarBurstOnHit,
// dropStarsOnDestroy, spawnStarFromCancelledBullet) is declared with them in
// core/services.
#include "core/services/services.hpp"

class CMover;
class CMyShip;

// Star kinds (itemKind); a burst item keeps the default kind 1.
enum StarKind : int {
    STAR_HOMING = 100,
    STAR_HOMING_BREAK = 101,
    STAR_HOMING_DOUBLE_BREAK = 102,
    STAR_HIT = 103,
    STAR_HIT_DOUBLE_BREAK = 104,
    STAR_HIT_BIG = 105,
    STAR_HIT_BIG_DOUBLE_BREAK = 106,
    STAR_SMALL = 107,
    STAR_ITEM = 108,
};

constexpr int STAR_VALUE_CAP = 2000000000;

// The item counters are in scoreCounters (player/scoring).

// The points of a star: base x level x the better of the counter's value and
// the source's lock value (10 each at least) / 100, capped before the
// conversion, a multiple of 10.
int starValue(const CMover* source, int base);
// Items a star of this kind counts on pickup.
int starItemCount(int kind);

void spawnStarBurstItem(CMover* source, double x, double y);
// Not in TIME ATTACK.
void spawnHitStar(bool big, CMyShip* ship, double x, double y);
CMover* spawnStarItem(CMover* source, double x, double y, double vx, double vy);
// Variant 1 homes at once; variant 2 is the BOOST full-gauge shot-hit star.
CMover* spawnHomingStar(int variant, CMover* source, double x, double y, double vx, double vy);
CMover* spawnSmallStar(CMover* source, double x, double y, double vx, double vy, double ax, double ay);

// The pickup: score, item counters, statistics and the extend rule. The
// star's aimShip is the ship that touched it.
void collectStar(CMover* star);
// One item to both counters (the boss wreck's released stars).
void countCollectedItem();

void spawnPickupPopup(int points, double x, double y, double vx, double vy, double scale);
// 1 on a boss, mid-boss or small enemy, 2 on a large one, 0 on none.
int overlapsBoss(const CMover* mover);

// Per-phase updates of the star kinds and the pop-up (onUpdate callbacks).
void updateBurstStarDrift(CMover* star);
void updateStarItemDrift(CMover* star);
void updateStarItemFall(CMover* star);
void updateHomingStarDrift(CMover* star);
void updateHomingStarFlight(CMover* star);
void updateSmallStarDrift(CMover* star);
void updateStarHoming(CMover* star);
void updateSmallStarHoming(CMover* star);
void updatePickupPopup(CMover* popup);
// The side bounce of item, homing and small stars, once (onAuxiliary).
void bounceStarOffSide(CMover* star);
void drawStarFrame(CMover* star);
void drawPickupPopup(CMover* popup);

// --- Kill drops ---
void rewardCancelledBullet(CMover* item);
// The number that counts up to the break rate where a reward was paid.
void spawnRatePopup(CMover* enemy, bool lockKill, bool small, int hits);

void updateCancelItemWaiting(CMover* item);
void updateCancelItemPaying(CMover* item);
void updateCancelItemShown(CMover* item);
void updateRatePopupCounting(CMover* popup);
void updateRatePopupFading(CMover* popup);
void drawRatePopup(CMover* popup);
