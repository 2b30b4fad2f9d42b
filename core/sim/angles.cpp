#include "core/services/services.hpp"
#include "core/sim/sim.hpp"

#include <cmath>

#include "core/draw/draw.hpp"
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"

namespace {

// One pass of each fold, no loop: only the single-precision 2 pi can be
// exceeded after the first step, and 0 and 2 pi stay as they are.
double wrapAngle(double r) {
    if (r < 0) r = r + SINGLE_TWO_PI;
    if (r > SINGLE_TWO_PI) r = r - SINGLE_TWO_PI;
    return r;
}

// The ship these helpers aim at: with both players in, the second only when
// it has strictly more ships in stock.
const CMyShip* currentShip() {
    const bool first = playSession.joinStates[0] == JOIN_PLAYING;
    const bool second = playSession.joinStates[1] == JOIN_PLAYING;
    if (first && second) return playSession.playerStock[1] > playSession.playerStock[0] ? &world.ship2 : &world.ship1;
    if (second) return &world.ship2;
    return &world.ship1;
}

double angleToShipAt(const CMyShip* ship, double px, double py) { return std::atan2(ship->y - py, ship->x - px); }

void drawWithBlend(CMover* mover, int mode, int param, void (*draw)(CMover*)) {
    setBlendMode(mode, param);
    draw(mover);
    setBlendMode(BLEND_NORMAL, 255);
}

}  // namespace

int roundToNearest(double x) { return static_cast<int>(std::floor(x + 0.5)); }

int randomSign() { return randomUpTo(1) == 1 ? 1 : -1; }

double angleBetweenMovers(const MoverRecord* target, const MoverRecord* origin) {
    return wrapAngle(std::atan2(target->y - origin->y, target->x - origin->x));
}

double angleBetweenPoints(double ax, double ay, double bx, double by) { return wrapAngle(std::atan2(by - ay, bx - ax)); }

double averageAngles(double a, double b) {
    if (a - b > SINGLE_PI) return (a + b + SINGLE_TWO_PI) / 2;
    if (b - a > SINGLE_PI) return (a + b - SINGLE_TWO_PI) / 2;
    return (a + b) / 2;
}

double degreeToRadian(int degrees) {
    // Taken in 64 bits so that the most negative int folds like any other.
    const long long d = degrees;
    if (d >= 0) return degreeTable[d % DEGREE_ROWS].radians;
    return -degreeTable[(-d) % DEGREE_ROWS].radians;
}

double directionToAngle(int k) {
    long long entry = (static_cast<long long>(k) + 8) % DIRECTION_COUNT;
    if (entry < 0) entry += DIRECTION_COUNT;
    return -directionAngles[entry];
}

double angleToShip(double px, double py) { return angleToShipAt(currentShip(), px, py); }

double angleToShipFrom(const MoverRecord* mover, double px, double py) {
    // A holder without a ship of its own falls back to the current ship.
    if (mover->targetHolder != nullptr && mover->targetHolder->aimShip != nullptr)
        return angleToShipAt(mover->targetHolder->aimShip, px, py);
    return angleToShip(px, py);
}

void keepBestValue(int value, int* record) {
    if (stageProgress.stageStartCode > 0 || replaySession.replayMode == REPLAY_PLAYBACK) return;
    if (playSession.gameMode < GAME_MODE_BOOST || playSession.gameMode > GAME_MODE_UNLIMITED) return;  // time attack keeps nothing
    if (value > record[playSession.gameMode]) record[playSession.gameMode] = value;
}

void drawMoverFrame(CMover* mover) {
    if (mover->images == nullptr) return;
    drawImageRotated(mover->images[mover->frame], 1, 0, mover->x, mover->y, mover->scale, 0.0);
}

void drawTranslucentMoverFrame(CMover* mover) {
    drawWithBlend(mover, BLEND_NORMAL, 255 - mover->alpha, drawMoverFramePlain);
}

void drawTranslucentMoverFrameRotated(CMover* mover) {
    drawWithBlend(mover, BLEND_NORMAL, 255 - mover->alpha, drawMoverFrameRotated);
}

void drawAdditiveMoverFrame(CMover* mover) { drawWithBlend(mover, BLEND_ADD, mover->brightness, drawMoverFramePlain); }
