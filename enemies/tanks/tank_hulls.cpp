// The hulls: they crawl along their routine's path with the scroll, turning
// their direction frame toward their heading, and smoke once the turret is
// gone. A destroyed hull leaves an explosion, a ring, a ground mark of the
// stage and, in break, a parting shot.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/tanks/tanks.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

// Builds the three tank hulls with their turrets and shadows, moves them and blows them up. Each
// spawn function fills a HullLook and passes it to spawnHull, then attaches a turret and a shadow
// to the result. Each frame crawl steps the hull and runs its routine, and the hull's pattern,
// raised by a dying turret, decides whether it smokes. The destroy functions share explode and add
// their own ground mark, pieces and parting shot.
constexpr int HULL_SIDE_MARGIN = 512;
constexpr int HULL_TOP_MARGIN = 2000;
constexpr int HULL_BOTTOM_MARGIN = 512;
constexpr int SMOKE_LAYER = 17;
constexpr int BLAST_LAYER = 17;
constexpr double TURRET_ANGLE = 1.570796327;
constexpr int TANK03_LAYER = 3;

// Filled by position at each spawnTurret call, so the field order matters. The offsets are
// measured from the hull's centre.
struct TurretLook {
    const int* images;
    int hp;
    int killScore;
    double offsetX;
    double offsetY;
    double scale;
    MoverCallback update;
    MoverCallback destroyed;
};

void spawnTurret(CMover* hull, const TurretLook& look) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, look.images, hull->x, hull->y, 0, 0);
    // A full pool leaves the hull without a turret. Its pattern is not raised for that, so a
    // turret that was never made does not count as lost and brings no smoke.
    if (t == nullptr) return;
    // The turret starts out pointing down the screen and turns toward the ship from there.
    t->angle = TURRET_ANGLE;
    setEnemyHitPoints(t, look.hp);
    setEnemyPayment(t, look.killScore, 0);
    setEnemyHitBox(t, 32, 32, 32, 32);
    t->scale = look.scale;
    setEnemyCallbacks(t, look.update, drawPartIfVisible, look.destroyed);
    t->animSpeed = 1.0;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    t->shakeWithScreen = 1;
    // Copied once, so the hull's layer has to be set before its turret is made.
    t->drawLayer = hull->drawLayer;
    attachPart(t, {hull, look.offsetX, look.offsetY, TANK_TURRET_SLOT});
}

// frames is animSteps rows of 32 directions: 5 * 32 = 160 for Tank01 and 3 * 32 = 96 for the other
// two. The two numbers must change together. box is used for all four sides.
struct HullLook {
    const int* images;
    const int* shadowImages;
    int hp;
    int killScore;
    int starCount;
    int box;
    int animSteps;
    int frames;
    double interval;
    double scale;
    MoverCallback update;
    MoverCallback destroyed;
};

CEnemy* spawnHull(const HullLook& look, MoverCallback routine, double x, double y, double heading, double speed,
                  int layer) {
    CEnemy* h = spawnEnemyHeading(ENEMY_POOL_LARGE, LIST_FRONT, look.images, x, y, heading, speed);
    // The callers test for this null before they attach anything.
    if (h == nullptr) return nullptr;
    h->parent = nullptr;
    h->shakeWithScreen = 1;
    h->drawLayer = layer;
    setEnemyHitPoints(h, look.hp);
    setEnemyPayment(h, look.killScore, look.starCount);
    setEnemyHitBox(h, look.box, look.box, look.box, look.box);
    h->framesPerCycle = look.animSteps;
    h->frameCount = look.frames;
    h->animSpeed = look.interval;
    h->shadowImages = look.shadowImages;
    h->scale = look.scale;
    setEnemyCallbacks(h, look.update, drawPartIfVisible, look.destroyed);
    // crawl calls the routine without a test, so a hull that needs none still has to be given a
    // function that does nothing.
    h->onEvent = routine;
    return h;
}

void giveShadow(CMover* hull, double scale) {
    hull->height = 0.0;
    spawnShadow(hull, hull->drawLayer, 0, scale);
}

void crawl(CMover* h) {
    // The routine runs last, so a heading or speed it sets shows in the frame and the motion of
    // the next update.
    stepDirectionFrame(h);
    h->stepMotion(HULL_SIDE_MARGIN, HULL_TOP_MARGIN, HULL_BOTTOM_MARGIN, true, true);
    h->onEvent(h);
}

// While the turret is gone (counter 1) and the hull can be touched.
bool smokes(const CMover* h) { return h->pattern == 1 && h->noCollision == 0 && h->age % 4 == 0; }

void explode(CMover* h, double spriteScale, double ringScale, int sound) {
    destroyMover(h, true);
    // The explosion is given the scroll speed and not the hull's own, so it stays with the ground
    // where the hull died.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, h->x, h->y, 0, world.stage.scrollSpeed, spriteScale, 1.0, BLAST_LAYER,
                      48);
    spawnBlast(3, BLAST_LAYER, h->x, h->y, ringScale);
    playNumberedSoundEffect(sound, 2);
}

// Null images mean that the stage has no mark for this hull.
void markGround(CMover* h, const int* images) {
    if (images != nullptr) spawnMarkDecal(images, 0, h->drawLayer, h->x, h->y + 5, 1.0);
}

}  // namespace

CEnemy* spawnTank01(MoverCallback routine, double x, double y, double heading, double speed, int layer) {
    // The kill pays 150 in stage 5 and 250 elsewhere.
    const HullLook look{tank01BaseSlots, tank01ShadowSlots, 250, stageProgress.stageNumber == 5 ? 150 : 250, 1, 24, 5, 160, 3.0, 1.0,
                        updateTank01,    destroyTank01};
    CEnemy* h = spawnHull(look, routine, x, y, heading, speed, layer);
    if (h == nullptr) return nullptr;
    // The turret's offset cancels the scroll it adds after following the hull.
    spawnTurret(h,
                {tank01CannonSlots, 80, 110, 0, -world.stage.scrollSpeed, 1.0, updateTank01Cannon, destroySmallCannon});
    giveShadow(h, 1.0);
    return h;
}

CEnemy* spawnTank02(MoverCallback routine, double x, double y, double heading, double speed, int layer) {
    const HullLook look{tank02BaseSlots, tank02ShadowSlots, 400, stageProgress.stageNumber == 5 ? 400 : 770, 3, 32, 3, 96, 2.0, 1.0,
                        updateTank02,    destroyTank02};
    CEnemy* h = spawnHull(look, routine, x, y, heading, speed, layer);
    if (h == nullptr) return nullptr;
    // The offset is fixed here, whereas Tank01 takes its offset from the scroll speed at the
    // moment of the spawn.
    spawnTurret(h, {tank02CannonSlots, 100, 220, 1.0, -8.0, 1.0, updateTank02Cannon, destroyTank02Cannon});
    giveShadow(h, 1.0);
    return h;
}

CEnemy* spawnZakoTank03(MoverCallback routine, double x, double y, double heading, double speed) {
    int hp = playSession.gameMode == GAME_MODE_UNLIMITED ? 1500 : 960;
    // Set after the choice by mode, so the novice value of 700 also replaces the 1500 of the
    // unlimited mode.
    if (playSession.noviceFlag != 0) hp = 700;
    const HullLook look{zakoTank03BaseSlots, tank02ShadowSlots, hp, 1100, 4, 32, 3, 96, 2.0, 0.9,
                        updateTank02,        destroyZakoTank03};
    CEnemy* h = spawnHull(look, routine, x, y, heading, speed, TANK03_LAYER);
    if (h == nullptr) return nullptr;
    // The turret takes the hull's scale of 0.9, which spawnHull has already stored; its hit points
    // drop from 400 to 250 for novices.
    spawnTurret(h, {zakoTank03CannonSlots, playSession.noviceFlag != 0 ? 250 : 400, 330, 1.0, -16.0, h->scale,
                    updateZakoTank03Cannon, destroyZakoTank03Cannon});
    giveShadow(h, 0.9);
    return h;
}

void updateTank01(CMover* h) {
    crawl(h);
    if (smokes(h)) spawnSmokePuff(SMOKE_LAYER, h->x, h->y - 3, 0, -0.30000001192092896, 0.15);
}

// Also the update of ZakoTank03, whose spawn names this function.
void updateTank02(CMover* h) {
    crawl(h);
    if (smokes(h)) spawnSmokePuff(SMOKE_LAYER, h->x, h->y - 10, 0, -0.4000000059604645, 0.20000000298023224);
}

void destroyTank01(CMover* h) {
    explode(h, 0.42, 0.8, 52);
    // Both stay null outside stages 1 to 3 and 5.
    const int* first = nullptr;
    const int* second = nullptr;
    if (stageProgress.stageNumber >= 1 && stageProgress.stageNumber <= 3) {
        first = breakMarkSt01S01Slots;
        second = breakMarkSt01S02Slots;
    } else if (stageProgress.stageNumber == 5) {
        first = breakMarkSt05S01Slots;
        second = breakMarkSt05S02Slots;
    }
    // The test also guards the random draw: in stage 4, for example, no mark is left and the
    // random sequence does not advance here.
    if (first != nullptr) markGround(h, randomUpTo(1) == 0 ? first : second);
    spawnExplosionPiecesUniform(6, hahenGreenSlots, h->x, h->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(h, PARTING_AIMED);
}

void destroyTank02(CMover* h) {
    explode(h, 0.5, 1.0, 53);
    // Stage 3 gets no mark from this hull, although Tank01 leaves one there.
    if (stageProgress.stageNumber == 1 || stageProgress.stageNumber == 2)
        markGround(h, breakMarkSt01S02Slots);
    else if (stageProgress.stageNumber == 5)
        markGround(h, breakMarkSt05S02Slots);
    spawnExplosionPiecesUniform(5, hahenSilverSlots, h->x, h->y, 8.0, 1.0, 1.0, 1.2);
    spawnExplosionPiecesUniform(5, hahenSilverSlots, h->x, h->y, 8.0, 1.0, 1.0, 0.9);
    fireAtShip(h, PARTING_AIMED_THREE);
}

// destroyZakoTank03Cannon calls this with the turret, so h may be either record. Keep to fields
// that both have filled in.
void destroyZakoTank03(CMover* h) {
    explode(h, 0.45, 1.0, 53);
    markGround(h, breakMarkSt05S02Slots);
    spawnExplosionPiecesUniform(5, hahenBlueSlots, h->x, h->y, 8.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(5, hahenBlueSlots, h->x, h->y, 8.0, 1.0, 1.0, 0.75);
    fireAtShip(h, PARTING_AIMED);
}

void updateScriptedHolder(CMover* holder) {
    // Only motion and routine: no direction frame is stepped and no smoke is made, unlike the
    // hulls above.
    holder->stepMotion(200, 2000, 128, true, true);
    holder->onEvent(holder);
}
