#pragma once
// Boss fights for the headless runner and the tests: one boss fought alone
// in its own stage by one ship under an autopilot, from a fixed seed, with
// ships to spare so that every fight runs to its end. Each fight is a file
// of this room (NAME_fight.cpp) and a row of the table (fight_table.cpp);
// `vantacore-headless --boss-fight MODE --boss NAME` runs it, and
// tests/boss_fight_builds.sh compares its runs across runs and builds.
#include <iosfwd>
#include <span>
#include <string_view>

struct World;

// The stage-2 mid-boss's records a kill is counted for.
enum MidBossKill { KILL_GATLING, KILL_RIGHT_POD, KILL_LEFT_POD, KILL_BODY };
// The stage-4 mid-boss's payments: its phase change, a laser cannon shot
// down, the hull.
enum Stage4MidBossKill { STAGE4_MID_KILL_SHELL, STAGE4_MID_KILL_LASER_CANNON, STAGE4_MID_KILL_HULL };
// The stage-5 mid-boss's: its mini cannons (child slots 1 and 2) and the body.
enum Stage5MidBossKill { KILL_RIGHT_CANNON, KILL_LEFT_CANNON, KILL_STAGE5_MID_BODY };

// What a boss fight came to, for runs compared with each other. The
// fields a fight does not fill stay at their defaults.
struct BossFightReport {
    int killFrame = -1;       // script frame at which the boss went down
    long long score = 0;      // the running score
    int items = 0;            // items of the game
    int wreckTaken = -1;      // the SubItemKind taken, -1 none
    int clearFrame = -1;      // script frame at which the stage clear began
    unsigned long long draws = 0;  // random words drawn since the script's seed
    int partsBroken = 0;
    int firstBreakFrame = -1;
    // The script frames at which the boss came, took each of its phases
    // (phaseFrames[0] is its second phase) and left the fight (the stage
    // phase back to play).
    int spawnFrame = -1;
    int phaseFrames[4] = {-1, -1, -1, -1};
    long long phasePaid[4] = {-1, -1, -1, -1};  // the score each phase change's frame brought
    int escapeFrame = -1;  // leaving
    int endFrame = -1;
    // The stage-2 mid-boss's steps.
    int regroupFrame = -1;
    int podsFrame = -1;    // both pods fly
    int onePodFrame = -1;
    int noPodsFrame = -1;
    // The kills of parts in their order, with the score the kill's frame
    // brought; `record` is the fight's own numbering (MidBossKill for the
    // stage-2 mid-boss).
    struct Kill {
        int record;
        int frame;
        long long paid;
    };
    Kill kills[16] = {};
    int killCount = 0;
    // The stage-2 boss: the roots and joints it lost.
    int segmentsLost = 0;
};

struct BossFight {
    const char* name;  // --boss NAME
    // A fight's passes per game mode with --boss-fight and no --frames:
    // past the end of the fight (the clear, the escape or the time-out).
    int passes[4];
    // Sets the world up for the fight (the stage, its images, the fight's
    // own script as the screen); holdFire: the ship never fires or breaks.
    void (*start)(World& world, int gameMode, bool holdFire);
    // The result line after "boss fight from pass N: ".
    void (*describe)(std::ostream& out, const BossFightReport& report);
    // Null when a fight of this mode came to what it must (the boss down,
    // its parts in turn, ...); else what it missed.
    const char* (*verdict)(const BossFightReport& report, int gameMode, bool holdFire);
};

// Every fight, in the table's order.
std::span<const BossFight* const> bossFights();
// The fight named NAME, or null.
const BossFight* findBossFight(std::string_view name);

// Clears the world to a fresh run and starts the fight in game mode
// gameMode (0..3); the default is the stage-1 boss's.
void startBossFight(World& world, int gameMode, const BossFight& fight, bool holdFire = false);
void startBossFight(World& world, int gameMode);
const BossFightReport& bossFightReport();
