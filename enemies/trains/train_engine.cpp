// The armoured engine: it rolls along its rails with a jolt, opens its
// hatches on a fixed cycle (cutting its hit points at every opening, so
// that damage dealt before counts only in proportion), launches eight mines
// toward the side of the targeted ship and closes again.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/trains/trains.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"

namespace {

constexpr int ENGINE_LAYER = 5;
constexpr double ENGINE_HEIGHT = 5.0;
constexpr int EFFECT_LAYER = 17;
constexpr int HATCH_FRAMES = 16;
constexpr double HATCH_INTERVAL = 2.0;
constexpr int STAGE2_OPENING = 200;
constexpr int STAGE2_UP_OPENING = 300;
constexpr int TIME_ATTACK_OPENING = 30;
constexpr int FIRST_CUT_ABOVE = 7500;
constexpr int SECOND_CUT_ABOVE = 2400;
constexpr double LAUNCH_LEFT = 4.36332313;
constexpr double LAUNCH_RIGHT = 5.061454831;
constexpr double MINE_SPEED = 12.0;
constexpr int WHEELS = 4;

enum EngineFacing : int { FACING_UP, FACING_LEFT, FACING_RIGHT };

struct EngineLook {
    const int* images;
    const int* shadows;
    bool horizontal;
};

const EngineLook ENGINE_LOOKS[] = {
    {train01ToTSlots, toTShadowSlots, false},
    {train01ToLSlots, toLShadowSlots, true},
    {train01ToRSlots, toRShadowSlots, true},
};

void setVerticalBox(CMover* e) { setEnemyHitBox(e, 32, 32, 56, 48); }

void face(CMover* e, EngineFacing facing) {
    const EngineLook& look = ENGINE_LOOKS[facing];
    e->images = look.images;
    e->shadowImages = look.shadows;
    if (look.horizontal)
        setEnemyHitBox(e, 56, 56, 48, 48);
    else
        setVerticalBox(e);
}

const TrainLaunchPoint* launchPoints(const CMover* e) {
    return e->images == train01ToTSlots ? trainVerticalLaunchPoints : trainHorizontalLaunchPoints;
}

void animateHatch(CMover* e, double interval) {
    e->animSpeed = interval;
    e->animCounter = 0;
    e->framesPerCycle = HATCH_FRAMES;
    e->frameCount = HATCH_FRAMES;
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
}

void stopHatch(CMover* e) {
    e->framesPerCycle = 1;
    e->frameCount = 1;
}

void cutHitPoints(CMover* e) {
    if (e->hp > FIRST_CUT_ABOVE) {
        e->hp = static_cast<int>(e->hp * 0.05);
        e->maxHp = e->hp;
    }
    if (e->hp > SECOND_CUT_ABOVE) {
        e->hp = static_cast<int>(e->hp * 0.8);
        e->maxHp = e->hp;
    }
}

void launchMine(CMover* e, const TrainLaunchPoint& p) {
    const double x = e->x + p.x;
    const double y = e->y + p.y;
    const double direction = e->angularSpeed;
    playEnemySoundEffect(1, 2);
    spawnMuzzleFlash(FLASH_RED, e, x, y, direction, 2.5);
    spawnTrainMine(e, x, y, direction, MINE_SPEED * y / 480);
}

// One frame of the engine from its first opening N. Stage-2 engines run the
// cycle wherever they are, but one lower than the hatch line does nothing
// past the opening and the side choice; time-attack engines hold the cycle
// while off the field.
void runEngine(CMover* e, int opening, bool timeAttack) {
    // The shadow sheets hold one image: a shadow frame following the hatch
    // (16 frames) would lie past them, so it stays on its single image.
    if (timeAttack)
        e->stepMotion(200, 300, 2000, true, false);
    else
        e->stepMotion(200, 2000, 50, true, false);
    e->onEvent(e);
    e->y += e->age % 2 == 0 ? 1 : -1;
    if (!timeAttack || !e->isOffscreenBySize()) e->pattern += 1;
    const int c = e->pattern;
    if (c == opening) {
        cutHitPoints(e);
        animateHatch(e, HATCH_INTERVAL);
    }
    if (c == opening + TRAIN_SIDE_AT) {
        stopHatch(e);
        e->angularSpeed = targetShip()->x < e->x ? LAUNCH_LEFT : LAUNCH_RIGHT;
    }
    if (!timeAttack && e->y > TRAIN_HATCH_LINE) {
        // Kept as the game has it: missing the restart here leaves the
        // counter running past the whole cycle for good.
        stopHatch(e);
        return;
    }
    const TrainLaunchPoint* points = launchPoints(e);
    for (int k = 0; k < TRAIN_LAUNCHES; ++k)
        if (c == opening + TRAIN_FIRST_LAUNCH_AT + TRAIN_LAUNCH_SPACING * k) launchMine(e, points[k]);
    if (c == opening + TRAIN_CLOSE_AT) animateHatch(e, -HATCH_INTERVAL);
    if (c == opening + TRAIN_RESTART_AT) {
        stopHatch(e);
        e->pattern = opening - TRAIN_RESTART_BACK;
    }
}

void startEngine(CMover* e, EngineFacing facing) {
    if (e->age == 0) face(e, facing);
}

int wheelFrame(const CMover* e) {
    const double turns = std::trunc(e->age * e->speed * 0.5);
    if (!std::isfinite(turns)) return 0;
    int f = static_cast<int>(std::fmod(turns, WHEELS));
    if (f < 0) f += WHEELS;  // a train backing up turns its wheels the other way
    return f;
}

}  // namespace

CEnemy* spawnTrain01(MoverCallback route, double x, double y, double heading, double speed) {
    const bool front = route == moveTrain01Right || route == moveTrain01RightLayer5;
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_LARGE, front ? LIST_FRONT : LIST_BACK, train01ToTSlots, x, y,
                                 std::cos(heading) * speed, std::sin(heading) * speed);
    if (e == nullptr) return nullptr;
    e->speed = speed;
    setEnemyHitPoints(e, playSession.gameMode == GAME_MODE_UNLIMITED ? 500000 : 150000);
    setVerticalBox(e);
    setEnemyPayment(e, 17680, 50);
    e->drawLayer = ENGINE_LAYER;
    e->shakeWithScreen = 1;
    e->animSpeed = 1.0;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->pattern = 0;
    setEnemyCallbacks(e, route, drawTrain01, destroyTrain01);
    giveEnemyShadow(e, toTShadowSlots, ENGINE_HEIGHT, 0, 1.0, ENGINE_LAYER);
    return e;
}

void moveTrain01Up(CMover* e) {
    startEngine(e, FACING_UP);
    runEngine(e, STAGE2_UP_OPENING, false);
    if (e->age > 1050) e->noCollision = 1;
    if (e->age > 1130) e->release();
}

void moveTrain01Left(CMover* e) {
    startEngine(e, FACING_LEFT);
    runEngine(e, STAGE2_OPENING, false);
}

void moveTrain01LeftTimed(CMover* e) {
    moveTrain01Left(e);
    if (e->age > trainAgeLimit(447, e->speed)) e->noCollision = 1;
    if (e->age > trainAgeLimit(500, e->speed)) e->release();
}

void moveTrain01LeftLayer7(CMover* e) {
    moveTrain01Left(e);
    e->drawLayer = 7;
}

void moveTrain01Right(CMover* e) {
    if (e->age == 0) {
        face(e, FACING_RIGHT);
        e->drawLayer = 7;
    }
    runEngine(e, STAGE2_OPENING, false);
}

void moveTrain01RightLayer5(CMover* e) {
    moveTrain01Right(e);
    e->drawLayer = 5;
}

void moveTimeAttackTrain01Left(CMover* e) {
    startEngine(e, FACING_LEFT);
    runEngine(e, TIME_ATTACK_OPENING, true);
}

void moveTimeAttackTrain01Up(CMover* e) {
    startEngine(e, FACING_UP);
    runEngine(e, TIME_ATTACK_OPENING, true);
}

void drawTrain01(CMover* e) {
    drawDamageFlash(e);
    double stepX = 0;
    double stepY = 0;
    if (e->images == train01ToLSlots) {
        stepX = 25.6;
        stepY = 5;
    } else if (e->images == train01ToRSlots) {
        stepX = 26;
        stepY = 5.5;
    } else {
        return;
    }
    const int f = wheelFrame(e);
    for (int i = 0; i < WHEELS; ++i)
        drawImageRotated(wheelSlots[f], 1, 0, e->x - 47 + stepX * i, e->y + 37 + stepY * i, 1, 0);
}

void destroyTrain01(CMover* e) {
    destroyMover(e, true);
    spawnBigExplosion(e->x, e->y, e->drawLayer);
    spawnBlast(5, EFFECT_LAYER, e->x, e->y, 1.0);
    for (const double scale : {0.6, 0.5, 0.3, 0.3}) spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, scale);
    playLargeExplosionSound();
    spawnExplosionPiecesUniform(10, hahenSilverSlots, e->x, e->y, 8, 1, 1, 1.25);
    spawnExplosionPiecesUniform(10, hahenParts01Slots, e->x, e->y, 8, 1, 1, 1.0);
    startBulletCancel(e, 1, 1, 2);
    startShakeAndVibration(700, 15, 3, 1.5);
    fireAtShip(e, PARTING_RING_FOURTEEN);
}
