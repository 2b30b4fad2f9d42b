// The launch submarine: its water, sounds, hatch, catapult and the launch.
#include "stages/takeoff/takeoff.hpp"

#include <algorithm>
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int SPLASH_LAYER = 3;
constexpr double CATAPULT_RAISED = 150;

// a..b: a + randomUpTo(b - a), both ends truncated toward zero first, so
// with b below a the value lies in b + 1..a. One draw.
int drawBetween(double a, double b) {
    const int lo = static_cast<int>(std::trunc(a));
    const int hi = static_cast<int>(std::trunc(b));
    return lo + randomUpTo(hi - lo);
}

void play(int effect) { playSoundEffectHandle(soundEffectSlots[effect]); }

void splash(int animStep, double x, double y, double vx, double vy, double scale) {
    spawnFlashSprite(animStep, 0, SPLASH_LAYER, x, y, vx, vy, scale);
}

// Draws in the order x, y, scale, vertical speed, animation speed; the
// splash flies outward from the submarine's centre.
void surfacingSplash(const CMover* m, double x0, double x1, double xShift, double y0, double y1, double yShift,
                     int scaleBase, int scaleSpread, int animBase, int animSpread) {
    // Each draw has its own statement because C++ does not fix the order in which function
    // arguments are evaluated; moving them into the splash call could change the random sequence.
    const int x = drawBetween(x0, x1) + static_cast<int>(xShift);
    const int y = drawBetween(y0, y1) + static_cast<int>(yShift);
    const int scaleDraw = randomUpTo(scaleSpread);
    const int speedDraw = randomUpTo(4);
    const int animDraw = randomUpTo(animSpread);
    // A splash 75 pixels right of the centre drifts right at 0.5 a frame; one on the centre line
    // does not drift.
    const double vx = (x - m->x) / 150;
    const double vy = -(8 + speedDraw) / 10.0;
    splash(animBase + animDraw, x, y, vx, vy, (scaleBase + scaleDraw) / 10.0);
}

// alpha falls from 127 to 65 while this runs, so the half-width s grows from 1.5 to 94.5 and the
// water spreads as the hull comes up. Down to 97 there is one splash a frame, below that five.
void surfacingWater(CMover* m) {
    const int fade = m->alpha;
    if (m->age % 10 == 0) {
        play(SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10);
        play(SE_BLAST_ENEMY_ZAKOSHIP01_MIZU10_B);
    }
    const double s = 1.5 * (128 - fade);
    const double x = m->x;
    const double y = m->y;
    const double bottom = y + 50 + 128 - fade;
    if (fade >= 97) {
        surfacingSplash(m, x - s, x + s, -8, y - (512 - 4 * fade), bottom, -60, 10, 7, 1, 1);
        return;
    }
    surfacingSplash(m, x - 32, x + 32, 0, y - (568 - 4 * fade), bottom, -30, 14, 3, 1, 0);
    surfacingSplash(m, x - s, x + s, 0, y - 250, bottom, 0, 10, 3, 1, 0);
    surfacingSplash(m, x - s, x + s, 0, y - 250, bottom, 0, 10, 3, 1, 0);
    // The range runs backwards, which drawBetween allows: the end at 80 can be drawn, the one at
    // 68 cannot.
    surfacingSplash(m, x + 80, x + 68, 0, y - 120, bottom, -30, 7, 3, 2, -1);
    surfacingSplash(m, x - 85, x - 80, 0, y - 120, bottom, -30, 7, 3, 2, -1);
}

// One wake splash: a, b, its y, its x and (when animated) its animation step.
void wakeSplash(const CMover* m, double y0, double y1, double x0, double x1, int xShift, double vx, double scaleDiv,
                bool randomAnim) {
    const int a = 10 + randomUpTo(10);
    const int b = 8 + randomUpTo(4);
    const int y = drawBetween(m->y + y0, m->y + y1) - 10;
    const int x = drawBetween(m->x + x0, m->x + x1) + xShift;
    int anim = 1;
    if (randomAnim) anim = 1 + randomUpTo(1);
    splash(anim, x, y, vx, -b / 10.0, a / scaleDiv);
}

void cruisingWake(const CMover* m) {
    for (int pass = 0; pass < 2; ++pass) {
        wakeSplash(m, 100, -70, -100, -90, -5, -0.2, 70, true);
        wakeSplash(m, 100, -70, 100, 90, 5, 0.2, 70, true);
        wakeSplash(m, 120, 50, -80, -70, -5, -0.1, 100, false);
        wakeSplash(m, 120, 50, 80, 70, 5, 0.1, 100, false);
    }
}

void bowSplash(double x, double y) {
    const int scaleDraw = randomUpTo(8);
    const int speedDraw = randomUpTo(6);
    const int animDraw = randomUpTo(1);
    splash(1 + animDraw, x, y, 0, -(8 + speedDraw) / 10.0, (7 + scaleDraw) / 10.0);
}

void launchBlasts(double x, double y) {
    spawnBlastWith(4, 18, blastGrowFast, x, y, 0.5);
    spawnBlastWith(4, 18, blastGrowFast, x, y, 0.3);
}

void launchSounds() {
    play(SE_ENEMY_MIDDLEBOSS01_MECHA31);
    play(SE_DIRECT_GUN11_R);
    play(SE_DIRECT_GUN11_R);
    play(SE_DIRECT_MYDIRECT01);
}

// Runs on each frame the hatch stands at frame 7. frictionX and frictionY hold the catapult's
// shake and height, which drawTakeOff reads. The height follows the age, one pixel a frame: age
// 600 gives 57 plus the drawn lift.
void raiseCatapult(CMover* m) {
    if (m->age < 692 && m->age % 4 == 0) {
        play(SE_ENEMY_MIDDLEBOSS01_JYA00);
        play(SE_ENEMY_MIDDLEBOSS01_JYA00);
    }
    m->frictionX = randomUpTo(2) - 1;
    const int lift = randomUpTo(2);
    m->frictionY = m->age - 543 + lift;
    if (m->age == 692) {
        play(SE_ENEMY_MIDDLEBOSS01_MECHA31);
        play(SE_ENEMY_MIDDLEBOSS01_MECHA31);
    }
    if (m->age > 694) {
        m->frictionX = 0;
        m->frictionY = m->age - 542;
    }
    // The clamp assigns the exact constant, and updateTakeOff relies on that: it compares
    // frictionY with == to run the launch timer.
    if (m->frictionY > CATAPULT_RAISED) {
        m->frictionX = 0;
        m->frictionY = CATAPULT_RAISED;
    }
}

// The ship's sprite while it rides the catapult: TYPE-Z animates, the
// others show their level frame.
int catapultShipImage(const CMyShip* ship, int age) {
    if (ship->images == nullptr) return -1;
    return ship->shipType == SHIP_TYPE_Z ? ship->images[age % 8] : ship->images[5];
}

// The ship rises half a pixel per timer tick through t2, plus the lift of the shot. The shadow
// image is the same whichever ship rides.
void drawShipOnCatapult(const CMover* m, const CMyShip* ship, double lift, double extraY) {
    const int t2 = m->pattern / 2;
    setBlendMode(BLEND_NORMAL, 200);
    drawImageRotated(myship01ShadowSlots[5], 1, 0, m->x + 10, m->y + 10 - t2 - lift + extraY, 1, 0);
    setBlendMode(BLEND_NORMAL, 255);
    drawImageRotated(catapultShipImage(ship, m->age), 1, 0, m->x, m->y - t2 - lift + extraY, ship->scale, 0);
}

}  // namespace

CMyShip* takeOffLeadShip() {
    if (!isPlayerPlaying(0) && isPlayerPlaying(1)) return &world.ship2;
    return &world.ship1;
}

void startShipPlay(CMyShip* ship) {
    ship->shipUpdate = runShipFrame;
    ship->shipHit = hitPlayerShip;
    ship->shipDraw = isDefaultTypeZ(ship) ? drawTypeZShip : drawPlayerShip;
}

CMover* findTakeOff() {
    // The record is recognised by its update callback, so giving the take-off another onUpdate
    // would hide it from the skip.
    for (CMover& record : world.screenFlashPool)
        if (record.state == MOVER_LIVE && record.onUpdate == updateTakeOff) return &record;
    return nullptr;
}

void spawnTakeOff(double x, double y) {
    CMover* m = allocateFromPool(false, world, world.screenFlashPool);
    if (m == nullptr) return;
    initMover(m, submarineOpenSlots, x, y, -0.4, -0.2, 1.570796327, 0.034906585, 1);
    m->animSpeed = 1;
    m->frameCount = 1;
    m->framesPerCycle = 1;
    m->drawLayer = 2;
    m->alpha = 255;  // the fade
    m->onUpdate = updateTakeOff;
    m->onDraw = drawTakeOff;
    // A full pool returns before this point, so joining is held only when there is a submarine.
    for (int& state : playSession.joinStates)
        if (state == JOIN_OUT) state = 1;
}

// Three clocks drive the sequence: age opens the hatch and raises the catapult, alpha brings the
// hull into view and chooses the water, and pattern counts the ticks to the launch once the
// catapult is up.
void updateTakeOff(CMover* m) {
    StageContext& s = world.stage;
    m->stepMotion(512, 512, 512, false, true);
    // One step every second age: the fade is 127 near age 256, 95 near 320, where the drawing
    // changes images, and 0 near 510. The water effects are keyed to it, so another pace would
    // move them all.
    if (m->age % 2 == 0) m->alpha = std::clamp(m->alpha - 1, 0, 255);
    const int fade = m->alpha;
    if (fade >= 65 && fade <= 127) surfacingWater(m);
    if (m->age > 280 && m->age < 740 && m->age % 60 == 0) {
        play(SE_DIRECT_WATER02);
        play(SE_DIRECT_WATER02);
        play(SE_DIRECT_WATER02);
    }
    if (fade < 50) cruisingWake(m);
    if (fade < 96) {
        bowSplash(m->x + 110, m->y + 120);
        bowSplash(m->x - 110, m->y + 120);
    }
    if (m->age == 500) {
        m->animSpeed = 6;
        m->frameCount = 8;
        m->framesPerCycle = 8;
        play(SE_ENEMY_MECHA33);
    }
    // The hatch has to stay on frame 7 from here on, because the catapult is raised and drawn only
    // at that frame.
    if (m->age > 500 && animationEnded(m)) {
        m->frameCount = 1;
        m->framesPerCycle = 1;
    }
    if (m->age > 250) {
        m->vx *= 0.99;
        m->vy *= 0.995;
    }
    if (m->frame == 7) raiseCatapult(m);
    // If the catapult is up at age 692, pattern reaches 188 at age 879, the age the skip writes.
    if (m->frictionY == CATAPULT_RAISED) {
        m->pattern += 1;
        m->vy += 0.02;
        s.scrollSpeed += 0.02;
        if (m->pattern > 30 && m->pattern < 180 && m->age % 2 == 0) play(SE_DIRECT_NOISE12);
    }
    // True on one frame only, since pattern keeps growing. The blast height is the lead ship's
    // offset in drawTakeOff at tick 188: 94 + 242 = 336.
    if (m->pattern == TAKE_OFF_LAUNCH_TIMER) {
        launchBlasts(m->x, m->y - 336);
        launchSounds();
        play(SE_DIRECT_GORO03);
    }
    // After the launch pattern grows by two a frame and this test sees 189, 191 and so on, so 201
    // comes seven frames later; an even number above 188 would never match.
    if (areBothPlayersPlaying() && m->pattern == 201) {
        launchBlasts(m->x, m->y - 332);
        launchSounds();
    }
    if (m->pattern > TAKE_OFF_LAUNCH_TIMER) {
        m->vy = 20;
        m->pattern += 1;
        s.scrollSpeed = 20;
    }
    if (m->state != MOVER_LIVE) play(SE_DIRECT_GORO03);
}

void drawTakeOff(CMover* m) {
    const int fade = m->alpha;
    setDrawBrightness(255 - fade, 255 - fade, 255 - fade);
    if (m->age < 320) {
        setBlendMode(BLEND_NORMAL, 255 - fade);
        drawImageRotated(submarineSlots[0], 1, 0, m->x, m->y, m->scale, 0);
    } else {
        setBlendMode(BLEND_NORMAL, 128);
        drawImageRotated(submarineSlots[1], 1, 0, m->x, m->y, m->scale, 0);
        setBlendMode(BLEND_NORMAL, 255 - fade);
        drawImageRotated(submarineOpenSlots[m->frame], 1, 0, m->x, m->y, m->scale, 0);
        const double offX = m->frictionX;
        const double offY = m->frictionY;
        if (m->frame == 7) {
            // The open shaft, then the catapult cut to its raised height.
            drawBoxAtLayout(static_cast<int>(m->x - 29), static_cast<int>(m->y - 168), static_cast<int>(m->x + 30),
                            static_cast<int>(m->y + 34), packColour(16, 16, 16), 1);
            // The cut grows with the rise, so its lower edge stays at m->y - 42 while the top
            // climbs: at offY 150 the top is 350 above the centre and the cut 308 tall.
            drawImageRect(static_cast<int>(m->x - 32 + offX), static_cast<int>(m->y - 200 - offY), 0, 0, 64,
                          static_cast<int>(offY + 158), submarineCatapaltSlots[0]);
        }
        if (offY == CATAPULT_RAISED) {
            const int t = m->pattern;
            // No lift up to tick 166, then half the square of the ticks since: 98 at 180, 220 at
            // 187, 242 at 188. The limit of 242 therefore hides the lead ship on the launch frame
            // itself.
            const double lift = t <= 166 ? 0 : std::floor((t - 166) * (t - 166) / 2.0);
            if (lift < 242) drawShipOnCatapult(m, takeOffLeadShip(), lift, 0);
            // For ship 2 these limits mean ticks 181 to 200; on the frame after 200 updateTakeOff
            // passes 201 and fires the second blasts.
            if (areBothPlayersPlaying() && lift >= 101 && lift <= 578)
                drawShipOnCatapult(m, &world.ship2, lift / 1.5, 150);
        }
    }
    drawImageRotated(submarine3DSlots[0], 1, 0, m->x, m->y, m->scale, 0);
    // Blend mode and brightness outlast this call, so both are put back for whatever is drawn
    // next.
    resetBlendMode();
    setDrawBrightness(255, 255, 255);
}
