// The milestone banners: the BOOST bonus every 1800 of the counter and, in
// TIME ATTACK, the kill bonus every hundredth destroyed object. Both slide in
// from the side, settle, and fade while the ship flies high.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"

namespace {
constexpr int BOOST_BANNER_LIFE = 120;
constexpr int KILL_BANNER_LIFE = 80;
constexpr int KILL_MILESTONE = 100;
constexpr int KILL_ACHIEVEMENT_COUNT = 2500;
constexpr double TWO_PI = 2 * 3.141592653589793;

void playRewardSoundTwice() {
    playRewardSound();
    playRewardSound();
}

// The banners fade out while the ship flies in their part of the screen.
int bannerAlpha(double factor) {
    // The alpha depends on the target ship's height alone. At y 200 a factor of 1 gives 100 and a
    // factor of 2 gives 200, so the kill banner, which passes 2, stays stronger than the BOOST
    // banner. From y 255 down it is opaque.
    const CMyShip* ship = targetShip();
    if (ship->y < 255) return static_cast<int>(factor * (ship->y - 100));
    return 255;
}

// The three channels read the same wave at offsets of 0, 120 and 240, so the tint shifts with the
// banner's age. Draws that set their own brightness need this called again afterwards.
void setBannerBrightness(int age) {
    setDrawBrightness(waveValue(age, 16) / 5 + 48, waveValue(age + 120, 16) / 5 + 48,
                      waveValue(age + 240, 16) / 5 + 48);
}

// One turn is enough here because atan2 returns values from -pi to pi: -pi / 2 becomes 3 pi / 2.
double foldAngle(double a) {
    if (a < 0) return a + TWO_PI;
    if (a > TWO_PI) return a - TWO_PI;
    return a;
}

// The glow fan that bursts from the top right of the field with a kill bonus.
void spawnKillBonusFan() {
    // Each row spawns two passes of three glows, 60 in all, or 72 once levelCounter reaches 10000.
    // The rows step left by 10 from x 535.
    const int rows = scoreCounters.levelCounter >= 10000 ? 12 : 10;
    for (int r = 0; r < rows; ++r) {
        const double x = 535 - 10 * r;
        const double dx = x - 495;
        for (int pass = 0; pass < 2; ++pass) {
            // Only the first aim differs between the passes. In the fifth row dx is 0, which atan2
            // accepts where a plain division would not.
            const double aims[3] = {std::atan2(pass == 0 ? -12.0 : 8.0, dx), std::atan2(-2.0, dx),
                                    std::atan2(8.0, dx)};
            for (int g = 0; g < 3; ++g) {
                double angle = foldAngle(aims[g]);
                angle += degreeToRadian((randomUpTo(80) - 40) / 10);
                // The two axes take separate random factors, so the glows also scatter away from
                // the exact aim.
                const int s1 = randomUpTo(20) + 10;
                const int s2 = randomUpTo(20) + 10;
                spawnGlowSprite(particleRedSlots, x, 70 + 10 * g, std::cos(angle) * s1 / 10, std::sin(angle) * s2 / 10,
                                1.0, 1.0, 2.5);
            }
        }
    }
}
}  // namespace

// The counter is not tested for a milestone here, so the caller must pick the moment. When the
// pool has no free mover the method ends before the sound, the score and the burst.
void awardBoostMilestoneBonus() {
    if (playSession.gameMode != GAME_MODE_BOOST) return;
    CMover* banner = allocateFromPool(false, world, world.uiTaskPool);
    if (banner == nullptr) return;
    initMoverAt(banner, boostCountBonusSlots, 10, 137, 43.9, 0);
    banner->pattern = scoreCounters.boostCount;
    playRewardSoundTwice();
    // At the first milestone the bonus is (1 + 49) x 200000 = 10,000,000, and each later one adds
    // 200,000. It is doubled while both players are playing.
    int bonus = (scoreCounters.boostCount / BOOST_MILESTONE + 49) * 200000;
    if (areBothPlayersPlaying()) bonus *= 2;
    banner->killScore = bonus;
    addScorePoints(&runningResult, bonus);
    spawnBonusBurst();
    banner->onUpdate = updateMilestoneBanner;
    banner->onDraw = drawBoostMilestoneBanner;
}

void spawnMilestonePopup(CMover*) {
    if (playSession.gameMode != GAME_MODE_TIME_ATTACK) return;
    const int k = scoreCounters.killCount;
    if (k % KILL_MILESTONE != 0) return;
    // This comes before the allocation, so a full pool cannot block the achievement. The count
    // must stay a multiple of KILL_MILESTONE, or the test above would return first.
    if (k == KILL_ACHIEVEMENT_COUNT) unlockAchievement(&achievementRecords[ACH_BREAKCOUNT]);
    CMover* banner = allocateFromPool(false, world, world.uiTaskPool);
    if (banner == nullptr) return;
    initMoverAt(banner, bonusSlots, 660, 96, -36, bossGaugeHudShift * 0.22);
    playRewardSoundTwice();
    // The banner keeps its own copy of the count, so its number stands still while killCount goes
    // on. At 300 kills the bonus is 60,000.
    banner->pattern = k;
    banner->killScore = k * 200;
    addScorePoints(&runningResult, banner->killScore);
    spawnKillBonusFan();
    banner->onUpdate = updateMilestoneBanner;
    banner->onDraw = drawKillMilestoneBanner;
}

void updateMilestoneBanner(CMover* banner) {
    banner->age += 1;
    banner->x += banner->vx;
    banner->y += banner->vy;
    // Losing an eighth of the speed per update limits the whole slide to eight times the starting
    // speed: -36 carries the banner about 288 px to the left.
    banner->vx *= 0.875;
    banner->vy *= 0.875;
    // The draw handler tells the two kinds apart, so it must be set before the first update; a
    // banner with any other handler gets the shorter life.
    const int life = banner->onDraw == drawBoostMilestoneBanner ? BOOST_BANNER_LIFE : KILL_BANNER_LIFE;
    if (banner->age > life) banner->release();
}

void drawBoostMilestoneBanner(CMover* banner) {
    const double x = banner->x;
    const double y = banner->y;
    setBlendMode(BLEND_ALPHA_X4, bannerAlpha(1.0));
    setBannerBrightness(banner->age);
    drawImageRotated(boostCountBonusSlots[0], 1, 0, x, y, 0.625, 0);
    drawImageRotated(boostCountBonusDigitSlots[11], 1, 0, x - 86, y + 26, 0.625, 0);
    drawNumberGrouped(banner->killScore, boostCountBonusDigitSlots, 6, 0, 0, x + 33, y + 26, 0.625);
    setBannerBrightness(banner->age);  // the number draw leaves white behind
    drawImageRotated(ptsBoostCountBonusSlots[0], 1, 0, x + 61, y + 26, 0.625, 0);
    setBlendMode(BLEND_NORMAL, 255);
    setDrawBrightness(255, 255, 255);
}

void drawKillMilestoneBanner(CMover* banner) {
    const double y = banner->y;
    const int t = world.stage.frame;
    const int X = static_cast<int>(banner->x - 90);
    const int bonus = banner->killScore;
    const int cell = banner->age % 10;
    setBlendMode(BLEND_NORMAL, bannerAlpha(2.0));
    drawNumberAnimated(banner->pattern, 5, breakRateFont01Slots, 14, 2, t, 4, X - 40, y - 14, 0.375);
    drawImageRotated(hitOverSlots[cell], 1, 0, X + 50, y - 14, 0.3, 0);
    drawImageRotated(bonusSlots[cell], 1, 0, X - 60, y + 14, 0.28, 0);
    // The sign makes room for longer numbers: a bonus of 60,000 moves it 10 px left, and 120,000
    // moves it 30 px.
    double signX = X + 24;
    if (bonus > 9999) signX -= 10;
    if (bonus > 99999) signX -= 20;
    // Five sets of 14 images alternate every two frames: frame 7 uses set 3, image 3 x 14 + 11 =
    // 53.
    drawImageRotated(breakRateFont01Slots[(t % 10) / 2 * 14 + 11], 1, 0, signX, y + 15, 0.4, 0);
    drawNumberAnimated(bonus, 5, breakRateFont01Slots, 14, 2, t, 2, X + 100, y + 15, 0.3);
    setBlendMode(BLEND_NORMAL, 255);
}
