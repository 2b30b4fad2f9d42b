#pragma once
// Inside the room only: what the stage-4 sections share: the cloud sprite
// with its draws, the lightning choice by section, the sweep of the two
// ship slots and the stage's asset group step.
#include "core/mover/mover.hpp"
#include "core/world/world.hpp"

namespace stage4 {

// One falling cloud: the draws s = 10 + r(20), v = vBase + r(vBound), then
// the caller's x draw, the fade fadeBase + r(50) and the frame r(3); a
// sprite of the four cloud images at (x, -200) falling at v / 10, scale s / 10.
struct CloudRecipe {
    int vBase, vBound;
    int fadeBase;
    int layer;
};
// x is drawn by randomUpTo(xBound) + xBase, between the speed and the fade.
void spawnFallingCloud(const CloudRecipe& recipe, int xBase, int xBound, double vx, double y = -200);

// The lightning choice of a section: k = r(200); k in a row's range gives
// one flash at x = 310 + r(100), y = 40 + r(400) (y drawn first).
struct LightningRow {
    int from, to;  // k from..to
    int layer;
    double scale;
};
enum LightningTable { LIGHTNING_EARLY, LIGHTNING_BOSS_SECTION_LATE, LIGHTNING_BOSS_FIGHT };
void chooseLightning(LightningTable table);
// One flash with its two draws, y first.
void spawnLightning(int layer, double scale);

// The two ship slots a sweep handles in a frame: the ship enemies aim at,
// then its partner when both play, else that same ship again.
template <class F>
void sweepShips(F&& f) {
    CMyShip* first = targetShip();
    CMyShip* second = areBothPlayersPlaying() ? partnerShip(first) : first;
    f(first);
    f(second);
}

// A smoke puff of the cloud bank at the ship: p = base + r(bound), drifting
// p / 10 sideways and falling at 12.
void spawnShipSmoke(const CMyShip* ship, int layer, int fade, int base, int bound);

// A stage group of the stage's asset steps, unless nobody plays or it is
// the current one: in the background, with the load limit at 256.
void loadStage4Group(int id);

}  // namespace stage4
