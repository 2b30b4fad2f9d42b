// After-images of the enemy bullets while the shown ship is in break: a fan
// of additive copies from the bullet's oldest remembered position up to it,
// faintest at the old end. Busy screens get shorter trails.
#include <algorithm>

#include "assets/groups/groups.hpp"
#include "core/draw/draw.hpp"
#include "core/world/world.hpp"
#include "platform/draw.hpp"
#include "player/break/break.hpp"
#include "player/joining/joining.hpp"
#include "player/ship/ship.hpp"

namespace {
constexpr int TRAIL_POOL_SPAN = 256;
constexpr int BUSY_BULLET_COUNT = 128;
constexpr int MAX_TRAIL_IMAGES = 20;

template <int N>
void drawPoolTrails(Pool<CEnemyBullet, N>& pool, int& liveMet) {
    for (int b = 0; b < TRAIL_POOL_SPAN && b < N; ++b) {
        const CEnemyBullet& bullet = pool.records[b];
        if (bullet.state != MOVER_LIVE) continue;
        const int perSpeed = liveMet >= BUSY_BULLET_COUNT ? 2 : 3;
        const int n = std::min(MAX_TRAIL_IMAGES, static_cast<int>(bullet.speed) * perSpeed);
        liveMet += 1;
        const double hx = bullet.historyX[MOVER_HISTORY - 1];
        const double hy = bullet.historyY[MOVER_HISTORY - 1];
        for (int i = 0; i < n; ++i) {
            const int d = n - i;
            setBlendMode(BLEND_ADD, i);
            drawImageRotated(afterImageSlots[0], 1, 0, bullet.x - (bullet.x - hx) / n * d,
                             bullet.y - (bullet.y - hy) / n * d, 0.8 * bullet.scale, bullet.angle);
        }
    }
}
}  // namespace

void drawEnemyBulletTrails(World& w) {
    if (drawingSkipped()) return;
    if (targetShip()->breakState != BREAK_ON) return;
    int liveMet = 0;
    drawPoolTrails(w.bulletPoolA, liveMet);
    drawPoolTrails(w.bulletPoolB, liveMet);
    setBlendMode(BLEND_NORMAL, 255);
}
