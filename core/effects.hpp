#pragma once
// Effect objects: blasts and trails, pieces, sparks and glows, electric
// sparks, effect sprites and explosions, and the screen shake. They never
// collide, but many draw from the game's random generator and whether a pool
// has room changes how many numbers are drawn, so the spawners follow the
// recorded program's draw order exactly, including draws made before a pool
// is known to have room and draws whose value is thrown away.
#include "core/mover.hpp"
#include "core/world.hpp"

// --- Ring images ---
// Five single slots, in this order: "blast/redRing", "blast/blueRing",
// "blast/goldRing", "blast/blastLight128", "blast/shockWave".
constexpr int RING_IMAGE_COUNT = 5;
extern int ringImages[RING_IMAGE_COUNT];

// --- Blasts and trails (no random draws) ---
// A ring of ringImages[frame] that grows 2 % and fades 5 a frame (effectPool).
// Frame 5 is the light flash drawn about three times larger.
void spawnBlast(int frame, int layer, double x, double y, double scale);
// A blast at brightness 255 driven by the given update (effectPool).
void spawnBlastWith(int frame, int layer, MoverCallback update, double x, double y, double scale);
void updateBlast(CMover* blast);
// Growth rules for spawnBlastWith: two motion steps a frame, growth 1 + k / age.
void blastGrowFast(CMover* blast);
void blastGrowSlow(CMover* blast);
// A star glint of the item-light table that pops up and shrinks (effectOverflowPool).
void spawnStarTrail(int frame, double x, double y);
void updateTrailGrow(CMover* trail);
void updateTrailShrink(CMover* trail);
// A smoke puff that fades behind a shot (trailPool).
void spawnShotTrail(double x, double y, const CMover* shot);
void updateShotTrail(CMover* trail);
// A sparkle on the boss gauge, from the given 16-record pool.
void spawnGaugeSpark(double x, double y, Pool<CMover, 16>& pool);
void updateGaugeSparkGrow(CMover* spark);
