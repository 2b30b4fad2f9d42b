#pragma once
// What an enemy gives back besides its kill points: a spray of stars, the
// destruction reward (level progress, gauge, counter refresh, a rate
// pop-up), and the point items that cancelled bullets turn into.

class CMover;

// The star spray of a hit or destroyed enemy, sized by its star count, the
// lock-on rate and the break state.
void spawnStarBurstOnHit(CMover* enemy);
// The reward of a destroyed enemy with kill points.
void dropStarsOnDestroy(CMover* enemy);
// A point item where a bullet was cancelled; with waits it stays hidden and
// pays nothing until the sweep from the source reaches it. Null when no
// record is free or the point lies outside the field.
CMover* spawnStarFromCancelledBullet(double x, double y, double vx, double vy, CMover* source, bool waits);
void rewardCancelledBullet(CMover* item);
// The number that counts up to the break rate where a reward was paid.
void spawnRatePopup(CMover* enemy, bool lockKill, bool small, int hits);

void updateCancelItemWaiting(CMover* item);
void updateCancelItemPaying(CMover* item);
void updateCancelItemShown(CMover* item);
void updateRatePopupCounting(CMover* popup);
void updateRatePopupFading(CMover* popup);
void drawRatePopup(CMover* popup);
