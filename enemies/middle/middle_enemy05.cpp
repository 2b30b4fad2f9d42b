// The landing craft: it drops in from above, crushing the large enemies it
// lands on, unfolds two side cannons and cruises between two points near
// the top, firing rings and aimed fans that grow denser with each lost
// cannon, then leaves to the left. Destroyed, it sinks as a burning wreck.
#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "stages/stages.hpp"

namespace {

// Drives the craft through three states, each held in its update callback: landing, cruising and
// wreck. The landing update slows the fall, crushes what it overlaps and spawns the cannons, then
// hands over to the cruise update, which steers and picks a firing pattern by game mode. The
// number of lost cannons is worked out afresh from the child slots each time, so no counter has to
// be kept in step. The image group is shared by every craft, and both the departure and the
// wreck's end check for other users before releasing it.
constexpr int BODY_LAYER = 17;
constexpr int SMOKE_LAYER = 18;
constexpr int MARGIN = 200;
constexpr int CRUSH_AGE = 200;
constexpr int UNFOLD_FRAMES = 7;
constexpr int CANNON_FRAME = 6;  // the unfolding frame that spawns the cannons
constexpr int LEAVE_AGE = 900;
constexpr int FLASH_BLEND = 200;
constexpr double MUZZLE_DY = -30;
constexpr double DEG15 = 0.261799388;

// The images stay loaded where the stage still spawns this type.
bool keepsImages() {
    return stageProgress.stageNumber == 5 || (stageProgress.stageNumber == 3 && world.stage.scroll > 7500);
}

// The hit callback identifies a landing or cruising craft, the update callback a wreck. Testing
// callbacks also leaves out the side cannons, which are spawned into the boss pool too but carry
// callbacks of their own.
bool isMiddleEnemy05Body(const CMover* e) {
    return e->state == MOVER_LIVE && (e->onHit == destroyMiddleEnemy05 || e->onUpdate == updateMiddleEnemy05Wreck);
}

// Released with the last live body or wreck: another one still draws from
// the group. No hit box or margin reads these images' sizes.
void releaseImagesAfter(const CMover* e) {
    // The craft passed in is skipped because it may still count as live at this point and would
    // otherwise keep its own images loaded.
    for (const CEnemy& other : world.bossPool.records)
        if (&other != e && isMiddleEnemy05Body(&other)) return;
    releaseMiddleEnemy05Images();
}

void releaseAfterBurst(CMover* w) {
    if (!keepsImages() && playSession.gameMode != GAME_MODE_TIME_ATTACK) releaseImagesAfter(w);
}

// Starts from a copy of the standard wreck and overrides single fields, so whatever is not named
// here follows the standard. The afterRelease hook ties the end of the wreck to the release of the
// images.
const SinkingDeath middleEnemy05SinkingDeath = [] {
    SinkingDeath k = standardSinkingDeath;
    k.keepShipPanOnly = true;
    k.rings[0].count = 16;
    k.centrePieces[0] = hahenBlueSlots;
    k.centrePieces[1] = legRootSlots;
    k.centrePieces[2] = hahenParts01Slots;
    k.cornerPieces = hahenSilverSlots;
    k.shake = {800, 15, 3, 2.0};
    k.stars = SINKING_STARS_AFTER_SHAKE;
    k.afterRelease = releaseAfterBurst;
    return k;
}();

// Calls the victim's hit callback directly, whatever hit points it has left. The overlap uses the
// craft's own hit box, so resizing that box also changes what gets crushed.
void crush(CMover* e) {
    for (CEnemy& v : world.middleEnemyPool.records) {
        if (v.state != MOVER_LIVE || !boxesOverlap(e, &v)) continue;
        // The victim's own destroyed callback pays before its payment is cleared.
        v.onHit(&v);
        v.killScore = 0;
        v.starCount = 0;
        startShakeAndVibration(700, 2, 3, 1.5);
        playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK02_BOM19_A]);
        playSoundEffectHandle(soundEffectSlots[SE_BLAST_ENEMY_ZAKOTANK01_BOM17_A]);
    }
}

void smokeSide(const CMover* e, double side) {
    const double sx = e->x + side;
    // The two rhythms coincide every 12 frames, when all three puffs appear at once.
    if (e->age % 4 == 0) {
        spawnSmokePuff(SMOKE_LAYER, sx, e->y + 70, 0, -2, 0.25);
        spawnSmokePuff(SMOKE_LAYER, sx, e->y + 77, 0, -2, 0.1);
    }
    if (e->age % 3 == 0) spawnSmokePuff(SMOKE_LAYER, sx, e->y + 90, 0, -2, 0.25);
}

void fireUnlimited(CMover* e, int lost) {
    const int a = e->age % 40;
    // With both cannons there is one volley in 40 frames, with one lost two volleys, and with both
    // lost four, evenly spaced 10 frames apart.
    const bool fires = a == 0 || (lost >= 1 && a == 20) || (lost == 2 && (a == 10 || a == 30));
    if (!fires) return;
    playEnemySoundEffect(4, 2);
    const double y = e->y + MUZZLE_DY;
    // Twenty-four bullets 15 degrees apart close a full circle. The age serves as the angle in
    // degrees, so volleys 10 frames apart are turned by 10 degrees.
    fireBulletFan(bullet30Slots, 2, FLASH_RED, e, 0, e->x, y, degreeToRadian(e->age), 3.5, DEG15, 1.0, 0.75, 6, 24);
    // The constant divided by 180 is about 0.131 radians, or 7.5 degrees. That is half the 15
    // degree gap, so the slower ring runs between the bullets of the faster one.
    const double b = (e->age * SINGLE_PI + 23.5619455575943) / 180;
    fireBulletFan(bullet30Slots, 2, FLASH_RED, e, 0, e->x, y, b, 2.5, DEG15, 1.0, 0.65, 6, 24);
}

void fireBoost(CMover* e, int lost) {
    if (e->age % 45 != 0) return;
    struct Set {
        int count;
        double spacing;
        double speed;
        double scale;
    };
    // The zero spacings of the first two sets are not used: the loop replaces them with 35
    // degrees. The third set's own value is 17.5 degrees.
    static const Set sets[3] = {{5, 0, 3.2, 1.0}, {6, 0, 2.7, 0.85}, {12, 0.30543262759844464, 3.6, 0.7}};
    const double y = e->y + MUZZLE_DY;
    // Sets add up instead of replacing each other, each as four fans of falling speed. The first
    // flies at 3.2, 2.8, 2.4 and 2.0. That makes 20 bullets with no cannon lost, 44 with one and
    // 92 with both. The lost count must not exceed 2, the last index of sets.
    for (int s = 0; s <= lost; ++s) {
        const double spacing = s < 2 ? degreeToRadian(35) : sets[s].spacing;
        for (int k = 0; k < 4; ++k)
            fireBulletFan(bullet59Slots, 1, FLASH_RED, e, 0, e->x, y, angleToShip(e->x, y), sets[s].speed - 0.4 * k,
                          spacing, 2.0, sets[s].scale, 4, sets[s].count);
    }
}

void fireRing(CMover* e, int count, double spacing, double speed) {
    playEnemySoundEffect(4, 2);
    const double y = e->y + MUZZLE_DY;
    const int value = randomUpTo(-400) + 200;
    // The offset is in tenths of a degree. A draw of -400 gives -200 and turns the ring by -20
    // degrees, while a draw of 0 turns it by +20.
    const double centre = angleToShip(e->x, y) + value / 10.0 * SINGLE_PI / 180;
    fireBulletFan(bullet67Slots, 1, FLASH_RED, e, 0, e->x, y, centre, speed, spacing, 2.0, 0.6, 4, count);
}

void fireOriginal(CMover* e, int lost) {
    const int a = e->age % 40;
    // Each spacing is a full turn divided by the count, for example 15 times 24 degrees, so a
    // change to one needs a change to the other or the ring gets a gap or an overlap.
    if (a == 0) fireRing(e, 15, 0.41887903213500977, 2.1);
    if (a == 20 && lost >= 1) fireRing(e, 19, 0.3306939727381656, 2.9);
    if ((a == 10 || a == 30) && lost == 2) fireRing(e, 23, 0.2731819774793542, 3.7);
}

void drawEngineFlashes(const CMover* e) {
    static const int offsets[4][2] = {{-23, -16}, {-69, -31}, {-62, 8}, {-9, -5}};
    const double angle = degreeTable[270].radians + 1.5707963705062866;
    // The flames flicker through the scales 1.0, 1.5 and 2.0, one per frame.
    const double scale = (e->age % 3 + 2) * 0.5;
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, FLASH_BLEND);
    for (double side : {1.0, -1.0})
        for (const auto& o : offsets)
            drawImageRotated(flashSlots[1], 1, 0, e->x + side * o[0], e->y + o[1], scale, angle);
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

// A cannon counts as lost when its slot is empty, its record is not live, or the record now
// belongs to another parent. The last test matters because a pool record can be taken again while
// the old pointer stays in the slot. A cannon that could not be spawned counts as lost too.
int middleEnemy05LostCannons(const CMover* e) {
    int lost = 0;
    for (int slot : {MIDDLE_ENEMY05_LEFT_SLOT, MIDDLE_ENEMY05_RIGHT_SLOT}) {
        const CMover* c = e->children[slot];
        if (c == nullptr || c->state != MOVER_LIVE || c->parent != e) ++lost;
    }
    return lost;
}

void spawnMiddleEnemy05(unsigned char shadowFlag, double x, double y, double vx, double vy) {
    // A body spawned after the group was released loads it again.
    if (middleEnemy05AppearSlots[0] == -1) loadMiddleEnemy05Images();
    CEnemy* e = spawnEnemyRecord(ENEMY_POOL_BOSS, LIST_BACK, middleEnemy05AppearSlots, x, y, vx, vy);
    if (e == nullptr) return;
    int hp = 380000;
    // NOVICE is tested first, so it gets 350000 in UNLIMITED as well. These are landing values:
    // the end of the landing divides them by ten, which turns 380000 into 38000.
    if (playSession.noviceFlag != 0) {
        hp = 350000;
    } else if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        hp = 410000;
    }
    setEnemyHitPoints(e, hp);
    setEnemyHitBox(e, 96, 96, 64, 64);
    e->drawLayer = BODY_LAYER;
    setEnemyPayment(e, 15000, 50);
    e->bonusValue = 100;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    e->shadowImages = middleEnemy05ShadowSlots;
    setEnemyCallbacks(e, landMiddleEnemy05, drawMiddleEnemy05, destroyMiddleEnemy05);
    e->onExtraDraw = drawMoverOverlayPass;
    if (shadowFlag != 0) {
        e->height = 90;
        spawnShadow(e, BODY_LAYER, 0, 1.0);
    }
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MIDDLEBOSS02_MECHA01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT02]);
    playSoundEffectHandle(soundEffectSlots[SE_DIRECT_MYDIRECT01]);
}

void landMiddleEnemy05(CMover* e) {
    e->stepMotion(MARGIN, MARGIN, MARGIN, false, true);
    e->x -= world.stage.panSpeedA;
    // Braking by 3 percent a frame starts only near the screen, and everything after it hangs on
    // the speed. From a vy of 8, the unfolding threshold of 4.0 is passed after 23 braked updates
    // and the cruise threshold of 0.1 after 144.
    if (e->y > -100) {
        e->vx *= 0.97;
        e->vy *= 0.97;
    }
    if (e->vy < 4.0) {
        e->animSpeed = 4.0;
        e->framesPerCycle = UNFOLD_FRAMES;
        e->frameCount = UNFOLD_FRAMES;
    }
    if (e->age < CRUSH_AGE) crush(e);
    // Frame 6 can stay up for several updates, so the animCounter test narrows the spawn to a tick
    // where the counter stands at zero.
    if (e->frame == CANNON_FRAME && e->animCounter == 0) {
        spawnMiddleEnemy05Cannon(e, -99, 76);
        spawnMiddleEnemy05Cannon(e, 99, 76);
    }
    if (e->frameCount == UNFOLD_FRAMES && animationEnded(e)) {
        e->framesPerCycle = 1;
        e->frameCount = 1;
    }
    if (e->vy >= 0.1) return;
    e->onUpdate = cruiseMiddleEnemy05;
    e->vx = -e->vx;
    e->vy = -e->vy;
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
    playSoundEffectHandle(soundEffectSlots[SE_ENEMY_MECHA33]);
    e->animSpeed = 2.0;
    // Damage taken while landing is kept in proportion.
    e->hp /= 10;
    e->maxHp /= 10;
    e->frame = CANNON_FRAME;
    e->shadowFrame = CANNON_FRAME;
    e->framesPerCycle = 1;
    e->frameCount = 1;
    // Picks the far point first: a craft on the left half heads for x 470, one on the right for x
    // 260.
    e->pattern = e->x < 360 ? 0 : 1;
}

void cruiseMiddleEnemy05(CMover* e) {
    e->stepMotion(MARGIN, MARGIN, MARGIN, false, false);
    e->x -= world.stage.panSpeedA;
    // True at ages 60, 310, 560 and 810. Age is not reset after landing, so flips that fall within
    // the landing are missed.
    const bool flip = e->age % 250 == 60;
    if (e->pattern == 0) {
        steerTowardPoint(e, 470, 150, 2.0, 0.02);
        if (flip) e->pattern = 1;
    } else {
        steerTowardPoint(e, 260, 120, 2.0, 0.02);
        if (flip) e->pattern = 0;
    }
    // Runs on top of the patrol steering above, with a higher speed and a stronger pull, so the
    // exit wins. The craft keeps firing on its way out.
    if (e->age > LEAVE_AGE) steerTowardPoint(e, -830, 100, 6.0, 0.04);
    // The motion step can end the craft once it is beyond the margins. Returning here keeps a
    // record that is no longer live from smoking or firing.
    if (e->state != MOVER_LIVE) {
        if (!keepsImages()) releaseImagesAfter(e);
        return;
    }
    const CMover* left = e->children[MIDDLE_ENEMY05_LEFT_SLOT];
    const CMover* right = e->children[MIDDLE_ENEMY05_RIGHT_SLOT];
    if (left == nullptr || left->state != MOVER_LIVE) smokeSide(e, -75);
    if (right == nullptr || right->state != MOVER_LIVE) smokeSide(e, 75);
    const int lost = middleEnemy05LostCannons(e);
    switch (playSession.gameMode) {
        case GAME_MODE_UNLIMITED: fireUnlimited(e, lost); break;
        case GAME_MODE_BOOST:
            // In NOVICE the body itself stays silent in every mode but UNLIMITED, which leaves the
            // shooting to the side cannons.
            if (playSession.noviceFlag == 0) fireBoost(e, lost);
            break;
        case GAME_MODE_ORIGINAL:
        case GAME_MODE_TIME_ATTACK:
            if (playSession.noviceFlag == 0) fireOriginal(e, lost);
            break;
    }
}

void updateMiddleEnemy05Wreck(CMover* w) { runSinkingDeath(w, middleEnemy05SinkingDeath); }

void drawMiddleEnemy05(CMover* e) {
    // The flashes are additive, so drawing them again in a redraw pass would brighten them. They
    // leave the texture filter at 1, which is why it is set back right after.
    if (bossRedrawPass == 0) drawEngineFlashes(e);
    setTextureFilter(0);
    // The cannons are drawn before the body, so the hull covers the place where they join.
    for (int slot : {MIDDLE_ENEMY05_LEFT_SLOT, MIDDLE_ENEMY05_RIGHT_SLOT}) {
        CMover* c = e->children[slot];
        if (c != nullptr && c->state == MOVER_LIVE && c->parent == e) drawDamageFlash(c);
    }
    drawDamageFlash(e);
}

void destroyMiddleEnemy05(CMover* e) {
    playLargeExplosionSound();
    spawnBigExplosion(e->x, e->y, e->drawLayer);
    spawnExplosionPieces(10, hahenBlueSlots, e->x, e->y, 8.0, 8.0, 1.0, 1.0, 1.5);
    spawnCornerPieces(e, hahenSilverSlots);
    // The wreck keeps the same record with a new update callback. The side cannons watch for
    // exactly that callback and destroy themselves when they see it.
    sinkDestroyedEnemy(e, 1, updateMiddleEnemy05Wreck, drawRedTint, BODY_LAYER);
    e->framesPerCycle = 1;
    e->onExtraDraw = noOperationCallback;
}
