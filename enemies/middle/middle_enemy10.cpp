// The rolling armoured craft: it rolls into the field ten times as tough,
// opens its hatch, fires volleys from eight muzzles for 70 frames, closes,
// opens again at once and fires again, drifting about x 360 until it
// leaves or is destroyed. Two mount points take the lock-ons once it has
// stopped rolling.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

MiddleEnemy10State middleEnemy10State;

namespace {

constexpr int BODY_LAYER = 18;
constexpr int SHADOW_LAYER = 17;
constexpr int ROLL_FRAMES = 32;
constexpr int HATCH_FRAMES = 9;
constexpr int ROLL_SPEEDUP_AGE = 32;  // the roll turns twice as slowly from here
constexpr int TOUGH_UNTIL_AGE = 60;   // ten times the hit points until this age
constexpr int TOUGHNESS = 10;
constexpr int OPEN_COUNT = 10;  // the hatch opens when the counter reaches it
constexpr int ATTACK_FRAMES = 70;
constexpr double OPENING = 3.0;
constexpr double CLOSING = -3.0;
constexpr int MOUNT_LOCKS = 2;
constexpr int MOUNT_BOX = 24;
constexpr int VOLLEY_SOUND = 3;
constexpr int SPAWN_SOUND = 107;
// The late waves of the cloud section come without shadows.
constexpr int SHADOWLESS_AFTER_FRAME = 3800;

bool isRolling(const CMover* e) { return e->images == middleEnemy10RollSlots; }

// Most of the script's pan taken back (a little more in time attack), and a
// fast sideways speed worn down.
void easePan(CMover* e) {
    const double divisor = playSession.gameMode == GAME_MODE_TIME_ATTACK ? 1.100000023841858 : 1.25;
    e->x -= world.stage.panSpeedA / divisor;
    if (std::abs(e->vx) > 1.0) e->vx *= 0.97;
}

// Drifts back toward x 360, at most 3 pixels a frame.
void centre(CMover* e) {
    if (e->x < 350 && e->vx < 3) e->vx += 0.05;
    if (e->x > 370 && e->vx > -3) e->vx -= 0.05;
}

void playTwice(int sound) {
    playSoundEffectHandle(soundEffectSlots[sound]);
    playSoundEffectHandle(soundEffectSlots[sound]);
}

void endRoll(CMover* e) {
    e->animSpeed = 1.0;
    e->images = middleEnemy10OpenSlots;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->shadowFrame = 0;
    spawnMountPoint(e, -50, 10, MOUNT_LOCKS, 0, 0, MOUNT_BOX, MOUNT_BOX);
    spawnMountPoint(e, 50, 10, MOUNT_LOCKS, 0, 0, MOUNT_BOX, MOUNT_BOX);
}

struct Fan {
    const int* images;
    int count;
    double speedDivisor;  // speed = (counter mod 60) / divisor + base
    double speedBase;
    double spacing;
    double scale;
};

struct Volley {
    int window;  // fires while the attack counter is below it
    int step;    // on ages that are multiples of it
    Fan fans[2];
    int fanCount;
};

const Volley& volley() {
    static const Volley boostArcade = {30, 4, {{bullet09RSlots, 1, 10.0, 4.0, 0.0, 0.8}}, 1};
    static const Volley boostNovice = {20, 3, {{bullet09RSlots, 1, 10.0, 3.0, 0.0, 0.8}}, 1};
    static const Volley originalArcade = {60, 4, {{bullet09RRSlots, 1, 10.0, 5.0, 0.0, 0.75}}, 1};
    static const Volley originalNovice = {30, 4, {{bullet09RRSlots, 1, 15.0, 3.5, 0.0, 0.75}}, 1};
    static const Volley unlimited = {
        60, 4, {{bullet09RRSlots, 1, 10.0, 6.0, 0.0, 0.8}, {bullet41Slots, 2, 10.0, 2.0, degreeToRadian(60), 0.6}}, 2};
    const bool novice = playSession.noviceFlag != 0;
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: return novice ? boostNovice : boostArcade;
        case GAME_MODE_UNLIMITED: return unlimited;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK: break;
    }
    return novice ? originalNovice : originalArcade;
}

void fireVolley(CMover* e, const Volley& v, int c) {
    static const int dx[4] = {35, 48, 61, 74};
    static const int dy[4] = {24, 27, 30, 33};
    const int h = c % 60;
    playEnemySoundEffect(VOLLEY_SOUND, 2);
    for (double side : {1.0, -1.0})
        for (int m = 0; m < 4; ++m) {
            const double mx = e->x + side * dx[m];
            const double my = e->y + dy[m];
            const double aim = angleToShip(mx, my);
            for (int k = 0; k < v.fanCount; ++k) {
                const Fan& f = v.fans[k];
                fireBulletFan(f.images, 1, FLASH_RED, e, 0, mx, my - 18, aim, h / f.speedDivisor + f.speedBase,
                              f.spacing, 1.0, f.scale, 4, f.count);
            }
        }
}

// blast38 has nine cells but plays sixteen frames: the last seven show
// nothing instead of reading past the sheet.
const int* blast38SixteenFrames() {
    static int cells[16];
    for (int k = 0; k < 16; ++k) cells[k] = k < 9 ? blast38Slots[k] : HANDLE_NOT_LOADED;
    return cells;
}

void spawnHullSprites(const CMover* e) {
    spawnEffectSprite(blast38SixteenFrames(), 2, 0, 0, 0, e->x, e->y, 0, 0, 1.0, 1.0, BODY_LAYER, 16);
    spawnEffectSprite(blast40Slots, 2, 0, 0, 0, e->x, e->y, 0, 0, 1.4, 1.0, BODY_LAYER, 9);
    struct Sprite {
        double dx, dy;
        double vx, vy;
        double scale, size;
    };
    static const Sprite sprites[5] = {{60, -5, 3, 5, 0.6, 1.0},
                                      {-60, -5, -3, 5, 0.6, 1.0},
                                      {30, -10, 1.5, 4, 0.6, 1.0},
                                      {-30, -10, -1.5, 4, 0.6, 1.0},
                                      {0, -15, 0, 3, 0.75, 2.0}};
    for (const Sprite& s : sprites)
        spawnEffectSprite(blast30Slots, 1, 0, 0, 0, e->x + s.dx, e->y + s.dy, s.vx, s.vy, s.scale, s.size,
                          BODY_LAYER, 48);
}

}  // namespace

void spawnMiddleEnemy10(double x, double y, double vx, double vy, int firstFrame) {
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_MIDDLE, LIST_BACK, middleEnemy10RollSlots, x, y, vx, vy);
    if (e == nullptr) return;
    setEnemyHitPoints(e, 4000);
    setEnemyHitBox(e, 116, 116, 24, 24);
    e->drawLayer = BODY_LAYER;
    setEnemyPayment(e, 28000, 50);
    e->framesPerCycle = ROLL_FRAMES;
    e->frameCount = ROLL_FRAMES;
    // A craft coming in from the left rolls the other way.
    e->animSpeed = vx >= 0 ? -1.0 : 1.0;
    e->height = 50.0;
    e->frame = firstFrame;
    setEnemyCallbacks(e, arriveMiddleEnemy10, drawMiddleEnemy10, destroyMiddleEnemy10);
    e->onExtraDraw = drawMoverOverlayPass;
    e->shadowImages = shadowRollSlots;
    if (world.screen != stage4CloudSection || world.stage.inGameFrame <= SHADOWLESS_AFTER_FRAME)
        spawnShadow(e, SHADOW_LAYER, 1, 0.8);
    playNumberedSoundEffect(SPAWN_SOUND, 2);
}

void arriveMiddleEnemy10(CMover* e) {
    // Damage taken while rolling counts a tenth once the factor goes. Cut
    // directly, as it always was: a cut to 0 does not destroy the craft;
    // its next hit does.
    if (e->age == 0) {
        e->maxHp *= TOUGHNESS;
        e->hp *= TOUGHNESS;
    } else if (e->age == TOUGH_UNTIL_AGE) {
        e->maxHp /= TOUGHNESS;
        e->hp /= TOUGHNESS;
    }
    easePan(e);
    if (isRolling(e)) {
        e->stepMotion(512, 256, 256, false, true);
        if (e->age == ROLL_SPEEDUP_AGE) e->animSpeed *= 2;
        if (e->age > ROLL_SPEEDUP_AGE && e->frame == 0) endRoll(e);
        return;
    }
    e->stepMotion(256, 256, 256, false, false);
    e->vy += 0.004999999888241291;
    e->pattern += 1;
    centre(e);
    if (e->animSpeed == CLOSING && animationEnded(e)) e->pattern = OPEN_COUNT;
    if (e->pattern == OPEN_COUNT) {
        e->animSpeed = OPENING;
        e->framesPerCycle = HATCH_FRAMES;
        e->frameCount = HATCH_FRAMES;
        playTwice(SE_ENEMY_MECHA33);
    }
    if (e->animSpeed == OPENING && animationEnded(e)) {
        e->framesPerCycle = 1;
        e->frameCount = 1;
        e->onUpdate = attackMiddleEnemy10;
        e->pattern = 0;
        e->frictionX = angleToShip(e->x, e->y);
    }
}

void attackMiddleEnemy10(CMover* e) {
    easePan(e);
    e->stepMotion(256, 256, 256, false, false);
    e->pattern += 1;
    const int c = e->pattern;
    centre(e);
    const Volley& v = volley();
    if (c < v.window && e->age % v.step == 0) fireVolley(e, v, c);
    if (c != ATTACK_FRAMES) return;
    // The hatch closes; closed, it opens again at once.
    e->animSpeed = CLOSING;
    e->framesPerCycle = HATCH_FRAMES;
    e->frameCount = HATCH_FRAMES;
    e->onUpdate = arriveMiddleEnemy10;
}

void drawMiddleEnemy10(CMover* e) {
    if (bossRedrawPass == 0) {
        // A pulsing magenta outline of the shadow's shape around the hull.
        setTextureFilter(1);
        const int v = waveValue(e->age, 10);
        setBlendMode(BLEND_INVERT, 2 * (v / 3) + 64);
        setDrawBrightness(255, 0, 128);
        const int f = e->shadowFrame;
        const int flip = f > 16 ? 1 : 0;
        const int image = e->shadowImages[flip != 0 ? 32 - f : f];
        for (double factor : {2.01, 2.01, 2.05, 2.1})
            drawImageRotated(image, 1, flip, e->x, e->y + 6, e->scale * factor, 0);
        setDrawBrightness(255, 255, 255);
        setBlendMode(BLEND_NORMAL, 255);
    }
    setTextureFilter(0);
    drawDamageFlash(e);
}

void destroyMiddleEnemy10(CMover* e) {
    destroyMover(e, true);
    playNumberedSoundEffect(55, 2);
    playNumberedSoundEffect(56, 2);
    playNumberedSoundEffect(56, 2);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnBlastWith(4, BODY_LAYER, blastGrowFast, e->x, e->y, 0.3);
    spawnDebrisRing(6, BODY_LAYER, e->x, e->y, 0.5);
    spawnHullSprites(e);
    spawnBigExplosion(e->x, e->y, BODY_LAYER);
    spawnBlast(3, BODY_LAYER, e->x, e->y, 0.6);
    spawnExplosionPieces(10, hahenSilverSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenSilverSlots);
    fireAtShip(e, PARTING_ROW_NINE);
    if (stageProgress.stageNumber != 4) return;
    quickshotKillCount += 1;
    if (quickshotKillCount == MIDDLE_ENEMY10_ACHIEVEMENT_KILLS)
        unlockAchievement(&achievementRecords[ACH_STAGE04_QUICKSHOT]);
}
