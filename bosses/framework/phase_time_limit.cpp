// The per-phase time limit a boss's pattern code checks every frame, and the
// blast that opens the next phase.
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/effects/effects.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/scoring/scoring.hpp"

namespace {

constexpr int WARNING_SOUND = 64;
constexpr int TIMEOUT_SOUND = 61;
constexpr int WARNING_PARTICLES = 16;
constexpr int RING_COUNT = 7;
constexpr int RING_BULLETS = 48;
constexpr double RING_SPACING = 0.13089969754219055;  // 7.5 degrees

// Sixteen particles on circles around the boss, drawn into it.
void chargeParticles(CMover* boss) {
    for (int i = 0; i < WARNING_PARTICLES; ++i) {
        const int r = randomUpTo(-2060);
        const double d = (r + 2560) / 10.0;
        const int degrees = randomUpTo(359);
        spawnMuzzleFlare(boss, particlePurpleSlots, 0, 0, d, degreeTable[degrees].radians, 10, d / 40, 0.2);
    }
}

}  // namespace

void bossPatternTimeout(CMover* boss, int limitFrames, int levelOriginal, int levelBoost, int levelUnlimited) {
    const int f = bossFightFrames;
    const int l = limitFrames;
    if (levelOriginal != 0 && l - 120 < f && f < l - 40) {
        if (boss->age % 25 == 0) playNumberedSoundEffect(WARNING_SOUND, 2);
        if (boss->age % 3 == 0) chargeParticles(boss);
    }
    if (f <= l) return;
    // The phase ends without kill points; the next entry fires rings, not a cancel.
    boss->killScore = 0;
    boss->lastHitValue = 0;
    addLevelProgress(-(50.0 * scoreCounters.levelCounter));
    if (playSession.gameMode == GAME_MODE_BOOST) boss->hp = levelBoost;
    else if (playSession.gameMode == GAME_MODE_ORIGINAL) boss->hp = levelOriginal;
    else if (playSession.gameMode == GAME_MODE_UNLIMITED) boss->hp = levelUnlimited;
    if (boss->hp <= 0) {
        boss->starCount = 0;
        boss->onHit(boss);
    }
}

void bossPhaseChangeBlast(CMover* boss) {
    if (boss->killScore != 0) {
        startBulletCancel(boss, 20, 1, 2);
    } else {
        playNumberedSoundEffect(TIMEOUT_SOUND, 2);
        for (int k = 0; k < RING_COUNT; ++k) {
            const double centre = 1.5 * k * 3.1415927410125732 / 180;
            fireBulletFan(bullet67Slots, 1, 0, boss, 0, boss->x, boss->y, centre, 12 - k, RING_SPACING, 1.5, 1.0, 4,
                          RING_BULLETS);
        }
    }
    bossFightFrames = 0;
}
