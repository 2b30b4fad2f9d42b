#pragma once
// Break mode: the break gauge with its reserve and line, the break, double
// and line breaks and their controllers, captions and glows, and the
// training starts that begin already in break.
#include "core/records/records.hpp"

// What the rooms below ask of this room (currentBreakController,
// drawEnemyBulletTrails) is declared with them in core/services.
#include "core/services/services.hpp"

class CMover;
class CMyShip;
struct World;

// --- The gauge ---
constexpr double BREAK_GAUGE_FULL = 4608.0;
constexpr double BREAK_GAUGE_LINE_START = 921.0;
#define BREAK_METER_FIELDS(X)                                                                    \
    X(double, breakGauge, 0.0)              /* 0..4608; full is exactly 4608 */                      \
    X(double, breakReserve, 0.0)            /* gain kept while the gauge is full */                  \
    X(double, breakGaugeLine, BREAK_GAUGE_LINE_START) /* 921..4608 */                               \
    X(unsigned char, lineBreakActive, 0)    /* 1 from a line break's start to its end */             \
    X(int, breakRateWord, 100)              /* 0..100 */                                             \
    X(int, breakDamageWord, 0)              /* what the shot damage scaling reads; 255 while a */    \
                                            /* training break runs */
VANTACORE_RECORD(BreakMeter, BREAK_METER_FIELDS)
extern BreakMeter breakMeter;
// Every gain comes through here: scaled by mode, phase and stage; a full
// gauge starts the BOOST break.
void updateBreakGauge(CMyShip* ship, double amount);
// Modes 1-3, below break, while the reserve is not full: reserve += amount, at most 4608.
void addBreakReserve(CMyShip* ship, double amount);
// breakMeter.breakGaugeLine += delta, kept in 921..4608.
void moveBreakGaugeLine(double delta);

// --- Breaks ---
void startBreakMode(int length, CMyShip* ship);
void startDoubleBreak(int extraLength, CMyShip* ship);
void startLineBreak(CMyShip* ship);
// Training starts: a break (A: open-ended, B: with the count) or a double
// break (C) already past its start phase.
void spawnModeBreakControllerA(CMyShip* ship);
void spawnModeBreakControllerB(CMyShip* ship, int count);
void spawnModeBreakControllerC(CMyShip* ship, int count);
void updateBreakController(CMover* controller);
void updateDoubleBreakController(CMover* controller);
void updateLineBreak(CMover* controller);
void drawBreakController(CMover* controller);

// --- Captions, glows and trails ---
void updateBreakCaption(CMover* caption);
void drawBreakCaption(CMover* caption);
// Rising glows at the top right of the field; nothing in TIME ATTACK.
void spawnBreakSparkColumns();
// A rising glow band centred on (x, y).
void spawnSparkColumns(double x, double y);
