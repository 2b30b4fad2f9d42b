// A stage-3 boss-section-like scene of the real plants and the worm against
// a ship parked low holding its shot: per-frame digests equal on a second
// run, and the large flower's images loaded in the frame it spawns and
// deleted in the frame its record goes.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assets/groups/groups.hpp"
#include "support/enemy_fixture.hpp"
#include "support/enemy_pictures.hpp"
#include "support/large_enemy_run.hpp"

namespace {

constexpr int SCENE_FRAMES = 700;

struct SceneRun {
    std::vector<std::uint64_t> digests;
    int imagesLoaded = -1;   // the frame baseL came in
    int imagesDeleted = -1;  // the frame it went again
    int flowerGone = -1;     // the frame the large flower's record stopped living
    int kills = 0;
};

// The large flower is spawned ahead of the others because runScene takes record 0 of the large
// enemy pool to be the flower.
void spawnScene(int frame) {
    if (frame == 1) {
        spawnRafflesiaLarge(360, -20);
        spawnRafflesiaSmall(220, 0);
        spawnRafflesiaMedium(500, -10);
        spawnPitcherPlant(260, -80);
        spawnPitcherPlant(470, -120);
    }
    if (frame == 200) spawnWorm01(200, -40, 2.0, 0);
    if (frame == 260) spawnWorm01(520, -40, 2.5, 2);
}

// The clean start, stage, screen, ship position and seed are all set before the first spawn. The
// second call begins in a world the first has used, and state left over from it could make the
// runs part.
SceneRun runScene() {
    startCleanEnemyRun();
    forgetStageAssetGroup();
    stageProgress.stageNumber = 3;
    world.screen = stage3BossSection;
    world.stage.scrollSpeed = 1.0;
    world.ship1.x = 360;
    world.ship1.y = 430;
    seedRandom(333);
    SceneRun run;
    CMover* flower = nullptr;
    for (int f = 1; f <= SCENE_FRAMES; ++f) {
        // Sampled before spawnScene, since the spawn itself loads the images; sampled after it,
        // the load in frame 1 would go unseen.
        const bool hadImages = !isHandleSlotEmpty(baseLSlots[0]);
        spawnScene(f);
        if (f == 1) flower = &world.largeEnemyPool.records[0];
        inputRecords[0].previous = inputRecords[0].current;
        inputRecords[0].current = SHOT_BUTTON;
        updateWorld(world);
        run.digests.push_back(stateDigest(world));
        const bool hasImages = !isHandleSlotEmpty(baseLSlots[0]);
        // A later load or deletion would overwrite the frame, so a final imagesLoaded of 1 also
        // shows that the images never came in a second time. flowerGone, by contrast, keeps its
        // first frame.
        if (!hadImages && hasImages) run.imagesLoaded = f;
        if (hadImages && !hasImages) run.imagesDeleted = f;
        if (run.flowerGone < 0 && flower->state != MOVER_LIVE) run.flowerGone = f;
    }
    run.kills = scoreCounters.killCount;
    return run;
}

// Saves its globals after the base set-up and puts them back before the base teardown, so the two
// layers undo their work in reverse order.
class Stage3Scene : public EnemyPictureTest<3> {
protected:
    void SetUp() override {
        EnemyPictureTest<3>::SetUp();
        savedGroup = currentStageAssetGroup;
        savedRandom = randomGenerator;
        savedSerial = serialCounter;
        savedShake = shakeOffset;
        savedShakePower = shakeMaxPower;
    }
    void TearDown() override {
        currentStageAssetGroup = savedGroup;
        randomGenerator = savedRandom;
        serialCounter = savedSerial;
        shakeOffset = savedShake;
        shakeMaxPower = savedShakePower;
        EnemyPictureTest<3>::TearDown();
    }
    int savedGroup = -1;
    RandomGenerator savedRandom;
    int savedSerial = 0;
    ShakeOffset savedShake{};
    int savedShakePower = 0;
};

TEST_F(Stage3Scene, PlantsAndWormsRunTheSameTwiceAndTheFlowerImagesComeAndGoWithIt) {
    images.load(loadCommonImages, [] { loadStageAssetGroup(13); }, [] { loadStageAssetGroup(253); });
    // The slot has to start empty, or runScene would see no change from empty to loaded when the
    // flower spawns.
    ASSERT_TRUE(isHandleSlotEmpty(baseLSlots[0]));
    const SceneRun first = runScene();
    EXPECT_EQ(first.imagesLoaded, 1) << "loaded by the spawn";
    // This has to stop the test: if the flower never went, imagesDeleted and flowerGone could both
    // still be -1 and the next comparison would pass without proving anything.
    ASSERT_GT(first.flowerGone, 0) << "the large flower must be destroyed or leave";
    EXPECT_EQ(first.imagesDeleted, first.flowerGone) << "deleted as its record goes, in the boss section";
    EXPECT_GT(first.kills, 5);
    const SceneRun second = runScene();
    EXPECT_EQ(second.imagesLoaded, 1);
    EXPECT_EQ(second.imagesDeleted, first.imagesDeleted);
    EXPECT_EQ(second.kills, first.kills);
    // Equal sizes keep the indexing below within both lists.
    ASSERT_EQ(first.digests.size(), second.digests.size());
    for (std::size_t i = 0; i < first.digests.size(); ++i)
        ASSERT_EQ(first.digests[i], second.digests[i]) << "the runs part at frame " << i + 1;
}

}  // namespace
