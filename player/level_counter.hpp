#pragma once
// Kill score and the level counter: a kill pays its points times a lock-on
// multiplier and times the level counter; progress amounts raise and lower
// the level counter in hundredths.

class CMover;

extern int levelCounter;          // 1..999,999
extern double levelFraction;      // hundredths toward the next level; may dip just below 0
extern int gameBestLevel;         // best level of the game while no continue is used
extern int stageBestLevels[8];    // best level per stage number, same condition
extern int scoreMultiplierWord;   // lock hits x this is a lock value; 4 during play

constexpr int LEVEL_COUNTER_MAX = 999999;

// The mover's kill points, multiplied, to the running score (nothing for 0 points).
void addKillScore(CMover* mover);
// A progress amount (either sign) to the level counter, after the halvings.
void addLevelProgress(double amount);
// The level counter, / 2 while the target ship is in break, / 4 in double break.
int levelCounterForBreak();
