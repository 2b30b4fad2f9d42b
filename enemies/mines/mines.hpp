#pragma once
// Mines and missiles: small shootable projectiles that larger enemies
// launch, all in smallEnemyPool (at the back of its list) in layer 20.
// Missiles fly straight; mines fall under a steady pull and from their
// 100th frame drift toward the ship. Shot down, each bursts, and most
// answer with revenge fire unless the shooter is close. A mine whose
// launcher is gone bursts harmlessly.
#include "core/mover/mover.hpp"

// The launcher becomes the projectile's parent. Direction in radians (0
// right, pi/2 down). Nothing when the pool is full.
// One hit point, pays 50; with a muzzle flash riding on the launcher.
void spawnMineMissile(CMover* launcher, double x, double y, double direction, double speed);
// Ends itself below y 460 in ORIGINAL and UNLIMITED with a parting bullet.
void spawnPodMissile(CMover* launcher, double x, double y, double direction, double speed);
// Destroyed, the mine takes 50 hit points from the launcher's own parent.
void spawnMine(CMover* launcher, double x, double y, double direction, double speed);
// With a shadow; it ignores the script's pan.
void spawnTrainMine(CMover* launcher, double x, double y, double direction, double speed);

void flyMineMissile(CMover* missile);
void updatePodMissile(CMover* missile);
// Both missiles; named apart from the draw of the player's lock-on missiles.
void drawEnemyMissile(CMover* missile);
void destroyMissile(CMover* missile);
void driftMine(CMover* mine);
void driftTrainMine(CMover* mine);
void drawMine(CMover* mine);
void destroyMine(CMover* mine);
void destroyTrainMine(CMover* mine);

// A mine keeps its launcher's serial here, to tell the launcher from a
// later occupant of its record.
inline int& mineLauncherSerial(CMover* mine) { return mine->workA; }
