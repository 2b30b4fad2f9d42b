#pragma once
// The fixture of the enemy picture tests: an empty enemy world (every pool
// empty) and a fixed seed before; the stand-in images released, every pool
// emptied and the enemy world and stage context put back after.
#include <cstddef>
#include <cstdint>

#include "core/sim/sim.hpp"
#include "support/enemy_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/standin_images.hpp"

// Only the play field between the side panels and below the top line: the
// panels show play words that earlier tests may have moved.
inline picture::Picture playFieldOnly(picture::Picture p) {
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            if (x >= 130 && x < 510 && y >= 24) continue;
            const std::size_t i = (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + x) * 4;
            p.rgba[i] = p.rgba[i + 1] = p.rgba[i + 2] = 0;
        }
    return p;
}

template <std::uint32_t Seed>
class EnemyPictureTest : public HeadlessPictures {
protected:
    void SetUp() override {
        savedStage = world.stage;
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetEnemyWorld();
        // Records an earlier test left behind would be moved and drawn too.
        clearEnemyPools();
        seedRandom(Seed);
    }
    void TearDown() override {
        images.release();
        clearEnemyPools();
        resetEnemyWorld();
        world.stage = savedStage;
        HeadlessPictures::TearDown();
    }
    StandinImages images;
    StageContext savedStage;
};
