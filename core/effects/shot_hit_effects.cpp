// Shot-hit effects: the small explosion where a player shot hits, shaped by
// the firing ship's type and break state, with its sparks, silver pieces and
// (in break mode or for strong hits) electric trails; and the two ring sparks
// of the lock-on weapons. Every hit runs this, so the draw order below is
// what replays re-simulate.
#include "assets/groups/groups.hpp"
#include "core/sim/sim.hpp"
#include "core/effects/effects.hpp"
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"
#include "platform/draw.hpp"

namespace {

// These are the float values widened to double, about 0.98000002 here. Writing a plain 0.98 would
// change the particle paths in the last digits.
constexpr double SHOWER_FRICTION = static_cast<double>(0.98f);
constexpr double PIECE_FRICTION = static_cast<double>(0.99f);

enum OwnerState { OWNER_OTHER, OWNER_BREAK, OWNER_DOUBLE_BREAK };

// A null ship counts as OWNER_OTHER, so a shot without an owner still gets the plain effect.
OwnerState ownerStateOf(const CMyShip* ship) {
    if (ship == nullptr) return OWNER_OTHER;
    if (ship->breakState == BREAK_ON) return OWNER_BREAK;
    if (ship->breakState == DOUBLE_BREAK_ON) return OWNER_DOUBLE_BREAK;
    return OWNER_OTHER;
}

// -0.95..0.95 from one draw.
double randomDrift() { return (randomUpTo(-40) + 20) / 20.0; }

// Both frictions are the same; callers vary only the sheet, the direction flag and the scale.
void shower(const int* sheet, unsigned char downward, double x, double y, double scale) {
    spawnSparkShower(1, sheet, downward, 0, x, y, SHOWER_FRICTION, SHOWER_FRICTION, scale);
}

// Tied to the stage frame and not to the hit, so all hits of one frame get the same answer and a
// replay repeats it.
bool stageFrameEven() { return world.stage.frame % 2 == 0; }

// Each a/offset, s/s0 and yRange/y0 pair is a random argument and the amount added to its result.
// Angles are in degrees and sizes in hundredths: with s -60 and s0 100, a draw of -20 gives 80, a
// scale of 0.8. The TypeII columns replace kind and size for that ship only.
struct TrailRow {
    int trail;      // 1 and 2 in break modes, 3 and 4 for strong hits
    int kind;
    int kindTypeII;
    int a, offset;
    int s, s0;
    int sTypeII, s0TypeII;
    int yRange, y0;
};

const TrailRow BREAK_TRAILS[] = {
    {1, 5, 3, -160, 260, -60, 100, -60, 100, 6, -22},
    {2, 5, 3, -160, 80, -50, 90, -50, 90, 6, -22},
    {3, 1, 5, -140, 70, -25, 70, -25, 70, 4, -16},
    {4, 1, 5, -160, 260, -25, 70, -25, 70, 4, -16},
};
const TrailRow DOUBLE_BREAK_TRAILS[] = {
    {1, 2, 2, -160, 260, -50, 110, -50, 110, 5, -30},
    {2, 2, 2, -160, 80, -45, 100, -45, 100, 5, -30},
    {3, 1, 1, -140, 70, -20, 80, -40, 100, 4, -16},
    {4, 1, 1, -160, 260, -20, 80, -40, 100, 4, -16},
};
// Only trails 3 and 4 are here, so outside the break modes a weak hit leaves no trail at all.
const TrailRow OTHER_TRAILS[] = {
    {3, 1, 1, -140, 70, -25, 60, -25, 60, 4, -16},
    {4, 1, 1, -160, 260, -25, 60, -25, 60, 4, -16},
};

// Four draws per trail: angle, size, dy, dx, then the electric spark.
void spawnTrails(const CMover* hit, OwnerState state, bool strong, bool typeII) {
    const TrailRow* rows = OTHER_TRAILS;
    int count = 2;
    if (state == OWNER_BREAK) rows = BREAK_TRAILS, count = 4;
    if (state == OWNER_DOUBLE_BREAK) rows = DOUBLE_BREAK_TRAILS, count = 4;
    for (int i = 0; i < count; ++i) {
        const TrailRow& r = rows[i];
        // A skipped row draws nothing from the generator. In break mode a weak hit takes eight
        // draws here and a strong one sixteen.
        if (r.trail >= 3 && !strong) continue;
        // The four draws stand in separate statements because C++ does not fix the order in which
        // call arguments are evaluated. Folding them into the call could reorder the random
        // sequence.
        const int a = randomUpTo(r.a);
        const int s = typeII ? randomUpTo(r.sTypeII) + r.s0TypeII : randomUpTo(r.s) + r.s0;
        const int dy = randomUpTo(r.yRange) + r.y0;
        const int dx = randomUpTo(-10) + 5;
        spawnRotatingEffect(typeII ? r.kindTypeII : r.kind, hit->x + dx, hit->y + dy, s / 100.0,
                            degreeToRadian(a + r.offset));
    }
}

// SHIP_TYPE_I has no case of its own and takes the default, like any type not listed.
const int* breakSheet(int shipType, bool single) {
    switch (shipType) {
        case SHIP_TYPE_II: return single ? shotHitBlastBreak02SingleHitSlots : shotHitBlastBreak02Slots;
        case SHIP_TYPE_III: return single ? shotHitBlastBreak03SingleHitSlots : shotHitBlastBreak03Slots;
        case SHIP_TYPE_Z: return single ? shotHitBlastBreak04SingleHitSlots : shotHitBlastBreak04Slots;
        default: return single ? shotHitBlastBreak01SingleHitSlots : shotHitBlastBreak01Slots;
    }
}

const int* doubleBreakSheet(bool single) { return single ? shotHitBlastDBSingleHitSlots : shotHitBlastDBSlots; }

// Fills a slot the caller has already allocated. The order of the random draws is part of the
// result: vy, vx, then any branch draw, then sparks, pieces and trails.
void spawnTypeIIHit(CMover* h, OwnerState state, bool strong, bool single, double x, double y, double vx,
                    double vy) {
    initMoverAt(h, shotHitBlast02Slots, x, y - 8, vx, vy);
    // A draw of -10 gives (50 - 10) / 10 = 4.0 pixels a frame.
    h->vy = (randomUpTo(-20) + 50) / 10.0;
    h->vx = randomDrift();
    h->framesPerCycle = h->frameCount = 7;
    h->killScore = 0;
    h->alpha = 0;
    // The blast starts before its first image; drawShotHitPlain skips negative frames, so
    // images[-1] is never read.
    h->frame = -1;
    h->animSpeed = 1.0;
    const int* particles = particleOrangeShotHitSlots;
    if (state == OWNER_DOUBLE_BREAK) {
        h->images = doubleBreakSheet(single);
        h->scale = strong ? 0.528 : 0.48;
        particles = particleGreenShotHitSlots;
    } else if (state == OWNER_BREAK) {
        h->images = breakSheet(SHIP_TYPE_II, single);
        h->scale = 0.37;
        particles = particleBlueShotHitSlots;
    } else {
        // Outside the break modes the speed follows the shot instead. A draw of -10 gives 40 * 0.5
        // = 20, so vy / 20. The earlier draw for vy has still been used up.
        h->vy = vy / ((randomUpTo(-20) + 50) * 0.5);
    }
    h->onUpdate = updateShotHit;
    h->onDraw = drawShotHitPlain;

    if (strong) {
        // Applies on top of the state's scale: 0.37 becomes 0.444, and the strong double-break
        // 0.528 becomes 0.6336.
        h->scale = h->scale * 1.2;
        shower(particles, 1, x, y, 1.3);
        const int g = randomUpTo(2) + 2;
        // A strong hit throws these pieces in addition to the ones below, each set with its own
        // draw; a draw of 1 gives 3 / 20 = 0.15.
        spawnFallingSilverPieces(1, x, y, 2 * vx, vy, PIECE_FRICTION, PIECE_FRICTION, g / 20.0);
        if (stageFrameEven()) shower(particles, 0, x, y, 0.5);
    }
    const int g = randomUpTo(2) + 2;
    spawnFallingSilverPieces(1, x, y, 2 * vx, vy, PIECE_FRICTION, PIECE_FRICTION, g / 20.0);
    if (stageFrameEven()) shower(particles, 0, x, y, 0.5);
    spawnTrails(h, state, strong, true);
}

void drawSparkSprite(const CMover* s) { drawImageRotated(s->images[0], 1, 0, s->x, s->y, s->scale, s->angle); }

// Shared start of both lock-on sparks. When the pool is full it returns before the random angle
// and the shower, so a dropped spark uses no draws here.
void startShotSpark(const int* images, double x, double y, double vx, double vy, double ringScale, double scale,
                    int brightness, const int* showerSheet, MoverCallback draw) {
    CMover* s = allocateFromPool(false, world, world.shotSparkPool);
    if (s == nullptr) return;
    initMoverAt(s, images, x, y, vx, vy);
    s->frame = 0;
    s->angle = degreeTable[randomUpTo(180)].radians;
    s->angularSpeed = ringScale;  // the ring's scale: the spark never turns
    s->killScore = 0;
    s->scale = scale;
    s->brightness = brightness;
    s->onUpdate = updateShotSpark;
    s->onDraw = draw;
    spawnSparkShower(2, showerSheet, 0, 0, x, y, SHOWER_FRICTION, SHOWER_FRICTION, 1.5);
}

}  // namespace

void spawnShotHitEffect(CMyShot* shot, unsigned char strongByte, double x, double y, double vx, double vy,
                        int shotFrame) {
    const CMyShip* owner = shot->aimShip;
    // Without an owner the shot is treated as type I, which together with OWNER_OTHER gives the
    // plain blast.
    const int type = owner != nullptr ? owner->shipType : SHIP_TYPE_I;
    const OwnerState state = ownerStateOf(owner);
    const bool strong = strongByte != 0;
    const bool single = shotFrame == 1;
    // Taken before any random draw: with no free slot the hit leaves no blast, sparks, pieces or
    // trails and does not advance the generator.
    CMover* h = allocateFromPool(false, world, world.shotHitPool);
    if (h == nullptr) return;
    if (type == SHIP_TYPE_II) {
        spawnTypeIIHit(h, state, strong, single, x, y, vx, vy);
        return;
    }

    // The eighth of the shot's sideways speed remains only outside the break modes; the break
    // branches replace it with a random drift.
    initMoverScaled(h, shotHitBlast01Slots, x, y - 32, vx * 0.125, vy / 6, 0.45);
    h->vy = 4.0;
    h->framesPerCycle = h->frameCount = 5;
    h->animSpeed = 1.0;
    h->killScore = 0;
    h->frame = -1;
    h->alpha = 20;
    const int* particles = particleRedShotHitSlots;
    const double strongFactor = strong ? 1.1 : 1.0;
    // Tested before the ship type, so in double break types I, III and Z share one sheet, the
    // green particles and the five-frame cycle.
    if (state == OWNER_DOUBLE_BREAK) {
        h->images = doubleBreakSheet(single);
        h->scale = 0.48 * strongFactor;
        h->vx = randomDrift();
        h->alpha = 0;
        particles = particleGreenShotHitSlots;
    } else if (type == SHIP_TYPE_Z) {
        particles = particlePurpleShotHitSlots;
        if (state == OWNER_BREAK) {
            h->images = breakSheet(SHIP_TYPE_Z, single);
            h->scale = 0.37;
            h->vx = randomDrift();
            h->alpha = 0;
        } else {
            h->images = shotHitBlast04Slots;
            h->scale = 0.484;
            // Moves the plain Z blast on by one step of the shot's velocity.
            h->x += vx;
            h->y += vy;
        }
    } else if (type == SHIP_TYPE_III) {
        particles = particleYellowShotHitSlots;
        h->vy = 1.0;
        // One frame fewer than the other blasts of this function, for both type III sheets chosen
        // below.
        h->framesPerCycle = h->frameCount = 4;
        h->alpha = 0;
        if (state == OWNER_BREAK) {
            h->images = breakSheet(SHIP_TYPE_III, single);
            h->scale = 0.37;
            h->vx = randomDrift();
        } else {
            h->images = shotHitBlast03Slots;
            h->scale = 0.44;
        }
    } else if (state == OWNER_BREAK) {
        h->images = breakSheet(SHIP_TYPE_I, single);
        h->scale = 0.37 * strongFactor;
        h->vx = randomDrift();
        h->alpha = 0;
    } else {
        h->scale = 0.45 * strongFactor;
    }
    h->onUpdate = updateShotHit;
    h->onDraw = drawShotHit;

    if (strong) {
        // Serial parity gives this shower to only half of the strong hits.
        if (h->serial % 2 == 0) shower(particles, 1, x, y, 1.3);
        const int g = randomUpTo(2) + 2;
        spawnFallingSilverPieces(2, x, y, 2 * vx, 1.5 * vy, SHOWER_FRICTION, SHOWER_FRICTION, g / 20.0);
        if (stageFrameEven()) shower(particles, 0, x, y, 0.5);
    }
    const int g = randomUpTo(2) + 2;
    // Dividing by 15 instead of 20 makes the value larger: a draw of 1 gives 0.2 here and 0.15 for
    // the strong set.
    spawnFallingSilverPieces(2, x, y, 2 * vx, vy, PIECE_FRICTION, PIECE_FRICTION, g / 15.0);
    if (stageFrameEven()) {
        const double scale = state == OWNER_DOUBLE_BREAK ? 1.2 : state == OWNER_BREAK ? 1.0 : 0.6;
        shower(particles, 0, x, y, scale);
    }
    // Trails start from the blast's own position, which is already 32 pixels above the hit point,
    // so x and y would not do here.
    spawnTrails(h, state, strong, false);
}

// The random draw stands first in the test, so each update uses one even on the last frame;
// swapping the operands would change the random sequence. The frame limit keeps the extra step
// inside the sheet: with five frames it stops at 4.
void updateShotHit(CMover* h) {
    h->update();
    // A random extra step: hits do not all last the same.
    if (randomUpTo(1) == 0 && h->frame < h->framesPerCycle - 1) h->frame += 1;
    if (animationEnded(h)) h->release();
}

void drawShotHitPlain(CMover* h) {
    if (h->frame < 0) return;
    // The serial does not change during a hit, so the flag stays steady while the blast plays;
    // serials 1 and 2 set it, 3 does not.
    drawImageRotated(h->images[h->frame], 1, h->serial % 3 != 0 ? 1 : 0, h->x, h->y, h->scale, 0.0);
}

void drawShotHit(CMover* h) {
    // Alpha is transparency: the starting 20 draws at 235, the break sheets' 0 at full strength.
    setBlendMode(BLEND_NORMAL, 255 - h->alpha);
    drawShotHitPlain(h);
    setBlendMode(BLEND_NORMAL, 255);
}

// At 15 less per update, brightness 255 reaches 0 after 17 updates and the spark is released on
// the 18th.
void spawnShotSparkA(const int* images, double x, double y, double vx, double vy) {
    startShotSpark(images, x, y, vx, vy, 0.5, 0.4, 255, particleBlueShotHitSlots, drawShotSparkA);
}

// Starts larger but dimmer than the other spark: 180 reaches 0 after 12 updates and releases on
// the 13th.
void spawnShotSparkB(const int* images, double x, double y, double vx, double vy) {
    startShotSpark(images, x, y, vx, vy, 0.75, 0.8, 180, particleYellowShotHitSlots, drawShotSparkB);
}

void updateShotSpark(CMover* s) {
    s->update();
    // The ring grows by an eleventh each update: 0.5, then about 0.545, then 0.595.
    s->angularSpeed += s->angularSpeed / 11;
    s->brightness -= 15;
    if (s->scale < 1.2) s->scale *= 1.09;
    // Tests the value just changed above, so the update that crosses 1.2 applies both factors:
    // 1.15 becomes 1.2535 and then about 1.304.
    if (s->scale > 1.2) s->scale *= 1.04;
    if (s->brightness < 0) s->release();
}

void drawShotSparkA(CMover* s) {
    if (s->brightness <= 0) return;
    setBlendMode(BLEND_ADD, s->brightness / 2);
    // The draw style switches off only the star; the rings below are drawn at every setting.
    if (settings.worldDrawStyle > 1) drawSparkSprite(s);
    setBlendMode(BLEND_ADD, s->brightness);
    drawImageRotated(ringImages[1], 1, 0, s->x, s->y, s->angularSpeed, 0.0);
    drawImageRotated(ringImages[1], 1, 0, s->x, s->y, s->angularSpeed * 0.5, 0.0);
    setBlendMode(BLEND_NORMAL, 255);
}

void drawShotSparkB(CMover* s) {
    if (s->brightness <= 0) return;
    setBlendMode(BLEND_ADD, s->brightness);
    if (settings.worldDrawStyle > 2) drawSparkSprite(s);
    if (s->age % 2 == 0) {
        setBlendMode(BLEND_ADD, s->brightness / 2);
        // Reads a second image, so the table given to spawnShotSparkB needs at least two entries.
        // Drawing it on even ages only makes it flicker.
        drawImageRotated(s->images[1], 1, 0, s->x, s->y, 1.5 * s->angularSpeed, 0.0);
        // Back to full brightness for the ring that follows.
        setBlendMode(BLEND_ADD, s->brightness);
    }
    drawImageRotated(ringImages[0], 1, 0, s->x, s->y, 1.2 * s->angularSpeed, 0.0);
    setBlendMode(BLEND_NORMAL, 255);
}
