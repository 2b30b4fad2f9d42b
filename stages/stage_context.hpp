#pragma once
// The context every stage script and menu screen receives. Fields in their
// fixed order; the last rows are the words other subsystems keep here.

enum StagePhase : int {
    PHASE_PLAY = 0,
    PHASE_MIDBOSS = 5,
    PHASE_BOSS = 8,
    PHASE_BOSS_DOWN = 9,
    PHASE_STAGE_CLEAR = 10,
    PHASE_STAGE_INTRO = 11,
};

// The fade state of one music channel, in volume units.
struct MusicChannelLevel {
    double current;
    double start;   // the volume last applied to the channel's track
    double target;  // of the fade-in
};

struct StageContext {
    int frame;                 // script frame: 1 on the script's first call after a start
    int sectionFrame;          // kept by the script sections that use it
    double panOffsetA;         // += panSpeedA each frame
    double panOffsetB;         // += panSpeedB each frame; follows the ships
    double scroll;             // map pixels scrolled since the stage started
    double panSpeedA;          // added to every moving object's x
    double panSpeedB;          // recomputed by the world update each frame
    double scrollSpeed;        // added to scroll and to scroll-bound objects' y
    StagePhase phase;
    unsigned char panFollowsShips;  // 1: panSpeedB follows the ships
    int inGameFrame;           // frames since the stage or screen began
    int coverAlpha;            // whole-screen cover of the upright panels, 0 = none
    int coverColour;
    int coverOnce;             // 0: the cover is drawn twice
    MusicChannelLevel musicChannelLevels[2];  // per music channel
    int musicFadeOutSpeed;     // volume units taken from both channels each frame; 0: no fade-out
    int pauseLockFrames;       // the pause menu opens only while this is 0
    // Words of other subsystems kept with the context.
    int sceneFrame;
    int breakCounter;
    int bossDeathState;        // 0 fight, 1 death sequence with parts, 2 over
    unsigned char titleFlag;
};
