// The 100 tiles of the transition's shutter: they close over the screen
// (at once or sliding in one a frame) while the transition object lives and
// fly off to both sides once it is gone.
#include <cmath>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "stages/stages.hpp"

namespace {

constexpr int PIECE_HALF_WIDTH = 29;
constexpr int PIECE_LAYER = 22;
constexpr double PIECE_SPEED = 20.0;
// Off-screen margins of the tiles' motion step: wide enough for every
// slide-in start (532 pixels beyond the field), so that only the opening
// flight releases a tile.
constexpr int PIECE_MARGIN_SIDE = 640;
constexpr int PIECE_MARGIN_VERTICAL = 480;

bool isEven(int index) { return index % 2 == 0; }
int rowOf(int index) { return index / 10; }

void stepPiece(CMover* piece) {
    piece->stepMotion(PIECE_MARGIN_SIDE, PIECE_MARGIN_VERTICAL, PIECE_MARGIN_VERTICAL, false, true);
}

}  // namespace

double shutterClosedX(int index) {
    const int r = rowOf(index);
    return isEven(index) ? 570 - 58 * r : 160 + 58 * r;
}

double shutterY(int index) { return 48 * (index % 10) + 24; }

double shutterSlideInX(int index) {
    const int r = rowOf(index);
    return isEven(index) ? 70 - 48 * r : 650 + 48 * r;
}

void spawnTransitionShutterPiece(CMover* owner, int index, double x, double y) {
    CMover* piece = allocateFromPool(false, world, world.muzzleFlashPool);
    if (piece == nullptr) return;
    initMover(piece, shutterScreenChip1Slots, x, y, 0, 0, 1.570796327, 0.0, 1.0);
    piece->drawLayer = PIECE_LAYER;
    piece->speed = PIECE_SPEED;
    piece->parent = owner;
    piece->killScore = 0;
    piece->alpha = 0;
    piece->timer = index;
    piece->frame = randomUpTo(1);
    piece->boxLeft = PIECE_HALF_WIDTH;
    piece->boxRight = PIECE_HALF_WIDTH;
    piece->onUpdate = shutterPieceCloseUpdate;
    piece->onDraw = drawShutterPiece;
}

void shutterPieceCloseUpdate(CMover* piece) {
    const int i = piece->timer;
    const int r = rowOf(i);
    const int width = piece->boxLeft + piece->boxRight;
    const double tx = isEven(i) ? 570 - width * r : 160 + width * r;
    const double ty = std::trunc(piece->y);
    if (std::fabs(piece->x - tx) > 190) piece->speed *= 0.9025;
    moveTowardPoint(piece, tx, ty, piece->speed);
    stepPiece(piece);
    if (piece->parent == nullptr || piece->parent->state != MOVER_LIVE) piece->onUpdate = shutterPieceOpenUpdate;
}

void shutterPieceOpenUpdate(CMover* piece) {
    piece->speed += 1;
    moveTowardPoint(piece, isEven(piece->timer) ? -830 : 1550, piece->y, piece->speed);
    stepPiece(piece);
}

// Each chip image has one cell: frame 1 shows the second chip rather than
// reading past the first chip's slot.
void drawShutterPiece(CMover* piece) {
    const int* images = piece->images;
    const int frame = piece->frame;
    if (images == shutterScreenChip1Slots) {
        piece->images = frame == 1 ? shutterScreenChip2Slots : shutterScreenChip1Slots;
        piece->frame = 0;
    }
    drawMoverFramePlain(piece);
    piece->images = images;
    piece->frame = frame;
}
