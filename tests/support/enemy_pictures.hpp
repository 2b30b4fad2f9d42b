#pragma once
// The fixture of the enemy picture tests: an empty enemy world and a fixed
// seed before, the stand-in images released and the enemy world and stage
// context put back after.
#include <cstdint>

#include "core/sim/sim.hpp"
#include "support/enemy_fixture.hpp"
#include "support/headless_pictures.hpp"
#include "support/standin_images.hpp"

template <std::uint32_t Seed>
class EnemyPictureTest : public HeadlessPictures {
protected:
    void SetUp() override {
        savedStage = world.stage;
        HeadlessPictures::SetUp();
        if (IsSkipped()) return;
        resetEnemyWorld();
        seedRandom(Seed);
    }
    void TearDown() override {
        images.release();
        resetEnemyWorld();
        world.stage = savedStage;
        HeadlessPictures::TearDown();
    }
    StandinImages images;
    StageContext savedStage;
};
