#pragma once
// The lock-on counter: the multiplier a big lock-on kill puts on screen
// (value / 10) with the frames it has left. While it shows, kills and stars
// are worth that multiplier.

class CMover;

// The counter record of uiTaskPool, or null. lockCount1P holds the value
// (lock hits x scoreMultiplierWord), hp the frames left.
extern CMover* lockOnCounterObject;

constexpr int LOCK_ON_TIMER_MAX = 999;

// Creates or refreshes the counter for a lock-on kill with that many locks.
void showLockOnCounter(int hits);
// Adds frames to a showing counter's timer, at most 999.
void extendLockOnTimer(int frames);
void updateLockOnCounter(CMover* counter);
// The HUD's gauge panel calls it while the counter shows.
void drawLockOnCounter();
