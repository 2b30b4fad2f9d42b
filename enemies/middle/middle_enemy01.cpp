// The rolling pod: it drops in closed, brakes, rolls a number of times set
// by its variant, unfolds its wings and then drifts to the middle of the
// field and climbs away, firing from its two side guns.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int POD_LAYER = 18;
constexpr int EFFECT_LAYER = 17;
constexpr double POD_SCALE = 1.1;
constexpr double DOWN = 1.570796327;
constexpr double DOWN_SINGLE = 1.5707963705062866;
constexpr int SOUND_HIT10 = 0;
constexpr int SOUND_LIMIT = 2;

// In time attack the pod ignores the script's pan and keeps only the ships'.
void keepShipPanOnly(CMover* e) {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) e->x -= world.stage.panSpeedA;
}

void playTwice(int sound) {
    playSoundEffectHandle(soundEffectSlots[sound]);
    playSoundEffectHandle(soundEffectSlots[sound]);
}

// The later check wins: unlimited mode gives 2000 even in stage 4, where the other modes give
// 2500.
int openHitPoints() {
    int hp = 1250;
    if (stageProgress.stageNumber == 4) hp = 2500;
    if (playSession.gameMode == GAME_MODE_UNLIMITED) hp = 2000;
    return hp;
}

// Ends the roll. From here the pod has its fighting hit points and a payment, in place of the
// closed values set by spawnMiddleEnemy01. The change to vx pushes toward x 360, and
// attackMiddleEnemy01 later magnifies whatever vx results.
void open(CMover* e) {
    e->images = middleEnemy01Slots;
    e->vx += e->x < 360 ? 0.05 : -0.05;
    setEnemyHitPoints(e, openHitPoints());
    // Replaces the enlarged box of the roll. These are starting values: openMiddleEnemy01 then
    // widens left and right by a pixel each frame.
    setEnemyHitBox(e, 30, 30, 30, 40);
    setEnemyPayment(e, 7600, 15);
    e->noCollision = 0;
    e->animCounter = 0;
    e->framesPerCycle = 32;
    e->frameCount = 32;
    e->frame = 0;
    e->onUpdate = openMiddleEnemy01;
    e->shadowImages = middleEnemy01ShadowSlots;
    playTwice(SE_ENEMY_MECHA33);
}

void fireAccelerating(CMover* e, double x, double y, double accel) {
    fireBulletEx(bullet10BSlots, 1, accelerateEnemyBullet, 0, FLASH_RED, e, x, y, DOWN, 1.0, 2.0, 0.9, 0.0, accel, 4);
}

void fireStraight(CMover* e, double x, double y, double speed, double scale) {
    fireBullet(bullet10RSlots, 1, 0, FLASH_RED, e, x, y, DOWN_SINGLE, speed, 2.0, scale, 4);
}

// Draws size, pace and turn in that order, as separate statements; inside one argument list C++
// would leave the order of the draws open. Draws of 10, 5 and -10 give scale 0.7, speed 2.5 and an
// angle of straight down, since the 10 degrees added to turn centre the scatter.
void fireScattered(CMover* e, double x, double y) {
    const int size = randomUpTo(20);
    const int pace = randomUpTo(10);
    const int turn = randomUpTo(-20);
    const double scale = (size + 60) / 100.0;
    const double speed = (pace + 20) / 10.0;
    const double angle = DOWN_SINGLE + degreeToRadian(turn + 10);
    fireBulletFan(bullet59Slots, 1, FLASH_RED, e, 0, x, y, angle, speed, 0, 1.0, scale, 4, 1);
}

// Two lasers from under the wings, pointing down.
void openLasers(CMover* e, int lifetime, double speed, double width) {
    spawnAttachedEffectSimple(e, 0, 30, 52, lifetime, DOWN, speed, width);
    spawnAttachedEffectSimple(e, 0, -30, 52, lifetime, DOWN, speed, width);
}

// Called each frame by attackMiddleEnemy01. Every volley is timed by e->age, which opening does
// not reset, so the wait before the first one depends on how long the roll took.
void fire(CMover* e) {
    const int mode = playSession.gameMode;
    const bool arcade = playSession.noviceFlag == 0;
    if (mode == GAME_MODE_BOOST) {
        if (!arcade || e->age % 60 != 32) return;
        // The lower shot of each gun accelerates twice as fast as the one 17 pixels above it, so
        // the pair stretches out on the way down.
        fireAccelerating(e, e->x + 30, e->y + 60, 0.04);
        fireAccelerating(e, e->x + 30, e->y + 43, 0.02);
        fireAccelerating(e, e->x - 30, e->y + 60, 0.04);
        fireAccelerating(e, e->x - 30, e->y + 43, 0.02);
        playEnemySoundEffect(SOUND_HIT10, SOUND_LIMIT);
    } else if (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_TIME_ATTACK) {
        if (stageProgress.stageNumber >= 4) {
            // Keyed to an age at which the pod has not yet opened: as timed it never fires.
            if (e->age == 150) {
                if (arcade)
                    openLasers(e, 180, 4.2, 0.8);
                else
                    openLasers(e, 120, 3.2, 0.7);
                e->vy -= 1.0;
            }
            return;
        }
        if (!arcade || e->age % 50 != 0) return;
        // Each gun fires four shots whose speeds make them change places: the 3.62 shot starts 17
        // pixels behind the 3.25 one and gains 0.37 a frame, so it passes after about 46 frames.
        for (const double side : {30.0, -30.0}) {
            fireStraight(e, e->x + side, e->y + 70, 3.25, 0.800000011920929);
            fireStraight(e, e->x + side, e->y + 70, 3.7, 0.8999999761581421);
            fireStraight(e, e->x + side, e->y + 53, 3.35, 0.699999988079071);
            fireStraight(e, e->x + side, e->y + 53, 3.62, 0.800000011920929);
        }
        playEnemySoundEffect(SOUND_HIT10, SOUND_LIMIT);
        // At rest the frame is 31, so a volley drops it to 27. The caller adds one before it calls
        // fire, so 27 is kept for this frame and 31 is back four frames later, well before the
        // next volley.
        e->frame -= 4;  // the recoil, taken back a frame at a time
    } else if (mode == GAME_MODE_UNLIMITED) {
        // Unlike the modes above, this one has no novice check: both difficulties get four bullets
        // every five frames.
        if (e->age % 5 != 0) return;
        fireScattered(e, e->x + 30, e->y + 60);
        fireScattered(e, e->x + 30, e->y + 60);
        fireScattered(e, e->x - 30, e->y + 60);
        fireScattered(e, e->x - 30, e->y + 60);
        playEnemySoundEffect(SOUND_HIT10, SOUND_LIMIT);
    }
}

}  // namespace

void spawnMiddleEnemy01(int rollVariant, double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy01RollSlots, x, y, vx, vy);
    if (e == nullptr) return;
    // The variant is the starting value of the roll counter that rollMiddleEnemy01 raises.
    e->animSpeed = rollVariant;
    setEnemyHitPoints(e, MIDDLE_ENEMY01_CLOSED_HP);
    setEnemyHitBox(e, 30, 30, 60, 65);
    setEnemyPayment(e, 0, 0);
    e->drawLayer = POD_LAYER;
    e->framesPerCycle = 20;
    e->frameCount = 20;
    e->frame = rollVariant == 1 ? 1 : 0;
    e->height = 50.0;
    setEnemyCallbacks(e, rollMiddleEnemy01, drawDamageFlash, destroyMiddleEnemy01);
    e->onExtraDraw = drawMoverOverlayPass;
    e->shadowImages = middleEnemy01RollShadowSlots;
    spawnShadow(e, EFFECT_LAYER, 0, 1.0);
    e->scale = POD_SCALE;
    // The casts drop the fraction: at 1.1 a side of 30 becomes 33, and one of 65 becomes 71 rather
    // than 71.5.
    e->boxLeft = static_cast<int>(e->boxLeft * POD_SCALE);
    e->boxRight = static_cast<int>(e->boxRight * POD_SCALE);
    e->boxUp = static_cast<int>(e->boxUp * POD_SCALE);
    e->boxDown = static_cast<int>(e->boxDown * POD_SCALE);
}

void rollMiddleEnemy01(CMover* e) {
    keepShipPanOnly(e);
    // pattern serves as a one-shot flag, so the entry sound plays only on the first frame below y
    // -80.
    if (e->pattern == 0 && e->y > -80) {
        playTwice(SE_DIRECT_MYDIRECT01);
        e->pattern = 1;
    }
    // Above 0.8 both axes lose 2% a frame. After that only vy changes, by 0.01 a frame, so a long
    // roll can bring the pod to a halt and start it climbing after about 80 frames.
    if (e->vy > 0.800000011920929) {
        e->vx *= 0.9800000190734863;
        e->vy *= 0.9800000190734863;
    } else {
        e->vy -= 0.009999999776482582;
    }
    if (animationEnded(e)) {
        e->animSpeed += 1.0;
        e->animCounter += 1;
        // Variant 1 counts 2, 3, 4 and opens after its third roll; variants 3 and 4 reach 4 and 5
        // at the end of their first.
        if (e->animSpeed > 3.0) open(e);
    }
    e->stepMotion(200, 200, 200, false, true);
}

void openMiddleEnemy01(CMover* e) {
    keepShipPanOnly(e);
    e->stepMotion(200, 200, 200, false, true);
    // Growth by 1% keeps the sign, so the pod speeds up in whichever direction it was already
    // moving when the roll ended.
    e->vy *= 1.0099999904632568;
    // The wings unfold.
    e->boxLeft += 1;
    e->boxRight += 1;
    if (!animationEnded(e)) return;
    // The opening is over, and 31 becomes the resting frame that attackMiddleEnemy01 counts back
    // up to after a recoil.
    e->framesPerCycle = 1;
    e->frame = 31;
    e->shadowFrame = 31;
    e->onUpdate = attackMiddleEnemy01;
    if (playSession.gameMode == GAME_MODE_UNLIMITED) openLasers(e, 300, 8.0, 0.8);
}

void attackMiddleEnemy01(CMover* e) {
    keepShipPanOnly(e);
    e->stepMotion(200, 200, 200, false, false);
    // Multiplying keeps the sideways direction chosen by open, while the steady loss in vy turns
    // any remaining descent into a climb.
    e->vx *= 1.0099999904632568;
    e->vy -= 0.009999999776482582;
    if (e->frame < 31) e->frame += 1;
    fire(e);
}

void destroyMiddleEnemy01(CMover* e) {
    // The record's position and vy are still read after this call, for the blasts, the pieces and
    // the parting shots.
    destroyMover(e, true);
    playNumberedSoundEffect(56, 2);
    spawnEffectSprite(blast34Slots, 1, 1, 0, 0, e->x + 45, e->y + 5, 0, -1.0, 1.1, 1.0, EFFECT_LAYER, 24);
    spawnEffectSprite(blast34Slots, 1, 0, 0, 0, e->x - 45, e->y + 5, 0, -1.0, 1.1, 1.0, EFFECT_LAYER, 24);
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x, e->y + 10, 0, e->vy, 0.7, 2.4, EFFECT_LAYER, 48);
    spawnBlast(5, EFFECT_LAYER, e->x, e->y, 1.0);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, 0.15);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, 0.15);
    spawnExplosionPieces(10, hahenBlueSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    const int dx[4] = {30, -30, 30, -30};
    const int dy[4] = {-30, -30, 30, 30};
    for (int k = 0; k < 4; ++k)
        spawnExplosionPieces(8, hahenSilverSlots, e->x + dx[k], e->y + dy[k], 5.0, 5.0, 1.0, 1.0, 1.0);
    fireAtShip(e, PARTING_AROUND_EIGHT);
}
