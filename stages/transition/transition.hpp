#pragma once
// The stage transition: a screen-covering object that blacks the screen out
// behind a shutter of 100 tiles, clears the pools, swaps the stage assets,
// waits for the loads and starts the next stage (stageNumber + 1; 9 in time
// attack). When the object goes the tiles slide away and show the stage.
// What the rooms below ask of this room (beginStageTransition,
// drawShutterPiece) is declared with them in core/services.
#include "core/services/services.hpp"

class CMover;

#include "core/records/records.hpp"

// The transition a full pool refused (its kind, -1 none), tried again each
// frame from the script slot until a record is free.
#define TRANSITION_WORDS_FIELDS(X) X(int, refusedKind, -1)
VANTACORE_RECORD(TransitionWords, TRANSITION_WORDS_FIELDS)
extern TransitionWords transitionWords;

void stageTransitionUpdate(CMover* transition);
void drawTransitionBlackout(CMover* transition);
// One tile of the shutter (muzzleFlashPool); nothing when the pool is full.
void spawnTransitionShutterPiece(CMover* owner, int index, double x, double y);
void shutterPieceCloseUpdate(CMover* piece);
void shutterPieceOpenUpdate(CMover* piece);

// Where tile i (0..99) closes: rows by i / 10 from both sides (even tiles
// from the right, odd from the left), columns by i % 10 down the screen.
double shutterClosedX(int index);
double shutterY(int index);
// Where tile i starts when the tiles slide in.
double shutterSlideInX(int index);
