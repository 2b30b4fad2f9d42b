#pragma once
// The sinking death of the large flying enemies: a destroyed enemy keeps its
// record as a burning wreck that shakes, glows redder and sinks toward its
// shadow for 111 frames, with two small explosions and two blast sounds
// every sixth frame of the first 80, quiet from 80 to 110, then bursts and
// is released. One engine runs every such wreck; what differs between the
// enemy types (down to the period of the small explosions) is a
// SinkingDeath record.
//
// Every random draw of the run is made whether or not its value is used,
// so a replay stays in step: per explosion point x, y, size and one unused
// draw; per sixth frame the two sound draws; in the burst five draws and one
// unused one for each of its twenty sprites.
#include "core/mover/mover.hpp"

// When the burst pays its star burst (spawnStarBurstOnHit).
enum SinkingStars : int {
    SINKING_STARS_BEFORE_PIECES = 0,  // after the twenty sprites, before the pieces
    SINKING_STARS_AFTER_SHAKE = 1,    // after the final shake
    SINKING_STARS_NONE = 2,
};

// One debris ring of the burst (spawnDebrisRing, in the burst's layer).
struct SinkingRing {
    int count;
    double scale;
};

struct SinkingShake {
    int power;
    int frames;
    int amplitude;
    double timeFactor;
};

constexpr int SINKING_CENTRE_PIECE_SETS = 3;
constexpr int SINKING_RINGS = 2;

struct SinkingDeath {
    int margin;             // of the motion step, all three sides
    bool keepShipPanOnly;   // x -= the script's pan speed after the step
    double heightStep;      // taken off the height every frame (the shadow closes in)
    double fallStep;        // added to vy every frame
    double driftStep;       // taken off vx every frame
    bool flareAtAnyHeight;  // explosion points at y + randomUpTo(-200) + 100, not from the hit box
    int flareLayer;         // the small explosions of the first 80 frames and their blasts
    int burstSound;         // numbered sound effect of the burst
    int burstLayer;         // the burst's debris rings and blasts
    SinkingRing rings[SINKING_RINGS];
    int ringCount;
    // Ten pieces each at the centre (spreads 8, scales 1.5, 0.8 and 1.5),
    // then eight at each corner.
    const int* centrePieces[SINKING_CENTRE_PIECE_SETS];
    const int* cornerPieces;
    SinkingShake shake;
    SinkingStars stars;
    bool widenBoxForStars;     // hit box left and right doubled before the star burst
    MoverCallback afterRelease;  // after the release, before the parting shot
    bool partingShot;          // fireAtShip with the fourteen-bullet ring after the release
    int flarePeriod = 6;       // frames between the small explosions
    int ringLayer = -1;        // the burst's debris rings; -1: the burst's layer
    int spriteLayer = 17;      // the burst's twenty sprites
};

// The wreck of middle enemy 12, the one the others differ from.
extern const SinkingDeath standardSinkingDeath;

// One frame of the wreck.
void runSinkingDeath(CMover* wreck, const SinkingDeath& kind);
// The explosions and the burst of the frame alone, by the age the wreck's
// own motion step left: for a wreck that rides on another record.
void runSinkingDeathExplosions(CMover* wreck, const SinkingDeath& kind);
// The update callback of the standard wreck.
void runEnemySinkingDeath(CMover* wreck);

// The record of a destroyed enemy becomes the wreck: vx x 0.2, age 0, glow
// 0, untouchable, vy 0.5, the given update and draw, the given layer. The
// image's animation is left to the caller.
void becomeSinkingWreck(CMover* enemy, MoverCallback update, MoverCallback draw, int layer);

// The last moment of a large enemy that sinks, after its own blasts: its
// bullets cancelled for `cancelLifetime` frames (scoring, strength 2), the
// screen shaken, the record taken out of play and turned into the wreck.
void sinkDestroyedEnemy(CMover* enemy, int cancelLifetime, MoverCallback update, MoverCallback draw, int layer);

// Eight pieces at each corner (+-30, +-30) of a large enemy, spreads 5,
// frictions 1, scale 1: upper right, upper left, lower right, lower left.
void spawnCornerPieces(const CMover* enemy, const int* images);
