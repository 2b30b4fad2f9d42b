#pragma once
// A scripted two-player play for determinism checks: a small stage script
// that fills the enemy, bullet, effect, blast and star pools from the random
// generator, with both ships flown by a fixed autopilot (or by the players'
// input, for runs that script it), so a run needs no data files. Its records use trigonometry, square roots and
// the real ships, shots and hit rules, so two builds or two runs that differ
// anywhere in the simulation soon give different state digests.
#include <cstdint>

struct World;

// Who flies the ships: the autopilot needs no input; with SHIPS_FROM_INPUT
// the buttons the game reads (an input script's pads and keys) steer, lock,
// fire and break as in a real game.
enum ScriptedShips { SHIPS_AUTOPILOT, SHIPS_FROM_INPUT };

// Clears the pools and starts the script in the in-game scene.
void startScriptedPlay(World& world, ScriptedShips ships = SHIPS_AUTOPILOT);

// The stage-1 boss fought alone in an empty stage 1 by one ship under an
// autopilot: it weaves under the boss with the shot held, fires a lock-on
// volley every few seconds and, once the boss is down, flies into the
// wreck's star sub-item. The boss is spawned on the script's first frame
// (and on each later frame while its pool has no record).
//
// The stage-2 mid-boss is fought the same way in an empty stage 2 at the
// scroll where it comes: the ship stays under the gatling, then under the
// right pod, the left pod and the body in turn, the shot held (with
// holdFire it never fires or breaks, and the boss escapes). The script asks
// for the spawn on its first frame and the spawn is retried while the
// 8-record pool has no room.
//
// The stage-2 boss is fought at the boss section's falling scroll in an
// empty stage 2: the ship stays under the body, lock-on volleys held a
// while of every few seconds, and flies into the wreck's star once the
// boss is down.
//
// The time-attack mid-boss is fought alone in an empty time-attack stage as
// the intermission brings it (its spawn asked for on frame 10, retried
// while its pool has no room): the ship stays under the body, the shot
// held, lock-on volleys a while of every few seconds, and takes the wreck's
// star. The time-attack boss is fought in the loop section of an empty
// time-attack stage from script frame 9190, where its own script spawns it
// at frame 9200 and ends the run at 11400 unless the boss goes down first.
enum FightBoss { FIGHT_STAGE1_BOSS, FIGHT_STAGE2_MID_BOSS, FIGHT_STAGE2_BOSS, FIGHT_TIME_ATTACK_MID_BOSS,
                 FIGHT_TIME_ATTACK_BOSS };
void startBossFight(World& world, int gameMode, FightBoss boss = FIGHT_STAGE1_BOSS, bool holdFire = false);

// The stage-2 mid-boss's records a kill is counted for.
enum MidBossKill { KILL_GATLING, KILL_RIGHT_POD, KILL_LEFT_POD, KILL_BODY };

// What a boss fight came to, for runs compared with each other.
struct BossFightReport {
    int killFrame = -1;       // script frame at which the boss went down
    long long score = 0;      // the running score
    int items = 0;            // items of the game
    int wreckTaken = -1;      // the SubItemKind taken, -1 none
    int clearFrame = -1;      // script frame at which the stage clear began
    unsigned long long draws = 0;  // random words drawn since the script's seed
    int partsBroken = 0;
    int firstBreakFrame = -1;
    // The stage-2 mid-boss: the script frames at which the body came, took
    // each of its updates and left the fight (the stage phase back to 0).
    int spawnFrame = -1;
    int regroupFrame = -1;
    int podsFrame = -1;    // both pods fly
    int onePodFrame = -1;
    int noPodsFrame = -1;
    int escapeFrame = -1;  // leaving
    int endFrame = -1;
    // The kills in their order, with the score the kill's frame brought.
    struct Kill {
        MidBossKill record;
        int frame;
        long long paid;
    };
    Kill kills[4] = {};
    int killCount = 0;
    // The stage-2 boss: the script frames at which its second and third
    // phases began, and the roots and joints it lost.
    int phase2Frame = -1;
    int phase3Frame = -1;
    int segmentsLost = 0;
    // The time-attack boss: the script frame from which it could no longer
    // be hit (its fight's end by the clock).
    int ceaseFrame = -1;
};
const BossFightReport& bossFightReport();
// The time-attack fights' marks, from the world as a pass left it (their
// boss's destruction hands the stage to the finish script): called after
// every pass of such a fight.
void noteBossFightPass(const World& world);

// The pad word that flies player 1 through stages 1 and 2, from the
// world as the last pass left it: the shot held, under the nearest enemy,
// the stage-1 boss's next breakable part or the stage-2 boss's body, out of
// the way of the bullets, beams and bodies it sees coming, lock-on volleys
// held until full, a break when no move escapes a hit (and, outside BOOST,
// on a full gauge against the boss), then into the boss wreck's star, the
// stick down through the clear; with its ships lost, the continue taken.
// 0 elsewhere outside play. A run's words written out make a fixed input
// script that plays the same game.
std::uint32_t stagePilotWord(const World& world);

// Where the pilot's run got to in each stage: the replay frames (of the
// run's recording) at which the mid-boss came and its fight ended, the
// boss appeared, went down and the stage clear began; -1 not reached.
struct StagePilotStage {
    int midBossFrame = -1;
    int midBossEndFrame = -1;
    int bossFrame = -1;
    int bossDownFrame = -1;
    int clearFrame = -1;
};
// A time-attack run: the replay frames of the mid-boss and its death, the
// boss and its death and the stage clear (-1 not reached), the score and
// grade the results gave, the quick restarts made and whether it gave up.
struct TimeAttackPilotRun {
    int midBossFrame = -1;
    int midBossDownFrame = -1;
    int bossFrame = -1;
    int bossDownFrame = -1;
    int clearFrame = -1;
    long long score = -1;
    const char* grade = "";
    int restarts = 0;
    bool gaveUp = false;
};
struct StagePilotReport {
    StagePilotStage stages[2];  // stages 1 and 2
    int continues = 0;          // continues taken
    TimeAttackPilotRun timeAttack;
};
const StagePilotReport& stagePilotReport();
// The time-attack gestures the pilot makes, by the run's script frame (0:
// never): the quick restart's buttons (start and the three play buttons)
// held for one frame at restartFrame of its first attempt, and the give-up
// (the same with down) held from giveUpFrame on. Start must not be the
// pause button, or the pause menu opens first.
void setStagePilotTimeAttackGestures(int restartFrame, int giveUpFrame);
