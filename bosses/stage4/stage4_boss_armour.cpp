// The stage-4 boss's armour: the shared follow step, destroyed callback and
// burning wreck of its parts, and the face plate, the wings, the missile
// pods, the back plates with their thruster lasers and the fin legs a
// destroyed wing leaves behind.
#include <algorithm>
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage4/stage4.hpp"
#include "bosses/stage4/stage4_shared.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/draw.hpp"
#include "player/scoring/scoring.hpp"
#include "player/stars/stars.hpp"

using namespace stage4boss;

namespace {

constexpr int LIGHT_PU = 8;  // "item/light_PU" in the item lights
constexpr int FLAME = 1;     // "bullet/flush_B" in the flash table
// Tested with a strict less-than and an age divisible by 5, so a wreck counting from age 0 bursts
// at 0, 5 and so on up to 75: 16 rounds.
constexpr int WRECK_BURNS_UNTIL = 80;
// Tested with a strict greater-than, so the final explosion comes at age 111, well after the last
// burst.
constexpr int WRECK_EXPLODES_AFTER = 110;
// Frame 14 and later count as open, frame 13 does not yet.
constexpr int BACK_PLATE_OPEN_AFTER_FRAME = 13;

// A part's kind is told by the address of its image table alone, so a part must keep the table it
// was spawned with. Swapping it would change the damage, bonus, knock and wreck drawing chosen for
// the part.
bool isWing(const CMover* p) { return p->images == wingLSlots || p->images == wingRSlots; }
bool isPod(const CMover* p) { return p->images == missilePodSlots; }
bool isBackPlate(const CMover* p) { return p->images == back01Slots || p->images == back02Slots; }

// Both counts change together. A pair of 1 holds the part on a still frame, and the back plates
// also read framesPerCycle == 1 as "not moving".
void setFrameCounts(CMover* m, int first, int second) {
    m->framesPerCycle = first;
    m->frameCount = second;
}

// The wreck's bursts: a point in the hit box widened by 10 from the right
// and lower extents, one size and one unused draw (150 pixels lower for a
// back plate, whose box lies below its sprite's middle).
const DeathExplosionRecipe WRECK_BURST = {true, 10, 10, 10, 10, 15, -10, false, 0, 0, PART_LAYER,
                                          {{0, nullptr}, {0, nullptr}, {0, nullptr}}, 1, false, 0.5};
const DeathExplosionRecipe BACK_PLATE_WRECK_BURST = {true, 10, 10, 10, 10, 15, -10, false, 0, 0, PART_LAYER,
                                                     {{0, nullptr}, {0, nullptr}, {0, nullptr}}, 1, false, 0.5, 0.0,
                                                     150};

// The face shoots from its four muzzles; the inner ones take the aim.
struct Muzzle {
    int dx, dy;
};
// The order matters: fireFace takes even entries as inner and odd ones as outer, and each outer
// muzzle follows the inner one on its own side, whose aim it borrows.
constexpr Muzzle FACE_MUZZLES[4] = {{31, 21}, {50, 19}, {-31, 21}, {-50, 19}};
// The right-hand three come first. A two-missile volley in firePod takes entries 0 and 1, so both
// its missiles leave from the right-hand side.
constexpr Muzzle POD_MUZZLES[6] = {{6, 18}, {6, 9}, {6, 1}, {-6, 18}, {-6, 9}, {-6, 1}};

// The last blast of a wreck. It releases the part at its end, yet the caller goes on to
// afterFinalExplosion, which still reads the part's parent, images and position, so nothing may
// clear those fields in between.
void finalExplosion(CMover* part) {
    playNumberedSoundEffect(60, 2);
    spawnDebrisRing(24, 18, part->x, part->y, 0.75);
    spawnBlast(5, PART_LAYER, part->x, part->y, 1.0);
    for (double s : {0.5, 0.3, 0.5, 0.3}) spawnBlastWith(4, PART_LAYER, blastGrowFast, part->x, part->y, s);
    spawnBrokenPartBurst(part, 20, 15, PART_LAYER, 0.5);
    spawnExplosionPieces(10, hahenBlueSlots, part->x, part->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(10, legRootSlots, part->x, part->y, 8, 8, 1, 1, 0.8);
    spawnExplosionPieces(10, hahenParts01Slots, part->x, part->y, 8, 8, 1, 1, 1.5);
    // Silver debris comes from the four corners of a square 60 pixels wide, centred on the part.
    const double dx[4] = {30, -30, 30, -30};
    const double dy[4] = {-30, -30, 30, 30};
    for (int i = 0; i < 4; ++i)
        spawnExplosionPieces(8, hahenSilverSlots, part->x + dx[i], part->y + dy[i], 5, 5, 1, 1, 1.0);
    startShakeAndVibration(700, 15, 3, 1.5);
    part->release();
}

// What a part leaves on the body when its wreck is gone.
void afterFinalExplosion(CMover* part) {
    CMover* body = part->parent;
    // The face leaves the body unmoved and gives it a lock capacity of 64, the value the face
    // itself was spawned with.
    if (part->images == faceSlots) {
        body->lockCapacity = 64;
    } else {
        // The knock points from the part to the body, and each axis is then held within 2. A back
        // plate straight to the right of a resting body pushes it left by 2.5, which is cut to 2,
        // so several wrecks in a row cannot build up more speed than that.
        knockBody(body, part->x, part->y, isPod(part) ? 0.5 : isBackPlate(part) ? 2.5 : 1.0);
        body->vx = std::clamp(body->vx, -2.0, 2.0);
        body->vy = std::clamp(body->vy, -2.0, 2.0);
    }
    struct Leg {
        const int* images;
        double dx, dy;
    };
    // Only a wing leaves legs. Their offsets are from the body, not from the wing, and the
    // right-hand set mirrors the left in x.
    if (part->images == wingLSlots) {
        for (const Leg& l : {Leg{addFinLeg01Slots, -45, 0}, Leg{addFinLeg02Slots, -50, 5}, Leg{addFinLeg03Slots, -50, 20}})
            spawnStage4BossFinLeg(body, l.images, SIDE_LEFT, l.dx, l.dy);
    } else if (part->images == wingRSlots) {
        for (const Leg& l : {Leg{addFinLeg01Slots, 45, 0}, Leg{addFinLeg02Slots, 50, 5}, Leg{addFinLeg03Slots, 50, 20}})
            spawnStage4BossFinLeg(body, l.images, SIDE_RIGHT, l.dx, l.dy);
    }
    spawnStarBurstOnHit(part);
}

// The x shake of a sliding back plate: one pixel either way by the parity of its offset.
void shakeOffsetX(CMover* plate) {
    // The offset flips between two neighbouring values and never drifts: 40 goes to 41 and back to
    // 40. It holds for negative offsets too, since -41 has remainder -1, goes to -42 and then
    // returns to -41.
    if (static_cast<int>(plate->frictionX) % 2 == 0) plate->frictionX += 1;
    else plate->frictionX -= 1;
}

// Called while the body is in phase-1 step A. The face's own age times the volleys, and the game
// mode picks the pattern.
void fireFace(CMover* face) {
    const int age = face->age;
    const double x = face->x;
    const double y = face->y;
    switch (gameMode()) {
        case GAME_MODE_ORIGINAL: {
            if (age % (arcade() ? 30 : 70) != 0) return;
            playEnemySound(4);
            // The longer the face has lived, the faster it shoots. Both ramps reach their cap at
            // age 8000. In arcade at age 3000 the base is 3.0, so the inner muzzles fire at 6.5,
            // 7.0 and 7.5.
            const double v = arcade() ? std::min(age * 0.001, 8.0) : std::min(age * 0.0005, 4.0);
            static const double INNER_ARCADE[3] = {3.5, 4.0, 4.5};
            static const double OUTER_ARCADE[3] = {3.0, 3.5, 4.0};
            static const double INNER_NOVICE[3] = {1.782, 1.98, 2.2};
            static const double OUTER_NOVICE[3] = {1.53, 1.7, 2.0};
            static const double INNER_SCALES[3] = {0.85, 0.8, 0.75};
            static const double OUTER_SCALES[3] = {0.5, 0.6, 0.75};
            double aim = 0;
            for (int i = 0; i < 4; ++i) {
                const double px = x + FACE_MUZZLES[i].dx;
                const double py = y + FACE_MUZZLES[i].dy;
                const bool inner = i % 2 == 0;
                // An outer muzzle fires along the aim of the inner one before it.
                if (inner) aim = angleToShip(px, py);
                const double* speeds = inner ? (arcade() ? INNER_ARCADE : INNER_NOVICE)
                                             : (arcade() ? OUTER_ARCADE : OUTER_NOVICE);
                const double* scales = inner ? INNER_SCALES : OUTER_SCALES;
                // The three shots share one point and one aim and differ in speed, so they string
                // out along a line as they fly. The inner shots shrink as they get faster, the
                // outer ones grow.
                for (int k = 0; k < 3; ++k) {
                    fireBossFan(face, px, py, {{bullet09BSlots, 6}, 1, aim, 0, v + speeds[k], 1.5, scales[k]});
                }
            }
            return;
        }
        case GAME_MODE_UNLIMITED: {
            if (age % 20 != 0) return;
            playEnemySound(4);
            // One aim, taken from the middle of the face, serves all four muzzles, so the shots
            // set out parallel instead of meeting at the ship.
            const double aim = angleToShip(x, y);
            for (const Muzzle& m : FACE_MUZZLES) {
                const BossFan fan = {{bullet18Slots}, 1, aim, 0, 1.5, 2.0, 1.0, 1, FLASH_BLUE, POOL_256_FIRST};
                fireBossFanEx(face, x + m.dx, y + m.dy, fan, spinEnemyBullet, 0, 0);
            }
            return;
        }
        case GAME_MODE_BOOST: {
            // A 120-step cycle that rests for its first half. Shots fall on c = 64, 68 and so on:
            // up to 116 in arcade, which is 14 volleys, and up to 88 otherwise, which is 7.
            const int c = age % 120;
            const bool window = arcade() ? c > 60 : (c > 60 && c < 90);
            if (!window || age % 4 != 0) return;
            playEnemySound(4);
            for (int i = 0; i < 4; ++i) {
                const bool inner = i % 2 == 0;
                // Speed climbs within the window, so later shots close up on earlier ones. At c =
                // 64 the inner pair fires at 1.8 and the outer at 1.4; at c = 116 they reach 7.0
                // and 6.6.
                const double speed = (c - (inner ? 46 : 50)) / 10.0;
                const BossFan fan = {{bullet09RSlots, 6}, 1, RIGHT_ANGLE, 0, speed, 1.5, inner ? 1.0 : 0.75};
                fireBossFan(face, x + FACE_MUZZLES[i].dx, y + FACE_MUZZLES[i].dy, fan);
            }
            return;
        }
        default: return;
    }
}

// The pod's hatch: closed pods open at random, open ones close at random,
// by bounds that the body's step sets; the entry keeps them shut.
void openAndClosePod(CMover* pod, const CMover* body) {
    // These defaults hold outside steps A and B. A pod opens or closes when its draw comes out 0,
    // so the larger the bound, the longer it tends to wait; 65536 makes opening very rare.
    int openBound = 65536;
    int closeBound = 0;
    if (bodyRuns(body, stage4BossPhase1StepA)) {
        openBound = 128;
        closeBound = 64;
    } else if (bodyRuns(body, stage4BossPhase1StepB)) {
        openBound = 64;
        closeBound = 64;
    }
    // animSpeed doubles as the hatch's state: 1.0 is shut, 3.0 opening or open, -3.0 closing. Only
    // a shut pod draws for opening.
    if (pod->animSpeed == 1.0 && !bodyRuns(body, stage4BossEnter)) {
        const int o = randomUpTo(openBound);
        if (o == 0) {
            playMecha33();
            pod->animSpeed = 3.0;
            setFrameCounts(pod, 7, 7);
        }
    } else if (animationEnded(pod)) {
        // The seven-frame run is over, so the pod is held still; after opening this keeps it on
        // frame 6, where it fires.
        setFrameCounts(pod, 1, 1);
    }
    // Frame 6 is the last of the seven, the fully open hatch. The closing draw is made on each
    // step spent there.
    if (pod->frame == 6) {
        const int c = randomUpTo(closeBound);
        if (c == 0) {
            playMecha33();
            pod->animSpeed = -3.0;
            setFrameCounts(pod, 7, 7);
        }
    }
    // Going back to 1.0 is what lets the pod draw for opening again.
    if (pod->animSpeed == -3.0 && animationEnded(pod)) {
        pod->animSpeed = 1.0;
        setFrameCounts(pod, 1, 1);
    }
}

// Called only on frame 6, so a pod that is shut or still moving holds its fire. Volleys follow the
// pod's age, not the moment it opened, so the first one can come at once or some steps later.
void firePod(CMover* pod) {
    const int age = pod->age;
    switch (gameMode()) {
        case GAME_MODE_ORIGINAL: {
            if (age % (arcade() ? 10 : 30) != 0) return;
            playEnemySound(4);
            for (const Muzzle& m : POD_MUZZLES) {
                // Muzzle points are cut to whole pixels. The cut is less than one pixel and the
                // muzzles sit 6 to either side, so the comparison with pod->x below still tells
                // right from left.
                const double px = static_cast<int>(pod->x + m.dx);
                const double py = static_cast<int>(pod->y + m.dy);
                // The right-hand muzzles lean right of straight down, the left-hand ones left.
                int tenths = 0;
                // Angles are drawn in tenths of a degree. In arcade the right-hand muzzles get
                // about 90 to 100 degrees and the left-hand ones about 80 to 90; otherwise each
                // side stays within about one degree of 90.
                if (px > pod->x) tenths = arcade() ? randomUpTo(-100) + 1000 : randomUpTo(-10) + 910;
                else tenths = arcade() ? randomUpTo(100) + 800 : randomUpTo(10) + 890;
                // Scale is drawn in hundredths, about 0.4 to 0.6, and speed in tenths, from 2.0 up
                // to about 3.0 in arcade and 2.8 otherwise.
                const int scale = randomUpTo(20) + 40;
                const int speed = arcade() ? randomUpTo(10) + 20 : randomUpTo(8) + 20;
                const BossFan fan = {{bullet10RSlots}, 1, fractionalDegrees(tenths / 10.0), 0, speed / 10.0, 1.0,
                                     scale / 100.0};
                fireBossFan(pod, px, py, fan);
            }
            return;
        }
        case GAME_MODE_UNLIMITED:
        case GAME_MODE_BOOST: {
            if (age % 8 != 0) return;
            playEnemySound(2);
            // workCount counts volleys, not missiles. Past 5000 the pod launches nothing more,
            // though the sound above still plays every 8 steps.
            if (pod->workCount >= 5000) return;
            const bool unlimited = gameMode() == GAME_MODE_UNLIMITED;
            const int muzzles = unlimited || arcade() ? 6 : 2;
            if (!unlimited) playEnemySound(1);
            for (int i = 0; i < muzzles; ++i) {
                if (unlimited) playEnemySound(1);
                const double px = static_cast<int>(pod->x + POD_MUZZLES[i].dx);
                const double py = static_cast<int>(pod->y + POD_MUZZLES[i].dy);
                spawnMineMissile(pod, px, py, degreeToRadian(90), unlimited ? 10.0 : 9.0);
            }
            pod->workCount += 1;
            return;
        }
        default: return;
    }
}

}  // namespace

// --- Shared helpers ---
CEnemy* stage4boss::spawnPartRecord(EnemyPool pool, ListPlace place, const int* images, CMover* parent, double dx,
                                    double dy) {
    // The record starts at the body's own position; the offset takes effect on the part's first
    // followBody. The result is null when no record was made, and each spawner in this file checks
    // for that before touching it.
    CEnemy* p = spawnEnemyRecord(pool, place, images, parent->x, parent->y, 0, 0);
    if (p == nullptr) return nullptr;
    p->animSpeed = 1.0;
    setFrameCounts(p, 1, 1);
    p->parent = parent;
    // For a part, frictionX and frictionY hold its offset from the body. Moving a part therefore
    // means changing these, because x and y are overwritten each step.
    p->frictionX = dx;
    p->frictionY = dy;
    return p;
}

// Adds a push of size m along the line from the given point to the body. From (160, 100) to a body
// at (100, 100) the angle is half a turn, so vx drops by m and vy stays. If both points coincide,
// atan2 gives 0 and the push goes right.
void stage4boss::knockBody(CMover* body, double fromX, double fromY, double m) {
    const double a = intoTurn(std::atan2(body->y - fromY, body->x - fromX));
    body->vx += std::cos(a) * m;
    body->vy += std::sin(a) * m;
}

// A smaller burst than finalExplosion: it neither shakes the screen nor releases the part, so the
// caller decides what happens to it.
void stage4boss::spawnPartBurst(const CMover* part, double blastScale, double fastScale1, double fastScale2) {
    spawnBlast(3, PART_LAYER, part->x, part->y, blastScale);
    spawnBlastWith(4, PART_LAYER, blastGrowFast, part->x, part->y, fastScale1);
    spawnBlastWith(4, PART_LAYER, blastGrowFast, part->x, part->y, fastScale2);
    spawnExplosionPieces(10, hahenParts01Slots, part->x, part->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, part->x, part->y, 5, 5, 1, 1, 1.0);
}

// --- The shared part steps ---
void followStage4BossBody(CMover* part) { followBody(part); }

// Moves a part with its body and tells the caller whether to go on. False means the part was
// released, destroyed or handed to another routine during the step, so the caller must return at
// once or it would act on a part that is no longer its own.
bool stage4boss::followBody(CMover* part) {
    // Kept before the step, since a hit during it can replace onUpdate with the wreck routine; the
    // comparison at the end catches that.
    const MoverCallback routine = part->onUpdate;
    CMover* body = part->parent;
    // A part outlives its body only when the pools are left half cleared:
    // it has nothing left to follow.
    if (isGone(body)) {
        part->release();
        return false;
    }
    part->x = body->x + part->frictionX;
    part->y = body->y + part->frictionY;
    part->stepMotion(1024, 500, 500, false, true);
    // The body's flag replaces whatever the step left in the part's own.
    part->hitThisFrame = body->hitThisFrame;
    // The phase-2 opening blows the wings and pods off as soon as they are
    // on screen: they still cost the body and add pace, but pay nothing.
    if (part->y >= 0 && part->onUpdate != updateStage4BossPartWreck && (isWing(part) || isPod(part)) &&
        bodyRuns(body, stage4BossPhase2Blowout)) {
        // Must be cleared before onHit: destroyStage4BossPart takes a zero killScore as the sign
        // to skip the break bonus. The wreck test above keeps this from firing again on each step
        // of the burning.
        part->killScore = 0;
        part->hp = 0;
        part->onHit(part);
    }
    return part->state == MOVER_LIVE && part->onUpdate == routine;
}

// Turns a part into its wreck in place: the body pays first, the part is then destroyed and the
// same record carries on under updateStage4BossPartWreck.
void destroyStage4BossPart(CMover* part) {
    CMover* body = part->parent;
    const bool paid = part->killScore != 0;
    double m = 1.0;
    if (isPod(part)) {
        // The loss is a share of what the body has left, so breaking parts alone does not finish
        // it. With 60000 left, a pod or wing costs 3000 and a back plate 4000. A face or fin leg
        // costs nothing.
        body->hp -= body->hp / 20;
        body->frictionX += 4;
        if (paid) addBreakPartBonus(600);
        m = 0.5;
    } else if (isWing(part)) {
        body->hp -= body->hp / 20;
        body->frictionX += 10;
        if (paid) addBreakPartBonus(900);
    } else if (isBackPlate(part)) {
        body->hp -= body->hp / 15;
        body->frictionX += 20;
        if (paid) addBreakPartBonus(900);
    }
    knockBody(body, part->x, part->y, m);
    // Undone by the divisions below. The wreck's bursts pick their points from this box, so
    // leaving it tripled would scatter them far outside the part.
    part->boxLeft *= 3;
    part->boxRight *= 3;
    part->boxUp *= 3;
    part->boxDown *= 3;
    part->noCollision = 1;
    playLargeExplosionSound();
    spawnBigExplosion(part->x, part->y, PART_LAYER);
    spawnBlast(3, PART_LAYER, part->x, part->y, 0.6);
    spawnBlastWith(4, PART_LAYER, blastGrowFast, part->x, part->y, 0.5);
    spawnBlastWith(4, PART_LAYER, blastGrowFast, part->x, part->y, 0.3);
    spawnExplosionPieces(10, hahenParts01Slots, part->x, part->y, 8, 8, 1, 1, 1.5);
    spawnExplosionPieces(16, hahenSilverSlots, part->x, part->y, 5, 5, 1, 1, 1.0);
    startBulletCancel(part, 10, 1, 1);
    startShakeAndVibration(700, 10, 1, 1.5);
    // Paid with the enlarged box, so the stars fall over the whole part.
    destroyMover(part, false);
    part->onUpdate = updateStage4BossPartWreck;
    // A back plate's picture depends on its side, which drawStage4BossPartWreck passes on from
    // workA.
    part->onDraw = isBackPlate(part) ? drawStage4BossPartWreck : drawRedTint;
    part->boxLeft /= 3;
    part->boxRight /= 3;
    part->boxUp /= 3;
    part->boxDown /= 3;
    // The wreck's burning and final explosion are timed from this zero.
    part->age = 0;
    part->brightness = 0;
    part->noCollision = 1;
    setFrameCounts(part, 1, 1);
}

// Burns, then explodes. It steps through followBody like a live part, so the wreck stays fixed to
// the moving body and is released quietly if the body goes first.
void updateStage4BossPartWreck(CMover* part) {
    // Read before the step, so all the tests below use one age even if the step changes it.
    const int a = part->age;
    part->x += a % 2 == 0 ? 2 : -2;
    // Drives the fade in drawStage4BossPartWreck: at 3 a step from 0, the full 255 is reached
    // after 85 steps.
    part->brightness += 3;
    if (!followBody(part)) return;
    if (a < WRECK_BURNS_UNTIL && a % 5 == 0) {
        const DeathExplosionRecipe& burst = isBackPlate(part) ? BACK_PLATE_WRECK_BURST : WRECK_BURST;
        // Two bursts each round; only the second one's point is kept, and the extra blast goes
        // there.
        spawnBossDeathExplosion(part, burst);
        const ExplosionPoint last = spawnBossDeathExplosion(part, burst);
        spawnBlast(3, PART_LAYER, last.x, last.y, 1.0);
        const int k = randomUpTo(-2);  // -1 but for a zero word: bom13_c
        playExplosionTableSound(k + 3);
        const int pick = randomUpTo(10);
        playExplosionTableSound(pick);
    }
    if (a > WRECK_EXPLODES_AFTER) {
        finalExplosion(part);
        afterFinalExplosion(part);
    }
}

// --- The face ---
CMover* spawnStage4BossFace(CMover* body) {
    CEnemy* f = spawnPartRecord(ENEMY_POOL_BOSS, LIST_FRONT, faceSlots, body, 0, 0);
    if (f == nullptr) return nullptr;
    setEnemyHitPoints(f, 8000);
    setEnemyPayment(f, 0, 15);
    setEnemyHitBox(f, 20, 20, 5, 35);
    f->drawLayer = 18;
    f->lockCapacity = 64;
    f->noCollision = 1;
    setEnemyCallbacks(f, updateStage4BossFace, drawStage4BossFace, destroyStage4BossPart);
    spawnFollowerSprite(f, 0, 15);
    return f;
}

void updateStage4BossFace(CMover* face) {
    const CMover* body = face->parent;
    // followBody makes its own check later, but the velocity is copied before that, so the body
    // has to be tested here as well.
    if (!isGone(body)) {
        face->vx = body->vx;
        face->vy = body->vy;
    }
    if (!followBody(face)) return;
    if (bodyRuns(body, stage4BossPhase1StepA)) fireFace(face);
    // In step C the face only sounds with the spray.
    if (bodyRuns(body, stage4BossPhase1StepC) && face->age % 10 == 0) playEnemySound(4);
    if (bodyRuns(body, stage4BossPhase2Blowout)) {
        // Blown off without its destroyed callback: no damage, pace or score.
        face->noCollision = 1;
        // The age is not reset, so a face already older than 110 skips the burning and explodes on
        // its first wreck step. Its draw callback stays as it was.
        face->onUpdate = updateStage4BossPartWreck;
    }
}

// The two lights are drawn after the face, so they lie over it, and share its age, so they pulse
// together.
void drawStage4BossFace(CMover* face) {
    drawDamageFlash(face);
    drawPulsingImage(face->age, 1, LIGHT_PU, face->x, face->y - 15, 0.25);
    drawPulsingImage(face->age, 1, LIGHT_PU, face->x, face->y, 0.25);
}

// --- The wings ---
namespace {

// Builds a wing with its five cannons. The cannons get the wing as parent, not the body, and none
// is spawned when the wing itself could not be.
CMover* spawnWing(const int* images, double dx, double dy, CMover* body, bool left) {
    CEnemy* w = spawnPartRecord(ENEMY_POOL_MIDDLE, LIST_FRONT, images, body, dx, dy);
    if (w == nullptr) return nullptr;
    setEnemyHitPoints(w, 40000);
    setEnemyPayment(w, 60000, 50);
    setEnemyHitBox(w, 48, 48, 32, 32);
    w->drawLayer = 17;
    w->lockCapacity = 64;
    setEnemyCallbacks(w, followStage4BossBody, drawDamageFlash, destroyStage4BossPart);
    spawnFollowerSprite(w, 0, 15);
    // The four small cannons climb the wing towards its tip; the main one hangs below.
    const double side = left ? 1.0 : -1.0;
    // On the left wing the cannons stand at x 10, -2, -14 and -26 and y 0, -8, -16 and -24; the
    // right wing mirrors x.
    for (int i = 0; i < 4; ++i) spawnStage4BossWingCannon(w, side * (10 - 12 * i), -8.0 * i);
    spawnStage4BossMainCannon(w, side * 10, 30);
    return w;
}

}  // namespace

CMover* spawnStage4BossWingLeft(double dx, double dy, CMover* body) { return spawnWing(wingLSlots, dx, dy, body, true); }
CMover* spawnStage4BossWingRight(double dx, double dy, CMover* body) {
    return spawnWing(wingRSlots, dx, dy, body, false);
}

// --- The missile pods ---
CMover* spawnStage4BossMissilePod(CMover* body, double dx, double dy) {
    CEnemy* p = spawnPartRecord(ENEMY_POOL_SMALL, LIST_BACK, missilePodSlots, body, dx, dy);
    if (p == nullptr) return nullptr;
    setEnemyHitPoints(p, novice() ? 20000 : 30000);
    setEnemyPayment(p, 25000, 15);
    setEnemyHitBox(p, 20, 20, 20, 10);
    p->drawLayer = 17;
    p->lockCapacity = 64;
    setEnemyCallbacks(p, updateStage4BossMissilePod, drawDamageFlash, destroyStage4BossPart);
    spawnFollowerSprite(p, 0, 25);
    return p;
}

// The order matters: followBody may destroy the pod, and the hatch is stepped before the frame
// test.
void updateStage4BossMissilePod(CMover* pod) {
    const CMover* body = pod->parent;
    if (!isGone(body)) {
        pod->vx = body->vx;
        pod->vy = body->vy;
    }
    if (!followBody(pod)) return;
    openAndClosePod(pod, body);
    if (pod->frame == 6) firePod(pod);
}

// --- The back plates ---
CMover* spawnStage4BossBackPlate(CMover* body, const int* images, int side, double dx, double dy) {
    CEnemy* p = spawnPartRecord(ENEMY_POOL_MIDDLE, LIST_FRONT, images, body, dx, dy);
    if (p == nullptr) return nullptr;
    setEnemyHitPoints(p, 30000);
    setEnemyPayment(p, 50000, 50);
    // The box is mirrored so that its wide part, 45, lies on the left of a right-hand plate and on
    // the right of a left-hand one. The negative upper extent puts its top edge 70 below the
    // plate's position.
    if (side == SIDE_RIGHT) setEnemyHitBox(p, 45, 5, -70, 160);
    else setEnemyHitBox(p, 5, 45, -70, 160);
    p->drawLayer = 17;
    p->lockCapacity = 0;
    p->noCollision = 1;
    p->workA = side;
    // A head start of 10 puts this plate's flame flicker and age-timed sounds out of step with a
    // back02 plate spawned at the same moment.
    if (images == back01Slots) p->age = 10;
    setEnemyCallbacks(p, updateStage4BossBackPlate, drawStage4BossBackPlate, destroyStage4BossPart);
    spawnMountPoint(p, side == SIDE_LEFT ? 20 : -20, 100, 64, 1, 1, 24, 24);
    return p;
}

// Runs the plate through its phase-3 show: open, slide down, charge, thrust, slide up and close.
// The body's pattern is the clock for all of it, so the plates stay in time with each other and
// with the body.
void updateStage4BossBackPlate(CMover* plate) {
    CMover* body = plate->parent;
    if (!followBody(plate)) return;
    const int side = plate->workA;
    if (plate->frame > BACK_PLATE_OPEN_AFTER_FRAME) {
        // Open: it can be shot from now on.
        plate->drawLayer = 18;
        plate->noCollision = 0;
        // pattern serves as a latch here: the follower is spawned at the first opening and not
        // again. Closing puts back only the draw layer; noCollision stays 0.
        if (plate->pattern == 0) {
            spawnFollowerSprite(plate, side == SIDE_RIGHT ? -25 : 25, 120);
            plate->pattern = 100;
        }
    } else {
        plate->drawLayer = 17;
    }
    // When the body dies the plate becomes a wreck without its destroyed callback, so there is no
    // damage, knock or bonus. The age is zeroed to give it the full burning time.
    if (bodyRuns(body, stage4BossDeathUpdate)) {
        spawnExplosionSprite(plate->x, plate->y, plate->vx, plate->vy);
        spawnExplosionSprite(plate->x, plate->y, plate->vx, plate->vy);
        spawnExplosionPieces(10, hahenParts01Slots, plate->x, plate->y, 8, 8, 1, 1, 1.5);
        spawnExplosionPieces(16, hahenSilverSlots, plate->x, plate->y, 5, 5, 1, 1, 1.0);
        plate->animSpeed = body->x < plate->x ? -1.0 : 1.0;
        plate->noCollision = 1;
        setFrameCounts(plate, 1, 1);
        plate->age = 0;
        plate->brightness = 0;
        plate->onUpdate = updateStage4BossPartWreck;
        plate->onDraw = drawStage4BossPartWreck;
        return;
    }
    if (!bodyRuns(body, stage4BossPhase3Attack)) return;
    const int t = body->pattern;
    // The back02 plate opens, charges and thrusts 10 steps after the back01 plate.
    const int k = plate->images == back02Slots ? 10 : 0;
    const double laserX = side == SIDE_RIGHT ? -18 : 18;
    if (t == k) {
        playMecha33();
        plate->animSpeed = 5.0;
        setFrameCounts(plate, 16, 16);
    }
    if (t > k) {
        if (animationEnded(plate)) setFrameCounts(plate, 1, 1);
        // Open, it shakes down into place.
        if (plate->framesPerCycle == 1 && t < k + 104 && plate->animSpeed != -1.0) {
            playJya00();
            playJya00();
            plate->frictionY += 1.5;
            shakeOffsetX(plate);
        }
    }
    // The charge runs from k + 151 to k + 279 and the glow is spawned on its first step only.
    // Returning early skips nothing, as the earliest thrust comes at k + 310.
    if (t > k + 150 && t < k + 280) {
        if (t == k + 151) spawnChargeGlow(155, laserX, 170, 1.5, gameMode() == GAME_MODE_BOOST ? 0 : 2, plate);
        if (plate->age % 20 == 0) playPower11();
        return;
    }
    // Thrust: the lasers shove the body up and away from the plate's side.
    const double away = body->x < plate->x ? -1.0 : 1.0;
    if (gameMode() == GAME_MODE_BOOST) {
        // Ten short thrusts, 50 steps apart, from k + 310 to k + 760. The lift of each is taken
        // back 40 steps later, but the sideways push is not, so it can add up to 2.0 from one
        // plate.
        for (int i = 0; i < 10; ++i) {
            if (t == k + 310 + 50 * i) {
                body->vy -= 0.8;
                body->vx += 0.2 * away;
                spawnAttachedEffectSimple(plate, 0, static_cast<int>(laserX), 170, 30, RIGHT_ANGLE, 16.0, 1.2);
            }
            if (t == k + 350 + 50 * i) body->vy += 0.8;
        }
    } else if (t == k + 310) {
        // One long thrust instead of ten; its lift is not taken back here.
        body->vy -= 0.9;
        body->vx += 1.0 * away;
        spawnAttachedEffectSimple(plate, 2, static_cast<int>(laserX), 170, 400, RIGHT_ANGLE, 10.0, 1.2);
    }
    // From here the times leave out k, so both plates retract together. The 24 steps from 851 to
    // 874 raise the plate by 36 pixels.
    if (t > 850 && t < 875) {
        playJya00();
        playJya00();
        shakeOffsetX(plate);
        plate->frictionY -= 1.5;
    }
    if (t == 875) {
        playMecha33();
        plate->animSpeed = -5.0;
        setFrameCounts(plate, 16, 16);
    }
    if (t > 875 && animationEnded(plate)) {
        setFrameCounts(plate, 1, 1);
        plate->frictionY += 4.5;
        plate->age = 0;
        // Marks the plate as closed for the slide test above, until the next opening sets 5.0.
        plate->animSpeed = -1.0;
    }
    if (plate->framesPerCycle != 1) {
        if (plate->age % 4 == 0) {
            playJya00();
            playJya00();
        }
        // The outer plate slides out as it opens and back in as it closes.
        if (k == 10) {
            const double outward = side == SIDE_RIGHT ? 1.0 : -1.0;
            // One pixel a step, and only in the last frames of the run, so the plate moves
            // sideways while it is nearly or fully open.
            if (plate->animSpeed > 0 && plate->frame > 12) plate->frictionX += outward;
            if (plate->animSpeed < 0 && plate->frame > 13) plate->frictionX -= outward;
        }
    }
}

void drawStage4BossBackPlate(CMover* plate) {
    const int side = plate->workA;
    setTextureFilter(1);
    if (plate->frame == 0) {
        // Closed, the plate's own thrusters burn.
        const double scale = (plate->age % 3 + 3) * 0.5;
        setBlendMode(BLEND_ADD, 200);
        if (side == SIDE_RIGHT) {
            // The angles are 135 and 150 degrees here and 225 and 210 on the other side, mirrored
            // about 180.
            drawImageRotated(flashSlots[FLAME], 1, 0, plate->x - 15, plate->y + 50, scale, 2.35619449);
            drawImageRotated(flashSlots[FLAME], 1, 0, plate->x - 5, plate->y + 100, scale, 2.617993878);
        } else {
            drawImageRotated(flashSlots[FLAME], 1, 0, plate->x + 15, plate->y + 50, scale, 3.926990817);
            drawImageRotated(flashSlots[FLAME], 1, 0, plate->x + 5, plate->y + 100, scale, 3.665191429);
        }
        setBlendMode(BLEND_NORMAL, 255);
    }
    setTextureFilter(0);
    drawDamageFlashFlip(plate, side);
}

void drawStage4BossPartWreck(CMover* part) {
    int fade = 255 - part->brightness;
    // Brightness keeps rising after the fade is complete: by 111 steps it is 333, which would give
    // -78.
    if (fade < 0) fade = 0;
    // Only green and blue fade, so the wreck turns red. The setting is global to drawing and has
    // to be put back afterwards, or later images would be tinted too.
    setDrawBrightness(255, fade, fade);
    drawMoverFrameShaken(part, part->workA);
    setDrawBrightness(255, 255, 255);
}

// --- The fin legs ---
CMover* spawnStage4BossFinLeg(CMover* body, const int* images, int side, double dx, double dy) {
    CEnemy* l = spawnPartRecord(ENEMY_POOL_MIDDLE, LIST_BACK, images, body, dx, dy);
    if (l == nullptr) return nullptr;
    setEnemyHitPoints(l, 25000);
    setEnemyPayment(l, 10000, 15);
    l->drawLayer = 17;
    l->lockCapacity = 0;
    l->noCollision = 1;
    l->animSpeed = 2.0;
    setFrameCounts(l, 6, 6);
    l->workA = side;
    setEnemyCallbacks(l, updateStage4BossFinLeg, drawStage4BossFinLeg, destroyStage4BossPart);
    return l;
}

void updateStage4BossFinLeg(CMover* leg) {
    const CMover* body = leg->parent;
    if (!followBody(leg)) return;
    // Each leg swings out once, the lower ones later and steeper.
    int start = 120;
    int degrees = 10;
    if (leg->images == addFinLeg02Slots) {
        start = 135;
        degrees = 20;
    } else if (leg->images == addFinLeg03Slots) {
        start = 150;
        degrees = 30;
    }
    // Mirrors the swing: 10 degrees becomes 170, which turns the cosine negative and keeps the
    // sine.
    if (leg->workA == SIDE_LEFT) degrees = 180 - degrees;
    const int a = leg->age;
    if (a == start) {
        playMecha33();
        playMecha33();
    }
    // 29 steps of 4 pixels, 116 in all. The first right-hand leg ends about 114 further out and 20
    // lower, the third about 100 out and 58 lower.
    if (a > start && a < start + 30) {
        leg->frictionX += 4 * degreeTable[degrees].cosine;
        leg->frictionY += 4 * degreeTable[degrees].sine;
    }
    // Unlike a back plate, a leg does not burn when the body dies: it bursts and is released in
    // the same step.
    if (bodyRuns(body, stage4BossDeathUpdate)) {
        spawnExplosionSprite(leg->x, leg->y, leg->vx, leg->vy);
        spawnExplosionSprite(leg->x, leg->y, leg->vx, leg->vy);
        spawnPartBurst(leg, 0.6, 0.3, 0.3);
        leg->animSpeed = body->x < leg->x ? -3.0 : 3.0;
        setFrameCounts(leg, 6, 6);
        leg->noCollision = 1;
        leg->age = 0;
        leg->brightness = 0;
        leg->frame = 0;
        leg->hp = leg->maxHp;
        leg->release();
    }
}

void drawStage4BossFinLeg(CMover* leg) { drawDamageFlashFlip(leg, leg->workA); }
