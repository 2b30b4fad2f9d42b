// The rafflesia flowers: the steps all three share, and the small and medium
// flowers, which sleep near the top edge until a random wake-up, open and
// fire aimed bursts or aimed rings.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "enemies/plants/plants.hpp"
#include "enemies/plants/rafflesia_steps.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int SIDE_MARGIN = 2048;
constexpr int TOP_MARGIN = 2048;
constexpr int BOTTOM_MARGIN = 80;
constexpr int EFFECT_LAYER = 17;
constexpr int GLOW_FRAME = 2;  // of the item-light table that starts with "item/light_W"
constexpr int GLOW_FULL = 128;
constexpr double ONE_DEGREE = 0.017453293;
constexpr double SMALL_SIDE_TURN = 0.523598776;

// The small and medium flowers sleep (untouchable) above their line and,
// below it, until one draw a frame comes up 0. True while asleep.
bool isDormant(CMover* e, const RafflesiaLook& look) {
    // The line lies at y 40 for the small flower and 20 for the medium one. The flag set here also
    // remembers that the flower has slept.
    if (e->y < look.dormantAbove) {
        e->noCollision = 1;
        return true;
    }
    // Once the flag is cleared the test stops before the draw, so an awake flower takes nothing
    // more from the random sequence.
    if (e->noCollision == 1 && randomUpTo(20) != 0) return true;
    e->noCollision = 0;
    return false;
}

void fireBurst(CMover* e, double angle, double speed, double scale, int count) {
    fireBulletFan(bullet20Slots, 1, FLASH_RED, e, 0, e->x, e->y, angle, speed, ONE_DEGREE, 1.0, scale, 6, count);
}

void fireSmall(CMover* e) {
    if (isFiringBlocked(e, true, true, true, 1)) return;
    // Bursts fall on ages 35, 40 and 45 of each 50, then pause until 85. Opening does not restart
    // the age, so a flower can join this cycle partway.
    const int t = e->age % 50;
    if (t != 35 && t != 40 && t != 45) return;
    const int mode = playSession.gameMode;
    if (mode == GAME_MODE_TIME_ATTACK) return;
    playRafflesiaVolleySound();
    const bool novice = playSession.noviceFlag != 0;
    const double aim = angleToShip(e->x, e->y);
    if (mode == GAME_MODE_ORIGINAL) {
        if (novice) fireBurst(e, aim, 2.0, 1.0, 2);
        else fireBurst(e, aim, 3.0, 1.0, 3);
    } else if (mode == GAME_MODE_UNLIMITED) {
        // Nine bullets in three tight groups: the middle one aimed and faster, the outer two
        // turned 30 degrees to either side.
        fireBurst(e, aim, 5.0, 1.0, 3);
        fireBurst(e, aim - SMALL_SIDE_TURN, 4.0, 1.0, 3);
        fireBurst(e, aim + SMALL_SIDE_TURN, 4.0, 1.0, 3);
    } else {
        fireBurst(e, aim, novice ? 2.4 : 3.0, 1.4, 1);
    }
}

// Spacing times count has to make a full turn, or the ring gets a gap or overlaps itself: 12
// bullets go with 30 degrees, 8 with 45.
void fireRing(CMover* e, unsigned char preferPoolB, double centre, double speed, double spacing, double scale,
              int count) {
    fireBulletFan(bullet17Slots, 1, FLASH_RED, e, preferPoolB, e->x, e->y + 4, centre, speed, spacing, 1.5, scale, 4,
                  count);
}

void fireMedium(CMover* e) {
    if (!isAboveRafflesiaFireLine(e) || e->x < 180 || e->x > 520 || enemyFireHold != 0) return;
    const int mode = playSession.gameMode;
    const bool novice = playSession.noviceFlag != 0;
    if (mode == GAME_MODE_TIME_ATTACK) return;
    // Novice ORIGINAL fires at ages 40, 140, 240; the others at 40, 90, 140. A volley that falls
    // due while the flower is still opening or outside the firing area is dropped, not postponed.
    if (e->age % (mode == GAME_MODE_ORIGINAL && novice ? 100 : 50) != 40) return;
    const double aim = angleToShip(e->x, e->y);
    if (mode == GAME_MODE_ORIGINAL) {
        playRafflesiaVolleySound();
        if (!novice) fireRing(e, 1, aim, 3.0, 0.5235987901687622, 0.75, 12);
        fireRing(e, 1, aim, 2.0, 1.0471975803375244, 0.75, 6);
    } else if (mode == GAME_MODE_UNLIMITED) {
        fireRing(e, 0, aim, 2.0, 0.39269909262657166, 0.9, 16);
        // The offset is half the 22.5-degree spacing, so the slower second ring heads into the
        // gaps of the first.
        fireRing(e, 1, aim + 0.19634954631328583, 1.5, 0.39269909262657166, 0.9, 16);
    } else {
        playRafflesiaVolleySound();
        if (novice) fireRing(e, 1, aim, 1.5, 1.047197551, 1.1, 6);
        else fireRing(e, 1, aim, 1.5, 0.785398163, 1.1, 8);
    }
}

// Motion comes first, so a sleeping flower still scrolls and breathes. Sleeping and opening each
// end the update, which keeps the glow counter and the firing for a fully open flower.
void updateSmallOrMedium(CMover* e, RafflesiaSize size, void (*fire)(CMover*)) {
    const RafflesiaLook& look = rafflesiaLooks[size];
    stepRafflesia(e);
    if (isDormant(e, look)) return;
    if (openRafflesia(e, look)) return;
    // Only the small flower's glow rises; the others stay at 0 as made.
    if (size == RAFFLESIA_SMALL) e->pattern += 1;
    fire(e);
}

}  // namespace

// Hit points are passed separately because those of the large flower depend on the game mode,
// while the look rows are fixed.
CEnemy* spawnRafflesia(const RafflesiaLook& look, int hp, double x, double y) {
    // Ground enemies go to the front of the list, under the flyers of their layer.
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_LARGE, LIST_FRONT, look.images, x, y, 0, 0);
    if (e == nullptr) return nullptr;
    e->scale = look.baseScale;
    // stepRafflesia overwrites scale on each update, so the base size needs a field of its own.
    e->angularSpeed = look.baseScale;
    setEnemyHitPoints(e, hp);
    setEnemyPayment(e, look.killScore, look.starCount);
    e->drawLayer = look.layer;
    setEnemyHitBox(e, look.closedBox, look.closedBox, look.closedBox, look.closedBox);
    e->shakeWithScreen = 1;
    e->animSpeed = 1.0;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->frame = 0;
    e->pattern = 0;
    setEnemyCallbacks(e, look.update, drawDamageFlash, look.destroyed);
    return e;
}

void stepRafflesia(CMover* e) {
    e->stepMotion(SIDE_MARGIN, TOP_MARGIN, BOTTOM_MARGIN, true, true);
    // Worked out afresh from the base size rather than added to the last scale, so the breathing
    // cannot drift.
    e->scale = waveValue(e->age, 4) / 8000.0 + e->angularSpeed;
}

bool openRafflesia(CMover* e, const RafflesiaLook& look) {
    if (e->frame < RAFFLESIA_OPEN_FRAME) {
        // Kept as made: both sounds start again on every update that still shows frame 0.
        if (e->frame == 0) {
            playSoundEffectHandle(soundEffectSlots[SE_ENEMY_RAFFLESIA_SWING01]);
            playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ST03_UTUBOKAZURA_EAT02]);
        }
        e->framesPerCycle = 17;
        e->frameCount = 17;
        e->animSpeed = look.openingInterval;
        // Undoes any damage taken since the last update, so the flower enters its open state with
        // full hit points.
        e->hp = e->maxHp;
        // Even ages push right and odd ones left, so the trembling cancels out over two frames and
        // leaves at most one pixel of shift.
        e->x += e->age % 2 == 0 ? 1 : -1;
        return true;
    }
    setEnemyHitBox(e, look.openBox.left, look.openBox.right, look.openBox.up, look.openBox.down);
    // Holds the flower on its open frame. Falling back below RAFFLESIA_OPEN_FRAME would run the
    // opening again and refill the hit points.
    e->framesPerCycle = 1;
    e->frameCount = 1;
    // Set again on every open update. The large flower's dying sequence can use its own drawing
    // because it replaces onUpdate as well, so this line is no longer reached.
    e->onDraw = drawRafflesiaOpen;
    return false;
}

bool isAboveRafflesiaFireLine(const CMover* e) {
    const bool lowLine = playSession.noviceFlag != 0 || playSession.gameMode == GAME_MODE_BOOST;
    // The line itself still counts as above. At y 260 a novice's flower has stopped firing, while
    // one under the 290 line goes on.
    return e->y <= (lowLine ? 240 : 290);
}

void playRafflesiaVolleySound() {
    playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ST03_RAFFLESIA_S_NOISE21]);
}

void spawnRafflesiaSmall(double x, double y) { spawnRafflesia(rafflesiaLooks[RAFFLESIA_SMALL], 1000, x, y); }

void spawnRafflesiaMedium(double x, double y) { spawnRafflesia(rafflesiaLooks[RAFFLESIA_MEDIUM], 4000, x, y); }

void updateRafflesiaSmall(CMover* e) { updateSmallOrMedium(e, RAFFLESIA_SMALL, fireSmall); }

void updateRafflesiaMedium(CMover* e) { updateSmallOrMedium(e, RAFFLESIA_MEDIUM, fireMedium); }

void drawRafflesiaOpen(CMover* e) {
    drawDamageFlash(e);
    // The small flower's glow brightens by one per open update and levels off at 128; with pattern
    // at 0 the other sizes add no visible light.
    setBlendMode(BLEND_ADD, e->pattern < GLOW_FULL ? e->pattern : GLOW_FULL);
    drawImageRotated(itemLightSlots[GLOW_FRAME], 1, 0, e->x, e->y - 4, e->scale * 0.5, 0);
    // The blend mode outlives this call, so it is put back or later sprites would be drawn
    // additively too.
    setBlendMode(BLEND_NORMAL, 255);
}

void destroyRafflesiaSmall(CMover* e) {
    // The effects and the parting shot below still read the record, so they rely on its position
    // surviving this call.
    destroyMover(e, true);
    spawnEffectSprite(bloodBlastGSlots, 2, 0, 0, 0, e->x, e->y, 0, 0, 1.2, 1.0, EFFECT_LAYER, 16);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, 0.1);
    playNumberedSoundEffect(103, 2);
    spawnExplosionPiecesUniform(3, hahenRedSlots, e->x, e->y, 6.0, 1.0, 1.0, 0.8);
    spawnExplosionPiecesUniform(3, hahenBrownSlots, e->x, e->y, 6.0, 1.0, 1.0, 0.8);
    fireAtShip(e, PARTING_AIMED);
}

void destroyRafflesiaMedium(CMover* e) {
    destroyMover(e, true);
    struct Petal {
        double dx, dy, vx, vy;
    };
    // Each velocity has length 1 and the five directions lie 72 degrees apart, one straight up.
    // Every petal starts displaced towards the side it flies to, so the flower seems to break
    // outwards.
    static constexpr Petal PETALS[5] = {{0, -24, 0, -1.0},
                                        {16, 24, 0.587785252, 0.809016994},
                                        {-16, 24, -0.587785252, 0.809016994},
                                        {24, -16, 0.951056516, -0.309016994},
                                        {-24, -16, -0.951056516, -0.309016994}};
    for (const Petal& p : PETALS)
        spawnEffectSprite(bloodBlastGSlots, 2, 0, 0, 0, e->x + p.dx, e->y + p.dy, p.vx, p.vy, 1.25, 0, EFFECT_LAYER, 16);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, 0.15);
    spawnBlastWith(4, EFFECT_LAYER, blastGrowFast, e->x, e->y, 0.15);
    playNumberedSoundEffect(103, 2);
    // The mark's single image: the frame 1 once named here lay past its table.
    spawnMarkDecal(breakMarkSt01S01Slots, 0, e->drawLayer, e->x, e->y + 20, 1.0);
    spawnExplosionPiecesUniform(8, hahenRedSlots, e->x, e->y, 6.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(8, hahenRedSlots, e->x, e->y, 6.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(6, hahenBrownSlots, e->x, e->y, 6.0, 1.0, 1.0, 1.0);
    spawnExplosionPiecesUniform(6, hahenBrownSlots, e->x, e->y, 6.0, 1.0, 1.0, 1.0);
    fireAtShip(e, PARTING_RING_NINE);
}
