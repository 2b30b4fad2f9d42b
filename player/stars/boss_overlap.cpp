// Whether a record lies on an enemy: the rate pop-ups count faster there.
#include "core/world/world.hpp"
#include "player/stars/stars.hpp"

namespace {

template <int N>
bool overlapsAny(const CMover* mover, Pool<CEnemy, N>& pool) {
    for (const CEnemy& enemy : pool)
        if (enemy.state == MOVER_LIVE && enemy.noCollision != 1 && boxesOverlap(mover, &enemy)) return true;
    return false;
}

}  // namespace

int overlapsBoss(const CMover* mover) {
    if (overlapsAny(mover, world.middleEnemyPool) || overlapsAny(mover, world.bossPool) ||
        overlapsAny(mover, world.smallEnemyPool))
        return 1;
    return overlapsAny(mover, world.largeEnemyPool) ? 2 : 0;
}
