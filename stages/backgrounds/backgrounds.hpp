#pragma once
// Background layers: records of the world's 32-record background pool that
// move with the stage's pan and scroll speeds and tile images across the
// play field. The tiled layer (with its sea glow), the stage-4 strip and
// view layers, the fading smoke layer, the two stage-5 shutters and the
// demonstration backdrop, the stage motion they share, and the helpers the
// stage scripts use to find and release background records.
//
// How a background uses its mover fields:
//   speed                 parallax: the share of the stage motion it follows
//   frictionX, frictionY  columns and rows of a tile block; the shutters'
//                         opening offsets; (stage-4 strip) 0 and the
//                         first-tile index
//   boxLeft + boxRight,   tile width and height, unscaled
//   boxUp + boxDown
//   height                tiles in the loop of a stage-4 strip
//   alpha                 fade: 0 opaque .. 255 invisible
//   brightness            the tiled draw's blend parameter; the stage-4
//                         strip's fade step
//   pattern               1 = a shutter has finished; the stage-4 index multiplier
//   kind                  horizontal flip of a stage-4 strip
//   noCollision           the layer a vertical shutter takes once open
// Draw layers 1, 2, 4, 6 and 16 interleave with the other pools; layer 22
// is the overlay above the play field. Every draw leaves blend 17 at 255.

class CMover;

// --- The stage motion ---
// x += (panSpeedB + panSpeedA) x parallax, then + vx; y += scrollSpeed x
// parallax, then + vy.
void moveWithStage(CMover* record);
// The same without the own drift.
void moveWithStageNoDrift(CMover* record);

// --- Tiled layers ---
// columns x rows tiles per block; tileWidth and tileHeight 0 take the size
// of the first image (10 x 10 while it is not loaded). Draw layer 1, blend
// parameter 255; the sea sheets get their glow draw. Returns the table it was
// given; null when the pool is full.
const int* spawnTiledBackgroundLayer(const int* images, int columns, int rows, double x, double y, double vx,
                                     double vy, double parallax, double scale, int tileWidth, int tileHeight);
// The draw spawnTiledBackgroundLayer gives a table: a sea-glow draw for the
// three sea sheets, else drawTiledBackgroundLayer. For the layers the stage
// scripts make in place.
void (*tiledLayerDrawFor(const int* images))(CMover*);
void updateTiledBackgroundLayer(CMover* layer);
void drawTiledBackgroundLayer(CMover* layer);
// One block of tiles with its top-left pivot at (bx, by).
void drawTiledLayerBlock(CMover* layer, double bx, double by);
// The tiled draw, then the sheet's glow image added over it.
void drawSeaLayerWithGlow01(CMover* layer);
void drawSeaLayerWithGlow02(CMover* layer);
void drawSeaLayerWithGlow03(CMover* layer);
// Pan A and scroll only, no drift; released at age 1500.
void updateExpiringTiledLayer(CMover* layer);

// --- Stage-4 layers ---
// A loop of 10 tiles that starts invisible and fades by fadeStep a frame.
void spawnStage4BackgroundLayer(const int* images, int drawLayer, unsigned char flip, int fadeStep, double x,
                                double y, double vx, double vy, double parallax);
void updateStage4BackgroundLayer(CMover* layer);
void drawStage4BackgroundLayer(CMover* layer);
// One column of rows tiles at scale 0.5; 512 x 64 tiles while the image is missing.
void spawnStage4ViewLayer(const int* images, int rows, double x, double y, double vx, double vy, double parallax);
void drawFadedTiledLayer(CMover* layer);

// --- The stage-2 smoke ---
// "bg/stage02/darkSmork" fading in to 70 over 700 frames, then pulsing.
void spawnFadingBackgroundLayer(double x, double y, double vx, double vy);
void updateFadingBackgroundLayer(CMover* layer);
void drawFadingBackgroundLayer(CMover* layer);

// --- The stage-5 shutters ---
// Thresholds of the scroll at which they shake and start to open.
constexpr double VERTICAL_SHUTTER_SHAKE_SCROLL = 4190;
constexpr double VERTICAL_SHUTTER_OPEN_SCROLL = 4200;
constexpr double HORIZONTAL_SHUTTER_SHAKE_SCROLL = 4170;
constexpr double HORIZONTAL_SHUTTER_OPEN_SCROLL = 4180;
// The vertical shutter; once open it moves to finalLayer (22: two halves on
// the overlay; else the single third cell).
void spawnScrollTriggeredSetPiece(int finalLayer, double x, double y);
void updateScrollTriggeredSetPiece(CMover* shutter);
void drawScrollTriggeredSetPiece(CMover* shutter);
// The horizontal shutter, whose two columns of cells part sideways.
void spawnShakingSetPiece(double x, double y);
void updateShakingSetPiece(CMover* shutter);
void drawShakingSetPiece(CMover* shutter);

// --- The mode demonstration's backdrop ---
// A scrolling grid of green lines.
void spawnDemoBackdrop();
void updateDemoBackdrop(CMover* backdrop);
void drawDemoBackdrop(CMover* backdrop);

// --- Finding and releasing background records ---
// The first (last) live record showing the table, in pool order; null without one.
CMover* findFirstBackground(const int* images);
CMover* findLastBackground(const int* images);
// Every live record showing the table (on the layer) is released.
void releaseBackgroundsShowing(const int* images);
void releaseBackgroundsOnLayer(int layer);
// Every background record is released; with markFree also free at once, so
// the same frame can spawn into the emptied pool.
void releaseAllBackgrounds(bool markFree);
