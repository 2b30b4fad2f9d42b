// Burning marks where ground enemies died, marks riding on ground objects
// and marks drawn by their parent. They scroll with the ground and their
// flames burn out after 765 frames.
#include <cmath>

#include "core/draw/draw.hpp"
#include "assets/groups/groups.hpp"
#include "core/world/world.hpp"
#include "core/effects/effects.hpp"
#include "platform/draw.hpp"

namespace {

constexpr int NEVER_ABOVE = 67108864;
// Shrinks the boxes for the overlap test in spawnMarkDecal, so marks of one kind may touch at
// their edges and still both exist.
constexpr double MARK_BOX_FACTOR = 0.6;
constexpr int FIRE_CELLS = 18;

// k shifts the flame's place in the fire animation, so flames of one mark don't flicker in step;
// dx and dy are offsets from the mark's centre.
struct Flame {
    int k;
    double dx, dy, scale;
};

// The large marks burn in five places.
const Flame LARGE_FLAMES[] = {
    {0, 0, 0, 0.4}, {4, 16, -10, 0.45}, {12, 14, 18, 0.42}, {8, -10, -11, 0.45}, {16, -11, 14, 0.42},
};
const Flame PLANT_FLAME[] = {{0, 2, 6, 0.25}};
const Flame SMALL_FLAME[] = {{0, 0, -8, 0.5}};

// The caller sets blend mode and brightness first. count is passed by hand and must not exceed the
// length of the flames table.
void drawFlames(const CMover* m, const Flame* flames, int count) {
    // The fire moves on one cell for every two counts of age. At age 40 t is 20, and a flame with
    // k = 4 shows cell 24 % 18 = 6.
    const int t = m->age / 2;
    // Each flame is drawn twice, which in the additive mode set by drawMoverTintedFade adds its
    // light twice.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < count; ++i) {
            const Flame& f = flames[i];
            const double x = static_cast<float>(m->x + f.dx);
            const double y = static_cast<float>(m->y + f.dy);
            drawImageRotated(groundFireSlots[(t + f.k) % FIRE_CELLS], 1, 0, x, y, f.scale, 0.0);
        }
}

// The new mark already sits in the pool, so it has to be skipped by address. Only live marks with
// the same image table and the decal draw callback count; marks of different kinds may overlap.
bool pilesOnAnother(const CMover* mark) {
    for (CMover& other : world.screenFlashPool)
        if (&other != mark && other.state == MOVER_LIVE && other.onDraw == drawMoverTintedFade &&
            other.images == mark->images && boxesOverlap(&other, mark))
            return true;
    return false;
}

void followParentMark(CMover* m) {
    // The parent pointer is used unchecked, so a mark with this update needs a parent record.
    // State is copied before stepMotion so that the step already works with it.
    m->hitThisFrame = m->parent->hitThisFrame;
    m->state = m->parent->state;  // the mark goes with its parent
    m->stepMotion(200, 500, 500, true, true);
}

}  // namespace

void updateGroundMark(CMover* m) { m->stepMotion(200, NEVER_ABOVE, m->boxUp, true, true); }

// Filter mode 0 applies to this one draw only; the previous mode is read first and put back for
// whatever is drawn next.
void drawMoverFrameNearest(CMover* m) {
    const int filter = getTextureFilter();
    setTextureFilter(0);
    drawMoverFramePlain(m);
    setTextureFilter(filter);
}

void spawnMarkDecal(const int* images, int frame, int layer, double x, double y, double scale) {
    CMover* m = allocateFromPool(false, world, world.screenFlashPool);
    if (m == nullptr) return;
    initMoverScaled(m, images, x, y, 0, 0, scale);
    m->shakeWithScreen = 1;
    // The cast cuts the fraction off: a box side of 24 becomes 14.4 and then 14. This has to
    // happen before pilesOnAnother, which compares these boxes.
    m->boxLeft = static_cast<int>(m->boxLeft * MARK_BOX_FACTOR);
    m->boxRight = static_cast<int>(m->boxRight * MARK_BOX_FACTOR);
    m->boxUp = static_cast<int>(m->boxUp * MARK_BOX_FACTOR);
    m->boxDown = static_cast<int>(m->boxDown * MARK_BOX_FACTOR);
    if (pilesOnAnother(m)) {  // marks of one kind never pile up
        m->release();
        return;
    }
    m->animSpeed = 2.0;
    m->drawLayer = layer - 1;
    m->frame = frame;
    m->framesPerCycle = 1;
    m->onUpdate = updateGroundMark;
    m->onDraw = drawMoverTintedFade;
    // The mark sits on the ground's sub-pixel phase.
    const double scroll = world.stage.scroll;
    // The whole part of y is kept and the fraction comes from the scroll: y = 120.7 with a scroll
    // of 33.25 gives 120.25.
    m->y = std::trunc(y) + (scroll - std::trunc(scroll));
}

void drawMoverTintedFade(CMover* m) {
    // Leaving here is fine because no draw setting has been changed yet.
    if (m->isOffscreenBySize()) return;
    const int filter = getTextureFilter();
    setTextureFilter(0);
    drawMoverFramePlain(m);
    setTextureFilter(1);
    // Flames lose one step of strength every three counts of age: at age 300 they are drawn with
    // 255 - 100 = 155. The mark itself was drawn before this and does not fade.
    setBlendMode(BLEND_ADD, 255 - m->age / 3);
    setDrawBrightness(255, 164, 164);
    // The kind of mark is told by the address of its image table, so a new large mark must be
    // added here or it gets the single small flame.
    if (m->images == breakMarkSt01LSlots || m->images == breakMarkSt05LSlots) drawFlames(m, LARGE_FLAMES, 5);
    else if (m->images == utubokazuraSlots) drawFlames(m, PLANT_FLAME, 1);
    else drawFlames(m, SMALL_FLAME, 1);
    setDrawBrightness(255, 255, 255);
    setBlendMode(BLEND_NORMAL, 255);
    setTextureFilter(filter);
}

void spawnAttachedPart(int layer, CMover* parent, double x, double y) {
    CMover* m = allocateFromPool(false, world, world.attachedPartPool);
    if (m == nullptr) return;
    initMoverAt(m, breakMarkTrain02Slots, x, y, 0, 0);
    m->animSpeed = 1.0;
    m->shakeWithScreen = 1;
    m->drawLayer = layer;
    m->parent = parent;
    m->frame = 0;
    m->framesPerCycle = 1;
    m->onUpdate = updateAttachedMark;
    m->onDraw = drawMoverTintedFade;
}

void updateAttachedMark(CMover* m) {
    // Only the velocity is taken from the parent, not the position, so the part keeps the place it
    // was given at spawn relative to a parent moving the same way. It must be set before
    // followParentMark runs the motion step.
    m->vx = m->parent->vx;
    m->vy = m->parent->vy;
    followParentMark(m);
}

void spawnChildOverlay(CMover* parent, int layer, int slot, double dx, double dy) {
    if (slot < 0 || slot >= MOVER_CHILDREN) return;  // would write past the children table
    CMover* m = allocateFromPool(false, world, world.enemyPartPool);
    if (m == nullptr) return;
    initMoverAt(m, breakMarkSt01S01Slots, parent->x + dx, parent->y + dy, 0, 0);
    m->drawLayer = layer;
    m->parent = parent;
    // The friction fields hold the offset from the parent here; updateChildMark adds them to the
    // parent's position on each update.
    m->frictionX = dx;
    m->frictionY = dy;
    m->maxHp = m->hp = parent->maxHp;
    m->frame = 0;
    m->animSpeed = 1.0;
    m->framesPerCycle = 1;
    m->onUpdate = updateChildMark;
    m->onDrawSecond = drawMoverTintedFade;  // drawn by the parent, never by a world pass
    // Entered last, once the record is fully set up. The parent finds the overlay through this
    // slot, and an entry already there is replaced.
    parent->children[slot] = m;
}

void updateChildMark(CMover* m) {
    m->x = m->parent->x + m->frictionX;
    m->y = m->parent->y + m->frictionY;
    followParentMark(m);
}
