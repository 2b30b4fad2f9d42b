#pragma once
// The training menu: further pages of the main menu object on which the
// player edits one of the stored training sets and starts a training run
// from it, at a stage's start, its boss or the extra boss, with the set's
// gauges and counters applied. The page is drawn by the shared list-menu
// renderer with the training layout (the rows' values, stops and hint are
// described here). The sets themselves live in the settings record
// (trainingSettings, trainingSlot), so they are saved with it.
class CMover;
struct MenuRowLook;

// The fields of a stored training set, in their stored order.
enum TrainingSetField : int {
    TRAINING_SET_LEVEL = 0,            // 0 NOVICE, 1 ARCADE
    TRAINING_SET_MODE = 1,             // 0 BOOST, 1 ORIGINAL, 2 UNLIMITED
    TRAINING_SET_SHIP = 2,             // 0..3, 4 TYPE-Z'
    TRAINING_SET_STAGE = 3,            // 1..5
    TRAINING_SET_AREA = 4,             // TrainingArea
    TRAINING_SET_REMAINING = 5,        // 0..8
    TRAINING_SET_BREAK_GAUGE = 6,      // 0..4608
    TRAINING_SET_SUB_GAUGE = 7,        // 0..4608
    TRAINING_SET_BOOST_BREAK = 8,      // BOOST: 0 off, 1 starts in break mode
    TRAINING_SET_BOMB_LINE = 9,        // 921..4608
    TRAINING_SET_STAR_COUNT = 10,      // 0..2,000,000
    TRAINING_SET_BOOST_TOTAL = 11,     // frames, 0..216,000
    TRAINING_SET_BOOST_CURRENT = 12,   // frames, 0..216,000
    TRAINING_SET_MAX_BREAK_STARS = 13, // 0..2,000,000
    TRAINING_SET_BREAK_RATE = 14,      // 1..25,000
    TRAINING_SET_BREAK_MODE = 15,      // other modes: 0 none, 1 break, 2 double break
    TRAINING_SET_BREAK_TIMER = 16,     // 26..516 (1032 in double break)
    TRAINING_SET_LOCK_RATE = 17,       // 0, 12, 16, ..., 128
    TRAINING_SET_LOCK_TIMER = 18,      // 1..999
};

// Where in its stage a training run starts. The mid-boss is never offered.
enum TrainingArea : int {
    TRAINING_AREA_STAGE_START = 0,
    TRAINING_AREA_MIDBOSS = 1,
    TRAINING_AREA_BOSS = 2,
    TRAINING_AREA_EX_BOSS = 3,
};

// The rows of the page; 6 to 14 mean other values in BOOST than in the
// other modes (the two text tables name them).
enum TrainingRow : int {
    TRAINING_ROW_SET = 0,
    TRAINING_ROW_LEVEL = 1,
    TRAINING_ROW_MODE = 2,
    TRAINING_ROW_SHIP = 3,
    TRAINING_ROW_STAGE_AREA = 4,
    TRAINING_ROW_REMAINING = 5,
    TRAINING_ROW_BACK = 16,
    TRAINING_ROW_START = 17,
};
constexpr int TRAINING_ROWS = 18;
// The sets the SET row offers; the tenth stored set is never chosen.
constexpr int TRAINING_SELECTABLE_SETS = 9;

// The training menu object while the training page is open (or a run it
// started is still fading it out); the stage transition and the pause's
// restarts keep it over their pool clears. Null otherwise.
extern CMover* trainingMenuObject;

// --- The pages (main menu object, menuSpritePool) ---
// 21 frames, then the page; it becomes the training menu object.
void updateTrainingMenuOpening(CMover* menu);
// The cursor, the edit of the row under it, BACK, cancel and START TRAINING.
void updateTrainingMenuPage(CMover* menu);
// 45 frames of a blinking START TRAINING while the stage transition runs.
void updateTrainingMenuClosing(CMover* menu);
void updateTrainingStartWait(CMover* menu);
// The training menu's draw: the shared menu drawing under another name.
void drawTrainingMenu(CMover* menu);

// One left/right step of a value on the player's input: a new press steps
// (and sets the key-repeat counter to 10); with heldRepeat a held key steps
// again on every frame once the counter has run out. Right is tried first.
// Without wrap the value stops at min and max; with it, it runs over to the
// other end. The tick sounds when the value changed.
void stepTrainingValue(int& value, int step, int min, int max, bool wrap, bool heldRepeat, int player);

// A row of set `set` that may not be edited now (and is greyed).
bool isTrainingRowDisabled(int row, int set);
// What the training rows show: placement, value texts, stops and the
// held-SHOT hint, for the shared list-menu drawing.
void describeTrainingPageRow(CMover* menu, MenuRowLook& row);

// --- The start ---
// Loads the images the chosen stage loads before its boss section (or
// before the extra boss), for a start in those areas; nothing while nobody
// plays. The pause's retry of such a start calls it again.
void startTrainingStage();
