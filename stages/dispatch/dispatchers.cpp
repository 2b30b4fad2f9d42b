// The four dispatchers and their kind tables.
#include "stages/dispatch/dispatch.hpp"

#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "stages/stages.hpp"

namespace {

// Added to x by the map-position and column dispatchers. The frame and formation dispatchers add
// pan offset B instead.
constexpr int FIELD_X = 70;
// The two layers are the last argument of the tank spawners, so the same tank kind can be placed
// by the map or by a formation on different layers.
constexpr int LAYER_MAP = 3;
constexpr int LAYER_FORMATION = 5;

// The kinds both tables share, at (x, y).
bool spawnSharedKind(int kind, double x, double y, double p1, double p2) {
    // True means that the kind was handled here, which stops spawnMapKind from looking further; it
    // does not tell whether the spawner found room. Kind 1 ignores p2, and kinds 32 and 33 ignore
    // both parameters.
    switch (kind) {
    case 0: spawnZakoFly01(x, y, p1, p2); return true;
    case 1: spawnZakoFly02(x, y, p1); return true;
    case 15: spawnMiddleEnemy01(1, x, y, p1, p2); return true;
    case 16: spawnMiddleEnemy01(3, x, y, p1, p2); return true;
    case 17: spawnMiddleEnemy02(x, y, p1, p2); return true;
    case 32: spawnMapCannon02(x, y); return true;
    case 33: spawnMapCannon03(x, y); return true;
    default: return false;
    }
}

// The shared kinds are tried first and the switch holds those only the map table has. The callback
// reaches only the spawners that take one; for the other kinds it is dropped without notice.
void spawnMapKind(int kind, double x, double y, double p1, double p2, MoverCallback cb) {
    if (spawnSharedKind(kind, x, y, p1, p2)) return;
    switch (kind) {
    case 5: spawnTank01(cb, x, y, p1, p2, LAYER_MAP); break;
    case 6:
    case 8: spawnTank02(cb, x, y, p1, p2, LAYER_MAP); break;
    case 7: spawnZakoTank03(cb, x, y, p1, p2); break;
    case 10: spawnSpiderTank01(cb, x, y, p1, p2, 0); break;
    case 11: spawnSpiderTank01(cb, x, y, p1, p2, 1); break;
    case 12: spawnSpiderTank02(cb, x, y, p1, p2); break;
    case 18: spawnMiddleEnemy03(x, y, p1, p2); break;
    case 19: spawnMiddleEnemy04(0, x, y, p1, p2); break;
    case 20: spawnMiddleEnemy05(0, x, y, p1, p2); break;
    case 25: spawnMiddleEnemy10(x, y, p1, p2, 16); break;
    case 29: spawnMiddleEnemy14(x, y, p1, p2); break;
    case 34: spawnLaserCannon(x, y); break;
    case 35: spawnMiniCannon(x, y); break;
    case 36: spawnBigCannon(x, y); break;
    case 39: spawnBigTank45(cb, x, y, p1, p2, LAYER_MAP); break;
    case 40: spawnBigTank90(cb, x, y, p1, p2, LAYER_MAP); break;
    case 43: spawnBigTank225(cb, x, y, p1, p2, LAYER_MAP); break;
    case 44: spawnBigTank315(cb, x, y, p1, p2, LAYER_MAP); break;
    case 45: spawnZakoShip01(cb, x, y, p1, p2); break;
    case 46: spawnZakoShip01Armoured(cb, x, y, p1, p2); break;
    case 47: spawnMapTank(x, y); break;
    case 49: spawnTrain01(cb, x, y, p1, p2); break;
    case 50: spawnTrain02(cb, x, y, p1, p2); break;
    case 51: spawnRafflesiaSmall(x, y); break;
    case 52: spawnRafflesiaMedium(x, y); break;
    case 53: spawnRafflesiaLarge(x, y); break;
    case 54: spawnPitcherPlant(x, y); break;
    // The second parameter is a whole number for this kind. The fraction is cut toward zero, so
    // 2.9 becomes 2 and -2.9 becomes -2.
    case 55: spawnWorm01(x, y, p1, static_cast<int>(std::trunc(p2))); break;
    case 57: spawnMiddleTank01(cb, x, y, p1, p2); break;
    default: break;  // the kinds of the table that spawn nothing, and any above 57
    }
}

// The stage-1 building the kind-31 flashes belong to; null without one.
CMover* stageBuilding() {
    // The building is recognised by the address of its image table. If several are live, the first
    // in pool order is taken.
    for (CMover& record : world.backgroundPool)
        if (record.state == MOVER_LIVE && record.images == bgBuilding2Slots) return &record;
    return nullptr;
}

}  // namespace

bool spawnEnemyAtMapPosition(int kind, int x, int mapY, int lead, double p1, double p2, unsigned char panRelative,
                             MoverCallback callback) {
    const StageContext& s = world.stage;
    // With mapY 8000 and lead 50, d is 8494 - 8000 - 50 = 444. At speed 1 the event fires at
    // scroll 444, and sy below is 444 - 494 = -50, which is lead pixels above the top. At speed 2
    // it may fire at scroll 445 with sy = -49, so the enemy still sits on its map row.
    const int d = MAP_TOP_ROW - mapY - lead;
    if (!crossesMapRow(s, d)) return false;
    double sx = x + FIELD_X;
    if (panRelative) sx = sx + s.panOffsetA + s.panOffsetB;
    const double sy = s.scroll - (MAP_TOP_ROW - mapY);
    if (kind >= 0 && kind < MAP_KIND_COUNT) spawnMapKind(kind, sx, sy, p1, p2, callback);
    return true;
}

void spawnEnemyAtFrame(int frame, int kind, double x, double y, double p1, double p2) {
    const StageContext& s = world.stage;
    if (s.frame != frame) return;
    // Kind 31 needs a record to follow, so it is handled apart from the shared table. Its x and y
    // are passed on without the pan offset.
    if (kind == 31) {
        // Without the building the flash has nothing to follow: none is made.
        CMover* building = stageBuilding();
        if (building != nullptr) spawnStageFlash(building, x, y);
        return;
    }
    // The result of spawnSharedKind is ignored: a kind within the range that it does not know
    // spawns nothing.
    if (kind < 0 || kind >= FRAME_KIND_COUNT) return;
    spawnSharedKind(kind, x + s.panOffsetB, y, p1, p2);
}

// There is no frame or scroll test here, so every call with a listed kind asks for a tank. The
// caller must see to it that the call happens once.
void spawnFormationEnemy(int kind, MoverCallback callback, double x, double y, double p1, double p2) {
    const double sx = x + world.stage.panOffsetB;
    switch (kind) {
    case 5: spawnTank01(callback, sx, y, p1, p2, LAYER_FORMATION); break;
    case 6: spawnTank02(callback, sx, y, p1, p2, LAYER_FORMATION); break;
    case 39: spawnBigTank45(callback, sx, y, p1, p2, LAYER_FORMATION); break;
    case 43: spawnBigTank225(callback, sx, y, p1, p2, LAYER_FORMATION); break;
    default: break;
    }
}

// Even members step left by i / 2 and odd ones right by (i + 1) / 2, in steps of 30. About x =
// 100, members 0 to 4 stand at 100, 130, 70, 160 and 40.
int columnMemberX(int x, int i) { return i % 2 == 0 ? x - 30 * (i / 2) : x + 30 * ((i + 1) / 2); }

void spawnEnemyColumn(int x, int mapY, int count, double p1, double p2) {
    const StageContext& s = world.stage;
    for (int i = 0; i < count; ++i) {
        // The row of member i, with a fixed lead of 50. For mapY 8000, member 0 has m = 494 and
        // fires at scroll 444, and member 1 has m = 504 and fires at 454, each at y = -50. Above a
        // speed of 10, more than one member can fire in the same frame.
        const int m = MAP_TOP_ROW - mapY + 10 * i;
        if (crossesMapRow(s, m - 50)) spawnZakoFly01(columnMemberX(x, i) + FIELD_X, s.scroll - m, p1, p2);
    }
}
