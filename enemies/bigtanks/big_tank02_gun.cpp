// The cross gun on the stage-5 big tank's back: four arms of four parallel
// barrels, all sixteen firing at once. In ORIGINAL and UNLIMITED it turns
// while firing slow volleys for three seconds of every four, stops, and
// fires a fast barrage from where it stopped; in BOOST it never turns, in
// TIME ATTACK it turns and never fires.
#include <cmath>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/joining/joining.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int GUN_LAYER = 18;
constexpr int SOUND_BOSU27 = 4;
constexpr int SOUND_LIMIT = 2;
constexpr double PAIR_SPACING = 0.523598776;  // 30 degrees
constexpr double TURN_STEP_DEGREES = 11.25;
constexpr double LOWEST_FIRING_Y = 380;

// One volley: each barrel's single bullet, and in UNLIMITED a pair after it.
struct Volley {
    const int* images;
    double speed;
    const int* pairImages;  // null: no pair
    double pairSpeed;
    unsigned char preferPoolB;
    int flashColour;
};

bool novice() { return playSession.noviceFlag != 0; }

int rotationFrame(const CMover* g) {
    const int f = g->frame % BIG_TANK02_GUN_FRAMES;
    return f < 0 ? f + BIG_TANK02_GUN_FRAMES : f;
}

void fireBarrel(CMover* g, const Volley& v, double x, double y, double angle) {
    fireBulletFan(v.images, 1, v.flashColour, g, v.preferPoolB, x, y, angle, v.speed, PAIR_SPACING, 1.0, 1.0, 4, 1);
    if (v.pairImages != nullptr)
        fireBulletFan(v.pairImages, 1, v.flashColour, g, v.preferPoolB, x, y, angle, v.pairSpeed, PAIR_SPACING, 1.0,
                      1.0, 4, 2);
}

// Arm by arm: the first points at 90 - f x 11.25 degrees; the second
// opposite it, the third and fourth a quarter turn either side, read from
// the table's mirrored column 8 - f.
void fireVolley(CMover* g, const Volley& v) {
    playEnemySoundEffect(SOUND_BOSU27, SOUND_LIMIT);
    const int f = rotationFrame(g);
    const int m = BIG_TANK02_GUN_FRAMES - f;
    const double first = 90 - f * TURN_STEP_DEGREES;
    struct Arm {
        double turn;
        int column;
        int signX;
        int signY;
    };
    const Arm arms[4] = {{0, f, 1, 1}, {180, f, -1, -1}, {90, m, -1, 1}, {270, m, 1, -1}};
    for (const Arm& arm : arms) {
        const double angle = (first + arm.turn) * SINGLE_PI / 180;
        for (int k = 0; k < BIG_TANK02_GUN_BARRELS; ++k) {
            const double x = g->x + arm.signX * bigTank02GunMuzzleX[k][arm.column];
            const double y = g->y + arm.signY * bigTank02GunMuzzleY[k][arm.column];
            fireBarrel(g, v, x, y, angle);
        }
    }
}

// The stop, the barrage from the stopped frame, and the turn's return.
// Between t 230 and the cycle's end the interval changes sign every frame,
// so the gun stands still there and turns on in its old direction.
void steerRotation(CMover* g, int t) {
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            g->framesPerCycle = 1;
            break;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_UNLIMITED:
            if (t >= BIG_TANK02_GUN_TURN_END && t < BIG_TANK02_GUN_BARRAGE_START) g->framesPerCycle = 1;
            if (t >= BIG_TANK02_GUN_BARRAGE_END) {
                g->framesPerCycle = BIG_TANK02_GUN_FRAMES;
                g->animSpeed = -g->animSpeed;
            }
            break;
        default:
            break;
    }
}

// The volley this frame calls for, or null.
const Volley* volleyNow(int age, int t) {
    const bool turning = t < BIG_TANK02_GUN_TURN_END;
    const bool barrage = t >= BIG_TANK02_GUN_BARRAGE_START && t < BIG_TANK02_GUN_BARRAGE_END;
    static const Volley boost = {bullet09RRSlots, 7.0, nullptr, 0, 1, FLASH_BLUE};
    static const Volley boostNovice = {bullet09RRSlots, 4.0, nullptr, 0, 1, FLASH_BLUE};
    static const Volley slow = {bullet40Slots, 4.0, nullptr, 0, 1, FLASH_RED};
    static const Volley fast = {bullet40Slots, 7.0, nullptr, 0, 1, FLASH_RED};
    static const Volley slowNovice = {bullet40Slots, 2.4, nullptr, 0, 1, FLASH_RED};
    static const Volley fastNovice = {bullet40Slots, 4.0, nullptr, 0, 1, FLASH_RED};
    static const Volley slowUnlimited = {bullet09RRSlots, 4.0, bullet41Slots, 4.0, 0, FLASH_BLUE};
    static const Volley fastUnlimited = {bullet09RRSlots, 7.0, bullet41Slots, 6.86, 0, FLASH_BLUE};
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST:
            if (novice()) return age % 6 == 0 ? &boostNovice : nullptr;
            return age % 4 == 0 ? &boost : nullptr;
        case GAME_MODE_ORIGINAL:
            if (turning && age % (novice() ? 15 : 9) == 0) return novice() ? &slowNovice : &slow;
            if (barrage && age % 4 == 0) return novice() ? &fastNovice : &fast;
            return nullptr;
        case GAME_MODE_UNLIMITED:
            if (turning && age % 9 == 0) return &slowUnlimited;
            if (barrage && age % 3 == 0) return &fastUnlimited;
            return nullptr;
        default:
            return nullptr;
    }
}

}  // namespace

void spawnBigTank02Gun(CMover* hull, double dx, double dy) {
    if (hull == nullptr) return;
    CEnemy* g =
        spawnEnemyRecord(ENEMY_POOL_ATTACHED, LIST_BACK, bigTank02MainCannonSlots, hull->x + dx, hull->y + dy, 0, 0);
    if (g == nullptr) return;
    attachPart(g, {hull, dx, dy, -1});
    g->drawLayer = GUN_LAYER;
    g->framesPerCycle = BIG_TANK02_GUN_FRAMES;
    g->frameCount = BIG_TANK02_GUN_FRAMES;
    g->animSpeed = novice() ? 3.0 : 2.0;
    // The first frame follows where the aimed-at ship stands.
    const int shipX = static_cast<int>(targetShip()->x);
    g->frame = ((shipX % BIG_TANK02_GUN_FRAMES) + BIG_TANK02_GUN_FRAMES) % BIG_TANK02_GUN_FRAMES;
    setEnemyHitBox(g, 32, 32, 56, 16);
    setEnemyHitPoints(g, hull->hp);
    setEnemyPayment(g, 0, 0);
    setEnemyCallbacks(g, updateBigTank02Gun, drawDamageFlash, noOperationCallback);
}

void updateBigTank02Gun(CMover* g) {
    followParentPart(g);
    if (g->state != MOVER_LIVE) return;
    const int t = g->age % BIG_TANK02_GUN_CYCLE;
    // The turn is steered whether or not the gun may fire: in BOOST it never
    // turns, also while still off the screen.
    steerRotation(g, t);
    if (g->parent->hp <= 0 || g->isOffscreenBySize() || g->y > LOWEST_FIRING_Y) return;
    const Volley* v = volleyNow(g->age, t);
    if (v != nullptr) fireVolley(g, *v);
}
