#pragma once
// The stage banner (the rate-up marks a stage opens with) and the boss
// warning, whose spawn also swaps the stage's enemy images for the boss's.
class CMover;

// The banner, in the interface pool; none in game mode 0.
void spawnStageBanner();
void updateStageBanner(CMover* banner);
void drawStageBanner(CMover* banner);
// How many rate-up marks the banner of a stage number shows.
int stageBannerMarks(int stageNumber);

// The warning, in the warning pool; releases the stage's enemy images and
// loads the boss's and the boss gauge's.
void spawnBossWarning();
void updateBossWarning(CMover* warning);
void fadeBossWarning(CMover* warning);
void drawBossWarning(CMover* warning);

// The cuts a program draws the warning's end caps, frame bands and running
// band with; every other element is the same in every program.
//   endCaps(timer, y)        the two light lines (additive, alpha 200), y the object's
//   band(y, height, image)   one frame band at y, in the blend already set
//   runningBand(age)         the running band, normal blend 255
struct BossWarningCuts {
    const char* name;
    void (*endCaps)(int timer, double y);
    void (*band)(int y, int height, int image);
    void (*runningBand)(int age);
    bool endCapsWhilePulsing;  // drawn again with the pulsing text (ages 91 to 419)
};
// The game's.
extern const BossWarningCuts GAME_BOSS_WARNING_CUTS;
const BossWarningCuts& bossWarningCuts();
void useBossWarningCuts(const BossWarningCuts& cuts);
// The draw with the given cuts; drawBossWarning draws with the program's.
void drawBossWarningWith(CMover* warning, const BossWarningCuts& cuts);
// The warning sheet's frames the cuts draw from, and its width.
constexpr int BOSS_WARNING_BAND_FRAME = 2;
constexpr int BOSS_WARNING_STRIPE_FRAME = 3;
constexpr int BOSS_WARNING_WIDTH = 380;
