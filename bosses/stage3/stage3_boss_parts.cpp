// The ring of parts the stage-3 boss unfolds (and a stage-5 background
// target opens into): six large and six small turrets turning on an
// ellipse around the body, each shot down weakening the body and quickening
// its rings, and the firing part, the central cannon that follows the body,
// shows its damage, opens and closes, spins its volleys, fires the laser
// wheel of the mirror pattern and is the bare core of the last phase.
#include <algorithm>
#include <cmath>

#include "bosses/stage2/stage2.hpp"
#include "bosses/stage3/stage3.hpp"
#include "bosses/stage3/stage3_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/world/world.hpp"
#include "player/break/break.hpp"
#include "player/ship/ship.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"

using namespace stage3boss;

namespace {

// Half axes of the ellipse placeOnRing uses. With the centre spawnStage3BossRing passes, 72 above
// the body, a turret moves between 167 above and 23 below the body's own point.
constexpr double RING_HALF_WIDTH = 115;
constexpr double RING_HALF_HEIGHT = 95;
// A hundredth of a degree a frame: the first turning speed of turrets and cannon, and the amount
// dyingCannon adds to the speed.
constexpr double START_SPIN = 0.00017453293005625407;
constexpr double QUARTER_TURN_SINGLE = 1.5707963705062866;
constexpr double SPIN_STEP = 0.157079633;  // 9 degrees of cannon angle to a spin frame
constexpr double OPEN_ANGLE = 0.785398163;
constexpr double RING_CENTRE_Y = -72;
constexpr double CANNON_Y = -68;
constexpr double OPENING_Y = -84;
constexpr double OPEN_Y = -85;

// What the large and the small turrets differ in.
struct TurretShape {
    const int* images;
    int hitPoints, noviceHitPoints;              // in stage 3
    int otherHitPoints, otherNoviceHitPoints;    // in the other stages
    int killScore, starCount;
    int boxLeft, boxRight, boxUp, boxDown;
    double recoil;
    int fullCredit, credit;
};
const TurretShape LARGE = {leaf01Slots, 40000, 30000, 4000, 3000, 10000, 30, 20, 20, 5, 35, 0.8, 300, 150};
const TurretShape SMALL = {leaf02Slots, 26000, 26000, 3000, 3000, 8000, 25, 16, 16, 6, 26, 0.6, 180, 90};

// The first direction frame of each ring place, by angle in degrees.
int initialTurretFrame(int degrees) {
    // Read in pairs: 330 is at index 5 and gives frame 27. An angle not listed gets 0, the frame
    // of 270, so a new ring place needs an entry in both tables.
    static const int DEGREES[12] = {270, 210, 150, 90, 30, 330, 0, 60, 120, 180, 240, 300};
    static const int FRAMES[12] = {0, 5, 11, 16, 22, 27, 24, 19, 13, 8, 2, 30};
    for (int i = 0; i < 12; ++i)
        if (DEGREES[i] == degrees) return FRAMES[i];
    return 0;
}

bool isGone(const CMover* link) { return link == nullptr || link->state != MOVER_LIVE; }

// The turret's friction fields hold the ring centre's offset from the body. With sine for x and
// cosine for y, angle 0 is the lowest point and a quarter turn the right edge.
void placeOnRing(CMover* t) {
    const CMover* body = t->parent;
    t->x = body->x + t->frictionX + RING_HALF_WIDTH * std::sin(t->angle);
    t->y = body->y + t->frictionY + RING_HALF_HEIGHT * std::cos(t->angle);
}

// With the pool full the ring simply goes without this turret. The parent, the offsets and the
// angle must be set before placeOnRing reads them at the end.
void spawnTurret(const TurretShape& shape, int degrees, CMover* parent, double dx, double dy) {
    CEnemy* t = allocateFromPool(true, world, world.smallEnemyPool);
    if (t == nullptr) return;
    // Turns the place in degrees into the ring angle: 0 becomes a quarter turn, the right edge,
    // and 90 becomes 0, the bottom.
    initMover(t, shape.images, parent->x + dx, parent->y + dy, 0, 0, -degreeToRadian(degrees - 90), START_SPIN, 1.0);
    const bool stage3 = !inStage5();
    const bool nov = novice();
    if (stage3) t->maxHp = nov ? shape.noviceHitPoints : shape.hitPoints;
    else t->maxHp = nov ? shape.otherNoviceHitPoints : shape.otherHitPoints;
    t->hp = t->maxHp;
    t->killScore = shape.killScore;
    t->starCount = shape.starCount;
    t->boxLeft = shape.boxLeft;
    t->boxRight = shape.boxRight;
    t->boxUp = shape.boxUp;
    t->boxDown = shape.boxDown;
    t->drawLayer = 17;
    t->animSpeed = 1.0;
    t->framesPerCycle = 1;
    // A 32-direction sheet: the frame is chosen by direction, not animated.
    t->frameCount = 32;
    t->frame = initialTurretFrame(degrees);
    t->bonusValue = 400;
    t->parent = parent;
    t->frictionX = dx;
    t->frictionY = dy;
    t->onUpdate = updateStage3BossTurret;
    t->onDraw = drawDamageFlash;
    t->onHit = stage3BossTurretDestroyed;
    t->onExtraDraw = drawMoverOverlayPass;
    placeOnRing(t);
    if (stage3) spawnFollowerSprite(t, 0, 20);
}

// One bound-limited step of a turning speed: up to the cap, down to the floor.
void speedUp(double& w, double step, double cap) { w = std::min(w + step, cap); }
void slowDown(double& w, double step, double floor) { w = std::max(w - step, floor); }

// The speed follows from the age and the last speed alone, so turrets spawned together turn alike
// and keep their spacing on the ring.
void turnTurret(CMover* t) {
    normaliseAngle(t, t->angularSpeed);
    const int u = t->age % 3000;
    double& w = t->angularSpeed;
    // One cycle of 3000 frames: 1000 steps bring the speed to about 3 degrees a frame, 500 double
    // steps bring it back to about 0, then the same happens the other way round.
    if (u < 1000) speedUp(w, 5.2359879016876226e-05, 0.052359878);
    else if (u < 1500) slowDown(w, 0.00010471975803375245, -0.052359878);
    else if (u < 2500) slowDown(w, 5.2359879016876226e-05, -0.052359878);
    else speedUp(w, 0.00010471975803375245, 0.052359878);
}

// Without score: the ring gives way as the body falls or dies.
void burstTurret(CMover* t) {
    spawnExplosionSprite(t->x, t->y, t->vx, t->vy);
    spawnExplosionSprite(t->x, t->y, t->vx, t->vy);
    spawnBlast(3, 18, t->x, t->y, 0.6);
    spawnBlastWith(4, 18, blastGrowFast, t->x, t->y, 0.3);
    spawnBlastWith(4, 18, blastGrowFast, t->x, t->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, t->x, t->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, t->x, t->y, 5, 5, 1, 1, 1.0);
    // The release comes last because the effects above still read the turret's position and speed.
    t->release();
}

void shotDownEffects(CMover* t) {
    // Without a shot on record the two mirrored sprites are left out, while the blasts, pieces and
    // shake still come.
    const CMover* shot = t->targetHolder;
    if (shot != nullptr) {
        // Mirrored by the side the hit came from.
        const bool fromRight = shot->aimShip != nullptr && t->x <= shot->aimShip->x;
        spawnEffectSprite(blast42Slots, 2, fromRight ? 1 : 0, 0, 8, t->x, t->y - 8, t->vx, t->vy, 1.0, 1.0, 18, 16);
        spawnEffectSprite(blast34Slots, 2, fromRight ? 1 : 0, 0, 0, t->x, t->y, t->vx, t->vy, 0.75, 1.0, 19, 24);
    }
    spawnBlast(3, 18, t->x, t->y, 0.6);
    spawnBlastWith(4, 18, blastGrowFast, t->x, t->y, 0.3);
    spawnBlastWith(4, 18, blastGrowFast, t->x, t->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, t->x, t->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, t->x, t->y, 5, 5, 1, 1, 1.0);
    startShakeAndVibration(700, 10, 1, 1.5);
}

// --- The firing part ---
int spinStep(double angle) {
    // Five steps of 9 degrees make 45, after which the frames repeat. An angle of 1.0 gives 6 and
    // then 1; -0.5 gives -3, since the remainder keeps the sign, and the added 5 makes it 2.
    const int n = static_cast<int>(std::trunc(angle / SPIN_STEP)) % 5;
    return n < 0 ? n + 5 : n;
}

// The image set is also the cannon's state, closed, moving or open, which the routines below test,
// so a change of images goes through here with its matching offset from the body.
void setImages(CMover* p, const int* images, double speed, int frames, int frame, double offsetY) {
    p->images = images;
    p->animSpeed = speed;
    p->framesPerCycle = frames;
    p->frameCount = frames;
    p->frame = frame;
    p->frictionY = offsetY;
}

void ringPatternSpin(CMover* p) {
    normaliseAngle(p, p->angularSpeed);
    const int u = p->age % 2000;
    double& w = p->angularSpeed;
    if (gameMode() == GAME_MODE_BOOST) {
        // In BOOST 666 steps add about 0.007, well short of the limit of one degree a frame, so
        // the cannon turns far more slowly than in the other modes, which reach 3 degrees.
        if (u < 666) speedUp(w, 1.0471975803375243e-05, 0.017453293);
        else if (u < 1000) slowDown(w, 1.745329300562541e-05, -0.017453293);
        else if (u < 1666) slowDown(w, 1.3962634404500325e-05, -0.017453293);
        else speedUp(w, 1.745329300562541e-05, 0.017453293);
    } else {
        if (u < 666) speedUp(w, 8.726646502812704e-05, 0.052359878);
        else if (u < 1000) slowDown(w, 0.00015707963705062863, -0.052359878);
        else if (u < 1666) slowDown(w, 8.726646502812704e-05, -0.052359878);
        else speedUp(w, 0.00015707963705062863, 0.052359878);
    }
    p->frame = stage3BossCannonSpinFrame(p->angle);
}

// Called each frame of the opening. Changing the images moves it on to the next branch, so the
// sound is started once and the open cannon is left alone.
void openCannon(CMover* p, const CMover* body) {
    if (body->pattern <= 10) return;
    if (p->images == center01Slots) {
        setImages(p, centerCannonOpenSlots, 6.0, 12, 0, OPENING_Y);
        p->angle = 0;
        playMecha33Thrice();
    } else if (p->images == centerCannonOpenSlots && animationEnded(p)) {
        setImages(p, center02Slots, 1.0, 1, 0, OPEN_Y);
        p->angle = OPEN_ANGLE;
        p->angularSpeed = 0;
    }
}

// The wheel's lasers of step k (k = 7 first): one from each of eight points
// round the cannon, three in UNLIMITED.
void fireWheelStep(CMover* p, int k) {
    for (int i = 0; i < 3; ++i) {
        playHandle(SE_LASER_GUN06);
        playHandle(SE_LASER_JYA00);
    }
    const bool stage5 = inStage5();
    const int mode = gameMode();
    const int kind = stage5 ? 2 : 1;
    double speed = 5.0;
    int lifetime = 1120;
    // The easier values are for novice play in ORIGINAL and BOOST; UNLIMITED keeps speed 5 and
    // lifetime 1120 under either rules.
    if (novice() && (mode == GAME_MODE_ORIGINAL || mode == GAME_MODE_BOOST)) {
        if (p->age < 2000) {
            if (stage5) {
                speed = 3.0;
                lifetime = 240;
            } else {
                speed = mode == GAME_MODE_ORIGINAL ? 4.0 : 3.5;
                lifetime = 720;
            }
        } else {
            // Just the first step of a wheel can get here, as it rewrites the age after its shots.
            speed = 3.5;
            lifetime = 720;
        }
    }
    const double position = degreeToRadian(45 * k + 3);
    if (mode == GAME_MODE_UNLIMITED) {
        spawnAttachedEffect(p, kind, 105, 0, lifetime, position, speed, 1.0, degreeToRadian(45 * k), 1.0);
        spawnAttachedEffect(p, 2, 105, 0, lifetime, position, speed, 1.0, degreeToRadian(45 * k + 60), 1.0);
        spawnAttachedEffect(p, 2, 105, 0, lifetime, position, speed, 1.0, degreeToRadian(45 * k - 60), 1.0);
    } else {
        spawnAttachedEffect(p, kind, 105, 0, lifetime, position, speed, 1.0, degreeToRadian(45 * k), 1.35);
    }
    // The later steps of the same wheel always find the age below 2000.
    if (k == 7) p->age = p->age < 2000 ? 0 : 1500;
}

// Runs on the body's counter: charge glows at 100, the wheel from 242 to 256, and turning after
// 300. The sounds before 221 go by the cannon's own age instead.
void mirrorPattern(CMover* p, const CMover* body) {
    const int c = body->pattern;
    if (c == 100) {
        static const double GLOWS[9][2] = {{0, 100}, {0, 100}, {0, -100}, {130, 0},  {-130, 0},
                                           {80, 70}, {80, -70}, {-80, 70}, {-80, -70}};
        const int kind = inStage5() ? 2 : 1;
        for (const auto& g : GLOWS) spawnChargeGlow(140, g[0], g[1], 1.6, kind, p);
    }
    if (c < 221 && p->age % 20 == 0) {
        playHandle(SE_CURSOR_POWER11);
        playHandle(SE_CURSOR_POWER11);
    }
    // Step 7 falls on 242 and step 0 on 256, two frames apart. The test is for equality, so a
    // count that is jumped over loses its step.
    for (int k = 7; k >= 0; --k)
        if (c == 256 - 2 * k) fireWheelStep(p, k);
    if (c <= 300) return;
    p->angle += p->angularSpeed;
    const int u = p->age % 3000;
    double& w = p->angularSpeed;
    // The wheel left the age at 0 or 1500, so the turn starts forwards in the first case and
    // backwards in the second. The backward limit is slightly lower, 0.85 degrees a frame against
    // 0.9.
    if (u < 1000) speedUp(w, 1.5707963705062864e-05, 0.015707963705062868);
    else if (u < 1500) slowDown(w, 3.141592741012573e-05, -0.015707963705062868);
    else if (u < 2500) slowDown(w, 1.5707963705062864e-05, -0.014835299054781596);
    else speedUp(w, 3.141592741012573e-05, 0.015707963705062868);
    p->frame = spinStep(p->angle);
}

void closeCannon(CMover* p) {
    if (p->images == center02Slots) {
        // The opening played backwards.
        setImages(p, centerCannonOpenSlots, -4.0, 12, 11, OPENING_Y);
        playMecha33Thrice();
    } else if (p->images == centerCannonOpenSlots && animationEnded(p)) {
        setImages(p, center01Slots, 1.0, 1, 0, CANNON_Y);
        p->angle = OPEN_ANGLE;
        p->angularSpeed = 0;
        // Ages up to 2600 are kept, and ringPatternSpin and the volleys read the same age for
        // their cycle and timing.
        if (p->age > 2600) p->age = 0;
    }
}

// The fall can find the cannon in any of its three states, and each is led towards open. A closed
// one waits for its animation to end and for the body's counter to pass 150.
void fallingCannon(CMover* p, const CMover* body) {
    if (p->images == center01Slots) {
        p->framesPerCycle = 5;
        p->frameCount = 5;
        p->animSpeed = p->age < 2000 ? -3.0 : 3.0;
        if (animationEnded(p) && body->pattern > 150) {
            setImages(p, centerCannonOpenSlots, 4.0, 12, 0, OPENING_Y);
            playMecha33Thrice();
        }
    }
    if (p->images == center02Slots) {
        p->framesPerCycle = 1;
        p->frameCount = 1;
        p->animSpeed = 1.0;
        // 3.5 degrees a frame backwards. The angle is not advanced here; the core pattern turns by
        // this speed until its volleys set their own after count 200.
        p->angularSpeed = -0.06108652552;
    }
    if (p->images == centerCannonOpenSlots) {
        // Also turns round a cannon caught while closing: its speed of -4 becomes 4 and it opens.
        p->animSpeed = 4.0;
        if (animationEnded(p)) {
            setImages(p, center02Slots, 1.0, 1, 0, OPEN_Y);
            p->angle = OPEN_ANGLE;
            p->angularSpeed = 0;
            p->age = 0;
        }
    }
}

void dyingCannon(CMover* p) {
    stepMoverBrightness(p, 1);
    p->drawLayer = 17;
    if (inStage5()) {
        p->onDraw = drawRedTint;
        // In stage 5 the speed grows twice a frame, here and below, so 100 frames add 2 degrees a
        // frame instead of 1.
        p->angularSpeed += START_SPIN;
    } else {
        p->onDraw = drawStage3BossFiringPartDying;
    }
    p->angularSpeed += START_SPIN;
    p->angle += p->angularSpeed;
    p->frame = stage3BossCannonSpinFrame(p->angle);
}

}  // namespace

// Runs the five frames in reverse: an angle of 1.0 is step 1 and gives frame 3. The mirror pattern
// uses the step itself.
int stage3BossCannonSpinFrame(double angle) { return 4 - spinStep(angle); }

// The destruction handler doubles as the mark of a turret, and the images tell large from small;
// replacing either on a live turret breaks these tests.
bool isStage3BossTurret(const CMover* r) { return r->onHit == stage3BossTurretDestroyed; }
bool isStage3BossLargeTurret(const CMover* r) { return isStage3BossTurret(r) && r->images == leaf01Slots; }

void spawnStage3BossTurret(int degrees, CMover* parent, double dx, double dy) { spawnTurret(LARGE, degrees, parent, dx, dy); }
void spawnStage3BossSmallTurret(int degrees, CMover* parent, double dx, double dy) {
    spawnTurret(SMALL, degrees, parent, dx, dy);
}

// Large and small turrets alternate every 30 degrees, the large at 30, 90 and so on, the small at
// 0, 60 and so on.
void spawnStage3BossRing(CMover* body) {
    for (int degrees : {270, 210, 150, 90, 30, 330}) spawnStage3BossTurret(degrees, body, 0, RING_CENTRE_Y);
    for (int degrees : {0, 60, 120, 180, 240, 300}) spawnStage3BossSmallTurret(degrees, body, 0, RING_CENTRE_Y);
    spawnStage3BossFiringPart(body, 0, CANNON_Y);
}

void updateStage3BossTurret(CMover* t) {
    CMover* body = t->parent;
    if (isGone(body)) {
        // A stage-5 target that went takes its ring with it; in stage 3 the
        // body's hit points reach 0 first and the ring bursts.
        t->release();
        return;
    }
    turnTurret(t);
    placeOnRing(t);
    // The ring angle is shifted by a quarter turn just for choosing the frame. Left shifted, it
    // would throw the turret a quarter of the way round the ellipse.
    const double angle = t->angle;
    t->angle = angle + QUARTER_TURN_SINGLE;
    stepDirectionFrame(t);
    t->angle = angle;
    t->stepMotion(2048, 2048, 2048, false, true);
    t->noCollision = body->noCollision;
    if (body->onUpdate == stage3BossFall || body->hp <= 0) burstTurret(t);
}

// Each loss takes a twentieth of the hit points the body has left, 20000 to 19000 to 18050, so
// lost turrets alone never finish it.
void stage3BossTurretDestroyed(CMover* t) {
    const TurretShape& shape = isStage3BossLargeTurret(t) ? LARGE : SMALL;
    const bool stage3 = !inStage5();
    CMover* body = t->parent;
    if (!isGone(body)) {
        // Damage to the body: it counts toward its phase markers.
        body->hp -= body->hp / 20;
        body->frictionX += STAGE3_BOSS_TURRET_LOSS;
        // A large turret at the right edge has an angle of 90 degrees; 270 - 90 = 180, so vx falls
        // by 0.8 and vy stays.
        if (stage3) {
            // The body is pushed away from the side of the lost turret.
            body->vx += shape.recoil * std::cos(4.712388981 - t->angle);
            body->vy += shape.recoil * std::sin(4.712388981 - t->angle);
        }
    }
    if (stage3 && targetShip()->breakState == BREAK_ON)
        scoreCounters.boostPending += breakMeter.breakGauge == BREAK_GAUGE_FULL ? shape.fullCredit : shape.credit;
    // The stars scatter over a box three times as wide.
    t->boxLeft *= 3;
    // The box must be widened before destroyMover, and collision goes off so that the larger box
    // takes no hits.
    t->boxRight *= 3;
    t->boxUp *= 3;
    t->boxDown *= 3;
    t->noCollision = 1;
    playNumberedSoundEffect(94, 2);
    shotDownEffects(t);
    destroyMover(t, true);
    // Stage-5 rings stop here and do not count towards the achievement.
    if (!stage3) return;
    stage3BossTurretKills += 1;
    if (stage3BossTurretKills == STAGE3_BOSS_TURRETS) unlockAchievement(&achievementRecords[ACH_BOSS03_PARTS]);
}

void spawnStage3BossFiringPart(CMover* parent, double dx, double dy) {
    CEnemy* p = allocateFromPool(true, world, world.enemyPartPool);
    if (p == nullptr) return;
    initMover(p, center01Slots, parent->x + dx, parent->y + dy, 0, 0, 1.570796327, START_SPIN, 1.0);
    p->maxHp = p->hp = parent->maxHp;
    p->killScore = 0;
    p->bonusValue = 0;
    p->starCount = 0;
    p->noCollision = 1;
    p->drawLayer = 17;
    p->animSpeed = 1.0;
    p->framesPerCycle = 1;
    p->frameCount = 1;
    p->parent = parent;
    p->frictionX = dx;
    p->frictionY = dy;
    p->onUpdate = updateStage3BossFiringPart;
    p->onDraw = drawStage3BossFiringPart;
    spawnFollowerSprite(p, 0, 0);
}

// The body's current routine selects what the cannon does. A body routine without a branch here
// leaves the cannon following, but neither turning nor firing.
void updateStage3BossFiringPart(CMover* p) {
    CMover* body = p->parent;
    if (inStage5() && isGone(body)) {
        p->release();
        return;
    }
    p->stepMotion(2048, 2048, 2048, false, true);
    p->noCollision = body->noCollision;
    const MoverCallback u = body->onUpdate;
    if (u == stage3BossRingPattern) {
        ringPatternSpin(p);
        if (body->pattern < 1500) fireStage3BossCannonVolley(p, body);
    } else if (u == stage3BossCannonOpen) {
        openCannon(p, body);
    } else if (u == stage3BossMirrorPattern) {
        mirrorPattern(p, body);
    } else if (u == stage3BossCannonClose) {
        closeCannon(p);
    } else if (u == stage3BossFall) {
        fallingCannon(p, body);
    } else if (u == stage3BossCorePattern) {
        p->framesPerCycle = 1;
        p->frameCount = 1;
        p->onDraw = drawStage3BossCore;
        p->angle += p->angularSpeed;
        p->frame = stage3BossCannonSpinFrame(p->angle);
        fireStage3BossCoreVolleys(p, body);
    } else if (u == stage3BossDeathUpdate || u == stage2BossShortDeathUpdate) {
        dyingCannon(p);
    }
    if (body->state != MOVER_LIVE) p->release();
    // Placed after the branches, so an offset changed by setImages, such as -68 to -84 on opening,
    // shows in the same frame.
    p->x = body->x + p->frictionX;
    p->y = body->y + p->frictionY;
    // It shows the body's damage; its own hit points never last a frame.
    syncDamageFromLinked(p, body);
}

void drawStage3BossFiringPart(CMover* p) {
    drawDamageFlash(p);
    const int alpha = waveValue(world.stage.frame, 1) / 2 + 128;
    // Keeps the glow at nearly one height above the body: closed 68 + 26 = 94, opening 84 + 10 =
    // 94, open 85 + 10 = 95.
    const double y = p->images == center01Slots ? p->y - 26 : p->y - 10;
    setBlendMode(BLEND_ADD, alpha);
    // The glow turns by its own alpha, taken as radians.
    drawImageRotated(itemLightSlots[8], 1, 0, p->x, y, 0.5, alpha);
    setBlendMode(BLEND_NORMAL, 255);
}
