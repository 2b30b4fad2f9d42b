#pragma once
// Background objects: the scenery of the scrolling map. Vertical tile strips
// (buildings, floors, roads) with the updates the stage scripts combine with
// them, grid-shaped scenery objects, vertically looping layers of the boss
// areas and the repeated bridge layers of the time-attack stage. They are
// background-pool records with the field uses and stage motion of
// stages/backgrounds/backgrounds.hpp; in addition the frame count holds the
// number of tiles (cells) and tile i is entry i of the image table.
//
// Tile size: from the box initMover took from the first image at scale 1;
// a box of 10 x 10 (image not available at spawn) means 64 x 64 tiles.

#include "core/mover/mover.hpp"

// The never-loaded table that makes a scenery object the stage-5 final background.
extern int finalBackgroundMarkerSlots[1];

// --- Tile strips: tile 0 is the topmost; x is relative to 290 ---
void spawnTileStripLayer(const int* images, int drawLayer, int count, MoverCallback update, double x, double y,
                         double parallax, double scale);
void spawnUnscaledTileStripLayer(const int* images, int drawLayer, int count, MoverCallback update, double x,
                                 double y, double parallax);
// With updateScrollingTileLayer and the faded draw.
void spawnScrollingTileLayer(const int* images, int drawLayer, int count, double x, double y, double parallax);

// The strip updates a script may pass.
// The stage motion without drift, and the release of tiles that have
// scrolled below the screen for good (every 8th frame, not for the tables
// that are kept).
void updateScrollingTileLayer(CMover* strip);
// Additive and pulsing 128..255.
void updateGlowingTileLayer(CMover* strip);
// Pans without scrolling during the take-off; scrolls once the main stage-1 section runs.
void updateStage1TakeOffStrip(CMover* strip);
// When the scroll stops: onto the overlay layer, fading out.
void updateStripHideOnStop(CMover* strip);
// When the scroll stops: fading out on its own layer.
void updateStripFadeOnStop(CMover* strip);
// For scenery objects: invisible up to scroll 3000, then drifting smoke.
void updateDriftingSmoke(CMover* object);

// The entry of tile i of a strip's table; a table runs on into the slots
// of the images declared after it. Null past the last slot there is.
int* stripTileSlot(const int* images, int i);
// The strip's tile height (64 while its image was missing at spawn).
int stripTileHeight(const CMover* strip);

void drawTileStrip(CMover* strip);
void drawTileStripFaded(CMover* strip);
void drawTileStripAdditive(CMover* strip);

// --- Scenery objects: grids of columns x rows cells ---
void spawnSceneryObject(const int* images, double columns, double rows, int drawLayer, MoverCallback update,
                        double x, double y, double scale);
void drawSceneryObject(CMover* object);
void drawSceneryObjectAlpha(CMover* object);
void drawSideWallScenery(CMover* object);
void drawFinalBackgroundScenery(CMover* object);

// --- Looping layers and bridges ---
void spawnLoopingLayer(const int* images, int count, unsigned char startHidden, double x, double y);
// Wraps up by one loop when it has scrolled below its top.
void updateLoopingLayer(CMover* layer);
void updateLoopingLayerFirstFrame(CMover* layer);
void drawScrollLayerTiles(CMover* layer);
void drawLoopingLayerFaded(CMover* layer);
void spawnLoopBridgeH(double x, double y);
void spawnLoopBridgeV(double x, double y);
void drawLoopBridgeH(CMover* bridge);
void drawLoopBridgeV(CMover* bridge);
