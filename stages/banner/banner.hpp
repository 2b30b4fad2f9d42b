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
