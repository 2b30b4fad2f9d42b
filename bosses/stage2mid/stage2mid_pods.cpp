// The stage-2 mid-boss's two pods: attached to the body's flanks they
// cannot be hit and fire twin bursts; once the gatling is gone they drop,
// unfold and fly waypoint loops with a cannon each. A pod shot down takes
// 40 percent of the body's hit points and moves the body's timeline on; a
// pod breaks when the body dies and flees when it escapes.
#include <initializer_list>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2mid/stage2mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "platform/sound.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int LARGE_TARGET = 4;
constexpr int GUN_SOUND = 2;  // "enemy/bigTank01/gun18_c.wav"
constexpr int GLOW_BLEND = 200;

// One leg of a flying route. The fly step takes the first entry whose until is above t, so a route
// must be sorted by until and its last entry must reach 720, the length of the loop.
struct Waypoint {
    int until;  // t below this
    double x, y, speed, step;
};

struct Muzzle {
    double dx, dy;
};

// What tells the two pods apart.
struct PodSide {
    const int* attachedImages;
    const int* attachedShadow;
    int boxLeft, boxRight;
    // The three updates a pod passes through in turn: attached, unfolding, flying. Each side needs
    // its own functions because the update pointer is also what tells which side a pod is.
    MoverCallback attached, unfold, fly;
    bool stepsFirst;  // the common steps before the step by the body's phase
    // While the body regroups the pod's age is wrapped by this number. The drop counts on the same
    // age, so it starts from a small value and not from the length of the fight.
    int regroupAgeModulus;
    double dropVx, dropAccel;
    // The drop lasts until the pod's age passes this.
    int openAge;
    const int* rollImages;
    double openDx, openDy;
    double flyDx, flyDy;
    int cannonVariant;
    double fleeX;
    Waypoint route[8];
    bool burstsLate;  // fires on body ages mod 40 above 20, else below 20
    Muzzle muzzles[2];
};

// The values are matched to PodSide's fields by position, so a field added or moved there must be
// added or moved in both tables.
const PodSide RIGHT = {partsRVSlots,
                       rollRShadowSlots,
                       50,
                       10,
                       updateStage2MidBossRightPod,
                       unfoldStage2MidBossRightPod,
                       flyStage2MidBossRightPod,
                       true,
                       3,
                       0.2,
                       0.05,
                       70,
                       rollRSlots,
                       -20,
                       -8,
                       -5,
                       2,
                       0,
                       860,
                       {{120, 470, 90, 3.0, 0.1},
                        {160, 485, 170, 3.0, 0.1},
                        {280, 240, 155, 4.0, 0.2},
                        {320, 255, 70, 3.0, 0.1},
                        {440, 470, 90, 4.0, 0.15},
                        {560, 255, 70, 4.0, 0.2},
                        {600, 240, 155, 3.0, 0.1},
                        {720, 485, 170, 4.0, 0.15}},
                       true,
                       {{19, 39}, {38, 24}}};

// The hit box and drop direction are mirrored. The route uses the same four points as the right
// pod's with the same time limits, paired so that the pods never head for the same point: while
// one makes for (470, 90) the other makes for (240, 155).
const PodSide LEFT = {partsLVSlots,
                      rollLShadowSlots,
                      10,
                      50,
                      updateStage2MidBossLeftPod,
                      unfoldStage2MidBossLeftPod,
                      flyStage2MidBossLeftPod,
                      false,
                      2,
                      -0.2,
                      0.015,
                      105,
                      rollLSlots,
                      22,
                      -3,
                      3,
                      1,
                      1,
                      -140,
                      {{120, 240, 155, 3.0, 0.1},
                       {160, 255, 70, 3.0, 0.1},
                       {280, 470, 90, 4.0, 0.2},
                       {320, 485, 170, 3.0, 0.1},
                       {440, 240, 155, 4.0, 0.2},
                       {560, 485, 170, 4.0, 0.15},
                       {600, 470, 90, 3.0, 0.1},
                       {720, 255, 70, 4.0, 0.15}},
                      false,
                      {{-20, 41}, {-40, 27}}};

// Builds a pod in its attached state. Its hit points are set now, but noCollision stays 1 until
// becomeFlying clears it.
void spawnPod(double dx, double dy, CMover* boss, const PodSide& side) {
    CEnemy* p = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, side.attachedImages, boss->x + dx, boss->y + dy, 0, 0);
    if (p == nullptr) return;
    p->parent = boss;
    p->animSpeed = 1.0;
    p->framesPerCycle = 6;
    p->frameCount = 6;
    setEnemyHitPoints(p, 35000);
    p->killScore = 40000;
    p->bonusValue = 300;
    p->starCount = 40;
    p->drawLayer = 17;
    p->itemKind = LARGE_TARGET;
    setEnemyHitBox(p, side.boxLeft, side.boxRight, 50, 40);
    p->noCollision = 1;
    setEnemyCallbacks(p, side.attached, drawDamageFlash, stage2MidBossPodDestroyed);
    p->onExtraDraw = drawMoverOverlayPass;
    p->pattern = 0;
    giveEnemyShadow(p, side.attachedShadow, 0, 0, 0.5, 17);
    for (int i = 0; i < 3; ++i) spawnMountPoint(p, 0, 0, 0, 1, 1, 24, 24);
}

// Motion, spin counter, the body's hit flag; gone with the body.
void attachedSteps(CMover* p) {
    const CMover* b = p->parent;
    p->stepMotion(200, 500, 500, false, false);
    // Counts updates since the last change of rotor speed.
    p->pattern += 1;
    p->hitThisFrame = b->hitThisFrame;
    if (b->state != MOVER_LIVE) p->release();
}

// Starts the opening animation. The counter and the frame go back to 0 so the ten cells play from
// the first one, since unfold waits for that animation to end before the pod may fly.
void openPod(CMover* p, const PodSide& side) {
    p->animSpeed = 3.0;
    p->framesPerCycle = 10;
    p->frameCount = 10;
    p->animCounter = 0;
    p->frame = 0;
    p->images = side.rollImages;
    p->x += side.openDx;
    p->y += side.openDy;
    playNumberedSoundEffect(87, 2);
    p->onUpdate = side.unfold;
}

// What an attached pod does in the body's phase; age as the update found it.
void followBodyPhase(CMover* p, const PodSide& side, int age) {
    const CMover* b = p->parent;
    // While the body fights or leaves, the pod just copies its velocity and stays on the flank.
    if (b->onUpdate == updateStage2MidBoss || b->onUpdate == updateStage2MidBossLeaving) {
        p->vx = b->vx;
        p->vy = b->vy;
    } else if (b->onUpdate == updateStage2MidBossRegrouping) {
        // The rotor spins up until the pod stops turning.
        p->age = age % side.regroupAgeModulus;
        p->vx = b->vx;
        p->vy = b->vy;
        // The speed value rises by 1.0 when the first cell comes round after more than 45 updates.
        // Changing only on cell 0 avoids a jump in the picture.
        if (p->pattern > 45 && p->frame == 0) {
            p->animSpeed += 1.0;
            p->pattern = 0;
            p->animCounter = 0;
        }
        // From 1.0 it takes six rises to pass this limit; one frame per cycle then holds the rotor
        // on a single cell.
        if (p->animSpeed > 6.0) p->framesPerCycle = 1;
    } else if (b->onUpdate == updateStage2MidBossNoGatling) {
        // The drop.
        p->height = 80;
        // The starting push is given once, at age 1. After that only the fall quickens: ten
        // updates later the right pod sinks at 0.7 and the left at 0.35, while the sideways drift
        // holds and carries them apart.
        if (age == 1) {
            p->vx = side.dropVx;
            p->vy = 0.2;
        } else {
            p->vy += side.dropAccel;
        }
        // The right pod opens after age 70 and the left after 105, so they take off one after the
        // other.
        if (age > side.openAge) openPod(p, side);
    }
}

// Two-pod twin bursts in the body's attack 1, the pods taking turns.
void fireTwinBursts(CMover* p, const PodSide& side) {
    // These bursts belong to original mode alone, and novices are spared them.
    if (playSession.gameMode != GAME_MODE_ORIGINAL || playSession.noviceFlag != 0) return;
    const CMover* b = p->parent;
    if (b->pattern % 10 != 1 || b->age % 4 != 0) return;
    const int w = b->age % 40;
    // With a burst every 4 frames, one pod fires at 0, 4, 8, 12 and 16 of each 40 and the other at
    // 24, 28, 32 and 36. At 20 both are silent.
    if (side.burstsLate ? w <= 20 : w >= 20) return;
    playEnemySoundEffect(GUN_SOUND, 2);
    const Muzzle& first = side.muzzles[0];
    const Muzzle& second = side.muzzles[1];
    // The first muzzle fires straight down; the second sends two slower, smaller bullets one
    // degree to either side.
    fireBulletDeg(90, bullet09RSlots, 1, FLASH_RED, p, p->x + first.dx, p->y + first.dy, 4.0, 1.5, 0.75, 6);
    fireBulletDeg(89, bullet09RSlots, 2, FLASH_RED, p, p->x + second.dx, p->y + second.dy, 3.2, 1.0, 0.4, 6);
    fireBulletDeg(91, bullet09RSlots, 2, FLASH_RED, p, p->x + second.dx, p->y + second.dy, 3.2, 1.0, 0.4, 6);
}

void updateAttached(CMover* p, const PodSide& side) {
    // Read before the steps below, so both pods judge the body's phase by the age they came in
    // with, whichever order they use.
    const int age = p->age;
    // Tested first, so a pod whose body has died breaks at once and does no more attached work.
    if (p->parent->onUpdate == stage2MidBossDeathRun) {
        breakStage2MidBossPod(p);
        return;
    }
    // The right pod moves before it reacts to the body's phase and the left one after, so a
    // velocity set there moves the left pod in the same update and the right one in the next.
    if (side.stepsFirst) attachedSteps(p);
    followBodyPhase(p, side, age);
    if (!side.stepsFirst) attachedSteps(p);
    if (p->y < 0) return;
    fireTwinBursts(p, side);
}

// From here the pod is a target of its own: it gets a new hit box, can be hit and carries a
// cannon. Age goes back to 0, which starts the route at its first leg.
void becomeFlying(CMover* p, const PodSide& side) {
    p->animSpeed = 4.0;
    p->framesPerCycle = 6;
    p->frameCount = 6;
    p->frame = 0;
    p->x += side.flyDx;
    p->y += side.flyDy;
    p->images = baseFlySlots;
    p->shadowImages = baseFlyShadowSlots;
    p->shadowFrame = 0;
    setEnemyHitBox(p, 35, 35, 35, 20);
    p->noCollision = 0;
    p->onUpdate = side.fly;
    p->onDraw = drawStage2MidBossFlyingPod;
    spawnFollowerSprite(p, 0, 0);
    p->age = 0;
    spawnStage2MidBossCannon(p, side.cannonVariant, 0, -26);
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA31]);
}

void unfold(CMover* p, const PodSide& side) {
    if (p->parent->onUpdate == stage2MidBossDeathRun) {
        breakStage2MidBossPod(p);
        return;
    }
    // The switch takes effect on the next update; this one still finishes the motion below.
    if (animationEnded(p)) becomeFlying(p, side);
    // The opening pod rises.
    p->stepMotion(200, 200, 200, false, true);
    // Changed after the step, so the lift is felt from the next update and grows each time.
    p->vy -= 0.2;
}

void fly(CMover* p, const PodSide& side) {
    const int age = p->age;
    const CMover* b = p->parent;
    // The pod moves first and is steered afterwards, so a new heading shows one update later.
    p->stepMotion(200, 200, 200, false, false);
    if (b->onUpdate == stage2MidBossDeathRun) {
        breakStage2MidBossPod(p);
        return;
    }
    if (b->onUpdate == updateStage2MidBossLeaving) {
        // The body escapes: the pod flees sideways, out of reach.
        p->noCollision = 1;
        // The target lies at the pod's own height, so it leaves level: to x = 860 for the right
        // pod and to -140 for the left.
        steerTowardPoint(p, side.fleeX, p->y, 3.0, 0.1);
        return;
    }
    // The route repeats every 720 frames. At age 900, t is 180, which skips the legs ending at 120
    // and 160 and takes the one ending at 280.
    const int t = age % 720;
    for (const Waypoint& w : side.route) {
        if (t >= w.until) continue;
        steerTowardPoint(p, w.x, w.y, w.speed, w.step);
        break;
    }
    // The rotor speeds up from 4 to 1 frame a cell.
    p->pattern += 1;
    // Each speed-up waits for more than 60 counted updates and for cell 0, and 1.0 is the floor.
    // The count carries over from the attached state, so the first change may come sooner.
    if (p->animSpeed > 1.0 && p->pattern > 60 && p->frame == 0) {
        p->animSpeed -= 1.0;
        p->pattern = 0;
        p->animCounter = 0;
    }
}

// Spawns one ring for each scale in the list, all at the pod's position.
void shockRings(const CMover* p, int layer, std::initializer_list<double> scales) {
    for (double s : scales) spawnBlastWith(4, layer, blastGrowFast, p->x, p->y, s);
}

// Sparks where the wreck lands on the ground close below it.
void landingSparks(CMover* p) {
    for (int i = 0; i < 20; ++i) {
        // The point is drawn across the pod's hit box, which stage2MidBossPodDestroyed has doubled
        // if the pod was shot down, so such a wreck scatters its sparks wider.
        const double px = p->x - p->boxLeft + randomUpTo(p->boxLeft + p->boxRight);
        const double py = p->y - p->boxUp + randomUpTo(p->boxUp + p->boxDown);
        const double s = (4 + randomUpTo(10)) / 10.0;
        randomUpTo(-1);  // always 0, never read
        // The sideways speed grows with the distance from the centre: a spark 35 to the right
        // drifts right at 0.35, one on the left drifts left.
        spawnFlashSprite(2, 1, 3, px, py, (px - p->x) / 100, 0, s);
    }
}

// The pod is released before the effects, which still read its position and box. The height test
// at the end decides between a landing, with sparks, and a burst in the air.
void burstBrokenPod(CMover* p) {
    p->release();
    spawnDebrisRing(16, 18, p->x, p->y, 0.75);
    spawnBlast(5, 17, p->x, p->y, 1.0);
    shockRings(p, 17, {0.5, 0.3, 0.5, 0.3});
    spawnBrokenPartBurst(p, 20, 10);
    spawnExplosionPieces(14, hahenBrownSlots, p->x, p->y, 8, 8, 1, 1, 1.35);
    const double dx[4] = {20, -20, 20, -20};
    const double dy[4] = {-20, -20, 20, 20};
    for (int i = 0; i < 4; ++i)
        spawnExplosionPieces(6, hahenParts01Slots, p->x + dx[i], p->y + dy[i], 5, 5, 1, 1, 1.0);
    startShakeAndVibration(700, 20, 5, 1.5);
    spawnStarBurstOnHit(p);
    if (stage2MidBossPodLandsOnGround(world.stage.scroll, p->y)) {
        landingSparks(p);
        playNumberedSoundEffect(57, 2);
    } else {
        playNumberedSoundEffect(60, 2);
    }
}

}  // namespace

void spawnStage2MidBossRightPod(double dx, double dy, CMover* boss) { spawnPod(dx, dy, boss, RIGHT); }
void spawnStage2MidBossLeftPod(double dx, double dy, CMover* boss) { spawnPod(dx, dy, boss, LEFT); }
// The update callback takes just the mover, so these thin functions bind the side's table. Their
// addresses also serve as states and must stay distinct.
void updateStage2MidBossRightPod(CMover* pod) { updateAttached(pod, RIGHT); }
void updateStage2MidBossLeftPod(CMover* pod) { updateAttached(pod, LEFT); }
void unfoldStage2MidBossRightPod(CMover* pod) { unfold(pod, RIGHT); }
void unfoldStage2MidBossLeftPod(CMover* pod) { unfold(pod, LEFT); }
void flyStage2MidBossRightPod(CMover* pod) { fly(pod, RIGHT); }
void flyStage2MidBossLeftPod(CMover* pod) { fly(pod, LEFT); }

void drawStage2MidBossFlyingPod(CMover* pod) {
    // The glows are drawn on pass 0 alone. They are added to the picture, so drawing them again on
    // a redraw pass would make them brighter.
    if (bossRedrawPass == 0) {
        // Three engine glows.
        const double scale = (pod->age % 3 + 2) * 0.5;
        setTextureFilter(1);
        setBlendMode(BLEND_ADD, GLOW_BLEND);
        // The scale runs through 1.0, 1.5 and 2.0 with the age, which makes the engines flicker.
        // The three angles are 135, 225 and 180 degrees.
        drawImageRotated(flashSlots[FLASH_BLUE], 1, 0, pod->x + 20, pod->y + 15, scale, 2.35619449);
        drawImageRotated(flashSlots[FLASH_BLUE], 1, 0, pod->x - 20, pod->y + 15, scale, 3.926990817);
        drawImageRotated(flashSlots[FLASH_BLUE], 1, 0, pod->x, pod->y + 30, scale, 3.141592654);
        // Set back so the pod itself is not drawn with the additive blend.
        setBlendMode(BLEND_NORMAL, 255);
    }
    setTextureFilter(0);
    drawDamageFlash(pod);
    // Relies on the cannon being the pod's first child. It is drawn after the pod and so on top of
    // it, and is skipped when absent or no longer live.
    CMover* cannon = pod->children[0];
    if (cannon != nullptr && cannon->state == MOVER_LIVE) drawDamageFlash(cannon);
}

void stage2MidBossPodDestroyed(CMover* pod) {
    // A lock-on volley can report the spent hit points again in the frame.
    if (pod->onUpdate == updateStage2MidBossBrokenPod) return;
    CMover* b = pod->parent;
    // Comes before the rest because it sets the broken update, which the guard above looks for
    // when a second hit is reported.
    breakStage2MidBossPod(pod);
    // The share is taken from what the body has left, so 30000 falls to 18000, and a second pod
    // takes 40 percent of the remainder.
    b->hp -= 40 * (b->hp / 100);
    if (targetShip()->breakState == BREAK_ON)
        scoreCounters.boostPending += breakMeter.breakGauge == BREAK_GAUGE_FULL ? 600 : 300;
    pod->boxLeft *= 2;
    pod->boxRight *= 2;
    pod->boxUp *= 2;
    pod->boxDown *= 2;
    destroyMover(pod, false);
    // The first pod lost leads to one pod left, the second to none. Other body states are left
    // alone, so a body that is leaving or dying is not drawn back into the fight.
    if (b->onUpdate == updateStage2MidBossNoGatling) {
        b->onUpdate = updateStage2MidBossOnePodLeft;
        // After the first loss the timeline is moved to an age worked out from the current one,
        // not restarted as it is after the second.
        b->age = stage2MidBossAgeAfterPodLoss(b->age);
    } else if (b->onUpdate == updateStage2MidBossOnePodLeft) {
        b->onUpdate = updateStage2MidBossNoPods;
        b->age = 0;
    }
    startBulletCancel(pod, 20, 1, 1);
    startShakeAndVibration(700, 10, 5, 1.5);
}

// Shared by a pod that is shot down and by pods whose body has died. It handles the look and the
// state only; the score bonus and the body's loss stay in stage2MidBossPodDestroyed.
void breakStage2MidBossPod(CMover* pod) {
    spawnBigExplosion(pod->x, pod->y, pod->drawLayer);
    spawnBlast(5, 18, pod->x, pod->y, 0.7);
    shockRings(pod, 18, {0.4, 0.3});
    playLargeExplosionSound();
    spawnExplosionPiecesUniform(10, hahenRedSlots, pod->x, pod->y, 6.0, 1, 1, 1.0);
    spawnExplosionPiecesUniform(10, hahenRedSlots, pod->x, pod->y, 6.0, 1, 1, 1.0);
    pod->onUpdate = updateStage2MidBossBrokenPod;
    pod->onDraw = drawRedTint;
    pod->noCollision = 1;
    // The wreck rolls the way it was moving; a pod without sideways speed takes the right-hand
    // pictures.
    const bool movingLeft = pod->vx < 0;
    pod->images = movingLeft ? rollLSlots : rollRSlots;
    pod->shadowImages = movingLeft ? rollLShadowSlots : rollRShadowSlots;
    // A negative speed starting from cell 9 plays the opening roll backwards.
    pod->animSpeed = -6.0;
    pod->framesPerCycle = 10;
    pod->frameCount = 10;
    pod->frame = 9;
    // A fifth of the speed is kept, so the wreck goes on drifting as it starts to fall.
    pod->vx *= 0.2;
    pod->vy *= 0.2;
    pod->age = 0;
    pod->brightness = 0;
}

// The limit itself does not count as ground: at a scroll of 3200, y = 30 gives exactly 230 and is
// false, while y = 40 gives 240 and is true.
bool stage2MidBossPodLandsOnGround(double scroll, double y) { return 3400 - scroll + y > 230; }

void updateStage2MidBossBrokenPod(CMover* pod) {
    const int age = pod->age;
    pod->vy += 0.04;
    // The roll runs down from cell 9; cutting the animation to one cell at 4 leaves the wreck half
    // turned for the rest of the fall.
    if (pod->frame == 4) {
        // The roll stops here.
        pod->framesPerCycle = 1;
        pod->frameCount = 1;
    }
    pod->stepMotion(200, 500, 500, false, true);
    pod->height -= 0.2;
    // Works as the fuse: 3 per update from 0 passes 255 on the 86th update, and the wreck bursts
    // there.
    pod->brightness += 3;
    if (pod->brightness > 255) {
        burstBrokenPod(pod);
        return;
    }
    // Two explosions and two blasts every sixth frame; the sound joins them only while brightness
    // is below 200.
    if (age % 6 != 0) return;
    for (int i = 0; i < 2; ++i) {
        spawnBrokenPartExplosion(pod);
        spawnBlast(3, 17, pod->x, pod->y, 1.0);
    }
    if (pod->brightness < 200) {
        const int handle = soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A];
        if (handle != -1) playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
    }
}
