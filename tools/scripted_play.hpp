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
enum FightBoss { FIGHT_STAGE1_BOSS, FIGHT_STAGE2_MID_BOSS };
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
};
const BossFightReport& bossFightReport();

// The pad word that flies player 1 through stage 1, from the
// world as the last pass left it: the shot held, under the nearest enemy or
// the boss's next breakable part, out of the way of the bullets, beams and
// bodies it sees coming, lock-on volleys held until full, a break when no
// move escapes a hit (and, outside BOOST, on a full gauge against the boss),
// then into the boss wreck's star, the stick down through the clear; 0
// outside play. A run's
// words written out make a fixed input script that plays the same game.
std::uint32_t stagePilotWord(const World& world);

// Where the pilot's stage-1 run got to: the replay frames (of the run's
// recording) at which the boss appeared, went down and the stage clear
// began; -1 not reached.
struct StagePilotReport {
    int bossFrame = -1;
    int bossDownFrame = -1;
    int clearFrame = -1;
};
const StagePilotReport& stagePilotReport();
