// Records tied to other records: the flickering target marker, the blast
// rays of a dying boss with their emitter, the search-light beam between two
// objects and the invisible timed anchor.
#include <algorithm>
#include <cmath>

#include "core/services/services.hpp"
#include "core/sim/sim.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/draw/draw.hpp"
#include "platform/draw.hpp"

namespace {

// Keeps records attached to other records by copying the parent's position plus a stored offset on
// each update. That offset lives in frictionX and frictionY, so none of these updates may apply
// friction. The spawn functions place a record at 0, 0 when it follows a parent, and followParent
// gives it its real position on the first update. Marker, ray and beam end when a record they
// depend on is no longer live, while the timed anchor follows nothing and ends by its own count.
// The draw callbacks change global blend and filter state and put it back before they return.
constexpr int FAR_MARGIN = 1024;
constexpr int TARGET_MARK_ROWS = 88;
constexpr int MARKER_HOLD_FRAMES = 120;
constexpr double SINGLE_HALF_PI = 1.5707963705062866;
constexpr double RAY_PIVOT_X = 297;
constexpr double RAY_PIVOT_Y = 32;
constexpr int RAY_SOUND = 63;
constexpr int BLUE_SPARK = 3;
constexpr int LINK_PIVOT_X = 26;
constexpr int LINK_PIVOT_Y = 32;

bool isLive(const CMover* m) { return m != nullptr && m->state == MOVER_LIVE; }

// Reads the parent without a test, so m->parent must not be null; a parent that has been released
// but still exists gives its last stored position.
void followParent(CMover* m) {
    m->x = m->parent->x + m->frictionX;
    m->y = m->parent->y + m->frictionY;
}

// One ray of the wreck emitter; four to six draws.
void emitRay(CMover* wreck, int t, int divisor, double offsetY, int minimumRadius, bool second) {
    const int s = randomUpTo(-4) + 52;
    const int u = randomUpTo(-16) + 8;
    // The division by 10 is on integers and the sum is in degrees before the conversion: t = 35, s
    // = 52 and u = 8 give 182 + 8 = 190 degrees.
    double angle = ((t * s / 10) * SINGLE_PI + SINGLE_PI * u) / 180;
    const int r = minimumRadius + randomUpTo(15 - minimumRadius);
    int layer = 17;
    // The inner draw happens only when the outer one is not 0, which is one reason the number of
    // draws varies from ray to ray.
    if (randomUpTo(2) != 0) layer = randomUpTo(1) == 0 ? 19 : 20;
    if (second) angle += degreeToRadian(randomUpTo(-16) + 188);  // roughly opposite the first
    spawnDebrisParticle(wreck, layer, std::cos(angle) * r, std::sin(angle) * r + offsetY, angle,
                        t / static_cast<double>(divisor));
}

}  // namespace

void spawnFollowerSprite(CMover* parent, double offsetX, double offsetY) {
    CMover* m = allocateFromPool(false, world, world.glowPool);
    if (m == nullptr) return;
    initMoverAt(m, targetMarkSlots, 0, 0, 0, 0);
    m->parent = parent;
    m->frictionX = offsetX;
    m->frictionY = offsetY;
    m->brightness = 0;
    // Alpha counts transparency here: the draw uses 255 - alpha as its strength, so the marker
    // starts invisible.
    m->alpha = 255;
    m->onUpdate = updateFollowerSprite;
    m->onDraw = drawFollowerSprite;
}

void updateFollowerSprite(CMover* m) {
    // Tested before followParent, which would read through a null parent. The marker vanishes at
    // once here, without its fade-out.
    if (!isLive(m->parent)) {
        m->release();
        return;
    }
    followParent(m);
    m->stepMotion(FAR_MARGIN, FAR_MARGIN, FAR_MARGIN, false, true);
    // The pattern field is both phase and timer: 0 means fading in, and from 1 upward it counts
    // the hold and then the fade-out.
    if (m->pattern == 0) {
        // The clamp makes the test for 0 reachable: 255 is not a multiple of 4, so after 63 steps
        // alpha is 3 and the 64th would give -1.
        m->alpha = std::clamp(m->alpha - 4, 0, 255);
        if (m->alpha == 0) m->pattern = 1;
        return;
    }
    m->pattern += 1;
    // Counting starts at 1, so 119 updates hold the marker at full strength; the 120th starts the
    // fade-out, which takes 51 steps of 5.
    if (m->pattern > MARKER_HOLD_FRAMES) {
        m->alpha = std::clamp(m->alpha + 5, 0, 255);
        if (m->alpha == 255) m->release();
    }
}

// Each pixel row jitters sideways by the noise table; now and then a row
// jumps ten times as far, and some frames add an additive copy.
void drawFollowerSprite(CMover* m) {
    const int fade = 255 - m->alpha;
    setBlendMode(BLEND_NORMAL, fade);
    // The jitter width shrinks as the marker appears, so the rows settle into place; the floor of
    // 1 keeps a slight tremble at full strength.
    const int a = std::max(m->alpha - 19, 1);
    const bool glowFrame = m->age % 3 == 0 && roundToNearest(noiseTable[m->age % 256] / 256.0) == 0;
    for (int i = 0; i < TARGET_MARK_ROWS; ++i) {
        const int p = noiseTable[(m->age * i) % 256];
        // Maps a noise value onto an offset around zero: with a = 100, p = 0 gives -100 and p =
        // 128 gives 0.
        int xoff = -a + roundToNearest(p * 2.0 * a / 256);
        const int q = noiseTable[(m->age + i) % 256];
        // True for noise values below 8, which round to 0 after the division by 16.
        if (roundToNearest(q / 16.0) == 0) xoff = 10 * xoff;
        const int x = static_cast<int>(m->x - 64 + xoff);
        const int y = static_cast<int>(m->y - 44 + i);
        drawImageAtLayout(x, y, m->images[i], 1);
        if (glowFrame) {
            setBlendMode(BLEND_ADD, fade);
            drawImageAtLayout(x, y, m->images[i], 1);
            // Needed inside the loop, or the next row's base image would be drawn additively too.
            setBlendMode(BLEND_NORMAL, fade);
        }
    }
    setBlendMode(BLEND_NORMAL, 255);
}

void spawnDebrisParticle(CMover* parent, int layer, double offsetX, double offsetY, double angle, double scale) {
    CMover* r = allocateFromPool(false, world, world.smallEnemyPool);
    if (r == nullptr) return;
    initMoverAt(r, blastLineSlots, 0, 0, 0, 0);
    r->parent = parent;
    r->drawLayer = layer;
    r->frictionX = offsetX;
    r->frictionY = offsetY;
    r->scale = scale;
    r->angle = angle + M_PI;
    r->noCollision = 1;
    r->brightness = 0;
    r->alpha = 255;
    r->onUpdate = updateDebrisParticle;
    r->onDraw = drawDebrisParticle;
    // The scale is wreck age over divisor, so early rays are silent: the first to sound comes at
    // age 95 of a midboss (95 / 120) and age 120 otherwise (120 / 150).
    if (scale > 0.7) playNumberedSoundEffect(RAY_SOUND, 2);
}

// A ray released for its parent's death still throws this frame's spark:
// the draw stays in the sequence.
void updateDebrisParticle(CMover* r) {
    followParent(r);
    r->stepMotion(FAR_MARGIN, FAR_MARGIN, FAR_MARGIN, false, true);
    // Rises quickly and then creeps: 25 updates reach 200, and 55 more reach 255.
    r->brightness = std::clamp(r->brightness + (r->brightness < 200 ? 8 : 1), 0, 255);
    r->scale = r->scale * 1.0003;
    if (!isLive(r->parent)) r->release();
    if (r->age % 4 == 0) {
        const double d = degreeToRadian(randomUpTo(-60) + 30);
        spawnEffectFromPools(BLUE_SPARK, r->drawLayer, r->parent, r->x, r->y, 0.75 * r->scale,
                             r->angle - SINGLE_HALF_PI + d);
    }
}

void drawDebrisParticle(CMover* r) {
    setTextureFilter(1);
    setBlendMode(BLEND_ADD, r->brightness);
    drawImageRotatedXY(r->x, r->y, RAY_PIVOT_X, RAY_PIVOT_Y, r->scale, r->scale, r->angle, r->images[0], 0);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(0);
}

void emitWreckDebris(CMover* wreck, double offsetY, int minimumRadius) {
    const int t = wreck->age;
    const bool midBoss = world.stage.phase == PHASE_MIDBOSS;
    // Fires at ages 15, 35, 55 and so on for a midboss, and at 20, 45, 70 otherwise. Nothing
    // remembers a shot, so a second call at the same age would emit another pair.
    const bool fires = midBoss ? t % 20 == 15 : t % 25 == 20;
    if (!fires) return;
    const int divisor = midBoss ? 120 : 150;
    emitRay(wreck, t, divisor, offsetY, minimumRadius, false);
    emitRay(wreck, t, divisor, offsetY, minimumRadius, true);
}

// Both parents must be non-null: the update reads their positions before it tests whether they are
// live.
void spawnLinkSprite(CMover* parentA, CMover* parentB, double offsetX, double offsetY, double angle,
                     double turnStep) {
    CMover* l = allocateFromPool(false, world, world.scoreStarPoolA);
    if (l == nullptr) return;
    initMoverAt(l, searchLightLineSlots, 0, 0, 0, 0);
    l->frame = 0;
    l->parent = parentA;
    l->link = parentB;
    l->frictionX = offsetX;
    l->frictionY = offsetY;
    l->angle = angle;
    l->angularSpeed = turnStep;
    l->brightness = 0;
    l->alpha = 255;
    l->onUpdate = updateLinkSprite;
    l->onDraw = drawLinkSprite;
}

void updateLinkSprite(CMover* l) {
    CMover* a = l->parent;
    CMover* b = l->link;
    followParent(l);
    l->brightness = waveValue(l->age, 16) + 30;
    l->angularSpeed = l->angularSpeed * 1.03;
    // The x difference is negated, so angle 0 points left: a target 100 to the left at the same
    // height gives atan2(0, 100) = 0. drawLinkSprite relies on the same convention when it
    // subtracts the cosine and adds the sine.
    const double target = std::atan2(b->y - l->y, -(b->x - l->x));
    const double step = l->angularSpeed;
    // A turnStep of 0 stays 0 under the growth above, and such a beam keeps its spawn angle.
    if (step != 0) {
        // Snaps once the gap is no larger than one step, which stops the growing step from
        // swinging past the target.
        if (std::fabs(l->angle - target) <= std::fabs(step)) l->angle = target;
        else normaliseAngle(l, step);
    }
    l->stepMotion(FAR_MARGIN, FAR_MARGIN, FAR_MARGIN, false, true);
    if (a->onUpdate == stage2BossPhase3Opening || !isLive(a) || !isLive(b)) l->release();
}

void drawLinkSprite(CMover* l) {
    const double dist = moverDistance(l, l->link);
    setBlendMode(BLEND_ADD, l->brightness);
    // The beam is scaled by distance, with 300 as the unit: parents 450 apart give 1.5.
    drawImageAboutPivotAtLayout(static_cast<int>(l->x), static_cast<int>(l->y), dist / 300, QUARTER_TURN - l->angle,
                                l->images[l->frame], LINK_PIVOT_X, LINK_PIVOT_Y);
    setBlendMode(BLEND_ADD, l->brightness / 4);
    // The beam's table holds one image; its "second" image is the search
    // light, loaded right after it (reading past the one-slot table would
    // take whatever handle lies beside it).
    drawImageRotatedFlipFirst(0, searchLightSlots[0], 1, l->x - std::cos(l->angle) * dist,
                              l->y + std::sin(l->angle) * dist, 0.6, 0.0);
    setBlendMode(BLEND_NORMAL, 255);
}

// Returns null when the pool is full, so the caller must test the result.
CMover* spawnHelperMarker(int lifetime, CMover* parent, double x, double y) {
    CMover* m = allocateFromPool(false, world, world.scoreStarPoolB);
    if (m == nullptr) return nullptr;
    initMoverAt(m, searchLightLineSlots, x, y, 0, 0);
    m->frame = 1;
    m->pattern = lifetime;
    m->parent = parent;
    m->onUpdate = updateHelperMarker;
    return m;
}

void updateHelperMarker(CMover* m) {
    // No stepMotion is called here, so the marker counts its own age. With lifetime 3 it is
    // released on the update that brings age to 4; the parent's state is not consulted.
    m->age += 1;
    if (m->age > m->pattern) m->release();
}
