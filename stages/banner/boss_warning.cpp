// The boss warning: a sweeping "warning" display with alarm and voice, 400
// frames growing in and 100 frames fading out.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "player/joining/joining.hpp"
#include "stages/banner/banner.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int SWEEP_WIDTH = 380;
constexpr int TEXT_ROWS = 88;
constexpr int BOSS_GAUGE_SCREEN_GROUP = 10;
constexpr int GROW_FRAMES = 400;
constexpr int LIFETIME = 500;

int clampByte(int v) { return std::clamp(v, 0, 255); }
// Fade formulas here run past both ends, such as 2 * a giving 400 at age 200 or 1859 - 4 * a
// giving -21 at age 470; such results are cut to the 0..255 a blend takes.
int clampBlend(int v) { return std::clamp(v, 0, 255); }

void releaseStageEnemyImages() {
    switch (stageProgress.stageNumber) {
    case 1:
        // The time-attack run keeps them: its waves go on past the warning.
        if (playSession.gameMode != GAME_MODE_TIME_ATTACK) releaseStage1EnemyImages();
        break;
    case 2: releaseStage2EnemyImages(); break;
    case 3: releaseStage3EnemyImages(); break;
    case 4: releaseStage4EnemyImages(); break;
    case 5: releaseStage5EnemyImages(); break;
    default: break;
    }
}

// A light line stretched to 190 x 12 (a little wider, as recorded) about its centre.
void drawLightLine(double x, double y) {
    int w = 0;
    int h = 0;
    const int image = lightLineSlots[0];
    // The scales below divide by the image's size, so a failed query or an empty image draws
    // nothing.
    if (getImageSize(image, &w, &h) != 0 || w <= 0 || h <= 0) return;
    drawImageRotatedXY(x, y, w / 2.0, h / 2.0, 190.0 * 1.009 / w, 12.0 / h, 0, image, 0);
}

// The 88 one-pixel rows of the warning text, each pushed left by the wave
// table; the wobble dies away as the text becomes opaque.
void drawTextRows(const CMover* m) {
    // Wobble in pixels follows the fade value: 24 at alpha 255, 12 near 128, none at 0. It
    // therefore comes back while fadeBossWarning raises alpha again.
    const double amplitude = m->alpha / 255.0 * 24.0;
    for (int r = 0; r < TEXT_ROWS; ++r) {
        // Rows are 8 wave steps apart and a frame adds 6, so four frames later a row has the phase
        // of the row three below it: the ripple climbs the text.
        const double wave = (waveValue(m->age * 6 + r * 8, 1) - 128) / 128.0;
        const double x = 170 - wave * amplitude;
        drawImageAtLayoutF(static_cast<float>(x), static_cast<float>(m->y - 40 + r), warning2Slots[r], 1);
    }
}

void gameEndCaps(int t, double y) {
    // With t running from 0 to 380 the upper line's centre goes from -20 to 360 and the lower
    // one's from 740 to 360. They line up at the middle, then pass each other as the fade counts t
    // on.
    drawLightLine(t - 20, y - 50);
    drawLightLine(740 - t, y + 57);
}

void gameBand(int y, int height, int band) {
    drawImageRect(168, y, 0, 0, SWEEP_WIDTH, height, band);
    // Repeats the sheet's last 8 columns to carry the band from x 548 on to 556.
    drawImageRect(548, y, SWEEP_WIDTH - 8, 0, 8, height, band);
}

// The running band: its seam moves 20 pixels a frame.
void gameRunningBand(int a) {
    // The strip is drawn in two pieces so it wraps without a gap. At age 5 the seam is 100:
    // columns 100 to 379 go at x 168 and columns 0 to 99 at x 448. The pattern repeats every 19
    // frames.
    const int seam = (20 * a) % SWEEP_WIDTH;
    drawImageRect(168, 94, seam, 0, SWEEP_WIDTH - seam, 10, warning2WorldSlots[BOSS_WARNING_STRIPE_FRAME]);
    if (seam > 0) drawImageRect(168 + SWEEP_WIDTH - seam, 94, 0, 0, seam, 10, warning2WorldSlots[BOSS_WARNING_STRIPE_FRAME]);
}

void drawFrameBands(const CMover* m, bool fading, const BossWarningCuts& cuts) {
    const int a = m->age;
    const int d = std::min(a, 44);
    const int band = warning2WorldSlots[BOSS_WARNING_BAND_FRAME];
    // Both fading formulas give 255 at age 401, the first fading frame. The normal pass is gone by
    // age 465 and the additive one by 444.
    const int normal = fading ? 1859 - 4 * a : 2 * a;
    const int additive = fading ? 2661 - 6 * a : std::min(a, 128);
    for (int pass = 0; pass < 2; ++pass) {
        setBlendMode(pass == 0 ? BLEND_NORMAL : BLEND_ADD, clampBlend(pass == 0 ? normal : additive));
        // The upper band grows down from 99 and the lower grows up from a fixed bottom at 187. At
        // age 10 they cover 99 to 109 and 177 to 187; at 44 they meet at 143.
        for (int y : {99, 187 - d}) cuts.band(y, d, band);
    }
    setBlendMode(BLEND_NORMAL, 255);
    cuts.runningBand(a);
}

// Holds an address, not a copy: cuts given to useBossWarningCuts must outlive their use here.
const BossWarningCuts* activeCuts = &GAME_BOSS_WARNING_CUTS;

void drawFadingCopies(const CMover* m) {
    // Seven copies, 1.0 to 1.6 times the base size, each 10 fainter than the one before. As alpha
    // gains 10 a frame, even the first is gone by age 427.
    const double base = std::max(m->scale, 1.0);
    for (int k = 0; k < 7; ++k) {
        setBlendMode(BLEND_NORMAL, clampBlend(255 - m->alpha - 10 * k));
        drawImageRotated(warning2WorldSlots[m->frame], 1, 0, 360, m->y + 5, (1 + 0.1 * k) * base, 0);
    }
    // Once those copies are gone, four more fly out left, right, up and down at 6 pixels a frame,
    // fading from 251 to nothing at age 494.
    if (m->age < 431) return;
    setBlendMode(BLEND_NORMAL, clampBlend(1975 - 4 * m->age));
    const double d = (m->age - 430) * 6.0;
    const double cx = 360;
    const double cy = m->y + 5;
    drawImageRotated(warning2WorldSlots[1], 1, 0, cx - d, cy, m->scale, 0);
    drawImageRotated(warning2WorldSlots[1], 1, 0, cx + d, cy, m->scale, 0);
    drawImageRotated(warning2WorldSlots[1], 1, 0, cx, cy - d, m->scale, 0);
    drawImageRotated(warning2WorldSlots[1], 1, 0, cx, cy + d, m->scale, 0);
}

}  // namespace

void spawnBossWarning() {
    // A full pool only loses the display: the image swap below still happens.
    CMover* w = allocateFromPool(false, world, world.warningPool);
    if (w != nullptr) {
        initMover(w, warning2WorldSlots, 0, 140, 5, 0, 1.570796327, 0.034906585, 0.02);
        w->x = 170 - w->boxLeft;
        w->animSpeed = 1;
        w->frameCount = 1;
        w->framesPerCycle = 1;
        w->brightness = 0;
        // A fade value, not an opacity: the text is drawn at 255 - alpha, so it starts invisible.
        w->alpha = 255;
        w->timer = 0;  // the sweep counter
        w->onUpdate = updateBossWarning;
        w->onDraw = drawBossWarning;
    }
    // The stage's enemies still on screen live on; without their images
    // they draw nothing until they leave.
    releaseStageEnemyImages();
    loadBossAssetGroup();
    setAsyncLoading(1);
    asyncLoadLimit = 256;
    loadScreenAssetGroup(BOSS_GAUGE_SCREEN_GROUP);
}

void updateBossWarning(CMover* w) {
    w->age += 1;
    const int a = w->age;
    // Reaches 380 on the 48th frame and stays there until fadeBossWarning, which adds 8 without
    // this cap.
    w->timer = std::min(w->timer + 8, SWEEP_WIDTH);
    w->x += w->vx;
    if (w->x > 550) w->x = 170;
    // Together with the 1.02 below, growth is about 3% a frame before age 90 and 10% from 91 to
    // 199, held at full size by the cap.
    if (a < 90) w->scale *= 1.01;
    if (a > 90) w->scale *= 1.08;
    if (a < 200) {
        w->scale *= 1.02;
        w->brightness = clampByte(w->brightness + 2);
        w->alpha = clampByte(w->alpha - 2);
    }
    if (w->scale > 1) w->scale = 1;
    if (a == 106) {
        spawnBlastWith(4, 18, blastGrowFast, 360, w->y, 0.25);
        spawnBlastWith(4, 18, blastGrowFast, 360, w->y, 0.5);
        spawnBlastWith(4, 18, blastGrowFast, 360, w->y, 0.75);
        startShakeAndVibration(700, 1, 1, 1.5);
    }
    // Sounds at ages 105, 170, 235, 300 and 365. The first test keeps age 40 silent, and by 430
    // the other update has taken over.
    if (a > 50 && a % 65 == 40) {
        playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MECHA20]);
        playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MECHA20]);
        playSoundEffectHandle(soundEffectSlots[SE_DIRECT_NOISE10]);
        playSoundEffectHandle(soundEffectSlots[SE_DIRECT_NOISE10]);
    }
    if (a == 150) {
        playSoundEffectHandle(soundEffectSlots[SE_VOICE_WARNING_FEMALE]);
        playSoundEffectHandle(soundEffectSlots[SE_VOICE_WARNING_FEMALE]);
    }
    // The draw also reads this pointer to tell whether the display is fading, so a new update
    // function here changes the picture too.
    if (a > GROW_FRAMES) w->onUpdate = fadeBossWarning;
}

void fadeBossWarning(CMover* w) {
    w->scale *= 1.04;
    w->brightness = clampByte(w->brightness - 15);
    w->alpha = clampByte(w->alpha + 10);
    w->age += 1;
    w->timer += 8;
    if (w->age > LIFETIME) {
        w->release();
        // The display draws from these images up to its last frame, so they go only after the
        // mover is released.
        releaseWarningImages();
        if (stageProgress.stageNumber == 5) releaseStage5CoreImages();
    }
}

const BossWarningCuts GAME_BOSS_WARNING_CUTS = {"the game's", gameEndCaps, gameBand, gameRunningBand, false};
const BossWarningCuts& bossWarningCuts() { return *activeCuts; }
void useBossWarningCuts(const BossWarningCuts& cuts) { activeCuts = &cuts; }

void drawBossWarning(CMover* w) { drawBossWarningWith(w, bossWarningCuts()); }

void drawBossWarningWith(CMover* w, const BossWarningCuts& cuts) {
    const int a = w->age;
    const int t = w->timer;
    const double y = w->y;
    const bool fading = w->onUpdate == fadeBossWarning;
    setBlendMode(BLEND_ADD, 200);
    cuts.endCaps(t, y);
    setBlendMode(BLEND_ADD, clampBlend(waveValue(a, 10) / 2 + 128));
    const int glow = itemLightSlots[3];
    // Two lights run along each line, 3210 pixels apart. At 8 pixels a frame the second enters at
    // about age 401, just as the fade begins.
    drawImageRotated(glow, 1, 0, 170 + 8 * a, w->y - 50, 0.25, 0);
    drawImageRotated(glow, 1, 0, 8 * a - 3040, w->y - 50, 0.25, 0);
    drawImageRotated(glow, 1, 0, 550 - 8 * a, w->y + 57, 0.25, 0);
    drawImageRotated(glow, 1, 0, 3760 - 8 * a, w->y + 57, 0.25, 0);
    drawFrameBands(w, fading, cuts);
    // drawTextRows uses whatever blend is in force, so it must be set before each call.
    setBlendMode(BLEND_NORMAL, clampBlend(255 - w->alpha));
    drawTextRows(w);
    if (fading) drawFadingCopies(w);
    // The additive strength is 255 on each alarm age, such as 105, and loses 4 a frame until the
    // next.
    if (a >= 91 && a <= 419) {
        // The text pulses with the alarm.
        setBlendMode(BLEND_ADD, clampBlend(255 - ((a - 40) % 65) * 4));
        drawTextRows(w);
        if (cuts.endCapsWhilePulsing) {
            setBlendMode(BLEND_ADD, 200);
            cuts.endCaps(t, y);
        }
    }
    setBlendMode(BLEND_ADD, 200);
    // The two axes step through the wave at different rates, so the spark wanders instead of
    // moving along one line.
    const double sx = 360 + (waveValue(a * 7, 1) - 128) / 8.0;
    const double sy = w->y + (waveValue(a * 5, 3) - 128) / 16.0;
    drawImageRotated(electricSlots[a % 7], 1, 0, sx, sy, 1, 0);
    resetBlendMode();
}
