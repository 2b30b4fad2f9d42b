// Services of the player subsystem that are not built yet.
#include "player/join_state.hpp"
#include "player/player.hpp"

void handleStartPress(int) {}                        // waits for joining, credits and continues
void initPlayerShip(CMyShip*, int, InputRecord*) {}  // waits for the player ship
void updatePlayerShip(CMyShip* ship) { ship->CMover::update(); }  // waits for the player ship
void resetForNewGame() {}                            // waits for the play-state resets
void resetScoringState() {}                          // waits for the play-state resets
bool isShipInDeathSequence(const CMyShip*) { return false; }  // waits for the player ship
void addKillScore(CMover*) {}         // waits for the kill score
void spawnMilestonePopup(CMover*) {}  // waits for the BOOST milestone pop-up
void spawnStarBurstOnHit(CMover*) {}  // waits for the kill drops
void dropStarsOnDestroy(CMover*) {}   // waits for the kill drops
