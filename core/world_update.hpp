#pragma once
// One logical frame of play: replay input, every pool in its fixed order with
// the collision tests, the pan that follows the ships, the stage counters and
// the slow-motion decision. The order is behaviour: replays re-simulate it.
struct World;

// Per player: start was held in this update (the mode demonstration reads it).
extern unsigned char startHeld[2];
// 1 while the second enemy update of a frame runs.
extern unsigned char extraStepMarker;
// The level the HUD shows, chasing the level counter.
extern int levelDisplay;

void updateWorld(World& world);
// One replay frame of both players: recorded or played back by the replay mode.
void stepReplayFrame();

// The steps of updateWorld that have rules of their own.
// Whether enemies get a second update this frame (break mode speeds them up).
bool decideExtraStep(const World& world);
// Pan speed B from the ships' horizontal speeds; may move a ship standing still.
void followShipsWithPan(World& world);
// levelDisplay one step closer to the level counter.
void chaseLevelDisplay(int levelCounter);
