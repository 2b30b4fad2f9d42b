// Services of the game core that are not built yet.
#include "core/mover.hpp"
#include "core/pending.hpp"

void spawnShotHitEffect(CMyShot*, unsigned char, double, double, double, double, int) {}  // waits for the shot-hit effects
void spawnScreenFade(unsigned int, int, int, int, int) {}  // waits for the screen fade
void spawnOwnerFollower(CMover*, double) {}  // waits for the owner followers
void spawnColourGlow(int, double, double) {}             // waits for the glows
void spawnShotSparkA(const int*, double, double, double, double) {}  // waits for the shot-hit effects
void spawnShotSparkB(const int*, double, double, double, double) {}  // waits for the shot-hit effects
