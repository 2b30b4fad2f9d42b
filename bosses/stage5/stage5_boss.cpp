// The stage-5 boss's body: the spawn with its mount points, gauge and
// markers, the progress and the extra-boss decision made there, the
// entrance carried by the stage scroll, the phase entries and the time
// limits. Ages are read as a routine finds them, before its motion step.
#include "assets/groups/groups.hpp"
#include "bosses/framework/framework.hpp"
#include "bosses/parts/parts.hpp"
#include "bosses/stage5/stage5.hpp"
#include "bosses/stage5/stage5_shared.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "stages/stages.hpp"

using namespace stage5boss;

namespace {

constexpr double BODY_ANGLE = 1.570796327;
constexpr double TURN_RATE = 0.034906585;
constexpr int BONUS = 400;
constexpr int BRIGHTENS_SLOWLY_UNTIL = 2300;
constexpr int FOLLOWER_AGE = 2400;
// bossDeathState: the extra update passes skip bossPool during the entrance.
constexpr int ENTRANCE_GATE = 1;
constexpr int FIGHT_GATE = 0;

struct MountPlace {
    int dx, dy, lockCapacity;
};
constexpr MountPlace MOUNTS[13] = {
    {0, 100, 8}, {-93, -74, 8}, {93, -74, 8}, {36, 20, 2},  {80, 46, 2},   {-36, 20, 2},  {-80, 46, 2},
    {48, 80, 0}, {108, -2, 0},  {60, -20, 0}, {-48, 80, 0}, {-108, -2, 0}, {-60, -20, 0},
};
constexpr MountPlace TOP_MOUNT = {0, -95, 64};

// The burst every phase entry opens with: a big explosion, flashes and
// rings on layer 18, silver pieces and the shake.
const PhaseEntryBurst ENTRY_BURST = {18, hahenSilverSlots, 1.5, 700, 20, 10, 1.5, 18};

// The stored progress of a special start says how far the extra boss got;
// a game without a continue earns it; anything else leaves the word.
void decideExtraBoss() {
    const int mode = playSession.gameMode;
    if (stageProgress.stageStartCode > 100) {
        if (mode < GAME_MODE_BOOST || mode > GAME_MODE_UNLIMITED) return;
        const int progress = stageProgress.stageProgressByMode[mode];
        if (progress == 11 || progress == 12) extraBossWord = 1;
        else if (progress >= 13) extraBossWord = 2;
    } else if (playSession.continueCount == 0) {
        extraBossWord = 1;
    }
}

void beginFight(CMover* b) {
    b->noCollision = 0;
    swayWithStageScroll();
    b->onUpdate = stage5BossPattern1A;
    world.stage.bossDeathState = FIGHT_GATE;
}

void phaseEntry(CMover* b) {
    spawnPhaseEntryBurst(b, ENTRY_BURST);
    bossPhaseChangeBlast(b);
}

}  // namespace

void spawnStage5Boss(double x, double y) {
    CEnemy* b = allocateFromPool(false, world, world.bossPool);
    if (b == nullptr) {
        world.stage.bossSpawnRetry = 1;
        return;
    }
    world.stage.bossSpawnRetry = 0;
    initMover(b, stage05BossMain02Slots, x, y, 0, 0, BODY_ANGLE, TURN_RATE, 1.0);
    b->animSpeed = 3.0;
    b->framesPerCycle = 3;
    b->frameCount = 3;
    b->maxHp = b->hp = STAGE5_BOSS_HIT_POINTS;
    b->killScore = STAGE5_BOSS_PHASE1_SCORE;
    b->bonusValue = BONUS;
    b->starCount = 0;
    b->lockCapacity = 0;
    b->pattern = 0;
    b->drawLayer = 3;
    b->boxLeft = 48;
    b->boxRight = 48;
    b->boxUp = 120;
    b->boxDown = 104;
    b->noCollision = 1;
    for (const MountPlace& m : MOUNTS) spawnMountPoint(b, m.dx, m.dy, m.lockCapacity, 1, 0, 24, 24);
    b->brightness = 0;
    b->onUpdate = updateStage5BossEntrance;
    b->onDraw = drawStage5Boss;
    b->onHit = stage5BossDestroyed;
    spawnBossGauge(b);
    spawnPhaseMarker(b, STAGE5_BOSS_PHASE2_THRESHOLD, markerToStage5BossPhase2);
    spawnPhaseMarker(b, STAGE5_BOSS_PHASE3_THRESHOLD, markerToStage5BossPhase3);
    spawnPhaseMarker(b, STAGE5_BOSS_PHASE4_THRESHOLD, markerToStage5BossPhase4);
    world.stage.phase = PHASE_BOSS;
    keepBestValue(STAGE5_BOSS_PROGRESS, stageProgress.stageProgressByMode.data());
    decideExtraBoss();
    world.stage.bossDeathState = ENTRANCE_GATE;
    recordBestProgress(stageProgress.stageNumber, 1);
}

void spawnPendingStage5Boss(StageContext& stage) {
    if (stage.bossSpawnRetry != 0) spawnStage5Boss(360 + stage.panOffsetA + stage.panOffsetB, STAGE5_BOSS_START_Y);
}

CMover* findStage5Boss() {
    for (CEnemy& r : world.bossPool)
        if (r.state == MOVER_LIVE && r.onHit == stage5BossDestroyed) return &r;
    return nullptr;
}

bool isStage5BossLinkGone(const CMover* link) { return link == nullptr || link->state != MOVER_LIVE; }

// --- The entrance ---
// A silhouette that brightens a step a second, then two a frame from age
// 2300; the fight begins as it reaches full brightness. The stage scroll
// carries it up; it neither steers nor fires.
void updateStage5BossEntrance(CMover* b) {
    const int age = b->age;
    if (age < BRIGHTENS_SLOWLY_UNTIL) {
        if (age % 60 == 0) stepMoverBrightness(b, 1);
    } else {
        stepMoverBrightness(b, 2);
        if (b->brightness == 255) beginFight(b);
    }
    if (age == FOLLOWER_AGE) spawnFollowerSprite(b, 0, 0);
    b->stepMotion(512, 1024, 512, true, true);
}

// --- The phase entries ---
void stage5BossPhase2Entry(CMover* b) {
    phaseEntry(b);
    spawnMountPoint(b, TOP_MOUNT.dx, TOP_MOUNT.dy, TOP_MOUNT.lockCapacity, 1, 1, 24, 24);
    b->onUpdate = stage5BossShellBurst;
    b->pattern = 0;
    b->lockCapacity = 0;
    destroyMover(b, false);
    b->killScore = STAGE5_BOSS_PHASE2_SCORE;
}

void stage5BossPhase3Entry(CMover* b) {
    phaseEntry(b);
    b->onUpdate = stage5BossPhase3Opening;
    b->pattern = 0;
    b->age = 0;
    b->brightness = 0;
    b->images = main03Slots;
    destroyMover(b, false);
    b->killScore = STAGE5_BOSS_PHASE3_SCORE;
}

void stage5BossPhase4Entry(CMover* b) {
    phaseEntry(b);
    b->onUpdate = stage5BossPhase4Opening;
    b->vy = -1.0;
    b->pattern = 0;
    b->age = 0;
    b->brightness = 0;
    destroyMover(b, false);
    b->killScore = STAGE5_BOSS_PHASE4_SCORE;
    // The arms die (their destroyed callback does nothing) and their bits,
    // seeing the body leave pattern 3, release themselves. A link whose
    // record has gone meanwhile is passed over: its record may hold a
    // spent bit whose destroyed callback would pay for it a second time.
    for (int i = 0; i < STAGE5_BOSS_SOCKETS; ++i) {
        CMover* child = b->children[i];
        if (isStage5BossLinkGone(child)) continue;
        child->hp = 0;
        child->onHit(child);
    }
}

// --- The time limits ---
void forceStage5BossPhaseOnTimeout(CMover* b) {
    const MoverCallback u = b->onUpdate;
    if (u == stage5BossPattern1A || u == stage5BossPattern1B)
        bossPatternTimeout(b, STAGE5_BOSS_PHASE1_LIMIT, 990000, 990000, 990000);
    else if (u == stage5BossPattern2A || u == stage5BossPattern2B)
        bossPatternTimeout(b, STAGE5_BOSS_PHASE2_LIMIT, 590000, 590000, 590000);
    else if (u == stage5BossPattern3)
        bossPatternTimeout(b, STAGE5_BOSS_PHASE3_LIMIT, 245000, 245000, 245000);
    else if (u == stage5BossPattern4)
        bossPatternTimeout(b, STAGE5_BOSS_PHASE4_LIMIT, 0, 0, 0);
}

// --- What the files share ---
void stage5boss::playRoutineStartSounds() {
    playMecha01();
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    for (int i = 0; i < 3; ++i) playMecha33();
}

void stage5boss::swayWithStageScroll() {
    StageContext& s = world.stage;
    s.scrollSpeed = (waveValue(s.frame / 2, 1) - 127.5) / 1000;
    s.panSpeedA = s.panOffsetA * -0.001;
}

void stage5boss::spawnFlashesAndRings(const CMover* b, int layer, bool eightRings) {
    if (eightRings) spawnBossBlastRings(b->x, b->y, layer, {2.0, 1.5}, {0.6, 0.6, 0.5, 0.5, 0.4, 0.4, 0.3, 0.3});
    else spawnBossBlastRings(b->x, b->y, layer, {2.0, 1.5}, {0.6, 0.5, 0.5, 0.4});
}

void stage5boss::spawnPiecesAround(const CMover* b, const int* pieces) {
    spawnBossPiecesAround(b->x, b->y, pieces, 16, 8, 1.5, 12);
}
