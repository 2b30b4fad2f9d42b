#pragma once
// Stage 4: a flight through the sky in seven sections that hand over to
// one another as the world's script. Above a cloud sea with clouds falling
// past the ships; into a cloud bank, where smoke trails behind the ships
// and the field drifts sideways; out above a city under a storm of rain,
// lightning and grey clouds; the mid-boss; the boss. No enemy comes through
// the map-position dispatchers: every one is a direct call keyed to the
// script frame, or to no enemy of the boss pools being alive.
#include "core/world/world.hpp"

// The sections after the first (stage4Script is declared with the other
// first scripts); the enemies compare the current script with some of them.
// The cloud bank: the waves of middle enemies 10, late in it without shadows.
void stage4CloudSection(StageContext& stage);
// The storm above the city, its frame counter restarted halfway.
void stage4StormSection(StageContext& stage);
// Waits for the boss pools to empty, then calls the mid-boss in.
void stage4MidBossSection(StageContext& stage);
// The mid-boss fight; flyers come without shadows while it runs.
void stage4MidBossFight(StageContext& stage);
// From the mid-boss's end to the boss (frame 3150 on after a boss-entry
// start); middle enemies 09 come without shadows in it.
void stage4BossSection(StageContext& stage);
// The boss fight: rain, lightning and clouds until the boss's death leads
// to the stage clear.
void stage4BossFight(StageContext& stage);

// The frame at which the ships leave the cloud bank.
constexpr int STAGE4_CLOUD_EXIT_FRAME = 3400;
// The boss section's frame and scroll speed after a boss-entry start.
constexpr int STAGE4_BOSS_ENTRY_FRAME = 3150;
constexpr double STAGE4_BOSS_ENTRY_SCROLL_SPEED = 21.579999999999753;
// The boss section's frame at which the boss comes.
constexpr int STAGE4_BOSS_FRAME = 3740;

// --- Shared with stage 5 ---
// Clouds falling past the ships: two on frames divisible by 10, a third on
// those divisible by 15.
void emitFallingSpriteShower(StageContext& stage);
// Four rain streaks a frame in stages 4 and 5 (each its own way); nothing
// in the other stages.
void emitStreakSprites();
