// Services of the game core that are not built yet.
#include "core/fonts.hpp"
#include "core/mover.hpp"
#include "core/pending.hpp"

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
void drawAdditiveMoverFrameRotated(CMover*) {}            // waits for the object draw callbacks
void drawMoverFrameShaken(CMover*, int) {}                // waits for the object draw callbacks
void drawTextAligned(BitmapFont*, const char*, int, double, double, double, double) {}  // waits for the bitmap fonts
void spawnShotHitEffect(CMyShot*, unsigned char, double, double, double, double, int) {}  // waits for the shot-hit effects
void drawShipGlow(int, double, double, double) {}       // waits for the object draw callbacks
void drawNumberGrouped(int, const int*, int, int, int, double, double, double) {}  // waits for the number drawing
void drawWorld(World&) {}                                // waits for the world draw
void drawThanksMessage(int, int, int) {}                 // waits for the world draw
void drawVerticalPanels() {}                             // waits for the world draw
void spawnScreenFade(unsigned int, int, int, int, int) {}  // waits for the screen fade
