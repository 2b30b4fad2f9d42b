#pragma once
// Inside the room only: the steps the new-game reset shares with the
// training start.
class CMyShip;

// Training record fields by index.
constexpr int TRAINING_FIELD_MODE = 1;
constexpr int TRAINING_FIELD_STAGE = 3;
constexpr int TRAINING_FIELD_AREA = 4;

// Serial counter 0, both result records back to a fresh play.
void resetGameResultWords();
// Stage score pairs, kill and item counts, extends, best level and the
// stage-script and HUD words.
void resetGameCounters();
// BOOST counts, break and boss words, per-stage bests and tallies.
void resetGameTallies();
// The training sub-code: the area of the chosen training record.
int trainingSubCode();
// Stage-start code 1 with sub-code 0: a plain stage start.
bool isPlainStageStart();
void reinitialiseShip(CMyShip* ship);
// Four deployed options, fresh options, update cleared for the placement.
void prepareShipForPlacement(CMyShip* ship);
