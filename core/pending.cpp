// Services of the game core that are not built yet.
#include "core/fonts.hpp"
#include "core/mover.hpp"
#include "core/pending.hpp"
#include "core/scenes.hpp"

void startupScene(World&) {}  // waits for the scenes
void menuScene(World&) {}     // waits for the scenes
void inGameScene(World&) {}   // waits for the scenes
BitmapFont* fontRecord(int) { return nullptr; }           // waits for the bitmap fonts
void clearFontGlyphTables() {}                            // waits for the bitmap fonts
void loadFontMetrics(BitmapFont*, int) {}                 // waits for the bitmap fonts
BitmapFont* fontOfKind(int) { return nullptr; }           // waits for the bitmap fonts
void setFontSpacing(int, double) {}                       // waits for the bitmap fonts
void drawFontString(BitmapFont*, const char*, int, int, double, double, double, double) {}    // waits for the bitmap fonts
void drawTextShadowed(BitmapFont*, const char*, int, int, double, double, double, double) {}  // waits for the bitmap fonts
int waveValue(int, int) { return 128; }                   // waits for the wave value
void drawMoverFramePlain(CMover*) {}                      // waits for the object draw callbacks
void drawMoverFrameRotated(CMover*) {}                    // waits for the object draw callbacks
void spawnExplosionSpriteSmall(double, double, double, double, double, int) {}  // waits for the effect sprites
void spawnBlast(int, int, double, double, double) {}                            // waits for the blasts
void spawnExplosionPiecesUniform(int, const int*, double, double, double, double, double, double) {}  // waits for the pieces
void drawTextAligned(BitmapFont*, const char*, int, double, double, double, double) {}  // waits for the bitmap fonts
void spawnSparkSprite(const int*, unsigned char, double, double, double, double, double, double, double) {}  // waits for the sparks
void spawnSparkBurst(int, const int*, double, double, double, double, double) {}  // waits for the sparks
void spawnLightFlash(double, double) {}                  // waits for the effect sprites
void spawnShotHitEffect(CMyShot*, unsigned char, double, double, double, double, int) {}  // waits for the shot-hit effects
void drawShipGlow(int, double, double, double) {}       // waits for the object draw callbacks
void drawNumberGrouped(int, const int*, int, int, int, double, double, double) {}  // waits for the number drawing
ShakeOffset shakeOffset = {0, 0};                        // waits for the screen shake
void spawnShotSparkA(const int*, double, double, double, double) {}  // waits for the shot-hit effects
void spawnShotSparkB(const int*, double, double, double, double) {}  // waits for the shot-hit effects
void spawnEffectSprite(const int*, int, unsigned char, int, int, double, double, double, double, double, double, int,
                       int) {}                                      // waits for the effect sprites
void spawnShotTrail(double, double, CMover*) {}                      // waits for the trails
void spawnSparkShower(int, const int*, unsigned char, unsigned char, double, double, double, double, double) {}  // waits for the sparks
void spawnRotatingEffect(int, double, double, double, double) {}    // waits for the pooled effect sprites
void spawnBlastWith(int, int, void (*)(CMover*), double, double, double) {}  // waits for the blasts
void blastGrowFast(CMover*) {}                                       // waits for the blasts
