// The world update: the order of its passes and contact tests as one
// observable trace, the bullet, star and blast rules, the extra enemy step,
// the pan that follows the ships, the level chase and the slow-motion
// decision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <tuple>

#include "bosses/bosses.hpp"
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"
#include "support/player_fixture.hpp"

namespace {

// The logging callbacks append to this one string, and every entry ends in a space, so the
// expected strings must end in one too. It is not reset between updates inside a test; SetUp or an
// explicit clear does that.
std::string trace;

void note(const char* prefix, const char* label) {
    trace += prefix;
    trace += label;
    trace += ' ';
}
void logUpdate(CMover* m) { note("", m->label); }
void logShotUpdate(CMyShot* s) { note("", s->label); }
void logShipUpdate(CMyShip* s) { note("", s->label); }
void logOptionUpdate(COption* o) { note("", o->label); }
void logShipHit(CMyShip* s) { note("hit:", s->label); }
void logShotHit(CMyShot* s) { note("shotHit:", s->label); }
void logCollect(CMover* m) { note("collect:", m->label); }
// Releasing the enemy inside its own hit callback leaves a released record in the middle of the
// pass. The order test relies on this: hit:ship1 must still follow down:small, so the contact with
// the ship is tested even after the release.
void logDownAndRelease(CMover* m) {
    note("down:", m->label);
    m->release();
}
void releaseSelf(CMover* m) { m->release(); }
// Ages the record without moving it or writing to the trace, so a test controls the exact age that
// the contact rules see and the trace holds nothing but contacts.
void ageByOne(CMover* m) { m->age += 1; }
void moveByDefault(CMover* m) { m->update(); }

const int NO_IMAGES[1] = {-1};

class WorldUpdate : public PlayerState {
protected:
    // Tests with a case table also call this directly at the start of each case, so one case's
    // records and flags do not reach the next. The base set-up goes first so that the values
    // assigned here are the ones that stand.
    void SetUp() override {
        PlayerState::SetUp();
        trace.clear();
        scoreCounters.levelDisplay = 0;
        bossGaugeHudShift = 0;
        extraStepMarker = 0;
        clearSlowMotionState();
        playSession.joinStates[1] = JOIN_PLAYING;
        world.stage.panFollowsShips = 1;
        resetShipOptions(&world.ship1);  // 290, 400
        resetShipOptions(&world.ship2);  // 430, 400
        // The ships do nothing in their update unless a test replaces the callback, so they hold
        // their known positions and add nothing to the trace except the hits they take.
        for (CMyShip* ship : {&world.ship1, &world.ship2}) {
            ship->shipUpdate = noShipOperation;
            ship->shipHit = logShipHit;
        }
        world.ship1.label = "ship1";
        world.ship2.label = "ship2";
    }

    // A live record far from both ships that only notes its update.
    template <class T, int N>
    T* place(Pool<T, N>& pool, const char* label, double x = 20, double y = 20) {
        // The record is written to at once, so the pool must have a free one. The callback and the
        // label are set after initMoverAt, so they stand whatever that call writes.
        T* r = allocateFromPool(false, world, pool);
        initMoverAt(r, NO_IMAGES, x, y, 0, 0);
        r->onUpdate = logUpdate;
        r->label = label;
        return r;
    }
    template <int N>
    CMyShot* placeShot(Pool<ShotRecord, N>& pool, const char* label, double x = 20, double y = 20) {
        // place has already set onUpdate to a logger with the same label, so a shot whose two
        // callbacks both ran would show up twice. The expected traces hold each shot once.
        CMyShot* s = place(pool, label, x, y);
        s->shotUpdate = logShotUpdate;
        s->shotHit = logShotHit;
        // Ship 2 is the shot's ship, which is why the lock-on cases set lockShotsInFlight on ship
        // 2 and not on ship 1.
        s->aimShip = &world.ship2;
        return s;
    }

    // One record in every updated pool; a shot on a small enemy that sits on
    // ship 1, a star and a bullet on ship 1, a blast and a bullet on ship 2.
    void placeEveryPool() {
        const double x1 = world.ship1.x, x2 = world.ship2.x, y = world.ship1.y;
        place(world.backgroundPool, "background");
        place(world.screenFlashPool, "screenFlash");
        // Damage of 5 against the small enemy's 1 hit point brings it down at the first contact,
        // which produces down:small followed by shotHit:mainShot.
        placeShot(world.mainShotPool, "mainShot", x1, y)->damage = 5;
        world.ship1.shipUpdate = logShipUpdate;
        world.ship2.shipUpdate = logShipUpdate;
        // One deployed option matches the single option that gets a logging callback here, and the
        // trace shows it between the two ships.
        world.ship1.deployedOptions = 1;
        world.ship1.options[0].optionUpdate = logOptionUpdate;
        world.ship1.options[0].label = "option1";
        place(world.bossPool, "boss");
        place(world.largeEnemyPool, "large");
        place(world.attachedPartPool, "attachedPart");
        place(world.stageSpritePool, "stageSprite");
        place(world.middleEnemyPool, "middle");
        CEnemy* small = place(world.smallEnemyPool, "small", x1, y);
        small->hp = 1;
        small->onHit = logDownAndRelease;
        place(world.enemyPartPool, "enemyPart");
        place(world.effectPool, "effect");
        place(world.shotSparkPool, "shotSpark");
        place(world.shadowPool, "shadow");
        placeShot(world.lockShotPool, "lockShot");
        place(world.trailPool, "trail");
        place(world.shotHitPool, "shotHitFx");
        place(world.effectOverflowPool, "effectOverflow");
        place(world.starPopupPool, "starPopup");
        place(world.warningPool, "warning");
        place(world.flashPool, "flash");
        place(world.lockMarkerPool, "lockMarker");
        place(world.starItemPool, "starItem", x1, y)->onHit = logCollect;
        place(world.wreckPool, "wreck");
        place(world.hitStarPool, "hitStar");
        place(world.breakControllerPool, "breakController");
        place(world.deathSequencePool, "deathSequence");
        place(world.glowPool, "glow");
        place(world.scoreStarPoolA, "scoreStarA");
        place(world.scoreStarPoolB, "scoreStarB");
        place(world.attachedEffectPool, "attachedEffect");
        place(world.bigBlastPool, "bigBlast", x2, y);
        place(world.bulletPoolA, "bulletA", x1, y);
        place(world.bulletPoolB, "bulletB", x2, y);
        place(world.muzzleFlashPool, "muzzleFlash");
        place(world.uiTaskPool, "uiTask");
        place(world.overlayMenuPool, "overlayMenu");
        place(world.menuSpritePool, "menuSprite");
        place(world.fadePool, "fade");
    }
};

TEST_F(WorldUpdate, PassesAndContactTestsRunInTheirFixedOrder) {
    // The contact marks stand directly behind the label of the pool they belong to. For the small
    // enemy the shot is tested first and the ship second, both before the enemy parts are updated.
    const std::string common =
        "background screenFlash mainShot ship1 option1 ship2 boss large attachedPart stageSprite middle "
        "small down:small shotHit:mainShot hit:ship1 enemyPart ";
    const std::string effects =
        "effect shotSpark shadow lockShot trail shotHitFx effectOverflow starPopup warning flash lockMarker "
        "starItem collect:starItem wreck hitStar breakController deathSequence glow scoreStarA scoreStarB "
        "attachedEffect bigBlast hit:ship2 ";
    const std::string tail = "bulletA hit:ship1 bulletB hit:ship2 muzzleFlash uiTask overlayMenu menuSprite fade ";
    // With the extra step, the boss, middle enemy and enemy part pools run again before the
    // effects, and the attached effects and big blasts run again after them, so the blast hits
    // ship 2 twice. Large enemies and attached parts are not repeated.
    struct Case {
        int breakState;
        std::string expected;
    };
    // Break mode (ORIGINAL, period 10) gives frame 0 the extra enemy step: the
    // released small enemy is freed there, not updated again.
    const Case cases[] = {
        {BREAK_OFF, common + effects + tail},
        {BREAK_ON, common + "boss middle enemyPart " + effects + "attachedEffect bigBlast hit:ship2 " + tail},
    };
    for (const Case& c : cases) {
        SetUp();
        placeEveryPool();
        world.ship1.breakState = static_cast<BreakState>(c.breakState);
        updateWorld(world);
        EXPECT_EQ(trace, c.expected) << "break state " << c.breakState;
        // A released record is freed only when its pool is walked again. Without the extra step
        // the small enemy pool runs once and the record stays released; with it, the second walk
        // frees the record in the same frame, without a second label in the trace.
        EXPECT_EQ(world.smallEnemyPool.records[0].state, c.breakState == BREAK_OFF ? MOVER_RELEASED : MOVER_FREE);
        // Both frame counters advance by one per world update, whether or not the enemies were
        // stepped twice.
        EXPECT_EQ(world.stage.inGameFrame, 1);
        EXPECT_EQ(world.stage.frame, 1);
    }
}

TEST_F(WorldUpdate, ABulletReleasedByItsOwnUpdateStillMeetsShipOneAndInPoolBShipTwo) {
    // With both ships at the same spot, the trace alone shows which of them a released bullet is
    // tested against: ship 1 in pool A, both ships in pool B.
    world.ship2.x = world.ship1.x;  // both ships on the bullet
    for (bool poolB : {false, true}) {
        trace.clear();
        CMover* b = poolB ? static_cast<CMover*>(place(world.bulletPoolB, "b", world.ship1.x, world.ship1.y))
                          : place(world.bulletPoolA, "a", world.ship1.x, world.ship1.y);
        b->onUpdate = releaseSelf;
        updateWorld(world);
        EXPECT_EQ(trace, poolB ? "hit:ship1 hit:ship2 " : "hit:ship1 ") << (poolB ? "pool B" : "pool A");
        updateWorld(world);  // freed at the pool's next pass
        EXPECT_EQ(b->state, MOVER_FREE);
    }
}

TEST_F(WorldUpdate, PoolBSkipsBulletsOfOddAgeOutsideBoostAndStarsAreTakenOnEvenAgesOnly) {
    struct Case {
        int mode;
        int age;  // after the update
        bool tested;
    };
    // Mode 0 is BOOST, where pool B is tested at an odd age too. In the other modes listed, ages 1
    // and 3 are skipped and age 2 is tested.
    const Case cases[] = {{1, 1, false}, {1, 2, true}, {0, 1, true}, {2, 3, false}};
    for (const Case& c : cases) {
        SetUp();
        playSession.gameMode = static_cast<GameMode>(c.mode);
        CMover* b = place(world.bulletPoolB, "b", world.ship1.x, world.ship1.y);
        b->onUpdate = ageByOne;
        // The bullet's own update adds 1 before the contact test, so it starts one below the age
        // in the table: the case of age 2 starts at 1 and is tested at 2.
        b->age = c.age - 1;
        updateWorld(world);
        EXPECT_EQ(trace == "hit:ship1 ", c.tested) << "mode " << c.mode << " age " << c.age << ": " << trace;
    }
    SetUp();
    CMover* star = place(world.starItemPool, "star", world.ship2.x, world.ship2.y);
    star->onUpdate = ageByOne;
    star->onHit = logCollect;
    updateWorld(world);  // age 1
    EXPECT_EQ(trace, "");
    updateWorld(world);  // age 2
    EXPECT_EQ(trace, "collect:star ");
    // Collecting a star also stores the ship that took it in aimShip.
    EXPECT_EQ(star->aimShip, &world.ship2);
    // A ship going down collects nothing.
    trace.clear();
    // The death sequence as the ship's update callback is what marks it as going down. The star
    // starts at 3 and reaches the even age 4, so the age rule alone would let it be taken and the
    // empty trace must come from the ship's state.
    world.ship2.shipUpdate = runShipDeathSequence;
    star->age = 3;
    updateWorld(world);
    EXPECT_EQ(trace, "");
}

TEST_F(WorldUpdate, LockOnShotsHitOnlyTheirOwnTarget) {
    struct Case {
        const char* what;
        bool large;        // largeEnemyPool instead of smallEnemyPool
        bool lockPool;     // the shot is in lockShotPool, else mainShotPool
        int killCode;
        bool linkedHere;   // the shot's target is the enemy it touches
        int lockCount;     // the enemy's lockCount1P
        int shotsInFlight; // ship 2's lockShotsInFlight
        bool hit;
    };
    // A small enemy takes a shot of kill code 3 if the shot is linked to it, and from the lock
    // pool it must also have a lock count above 0. A large enemy takes a main shot of that kind
    // even when it is linked elsewhere, but a lock shot needs shots in flight as well.
    const Case cases[] = {
        {"plain shot", false, false, 0, false, 0, 0, true},
        {"lock-on kind, other target", false, false, 3, false, 0, 0, false},
        {"lock-on kind, own target", false, false, 3, true, 0, 0, true},
        {"lock pool, target not locked", false, true, 3, true, 0, 0, false},
        {"lock pool, locked target", false, true, 3, true, 1, 0, true},
        {"lock pool, other target", false, true, 3, false, 1, 0, false},
        {"large: no kind test for main shots", true, false, 3, false, 0, 0, true},
        {"large: lock shots need shots in flight", true, true, 3, true, 1, 0, false},
        {"large: locked, shots in flight", true, true, 3, true, 1, 1, true},
    };
    for (const Case& c : cases) {
        SetUp();
        // This enemy stands far from the shot and is there only to be linked to, so a shot aimed
        // at it touches the wrong enemy at 300, 200. That point is also well clear of the ships at
        // y 400.
        CEnemy* other = place(world.middleEnemyPool, "other", 20, 300);
        CEnemy* e = c.large ? place(world.largeEnemyPool, "e", 300, 200) : place(world.smallEnemyPool, "e", 300, 200);
        // With 100 hit points against a damage of 4 the enemy survives, so a hit shows as a drop
        // in hit points and not as a destroyed record.
        e->hp = 100;
        e->lockCount1P = c.lockCount;
        world.ship2.lockShotsInFlight = c.shotsInFlight;
        CMyShot* shot = c.lockPool ? placeShot(world.lockShotPool, "s", 300, 200) : placeShot(world.mainShotPool, "s", 300, 200);
        shot->damage = 4;
        shot->killCode = c.killCode;
        shot->link = shot->parent = c.linkedHere ? static_cast<CMover*>(e) : other;
        updateWorld(world);
        EXPECT_EQ(e->hp < 100, c.hit) << c.what;
        // The trace also holds the update labels of the enemies and the shot, so the hit mark is
        // searched for instead of comparing the whole string.
        EXPECT_EQ(trace.find("shotHit:s") != std::string::npos, c.hit) << c.what << ": " << trace;
    }
}

TEST_F(WorldUpdate, BigBlastsHitThroughTheirTurnedBox) {
    // A long thin blast hits a ship beside its centre only when it is turned
    // to lie that way.
    CMover* blast = place(world.bigBlastPool, "blast", world.ship1.x + 40, world.ship1.y);
    // The box values are distances from the centre. Upright, the blast reaches 4 pixels sideways
    // and misses the ship 40 away; after a quarter turn the 60 lies sideways and covers it.
    blast->boxLeft = blast->boxRight = 4;
    blast->boxUp = blast->boxDown = 60;
    blast->speed = 2.0;
    blast->onUpdate = ageByOne;
    blast->angle = 1.570796327;  // upright: the ship 40 pixels to the side is clear
    updateWorld(world);
    EXPECT_EQ(trace, "");
    blast->angle = 0.0;  // a quarter turn: the box now reaches the ship
    updateWorld(world);
    EXPECT_EQ(trace, "hit:ship1 ");
}

TEST_F(WorldUpdate, TheExtraStepUpdatesEnemiesTwiceButPansThemOnce) {
    world.stage.panSpeedA = 2;
    world.ship1.breakState = BREAK_ON;
    CEnemy* e = place(world.middleEnemyPool, "e", 300, 100);
    e->onUpdate = moveByDefault;
    CMover* effect = place(world.attachedEffectPool, "fx", 300, 100);
    effect->onUpdate = moveByDefault;
    updateWorld(world);  // frame 0: extra step
    // Two updates in one frame raise the age by 2, but the pan of 2 pixels is applied once, so x
    // goes from 300 to 302. An extra pan in the second step would give 304 here.
    EXPECT_EQ(e->age, 2);
    EXPECT_EQ(e->x, 302);
    EXPECT_EQ(effect->age, 2);
    EXPECT_EQ(effect->x, 302);
    updateWorld(world);  // frame 1: none
    EXPECT_EQ(e->age, 3);
    EXPECT_EQ(e->x, 304);
    // Boss-death state 2 stops the extra step.
    world.stage.inGameFrame = 10;
    // Frame 10 is a multiple of the period of 10, so the step would be due if only the frame
    // counted. The age rising from 3 to 4, and not to 5, shows that the state stopped it.
    world.stage.bossDeathState = 2;
    updateWorld(world);
    EXPECT_EQ(e->age, 4);
}

TEST_F(WorldUpdate, ExtraStepPeriodsFollowModeBreakStatePhaseAndLevel) {
    struct Case {
        int mode;
        unsigned char novice;
        int phase;
        int level;
        int break1, break2;
        int period;  // 0: never
    };
    // The state of either ship is enough. In BOOST, mode 0, the period is 6 and gets shorter in
    // the boss phases once the level is above 70: level 71 gives 5 at a midboss, level 100 gives 4
    // at a boss, and level 70 still gives 6. In mode 1 a starting break gives no step alone, but
    // does together with a starting double break.
    const Case cases[] = {
        {0, 0, PHASE_PLAY, 1, BREAK_ON, BREAK_OFF, 6},
        {0, 0, PHASE_BOSS, 100, BREAK_OFF, BREAK_ON, 4},
        {0, 0, PHASE_MIDBOSS, 71, BREAK_ON, BREAK_OFF, 5},
        {0, 0, PHASE_BOSS, 70, BREAK_ON, BREAK_OFF, 6},
        {0, 0, PHASE_PLAY, 1, DOUBLE_BREAK_ON, BREAK_OFF, 0},  // BOOST knows no double break step
        {2, 0, PHASE_PLAY, 1, DOUBLE_BREAK_ON, BREAK_OFF, 8},
        {2, 0, PHASE_BOSS, 1, BREAK_OFF, DOUBLE_BREAK_ON, 6},
        {1, 1, PHASE_PLAY, 1, DOUBLE_BREAK_ON, BREAK_OFF, 6},
        {3, 0, PHASE_MIDBOSS, 1, DOUBLE_BREAK_ON, BREAK_OFF, 4},
        {1, 0, PHASE_PLAY, 1, DOUBLE_BREAK_ON, BREAK_OFF, 5},
        {1, 0, PHASE_PLAY, 1, BREAK_STARTING, DOUBLE_BREAK_STARTING, 10},
        {2, 0, PHASE_BOSS, 1, BREAK_ON, BREAK_OFF, 8},
        {1, 0, PHASE_PLAY, 1, BREAK_STARTING, BREAK_OFF, 0},
    };
    for (const Case& c : cases) {
        // The cases share one set-up, so each of them must write every input that the table
        // varies. decideExtraStep is called directly with a hand-set frame number, and no world
        // update runs.
        playSession.gameMode = static_cast<GameMode>(c.mode);
        playSession.noviceFlag = c.novice;
        scoreCounters.levelCounter = c.level;
        world.stage.phase = static_cast<StagePhase>(c.phase);
        world.ship1.breakState = static_cast<BreakState>(c.break1);
        world.ship2.breakState = static_cast<BreakState>(c.break2);
        int steps = 0;
        int first = -1;
        // 120 is a multiple of every period in the table, so the number of steps is exactly 120
        // divided by the period, for example 15 for a period of 8.
        for (int f = 0; f < 120; ++f) {
            world.stage.inGameFrame = f;
            if (decideExtraStep(world)) {
                steps += 1;
                // Frame 0 is a multiple of any period and says nothing about its length, so the
                // first step after it is recorded.
                if (first < 0 && f > 0) first = f;
            }
        }
        EXPECT_EQ(steps, c.period == 0 ? 0 : 120 / c.period)
            << "mode " << c.mode << " phase " << c.phase << " level " << c.level;
        if (c.period != 0) {
            EXPECT_EQ(first, c.period);
        }
    }
}

TEST_F(WorldUpdate, PanFollowsTheShipsWithinItsLimits) {
    struct Case {
        const char* what;
        double vx1, vx2;
        double panOffsetB;
        int stock2;
        double x1;
        unsigned char follow;
        double pan;
    };
    // Ships moving the same way pan by a third of the faster speed, against the motion: 4 and 6
    // give -2. Opposite speeds are added first: 6 and -3 give -1. Past an offset limit only a pan
    // back towards the middle is let through: at 61 a pan of 1 becomes 0 while -1 stays. A ship at
    // the left edge also cancels a pan further left.
    const Case cases[] = {
        {"both right", 4, 6, 0, 2, 290, 1, -2},
        {"both left", -3, -6, 0, 2, 290, 1, 2},
        {"opposite", -3, 3, 0, 2, 290, 1, 0},
        {"one moving", 3, 0, 0, 2, 290, 1, -1},
        {"ship 2 out of stock does not pull", 3, -6, 0, -1, 290, 1, -1},
        {"right limit reached", -3, 0, 61, 2, 290, 1, 0},
        {"back from the right limit", 3, 0, 61, 2, 290, 1, -1},
        {"left limit reached", 3, 0, -61, 2, 290, 1, 0},
        {"ship at the left edge", 3, 0, 0, 2, 174, 1, 0},
        {"no follow", 4, 6, 0, 2, 290, 0, 0},
        {"6 and 9", 6, 9, 0, 2, 290, 1, -3},
        {"6 and -3", 6, -3, 0, 2, 290, 1, -1},
        {"6 and -3 with ship 1 at the left limit", 6, -3, 0, 2, 170, 1, 0},
        // -(1 - 1.5) / 3; dividing each speed first gives 0.16666666666666669.
        {"1 and -1.5, the sum divided once", 1, -1.5, 0, 2, 290, 1, 0.16666666666666666},
    };
    for (const Case& c : cases) {
        SetUp();
        world.ship1.vx = c.vx1;
        world.ship2.vx = c.vx2;
        world.ship1.x = c.x1;
        world.stage.panOffsetB = c.panOffsetB;
        world.stage.panFollowsShips = c.follow;
        // A stale value that no case expects, so the cases with a pan of 0 show that the function
        // writes the speed even when nothing moves or following is off.
        world.stage.panSpeedB = 99;
        playSession.playerStock[1] = c.stock2;
        followShipsWithPan(world);
        EXPECT_EQ(world.stage.panSpeedB, c.pan) << c.what;
        // A ship at rest moves with the pan; a moving one does not.
        if (c.vx2 == 0 || c.stock2 < 0) EXPECT_EQ(world.ship2.x, 430 + c.pan) << c.what;
        else EXPECT_EQ(world.ship2.x, 430) << c.what;
        // A ship out of stock has its speed cleared, so it counts as being at rest and is carried
        // by the pan: its -6 becomes 0 and its x goes from 430 to 429.
        if (c.stock2 < 0) {
            EXPECT_EQ(world.ship2.vx, 0.0) << c.what;
        }
    }
    // Still ships, or two speeds that cancel, give +0: the digest sees the sign.
    for (double vx : {0.0, 3.0}) {
        SetUp();
        world.ship1.vx = vx;
        world.ship2.vx = -vx;
        world.stage.panFollowsShips = 1;
        followShipsWithPan(world);
        EXPECT_EQ(world.stage.panSpeedB, 0.0);
        // The equality check treats -0.0 and 0.0 as the same, so the sign bit is tested
        // separately. Negating a sum of zero would give -0.0.
        EXPECT_FALSE(std::signbit(world.stage.panSpeedB)) << vx;
    }
}

TEST_F(WorldUpdate, LevelDisplayChasesTheLevelCounter) {
    struct Case {
        int shown, level, next;
    };
    // The display first steps up by 1, and if more than 15 are then left it adds a fifteenth of
    // the rest, in whole numbers. From 10 to 27 leaves 16, which adds 1 and gives 12; from 10 to
    // 26 leaves 15 and adds nothing.
    const Case cases[] = {
        {0, 100, 7},   // 1 + 99 / 15
        {10, 26, 11},  // 15 left: only the step of 1
        {10, 27, 12},
        {50, 40, 40},  // down at once
        {39, 40, 40},
        {10, 12, 11},
    };
    for (const Case& c : cases) {
        scoreCounters.levelDisplay = c.shown;
        chaseLevelDisplay(c.level);
        EXPECT_EQ(scoreCounters.levelDisplay, c.next) << c.shown << " -> " << c.level;
    }
    // In the world update, every frame.
    scoreCounters.levelCounter = 500;
    scoreCounters.levelDisplay = 0;
    // The steps shrink as the gap closes and end as single ones, so 500 is not reached after 60
    // frames but exactly on the 61st. A change to the step rule would move that frame.
    for (int i = 0; i < 60; ++i) updateWorld(world);
    EXPECT_LT(scoreCounters.levelDisplay, 500);
    updateWorld(world);
    EXPECT_EQ(scoreCounters.levelDisplay, 500);
}

TEST_F(WorldUpdate, SlowMotionFollowsTheLoadOfTheFrameBefore) {
    struct Case {
        const char* what;
        int bullets;
        double blastSpeed;
        double request, forced, veto;
        unsigned char active;
        int period;
    };
    // Load has to exceed 500: each bullet weighs 1, and a blast weighs seven times its speed, so
    // 72 gives 504. A veto of 381 beats the load, the request and a forced value of 257, while a
    // forced 999999 still wins against an equal veto and gives the period 2.
    const Case cases[] = {
        {"500 bullets", 500, 0, 0, 0, 0, 0, 5},
        {"501 bullets", 501, 0, 0, 0, 0, 1, 6},
        {"a blast of speed 72 weighs 504", 0, 72, 0, 0, 0, 1, 6},
        {"a boss death asks", 0, 0, 1, 0, 0, 1, 6},
        {"forced above 256", 0, 0, 0, 257, 0, 1, 6},
        {"forced to the full", 0, 0, 0, 999999, 999999, 1, 2},
        {"vetoed", 501, 0, 1, 257, 381, 0, 5},
    };
    for (const Case& c : cases) {
        SetUp();
        // The bullets are split over both pools, 256 in pool B and the other 245 of 501 in pool A,
        // so the limit is met only if the two pools are counted together.
        for (int i = 0; i < c.bullets; ++i) {
            CMover* b = i < 256 ? static_cast<CMover*>(place(world.bulletPoolB, "b", 20, 20))
                                : place(world.bulletPoolA, "a", 20, 20);
            b->onUpdate = noOperationCallback;
        }
        if (c.blastSpeed > 0) {
            CMover* blast = place(world.bigBlastPool, "blast");
            blast->onUpdate = noOperationCallback;
            blast->speed = c.blastSpeed;
        }
        slowMotion.slowMotionRequest = c.request;
        slowMotion.forcedSlowMotion = c.forced;
        slowMotion.slowMotionVeto = c.veto;
        updateWorld(world);
        EXPECT_EQ(slowMotion.slowMotionActive, c.active) << c.what;
        EXPECT_EQ(slowMotion.slowMotionPeriod, c.period) << c.what;
        // The load is cleared by the end of the update, so the bullets of one frame are not added
        // to those of the next.
        EXPECT_EQ(slowMotion.bulletLoad, 0.0) << c.what;
    }
}

TEST(BoxTests, EdgesTouchAndNoCollisionLeavesARecordOut) {
    CMover a, b;
    a.x = 100; a.y = 100;
    a.boxLeft = a.boxRight = a.boxUp = a.boxDown = 10;
    // The copy gives b the same position and flags as a; only its box is then made smaller. The
    // half sizes 10 and 5 add up to 15, so boxes whose centres are 15 apart just touch.
    b = a;
    b.boxLeft = b.boxRight = b.boxUp = b.boxDown = 5;
    struct Case {
        double bx, by;
        int noCollisionA, noCollisionB;
        bool overlap;
    };
    // Only the value 1 takes a record out of the test, on either side; 2 and 3 leave it in. The
    // touching cases fix the comparison as inclusive: 115 overlaps and 115.5 does not.
    const Case cases[] = {
        {115, 100, 0, 0, true},   // touching on the right
        {115.5, 100, 0, 0, false},
        {100, 85, 0, 0, true},    // touching above
        {100, 84.9, 0, 0, false},
        {100, 100, 1, 0, false},
        {100, 100, 0, 1, false},
        {100, 100, 2, 3, true},   // armoured records still collide
    };
    for (const Case& c : cases) {
        b.x = c.bx;
        b.y = c.by;
        a.noCollision = c.noCollisionA;
        b.noCollision = c.noCollisionB;
        EXPECT_EQ(boxesOverlap(&a, &b), c.overlap) << c.bx << "," << c.by;
        // Swapping the arguments must not change the answer, although the two boxes differ in
        // size.
        EXPECT_EQ(boxesOverlap(&b, &a), c.overlap) << c.bx << "," << c.by;
    }
    // The ship's point in the box, edges included, whatever noCollision says.
    CMover ship;
    ship.noCollision = 1;
    // Both records now carry the flag that would stop boxesOverlap. The point and radius checks
    // below still succeed, so neither of them looks at it.
    a.noCollision = 1;
    for (auto [x, y, inside] : {std::tuple{110.0, 110.0, true}, {90.0, 90.0, true}, {110.1, 100.0, false},
                                {100.0, 89.9, false}}) {
        ship.x = x;
        ship.y = y;
        EXPECT_EQ(shipInBox(&a, &ship), inside) << x << "," << y;
    }
    // Radius: the square of the distance against the square of the radius.
    ship.x = 130;
    ship.y = 140;  // 50 away
    // The offsets 30 and 40 give a squared distance of 2500, equal to 50 squared, so the edge
    // counts as inside; 49 squared is 2401 and falls short.
    EXPECT_TRUE(isWithinRadius(&a, &ship, 50));
    EXPECT_FALSE(isWithinRadius(&a, &ship, 49));
}

TEST(BoxTests, RotatedBoxesTurnWithTheFirstRecord) {
    CMover a, b;
    a.x = 200; a.y = 200;
    a.boxLeft = a.boxRight = 40;  // wide and flat when upright
    a.boxUp = a.boxDown = 4;
    b.boxLeft = b.boxRight = b.boxUp = b.boxDown = 2;
    struct Case {
        double angle;
        double bx, by;
        bool overlap;
    };
    // An angle of a quarter circle means no turn. There the box reaches 40 sideways, so an offset
    // of 30 is inside, but only 4 up and down, where 30 is out of reach even with the other box's
    // 2 added. At 0 the two directions change places.
    const Case cases[] = {
        {1.570796327, 230, 200, true},   // upright: beside the centre, inside
        {1.570796327, 200, 230, false},  // upright: below, outside
        {0.0, 200, 230, true},           // a quarter turn: the long side points down
        {0.0, 230, 200, false},
        {3.141592654, 200, 230, true},   // a quarter turn the other way
        {4.712388981, 230, 200, true},   // half a turn: the same box again
    };
    for (const Case& c : cases) {
        a.angle = c.angle;
        b.x = c.bx;
        b.y = c.by;
        EXPECT_EQ(rotatedBoxesOverlap(&a, &b), c.overlap) << c.angle << " " << c.bx << "," << c.by;
    }
    // With both centres at the same point the boxes are sure to overlap, so the false result can
    // come only from the flag.
    b.noCollision = 1;
    a.angle = 1.570796327;
    b.x = 200;
    b.y = 200;
    EXPECT_FALSE(rotatedBoxesOverlap(&a, &b));
}

}  // namespace
