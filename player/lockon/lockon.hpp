#pragma once
// Lock-on weapons: the lock scan, the lock rules and volleys, the homing
// missiles of TYPE-I, TYPE-II and TYPE-Z, and the TYPE-III gun pods.
#include "core/mover/mover.hpp"

// What the rooms below ask of this room (refusesLocks) is declared with them
// in core/services.
#include "core/services/services.hpp"

class CMyShip;
class CMyShot;

// The ship's lock routines: the scan that takes locks and the volleys that
// release them.
void lockScan(CMyShip* ship);
void fireTypeIVolley(CMyShip* ship);
void fireTypeIIVolley(CMyShip* ship);
void fireTypeIIIVolley(CMyShip* ship);

// The damage one lock is reckoned to deal, by break state, phase and players.
int lockDamageEstimate(const CMyShip* ship);
// The record whose hit points a lock counts: the parent of a mount point.
CMover* lockHitPointOwner(CMover* target);
// True when it locked the mover.
bool tryLockTarget(CMyShip* ship, CMover* mover);
// Removes every entry of the mover and gives back its locks of this ship.
void unlockTarget(CMyShip* ship, CMover* mover);
// The lock count of the ship's player on the mover.
int& lockCountOfShip(CMover* mover, const CMyShip* ship);
// A lock-on shot that ended gives back one lock of its target (none when
// null) and its place among the owner's shots in flight; neither below 0.
void giveBackLockShot(CMyShip* owner, CMover* target);

// The first free record of lockShotPool, or null.
CMyShot* freeLockShotRecord();

// --- Missiles ---
// Null when lockShotPool is full.
CMyShot* spawnTypeIMissile(CMover* target, CMyShip* ship, double x, double y, double angle, double speed,
                           double frictionX, double frictionY, double turnRate);
CMyShot* spawnTypeIIMissile(double x, double y, double angle, double speed, double frictionX, double frictionY,
                            CMover* target, CMyShip* ship);
// One turn-rate step of the heading toward the point, the short way.
void steerMissile(CMyShot* missile, double tx, double ty);
void missileUpdate(CMyShot* missile);
void typeIIMissileUpdate(CMyShot* missile);
void missileHit(CMyShot* missile);
void typeIIMissileHit(CMyShot* missile);
void drawMissile(CMover* missile);
void drawTypeIIMissile(CMover* missile);
// A fading copy that follows its leader one frame behind; null when
// trailPool is full.
CMover* spawnMissileTrail(CMover* leader, CMyShot* missile, int alpha);
void missileTrailUpdate(CMover* copy);
void drawMissileTrail(CMover* copy);

// --- Gun pods ---
CMyShot* spawnLockOnGun(double x, double y, double angle, double speed, double frictionX, double frictionY,
                        CMover* target, CMyShip* ship);
void gunOpen(CMyShot* gun);
void gunFire(CMyShot* gun);
void gunFadeOut(CMyShot* gun);
// The gun lets go of its target and gives the lock back.
void detachGun(CMyShot* gun);
void gunReturn(CMyShot* gun);
void drawLockOnGun(CMover* gun);
// The beam's damage in the c-th firing frame for the base damage.
int gunBeamDamage(int base, int c);

