#pragma once
// The two ends of a run that clears the last stage. After the true ending
// (the extra boss's second form reached): the ending scene (the title logo
// on black, the sea with the surviving ships, the scrolling staff roll and
// its closing picture) under the post-game wait, which START or 7,300
// frames end with the name entry. Otherwise: the still not-all-clear
// picture for 820 frames, then the name entry.
class CMover;

// --- The ending scene (largeEnemyPool, draw layer 3) ---
// Called once by the post-game backdrop script at its frame 10; the
// position is rewritten by the first update. Nothing when the pool is full.
// Frees the stage-5, game-panel and ship images.
void startStaffRoll(double x, double y);
// The sea loop's sheets in turn, the veil lifting from age 781 and falling
// from 6001; at veil 254 the scene's images go and the name entry's load.
void updateEndingSea(CMover* scene);
// Every frame, in every backend: each drawn ship takes one random number
// (a shake of a fraction of a pixel), so the drawing is part of the play.
void drawEndingScene(CMover* scene);
// The same for the upright layouts, in place of drawEndingScene's own.
void drawEndingSceneVertical(CMover* scene);
// The staff-roll column for the owner's age: the logo's fade, the tiles of
// the language, common and closing sheets at their offsets below y, and the
// closing picture at endX.
void drawStaffRollColumn(double x, double y, double scale, double endX, const CMover* owner);

// The staff roll's tiles: a sheet, a tile of it and where it stands below
// the column's top, in column units (multiplied by the column's scale).
enum StaffRollSheet : int { STAFF_ROLL_LANGUAGE = 0, STAFF_ROLL_COMMON = 1, STAFF_ROLL_CLOSING = 2 };
enum StaffRollColumnX : int { STAFF_ROLL_AT_X = 0, STAFF_ROLL_AT_END_X = 1 };
struct StaffRollTile {
    double offset;
    StaffRollSheet sheet;
    int tile;
    double dx;          // added to the column's x (or to endX)
    double scaleFactor; // times the column's scale
    StaffRollColumnX from;
};
extern const StaffRollTile STAFF_ROLL_TILES[];
extern const int STAFF_ROLL_TILE_COUNT;

// --- The post-game wait (uiTaskPool) ---
// Clears every pool, then waits invisibly. Called once by the stage clear
// after the true ending; a second call while the wait lives does nothing.
void spawnPostGameWait();
// START of the leading ship (of either ship with both playing) darkens the
// screen over 255 frames; at black, or past age 7300, the post-game
// game-over menu takes over.
void updatePostGameWait(CMover* wait);
void drawPostGameWait(CMover* wait);

// --- The not-all-clear ending (fadePool) ---
// The picture of a clear that did not reach the extra boss's second form
// (extraBossWord 1: the first picture, 0: the second) and its music.
void spawnClearFadeToNameEntry();
void updateNotAllClearScreen(CMover* screen);
void drawNotAllClearScreen(CMover* screen);
