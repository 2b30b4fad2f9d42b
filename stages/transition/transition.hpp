#pragma once
// The stage transition: a screen-covering object that blacks the screen out
// behind a shutter of 100 tiles, clears the pools, swaps the stage assets,
// waits for the loads and starts the next stage (stageNumber + 1; 9 in time
// attack). When the object goes the tiles slide away and show the stage.
#include "core/records/records.hpp"

class CMover;

// The transition a full pool refused (its kind, -1 none), tried again each
// frame from the script slot until a record is free.
#define TRANSITION_WORDS_FIELDS(X) X(int, refusedKind, -1)
VANTACORE_RECORD(TransitionWords, TRANSITION_WORDS_FIELDS)
extern TransitionWords transitionWords;

// Kinds: 0 new play (assets loaded at once, shutter closed at once), 1 the
// next stage after a result (tiles slide in, nothing loaded at the start),
// 2 and 3 pools cleared at the start (3: shutter closed at once), 4 the
// time-attack restart (pools cleared, assets loaded, tiles slide in).
void beginStageTransition(int kind);
void stageTransitionUpdate(CMover* transition);
void drawTransitionBlackout(CMover* transition);
// One tile of the shutter (muzzleFlashPool); nothing when the pool is full.
void spawnTransitionShutterPiece(CMover* owner, int index, double x, double y);
void shutterPieceCloseUpdate(CMover* piece);
void shutterPieceOpenUpdate(CMover* piece);
// The tiles' draw; clearAllPools spares the records that carry it, so the
// shutter survives the pool clears it covers.
void drawShutterPiece(CMover* piece);

// Where tile i (0..99) closes: rows by i / 10 from both sides (even tiles
// from the right, odd from the left), columns by i % 10 down the screen.
double shutterClosedX(int index);
double shutterY(int index);
// Where tile i starts when the tiles slide in.
double shutterSlideInX(int index);
