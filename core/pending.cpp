// Services of the game core that are not built yet.
#include "core/mover.hpp"
#include "core/pending.hpp"
#include "core/scenes.hpp"

void startupScene(World&) {}  // waits for the scenes
void menuScene(World&) {}     // waits for the scenes
void inGameScene(World&) {}   // waits for the scenes
void spawnExplosionSpriteSmall(double, double, double, double, double, int) {}  // waits for the effect sprites
void spawnBlast(int, int, double, double, double) {}                            // waits for the blasts
void spawnExplosionPiecesUniform(int, const int*, double, double, double, double, double, double) {}  // waits for the pieces
void spawnSparkSprite(const int*, unsigned char, double, double, double, double, double, double, double) {}  // waits for the sparks
void spawnSparkBurst(int, const int*, double, double, double, double, double) {}  // waits for the sparks
void spawnLightFlash(double, double) {}                  // waits for the effect sprites
void spawnShotHitEffect(CMyShot*, unsigned char, double, double, double, double, int) {}  // waits for the shot-hit effects
ShakeOffset shakeOffset = {0, 0};                        // waits for the screen shake
