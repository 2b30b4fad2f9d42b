#include "tools/pilot/pilot_kit.hpp"

#include <algorithm>
#include <cmath>

#include "core/input/input.hpp"
#include "core/world/world.hpp"
#include "player/ship/ship.hpp"

// Each frame the pilot weighs the nine stick positions by what the bullets,
// beams and bodies near the ship will do over the next frames if it held
// that position, against how far it would leave the ship from where it
// wants to be.
namespace {

constexpr int PILOT_HORIZON = 14;
constexpr double PILOT_MARGIN = 22;
constexpr double PILOT_FIELD_LEFT = 174, PILOT_FIELD_RIGHT = 546, PILOT_FIELD_TOP = 54, PILOT_FIELD_BOTTOM = 456;

struct PilotMove {
    std::uint32_t keys;
    double dx, dy;  // per unit of speed; a diagonal moves 1 / 1.3 on each axis
};
constexpr double DIAGONAL = 1 / 1.3;
const PilotMove PILOT_MOVES[9] = {
    {0, 0, 0},
    {INPUT_LEFT, -1, 0},
    {INPUT_RIGHT, 1, 0},
    {INPUT_UP, 0, -1},
    {INPUT_DOWN, 0, 1},
    {INPUT_UP | INPUT_LEFT, -DIAGONAL, -DIAGONAL},
    {INPUT_UP | INPUT_RIGHT, DIAGONAL, -DIAGONAL},
    {INPUT_DOWN | INPUT_LEFT, -DIAGONAL, DIAGONAL},
    {INPUT_DOWN | INPUT_RIGHT, DIAGONAL, DIAGONAL},
};

// A thing that hits the ship: its box around (x, y), moving by (vx, vy) a
// frame, which changes by (ax, ay) a frame.
struct PilotThreat {
    double x, y, vx, vy;
    double left, right, up, down;
    double ax = 0, ay = 0;
    // Where it will be `t` frames on.
    double xAt(int t) const { return x + vx * t + ax * t * (t + 1) / 2; }
    double yAt(int t) const { return y + vy * t + ay * t * (t + 1) / 2; }
};

struct PilotThreats {
    PilotThreat list[1024];
    int count = 0;
    void add(const PilotThreat& t) {
        if (count < 1024) list[count++] = t;
    }
};

// Its last step, which every mover keeps: bullets that turn or speed up
// are seen as they move now.
void moverStep(const CMover& m, double& vx, double& vy) {
    if (m.age > 0) {
        vx = m.x - m.historyX[0];
        vy = m.y - m.historyY[0];
    } else {
        vx = m.vx;
        vy = m.vy;
    }
}

// How its last step differs from the one before: a body that falls is met
// where it will be, not where its speed of now would take it. None for a
// mover too young to have two steps, nor across a jump (a bounce, a
// turn-about), which no curve foresees.
void moverPull(const CMover& m, double vx, double vy, double& ax, double& ay) {
    ax = ay = 0;
    if (m.age < 2) return;
    const double px = m.historyX[0] - m.historyX[1];
    const double py = m.historyY[0] - m.historyY[1];
    if (std::fabs(vx - px) > 2 || std::fabs(vy - py) > 2) return;
    ax = vx - px;
    ay = vy - py;
}

template <typename P>
void addBulletThreats(const P& pool, const CMover* ship, PilotThreats& out) {
    for (const auto& b : pool.records) {
        if (b.state != MOVER_LIVE) continue;
        double vx, vy;
        moverStep(b, vx, vy);
        // Nothing that cannot come near within the horizon.
        const double reach = (std::fabs(vx) + std::fabs(vy) + 8) * PILOT_HORIZON + 60;
        if (std::fabs(b.x - ship->x) > reach || std::fabs(b.y - ship->y) > reach) continue;
        out.add({b.x, b.y, vx, vy, 0, 0, 0, 0});
    }
}

template <typename P>
void addBodyThreats(const P& pool, const CMover* ship, PilotThreats& out) {
    for (const auto& e : pool.records) {
        if (e.state != MOVER_LIVE || e.noCollision == 1) continue;
        if (std::fabs(e.x - ship->x) > 260 || std::fabs(e.y - ship->y) > 260) continue;
        // A part placed on its parent each frame (a mount point, an arm)
        // goes where the parent goes: its own last step is not its motion.
        const CMover& mover = e.parent != nullptr && e.parent->state == MOVER_LIVE ? *e.parent : static_cast<const CMover&>(e);
        double vx, vy;
        moverStep(mover, vx, vy);
        PilotThreat t{e.x, e.y, vx, vy, static_cast<double>(e.boxLeft), static_cast<double>(e.boxRight),
                      static_cast<double>(e.boxUp), static_cast<double>(e.boxDown)};
        moverPull(mover, vx, vy, t.ax, t.ay);
        out.add(t);
    }
}

// How far the ship's box at (px, py) stays outside the threat's box (negative inside).
double boxGap(const PilotThreat& t, double tx, double ty, double px, double py) {
    const double gx = std::max(tx - t.left - (px + 4), (px - 4) - (tx + t.right));
    const double gy = std::max(ty - t.up - (py + 4), (py - 4) - (ty + t.down));
    return std::max(gx, gy);
}

// Beams: the ship carried into the beam's turned frame, as the hit test does.
double beamGap(const CMover& beam, double px, double py, int ahead) {
    const double dx = px - beam.x;
    const double dy = py - beam.y;
    const double r = std::sqrt(dx * dx + dy * dy);
    double t = std::atan2(dy, dx);
    if (t < 0) t += 6.2831854820251465;
    const double c = t + 1.570796327 - beam.angle;
    const PilotThreat box = {0, 0, 0, 0, static_cast<double>(beam.boxLeft), static_cast<double>(beam.boxRight),
                             beam.boxUp + beam.speed * ahead, static_cast<double>(beam.boxDown)};
    return boxGap(box, beam.x, beam.y, beam.x + r * std::cos(c), beam.y + r * std::sin(c));
}

// The cost of a gap: nothing beyond the margin, steeply more within it, and
// a hit far more, the sooner the more.
double gapCost(double gap, int ahead) {
    const double soon = PILOT_HORIZON + 1 - ahead;
    if (gap <= 0) return 4000.0 * soon;
    if (gap >= PILOT_MARGIN) return 0;
    const double in = PILOT_MARGIN - gap;
    return in * in * soon / PILOT_HORIZON;
}

double shipSpeed(const CMyShip* ship, bool held, bool vertical) {
    const ShipSpeeds& s = ship->speeds;
    double v;
    if (ship->breakState == BREAK_ON) v = held ? (vertical ? s.breakHeldY : s.breakHeldX) : (vertical ? s.breakY : s.breakX);
    else if (ship->breakState == DOUBLE_BREAK_ON)
        v = held ? (vertical ? s.doubleBreakHeldY : s.doubleBreakHeldX) : (vertical ? s.doubleBreakY : s.doubleBreakX);
    else v = held ? (vertical ? s.heldY : s.heldX) : (vertical ? s.normalY : s.normalX);
    if (ship->breakState == BREAK_STARTING) v *= 0.7;
    else if (ship->breakState == DOUBLE_BREAK_STARTING) v *= 0.4;
    return v;
}

}  // namespace

const double PILOT_CORNERED = 4000.0 * (PILOT_HORIZON - 4);

// The move with the least danger plus distance from the goal.
PilotChoice chooseMove(const World& w, const CMyShip* ship, bool held, double goalX, double goalY) {
    PilotThreats& threats = *[] {
        static PilotThreats t;
        return &t;
    }();
    threats.count = 0;
    addBulletThreats(w.bulletPoolA, ship, threats);
    addBulletThreats(w.bulletPoolB, ship, threats);
    addBodyThreats(w.smallEnemyPool, ship, threats);
    addBodyThreats(w.middleEnemyPool, ship, threats);
    addBodyThreats(w.bossPool, ship, threats);
    const double sx = shipSpeed(ship, held, false);
    const double sy = shipSpeed(ship, held, true);
    PilotChoice best;
    double bestCost = 1e300;
    for (const PilotMove& m : PILOT_MOVES) {
        double danger = 0;
        double px = ship->x, py = ship->y;
        for (int t = 1; t <= PILOT_HORIZON; ++t) {
            px = std::clamp(px + m.dx * sx, PILOT_FIELD_LEFT, PILOT_FIELD_RIGHT);
            py = std::clamp(py + m.dy * sy, PILOT_FIELD_TOP, PILOT_FIELD_BOTTOM);
            for (int i = 0; i < threats.count; ++i) {
                const PilotThreat& th = threats.list[i];
                danger += gapCost(boxGap(th, th.xAt(t), th.yAt(t), px, py), t);
            }
            for (const auto& beam : w.bigBlastPool.records)
                if (beam.state == MOVER_LIVE && beam.noCollision != 1) danger += gapCost(beamGap(beam, px, py, t), t);
        }
        // Room to move: the walls close in on a ship that hugs them.
        const double wall = std::min({px - PILOT_FIELD_LEFT, PILOT_FIELD_RIGHT - px, PILOT_FIELD_BOTTOM - py});
        if (wall < 30) danger += (30 - wall) * (30 - wall) * 0.5;

        const double cost = danger + 3.0 * (std::fabs(px - goalX) + std::fabs(py - goalY));
        if (cost < bestCost) {
            bestCost = cost;
            best.keys = m.keys;
            best.danger = danger;
        }
    }
    return best;
}

namespace {
template <typename P>
void nearestEnemy(const P& pool, const CMover* ship, double& bestX, double& bestD) {
    for (const auto& e : pool.records) {
        if (e.state != MOVER_LIVE || e.y < 20 || e.y > ship->y - 60) continue;
        const double d = std::fabs(e.x - ship->x);
        if (d < bestD) {
            bestD = d;
            bestX = e.x;
        }
    }
}

}  // namespace

void nearestEnemyX(const World& w, const CMyShip* ship, double& goalX) {
    double d = 1e9;
    nearestEnemy(w.bossPool, ship, goalX, d);
    nearestEnemy(w.largeEnemyPool, ship, goalX, d);
    nearestEnemy(w.middleEnemyPool, ship, goalX, d);
    nearestEnemy(w.smallEnemyPool, ship, goalX, d);
}
