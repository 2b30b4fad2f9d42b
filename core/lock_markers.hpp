#pragma once
// Lock markers, the sights on locked targets, and mount points, invisible
// hittable records that pass the damage they take on to their parent.
class CMover;
class CMyShip;

// The sight on a target the ship has just locked.
void spawnLockMarker(CMyShip* ship, CMover* target);
void lockMarkerUpdate(CMover* marker);
void drawLockMarker(CMover* marker);

// A proxy at the parent's position + (offsetX, offsetY) in smallEnemyPool
// (smallPool set) or largeEnemyPool; maxLocks becomes its lockCapacity.
void spawnMountPoint(CMover* parent, int offsetX, int offsetY, int maxLocks, int smallPool, int noGroundScroll,
                     int boxUp, int boxDown);
// As spawnMountPoint with a 24-pixel box; it goes once its age passes
// minimumAge and the parent has lost at least damageThreshold hit points.
void spawnOrbitingMountPoint(CMover* parent, int offsetX, int offsetY, int maxLocks, int smallPool,
                             int noGroundScroll, int minimumAge, int damageThreshold);
void mountPointUpdate(CMover* mount);
void orbitingMountPointUpdate(CMover* mount);
// Mount points are told apart by their image table.
bool isMountPoint(const CMover* mover);

// The marker's image table: the four ring images, then the spark's cells.
constexpr int LOCK_MARKER_IMAGE_COUNT = 11;
extern int lockMarkerSlots[LOCK_MARKER_IMAGE_COUNT];
