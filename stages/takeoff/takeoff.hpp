#pragma once
// The take-off of stage 1: the launch submarine surfaces, opens its hatch,
// raises the catapult and fires the ships off; and the caption that offers
// to skip to the moment of the launch.
class CMover;
class CMyShip;

// The submarine (the 64-record flash pool); every player out of the game
// (join state 0) is held at 1 so that nobody joins during the take-off.
void spawnTakeOff(double x, double y);
void updateTakeOff(CMover* takeOff);
void drawTakeOff(CMover* takeOff);
// The live take-off object, or null.
CMover* findTakeOff();

// The blinking "PRESS START to SKIP" caption (the last free interface task).
void spawnSkipCaption();
void updateSkipCaption(CMover* caption);
void drawSkipCaption(CMover* caption);
// The caption's text in a language (0..7); English for any other value.
const char* skipCaptionText(int language);

// Where the launch leaves the submarine, and the ship it fires first.
constexpr int TAKE_OFF_LAUNCH_TIMER = 188;
// The ship on the catapult: ship 1, or ship 2 when only player 2 plays.
CMyShip* takeOffLeadShip();
// The normal play callbacks of a ship that takes over from the take-off.
void startShipPlay(CMyShip* ship);
