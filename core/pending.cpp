// Services of the game core that are not built yet.
#include "core/mover.hpp"
#include "core/pending.hpp"
#include "core/scenes.hpp"

void startupScene(World&) {}  // waits for the scenes
void menuScene(World&) {}     // waits for the scenes
void inGameScene(World&) {}   // waits for the scenes
void spawnShotHitEffect(CMyShot*, unsigned char, double, double, double, double, int) {}  // waits for the shot-hit effects
int gaugeSlideOffset = 0;                                // waits for the boss gauge
