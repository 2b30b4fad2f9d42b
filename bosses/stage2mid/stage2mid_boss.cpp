// The stage-2 mid-boss's body: the spawn, the entrance that crushes the
// middle enemies it touches, the phases by their update callbacks, the
// drift between its three points, the damage smoke, the ring fans from the
// pod mounts and the escape.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage2mid/stage2mid.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "platform/sound.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

// Runs the body as a chain of update callbacks, one per phase. The entrance callback is installed
// at the spawn; the fighting phases share one move step, which drifts, smokes, steps the motion
// and may hand over to the leaving callback. After that step each phase derives its pattern word
// from the body's age, and the cannons and other parts read that word. Ring fans depend on the
// same age, so they must be fired after the step. Leaving ends the fight by giving the record back
// and returning the stage to normal play.
constexpr double BODY_ANGLE = 1.570796327;
constexpr double SPAWN_TURN_RATE = 0.034906585;
constexpr double BODY_TURN_RATE = 0.087266463;
constexpr int RING_SOUND = 3;  // "enemy/middleEnemy02/bosu26_a.wav"
constexpr double DOWN = 1.570796327;
constexpr int SOCKET_SMOKE_PERIOD = 3;

void stepBody(CMover* b) { b->stepMotion(150, 500, 500, false, false); }

void playMechaSound() {
    const int handle = soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01];
    // A handle of -1 means there is no sound to play.
    if (handle != -1) playSoundHandle(handle, SOUND_PLAY_ONCE, 1);
}

// The 16-record pool's records under any live record of the 8-record pool
// go down unpaid, each with a short shake.
void crushMiddleEnemies() {
    for (CEnemy& e : world.middleEnemyPool) {
        if (e.state != MOVER_LIVE) continue;
        // The live parts in this pool crush as well as the body, since each record's own box is
        // tested.
        for (CEnemy& big : world.bossPool) {
            if (big.state != MOVER_LIVE || !boxesOverlap(&e, &big)) continue;
            // The rewards are cleared before onHit runs, so the callback already finds zeros.
            e.killScore = 0;
            e.starCount = 0;
            e.onHit(&e);
            startShakeAndVibration(700, 2, 4, 1.5);
            // One overlap is enough; without the break an enemy touching two records would be hit
            // twice.
            break;
        }
    }
}

// The smoke from the empty gatling socket, on ages (after the step) that
// are multiples of 3.
void socketSmoke(CMover* b) {
    if (b->age % SOCKET_SMOKE_PERIOD == 0) spawnSmokePuff(18, b->x, b->y + 68, 0, -2.0, 0.6);
}

// One row of a ring-fan table: the interval, the three fans by age mod 3i,
// the look and the speed.
struct RingFans {
    // Frames between fans. The row changes with each fan, so the three counts repeat after three
    // intervals.
    int interval;
    int counts[3];
    // Whole degrees, 360 / count with the fraction dropped: 13 bullets get 27, which covers 351
    // degrees and leaves one slightly wider gap.
    int spacings[3];
    const int* images;
    int animInterval;
    double speed;
    double scale;
};

const RingFans* ringFans(bool last) {
    // Rows of game mode 1 use s = 360 / n; game mode 0 keeps its own spacings.
    static const RingFans FIRST_ORIGINAL = {35, {10, 13, 16}, {36, 27, 22}, bullet63Slots, 1, 1.5, 0.7};
    // Novice rows double the interval; in original mode they also thin the fans, in boost mode
    // they slow them instead.
    static const RingFans FIRST_ORIGINAL_NOVICE = {70, {5, 8, 11}, {72, 45, 32}, bullet63Slots, 1, 1.5, 0.7};
    static const RingFans FIRST_BOOST = {40, {8, 9, 10}, {45, 40, 36}, bullet10BSlots, 2, 1.5, 0.8};
    static const RingFans FIRST_BOOST_NOVICE = {80, {8, 9, 10}, {45, 40, 36}, bullet10BSlots, 2, 1.2, 0.8};
    static const RingFans LAST_ORIGINAL = {40, {20, 24, 28}, {18, 15, 12}, bullet63Slots, 1, 2.0, 0.7};
    static const RingFans LAST_ORIGINAL_NOVICE = {80, {10, 12, 14}, {36, 30, 25}, bullet63Slots, 1, 2.0, 0.7};
    static const RingFans LAST_BOOST = {40, {10, 14, 18}, {36, 25, 20}, bullet10BSlots, 2, 2.0, 0.8};
    static const RingFans LAST_BOOST_NOVICE = {80, {10, 14, 18}, {36, 25, 20}, bullet10BSlots, 2, 1.75, 0.8};
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_ORIGINAL:
            if (last) return novice ? &LAST_ORIGINAL_NOVICE : &LAST_ORIGINAL;
            return novice ? &FIRST_ORIGINAL_NOVICE : &FIRST_ORIGINAL;
        case GAME_MODE_BOOST:
            if (last) return novice ? &LAST_BOOST_NOVICE : &LAST_BOOST;
            return novice ? &FIRST_BOOST_NOVICE : &FIRST_BOOST;
        default: return nullptr;  // none in the other modes
    }
}

void fireRingFans(CMover* b, bool last) {
    const RingFans* f = ringFans(last);
    // The null test comes first because modes without a table have no interval to divide by.
    if (f == nullptr || b->age % f->interval != 0) return;
    // With an interval of 35, ages 0, 35 and 70 give rows 0, 1 and 2, and 105 starts again. Each
    // row also fires 8 pixels higher than the one before.
    const int row = b->age % (3 * f->interval) / f->interval;
    const double y = b->y - 58 - 8 * row;
    playEnemySoundEffect(RING_SOUND, 2);
    // These x offsets are the ones the two pods are spawned at, and they stay in use after the
    // pods have gone.
    for (double x : {b->x - 115, b->x + 116})
        fireBulletFan(f->images, f->animInterval, FLASH_RED, b, 0, x, y, DOWN, f->speed,
                      degreeToRadian(f->spacings[row]), 1.0, f->scale, 4, f->counts[row]);
}

}  // namespace

const SmokePuff STAGE2_MID_HALF[4] = {{15, 23, 0.15000000596046448}, {15, 30, 0.15000000596046448},
                                      {15, 38, 0.15000000596046448}, {-40, 2, 0.25}};
const SmokePuff STAGE2_MID_QUARTER[3] = {
    {30, -85, 0.20000000298023224}, {45, 10, 0.20000000298023224}, {-80, -75, 0.20000000298023224}};
const SmokePuff STAGE2_MID_SIXTH[4] = {
    {58, -10, 0.20000000298023224}, {-15, 35, 0.25}, {-55, -50, 0.25}, {80, -90, 0.20000000298023224}};
// Each number after a table must equal its length, since the pointer alone does not carry it.
const DamageSmoke stage2MidBossDamageSmoke = {
    4, 18, {{STAGE2_MID_HALF, 4}, {STAGE2_MID_QUARTER, 3}, {STAGE2_MID_SIXTH, 4}}};

void switchStage2MidBossAssetGroup(int group) {
    // The limit is only kept, so it may follow the load.
    if (loadStageAssetGroup(group) != ASSET_GROUP_REFUSED) asyncLoadLimit = 256;
}

bool spawnStage2MidBoss(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.bossPool);
    // This return comes before any other change, which is what lets the caller simply try again.
    if (b == nullptr) return false;
    initMover(b, stage02MiddleBossBaseSlots, x, y, 0, 6.0, BODY_ANGLE, SPAWN_TURN_RATE, 1.0);
    b->animSpeed = 1.0;
    b->framesPerCycle = 6;
    b->frameCount = 6;
    b->shadowImages = stage02MiddleBossBaseShadowSlots;
    b->shadowFrame = 0;
    b->height = 80;
    b->angularSpeed = BODY_TURN_RATE;
    b->drawLayer = 17;
    b->maxHp = b->hp = STAGE2_MID_BOSS_HIT_POINTS;
    b->killScore = 40000;
    b->bonusValue = 400;
    b->starCount = 100;
    b->lockCapacity = 0;
    b->pattern = 0;
    b->boxLeft = 120;
    b->boxRight = 120;
    b->boxUp = 110;
    b->boxDown = 40;
    // The first callback handles both the entrance and the first phase, told apart by age.
    b->onUpdate = updateStage2MidBoss;
    b->onDraw = drawDamageFlashWithChild;
    b->onHit = stage2MidBossDestroyed;

    spawnBossGauge(b);
    // The move step reads children[0] as this cannon to time the escape, so no other child may
    // take that slot.
    spawnStage2MidBossMainCannon(b, 0, -60);
    spawnStage2MidBossGatling(0, 100, b);
    spawnStage2MidBossLeftPod(-115, -13, b);
    spawnStage2MidBossRightPod(116, -9, b);
    spawnMountPoint(b, 0, -40, 64, 1, 1, 24, 24);
    spawnShadow(b, 17, 0, 0.5);
    playMechaSound();
    world.stage.phase = PHASE_MIDBOSS;
    spawnFollowerSprite(b, 0, -50);
    for (int i = 0; i < 5; ++i) spawnMountPoint(b, 0, 0, 0, 1, 1, 24, 24);
    switchStage2MidBossAssetGroup(STAGE2_MID_BOSS_PART_GROUP);
    return true;
}

void spawnPendingStage2MidBoss(StageContext& stage) {
    // The word is tested first, so nothing is spawned unasked, and it is cleared only on success.
    if (stage.bossSpawnRetry != 0 && spawnStage2MidBoss(360, -200)) stage.bossSpawnRetry = 0;
}

int stage2MidBossFirstPhasePattern(int t) {
    // Of the 1000 frames, 90 are pause, 310 first attack, 200 charge and 400 second attack.
    if (t < 90) return STAGE2_MID_PAUSE;
    if (t < 400) return STAGE2_MID_FIRST_ATTACK_1;
    if (t < 600) return STAGE2_MID_CHARGE;
    return STAGE2_MID_FIRST_ATTACK_2;
}

int stage2MidBossPodPhasePattern(int t, bool onePodLeft) {
    // The pause lasts 150 frames, the first attack 350, the charge 100 and the second attack 600,
    // whether one pod or two remain.
    if (t < 150) return STAGE2_MID_PAUSE;
    if (t < 500) return onePodLeft ? STAGE2_MID_ONE_POD_ATTACK_1 : STAGE2_MID_TWO_PODS_ATTACK_1;
    if (t < 600) return STAGE2_MID_CHARGE;
    return onePodLeft ? STAGE2_MID_ONE_POD_ATTACK_2 : STAGE2_MID_TWO_PODS_ATTACK_2;
}

// The result is one of two fixed ages, not an offset: 300 and 1300 both give 500, while 700 gives
// 1200, whose remainder of 0 starts the pause.
int stage2MidBossAgeAfterPodLoss(int age) { return age % 1200 < 500 ? 500 : 1200; }

void updateStage2MidBoss(CMover* b) {
    const int age = b->age;
    // Tested on the age before the step. The early return keeps the drift, smoke, escape test and
    // ring fans out of the entrance.
    if (age < STAGE2_MID_BOSS_ENTRANCE_AGE) {
        // A 150-pixel fall in 25 frames, then it slows.
        b->pattern = STAGE2_MID_PAUSE;
        stepBody(b);
        // Starting at 6 pixels a frame, the fall loses 4 percent per frame and is down to about
        // 2.65 when the entrance ends.
        if (b->age > 25) b->vy *= 0.96;
        return;
    }
    // Crushing runs from age 45 to 199, so an enemy that drifts into the boss later is left alone.
    if (age < STAGE2_MID_BOSS_CRUSH_END_AGE) crushMiddleEnemies();
    stage2MidBossMoveStep(b);
    const int t = b->age % 1000;
    const int pattern = stage2MidBossFirstPhasePattern(t);
    // Rings belong to the later part of the cycle, from t = 400 on; before that this function
    // fires nothing.
    if (pattern == STAGE2_MID_CHARGE || pattern == STAGE2_MID_FIRST_ATTACK_2) stage2MidBossFirePattern(b);
    b->pattern = pattern;
}

void stage2MidBossMoveStep(CMover* b) {
    const int age = b->age;
    if (age % 120 == 0) playMechaSound();
    // The drift repeats every 300 frames: 100 toward the right point, 100 toward the left, 10
    // toward the ship, 90 back to the middle. The pull toward the ship is stronger but brief.
    const int u = age % 300;
    if (u < 100) {
        steerTowardPoint(b, 460, 115, 1.0, 0.02);
    } else if (u < 200) {
        steerTowardPoint(b, 260, 140, 1.0, 0.02);
    } else if (u < 210) {
        const CMyShip* ship = targetShip();
        steerTowardPoint(b, ship->x, ship->y, 1.0, 0.05);
    } else {
        steerTowardPoint(b, 360, 165, 1.0, 0.01);
    }
    emitStage2MidBossDamageSmoke(b);
    stepBody(b);
    // The main cannon lives as long as the body: its age is the fight's.
    const CMover* cannon = b->children[0];
    // The body's own age is set anew at phase changes, so it cannot time the fight. The new
    // callback takes over on the next update; the phase that called this step still finishes its
    // current one.
    if (cannon != nullptr && cannon->age > STAGE2_MID_BOSS_ESCAPE_AGE) b->onUpdate = updateStage2MidBossLeaving;
}

void emitStage2MidBossDamageSmoke(CMover* record) { emitDamageSmoke(record, stage2MidBossDamageSmoke); }

void updateStage2MidBossRegrouping(CMover* b) {
    if (b->age % 120 == 0) playMechaSound();
    b->pattern = STAGE2_MID_PAUSE;
    // This phase bypasses the move step, so an escape that falls due here waits for a phase that
    // uses it. Nothing in this function ends the regrouping.
    steerTowardPoint(b, 360, 220, 1.0, 0.05);
    emitStage2MidBossDamageSmoke(b);
    stepBody(b);
}

void updateStage2MidBossNoGatling(CMover* b) {
    stage2MidBossMoveStep(b);
    // The box shrinks from 120 to 60 on each side. The later phases do not set it, so this width
    // stays.
    b->boxLeft = 60;
    b->boxRight = 60;
    b->boxUp = 110;
    b->boxDown = 40;
    b->shadowFrame = 2;
    socketSmoke(b);
    b->pattern = stage2MidBossPodPhasePattern(b->age % 1200, false);
}

void updateStage2MidBossOnePodLeft(CMover* b) {
    // The remainder below must use the age after this step, in line with the two-pod phase, so
    // both cycles change pattern on the same ages.
    stage2MidBossMoveStep(b);
    socketSmoke(b);
    b->pattern = stage2MidBossPodPhasePattern(b->age % 1200, true);
}

void updateStage2MidBossNoPods(CMover* b) {
    // The age is saved before the step for the pattern word, while the fans use the stepped age:
    // found at 39, the body fires at 40. Fans are not held back during the charge.
    const int age = b->age;
    stage2MidBossMoveStep(b);
    socketSmoke(b);
    stage2MidBossLastFirePattern(b);
    // The charge for the first 200 frames, by the age as found.
    b->pattern = age < 200 ? STAGE2_MID_LAST_CHARGE : STAGE2_MID_LAST_ATTACK;
}

void stage2MidBossFirePattern(CMover* b) { fireRingFans(b, false); }
void stage2MidBossLastFirePattern(CMover* b) { fireRingFans(b, true); }

void updateStage2MidBossLeaving(CMover* b) {
    // The target lies below the exit line at 800, so the body crosses that line instead of
    // settling short of it. The pattern word is no longer written and keeps its last value.
    steerTowardPoint(b, 360, 940, 2.0, 0.02);
    b->stepMotion(2056, 2056, 2056, false, false);
    if (b->y <= STAGE2_MID_BOSS_GONE_Y) return;
    // Gone unpaid: no wreck, and the stage goes on to its trains.
    b->release();
    // Everything from here runs once, as the record has just been released. The boss's images are
    // released before the next group is requested.
    world.stage.phase = PHASE_PLAY;
    spawnMusicCue(2);
    releaseStage2MidBossImages();
    switchStage2MidBossAssetGroup(STAGE2_MID_BOSS_AFTER_GROUP);
}
