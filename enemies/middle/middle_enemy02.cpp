// The star fortress: it rolls in closed, brakes, unfolds into a star of
// eight gun ports with a turret on top and, by game mode, fires rings from
// its ports while it closes and reopens, or opens eight lasers at once.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int BODY_LAYER = 17;
constexpr int SOUND_RING = 3;
constexpr int SOUND_TURRET = 4;
constexpr int SOUND_LIMIT = 2;
constexpr int FLAME_BLEND = 200;
constexpr int MOUNT_LOCKS = 1;
constexpr int MOUNT_BOX = 24;
constexpr double PI_OVER_100 = 0.031415927410125735;

void keepShipPanOnly(CMover* e) {
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) e->x -= world.stage.panSpeedA;
}

void playTwice(int sound) {
    playSoundEffectHandle(soundEffectSlots[sound]);
    playSoundEffectHandle(soundEffectSlots[sound]);
}

void step(CMover* e) { e->stepMotion(200, 200, 200, false, true); }

// Arm 0 points at 270 degrees, arm 2 at 180 and arm 6 at 0; arm 7 gives -45, so callers must
// accept negative degrees.
int armDegrees(int i) { return 270 - 45 * i; }

// Turns the rolling body into the star. The roll count held in animSpeed is given up here: from
// now on the field is the pace of the unfolding, 2.0 forwards and -2.0 backwards.
void open(CMover* e) {
    e->images = animationSlots;
    e->vx += e->x < 360 ? 0.05 : -0.05;
    e->animCounter = 0;
    e->animSpeed = 2.0;
    e->framesPerCycle = 16;
    e->frameCount = 16;
    e->frame = 0;
    e->onUpdate = openMiddleEnemy02;
    // The arms take hits only once they are out.
    for (const ArmOffset& arm : middleEnemy02ArmOffsets)
        spawnMountPoint(e, arm.x / 2, arm.y / 2, MOUNT_LOCKS, 1, 1, MOUNT_BOX, MOUNT_BOX);
    e->shadowImages = middleEnemy02ShadowSlots;
    playTwice(SE_ENEMY_MECHA33);
}

// One bullet and one flash leave each port along its own arm, but the sound is requested once for
// the whole ring.
void fireRing(CMover* e) {
    for (int i = 0; i < MIDDLE_ENEMY02_ARMS; ++i) {
        const ArmOffset& arm = middleEnemy02ArmOffsets[i];
        const double a = degreeToRadian(armDegrees(i));
        spawnEnemyBullet(bullet09RSlots, 1, 1, e->x + arm.x, e->y + arm.y, a, 4.0, 1.5, 6);
        spawnMuzzleFlash(FLASH_RED, e, e->x + arm.x, e->y + arm.y, a, 3.0);
    }
    playEnemySoundEffect(SOUND_RING, SOUND_LIMIT);
}

// One fan of a turret volley: ways, spacing in degrees, centre offset in
// radians, speed and bullet scale.
struct Fan {
    int ways;
    int spacing;
    double offset;
    double speed;
    double scale;
};

// A volley borrows its fans from a static table. count is written by hand and must match that
// table's length, because fireVolley reads exactly that many entries.
struct Volley {
    const int* images;
    int frames;
    const Fan* fans;
    int count;
};

// Scales the one-degree entry, so fractions and negative values such as -1.5 work as well as whole
// degrees.
double degrees(double k) { return k * degreeTable[1].radians; }

// The volley is centred on the angle of the turret's direction frame, not on the exact bearing of
// the ship, so shots line up with the drawn barrel. All fans share that centre and muzzle and
// differ only by their own offsets and speeds.
void fireVolley(CMover* t, const Volley& v) {
    const int d = turretDirection(t);
    const double mx = t->x + middleEnemy02TurretMuzzleX[d];
    const double my = t->y + middleEnemy02TurretMuzzleY[d];
    const double centre = directionToAngle(d);
    playEnemySoundEffect(SOUND_TURRET, SOUND_LIMIT);
    for (int k = 0; k < v.count; ++k) {
        const Fan& f = v.fans[k];
        fireBulletFan(v.images, 1, FLASH_RED, t, 0, mx, my, centre + f.offset, f.speed, degreeToRadian(f.spacing), 2.0,
                      f.scale, v.frames, f.ways);
    }
}

const Volley* turretVolley(const CMover* t) {
    static const Fan boostArcade[] = {{5, 30, 0, 4.0, 1.1},
                                      {5, 30, -PI_OVER_100, 3.4, 1.0},
                                      {5, 30, PI_OVER_100, 3.4, 1.0},
                                      {4, 30, 0, 1.5, 0.9}};
    static const Fan boostNovice[] = {
        {5, 30, 0, 3.0, 1.1}, {5, 30, -PI_OVER_100, 2.4, 1.0}, {5, 30, PI_OVER_100, 2.4, 1.0}};
    // Slower fans sit further off centre: 5.0 at 0 degrees, 4.5 at 1 either side, 4.0 at 0 and 2
    // either side. Each of the seven directions thus becomes a wedge that widens toward the back,
    // 42 bullets in all.
    static const Fan originalArcade[] = {{7, 20, degrees(0), 5.0, 0.8},  {7, 20, degrees(1), 4.5, 0.8},
                                         {7, 20, degrees(-1), 4.5, 0.8}, {7, 20, degrees(0), 4.0, 0.8},
                                         {7, 20, degrees(2), 4.0, 0.8},  {7, 20, degrees(-2), 4.0, 0.8}};
    static const Fan originalNovice[] = {
        {5, 30, degrees(0), 2.75, 0.8}, {5, 30, degrees(1), 2.5, 0.8}, {5, 30, degrees(-1), 2.5, 0.8}};
    // The same wedge with five rows of 1, 2, 3, 4 and 5 fans, from speed 6.0 down to 4.0: 15 fans
    // of seven bullets, or 105 a volley.
    static const Fan unlimited[] = {
        {7, 20, degrees(0), 6.0, 0.6},    {7, 20, degrees(1), 5.5, 0.6},    {7, 20, degrees(-1), 5.5, 0.6},
        {7, 20, degrees(0), 5.0, 0.6},    {7, 20, degrees(2), 5.0, 0.6},    {7, 20, degrees(-2), 5.0, 0.6},
        {7, 20, degrees(1.5), 4.5, 0.6},  {7, 20, degrees(-1.5), 4.5, 0.6}, {7, 20, degrees(3), 4.5, 0.6},
        {7, 20, degrees(-3), 4.5, 0.6},   {7, 20, degrees(0), 4.0, 0.6},    {7, 20, degrees(2), 4.0, 0.6},
        {7, 20, degrees(-2), 4.0, 0.6},   {7, 20, degrees(4), 4.0, 0.6},    {7, 20, degrees(-4), 4.0, 0.6}};
    // The switch below picks entries by position, so the order here matters.
    static const Volley volleys[] = {
        {bullet09GSlots, 6, boostArcade, 4},     {bullet09GSlots, 6, boostNovice, 3},
        {bullet10BSlots, 4, originalArcade, 6},  {bullet10BSlots, 4, originalNovice, 3},
        {bullet10RSlots, 4, unlimited, 15},
    };
    const bool arcade = playSession.noviceFlag == 0;
    // This is the turret's own age. The body sets its age back to 0 after each opening, but that
    // does not disturb the rhythm of the volleys.
    const int age = t->age;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (arcade) return age % 60 == 0 ? &volleys[0] : nullptr;
            return age % 120 == 0 ? &volleys[1] : nullptr;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK:
            if (arcade) return age % 50 == 0 ? &volleys[2] : nullptr;
            return age % 100 == 0 ? &volleys[3] : nullptr;
        case GAME_MODE_UNLIMITED: return age % 25 == 0 ? &volleys[4] : nullptr;
    }
    return nullptr;
}

void drawFlames(const CMover* e) {
    // Entries k and 9 - k mirror each other: x changes sign and the two angles add up to 360, as
    // with 185 and 175. Entry 0 is the middle flame, and both tables must stay in step.
    static const int offsets[9][2] = {{0, 73},   {-15, 67}, {-34, 57}, {-42, 50}, {-46, 24},
                                      {46, 24},  {42, 50},  {34, 57},  {15, 67}};
    static const int angles[9] = {180, 185, 197, 200, 205, 155, 160, 163, 175};
    const double scale = (e->age % 3 + 2) / 2.0;
    // The caller's filter is saved and put back, since the body and turret are drawn right after
    // the flames.
    const int filter = getTextureFilter();
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLAME_BLEND);
    for (int k = 0; k < 9; ++k)
        drawImageRotated(flashSlots[0], 1, 0, e->x + offsets[k][0], e->y + offsets[k][1], scale,
                         degreeToRadian(angles[k]));
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(filter);
}

}  // namespace

void spawnMiddleEnemy02(double x, double y, double vx, double vy) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy02RollSlots, x, y, vx, vy);
    if (e == nullptr) return;
    int hp = 6000;
    if (stageProgress.stageNumber == 5) hp = 9000;
    // Checked last, so time attack gives 8000 even in stage 5.
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) hp = 8000;
    setEnemyHitPoints(e, hp);
    e->animSpeed = 1.0;
    setEnemyHitBox(e, 80, 80, 80, 60);
    e->height = 50.0;
    setEnemyPayment(e, 24000, 50);
    e->drawLayer = BODY_LAYER;
    e->framesPerCycle = 10;
    e->frameCount = 10;
    e->shadowImages = middleEnemy02RollShadowSlots;
    spawnShadow(e, BODY_LAYER, 0, 1.0);
    setEnemyCallbacks(e, rollMiddleEnemy02, drawMiddleEnemy02, destroyMiddleEnemy02);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    // Must come after setEnemyHitPoints, because the turret copies the body's hit points when it
    // spawns.
    spawnMiddleEnemy02Turret(e);
}

void spawnMiddleEnemy02Turret(CMover* body) {
    CEnemy* t = spawnEnemyRecord(ENEMY_POOL_PART, LIST_BACK, middleEnemy02CannonSlots, body->x, body->y - 48, 0, 0);
    if (t == nullptr) return;
    setEnemyHitPoints(t, body->hp);
    setEnemyPayment(t, 0, 0);
    t->animSpeed = 1.0;
    t->framesPerCycle = 1;
    t->frameCount = 32;
    // The turret's own draw does nothing: drawMiddleEnemy02 draws it after the body, which keeps
    // it on top.
    setEnemyCallbacks(t, updateMiddleEnemy02Turret, noOperationCallback, destroyMiddleEnemy02Turret);
    // The x offset keeps the 1.0 every record starts with.
    attachPart(t, {body, 1.0, -48, MIDDLE_ENEMY02_TURRET_SLOT});
}

void rollMiddleEnemy02(CMover* e) {
    keepShipPanOnly(e);
    step(e);
    // Both axes lose 3% a frame until vy is down to 0.75; the body then keeps that speed until
    // fightMiddleEnemy02 slows it further.
    if (e->vy > 0.75) {
        e->vx *= 0.9700000286102295;
        e->vy *= 0.9700000286102295;
    }
    if (!animationEnded(e)) return;
    e->animSpeed += 1.0;
    e->animCounter += 1;
    // The count starts at 1.0, so the third finished roll brings it to 4.0 and opens the body.
    if (e->animSpeed > 3.0) open(e);
}

void openMiddleEnemy02(CMover* e) {
    keepShipPanOnly(e);
    step(e);
    if (!animationEnded(e)) return;
    e->framesPerCycle = 1;
    e->frame = 15;
    e->shadowFrame = 15;
    e->onUpdate = fightMiddleEnemy02;
    // The fight's 100-frame cycle starts from here, so each opening is followed by rings first and
    // closing later.
    e->age = 0;
    // The lasers come only once: in unlimited mode fightMiddleEnemy02 returns before the part that
    // closes the body and leads back here.
    if (playSession.gameMode != GAME_MODE_UNLIMITED) return;
    for (int i = 0; i < MIDDLE_ENEMY02_ARMS; ++i) {
        const ArmOffset& arm = middleEnemy02ArmOffsets[i];
        spawnAttachedEffectSimple(e, 0, arm.x, arm.y, 300, degreeToRadian(armDegrees(i)), 8.0, 1.0);
    }
}

void fightMiddleEnemy02(CMover* e) {
    keepShipPanOnly(e);
    step(e);
    // vy falls by 0.01 a frame until it is just past -0.1, a slow climb. From then on it stays put
    // and the sideways drift grows by 1% a frame instead.
    if (e->vy >= -0.1)
        e->vy -= 0.009999999776482582;
    else
        e->vx *= 1.0099999904632568;
    const int mode = playSession.gameMode;
    if (mode != GAME_MODE_ORIGINAL && mode != GAME_MODE_TIME_ATTACK) return;
    if (playSession.noviceFlag != 0) return;
    const int phase = e->age % 100;
    // Ages 8, 16, 24 and 32 fire a ring; 40 also divides by 8 but falls outside the window, which
    // leaves a pause before the body closes.
    if (phase < 40 && e->age % 8 == 0) fireRing(e);
    if (phase == 50) {
        // Closing: the unfolding runs backwards.
        e->framesPerCycle = 16;
        e->animSpeed = -2.0;
    }
    // Tested only from the frame after the reversal, so the animation that ends here is the
    // closing one.
    if (phase > 50 && animationEnded(e)) {
        playTwice(SE_ENEMY_MECHA33);
        e->animSpeed = 2.0;
        // Goes straight to openMiddleEnemy02 rather than through open, which would add a second
        // set of mount points and push vx again.
        e->onUpdate = openMiddleEnemy02;
    }
}

void drawMiddleEnemy02(CMover* e) {
    // The flames are additive, so drawing them again in a redraw pass would brighten them.
    if (bossRedrawPass == 0) drawFlames(e);
    drawDamageFlash(e);
    // The turret slot is empty when its pool was full at spawn.
    CMover* t = e->children[MIDDLE_ENEMY02_TURRET_SLOT];
    // The slot alone proves nothing: the record must also be live and still name this body as its
    // parent.
    if (t != nullptr && t->state == MOVER_LIVE && t->parent == e) drawDamageFlash(t);
}

void updateMiddleEnemy02Turret(CMover* t) {
    // The turret is moved first, then turned, so the muzzle position used by fireVolley belongs to
    // this frame. Nothing here asks whether the body has opened, so the turret can fire during the
    // roll.
    followParentPart(t);
    turnTowardShip(t);
    stepDirectionFrame(t);
    // Novice play and boost mode stop the turret's fire 50 pixels higher up the screen than the
    // other modes do.
    const double lowest = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST ? 240 : 290;
    if (t->y > lowest || enemyFireHold != 0) return;
    const Volley* v = turretVolley(t);
    if (v != nullptr) fireVolley(t, *v);
}

void destroyMiddleEnemy02Turret(CMover* t) {
    destroyMover(t, true);
    const CMover* body = t->parent;
    // The blast takes the body's velocity, because the turret was spawned with none of its own.
    spawnEffectSprite(blast30Slots, 1, 0, 0, 0, t->x, t->y, body->vx, body->vy, 0.4, 1.0, BODY_LAYER, 48);
    spawnExplosionPiecesUniform(10, hahenBlueSlots, t->x, t->y, 6.0, 1.0, 1.0, 1.0);
}
