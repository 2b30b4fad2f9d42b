// The stage-4 boss's body run through the world update in an otherwise
// empty stage, and its routines called one at a time: the spawn and its
// retry, the phase switches and time-outs, the pace of the phase-2 fans,
// the step-C spray, the death run and its draws.
#include "bosses/stage4/stage4_fixture.hpp"

#include <algorithm>

namespace {

TEST_F(Stage4Boss, AWholeFightRunsFromTheEntryToTheWreck) {
    for (GameMode mode : {GAME_MODE_BOOST, GAME_MODE_ORIGINAL, GAME_MODE_UNLIMITED}) {
        for (unsigned char novice : {0, 1}) {
            SetUp();
            CMover* b = fightReady(mode, novice);
            frames(2600);
            b->hp = b->maxHp - stage4BossPhase2Threshold(mode);
            runUntil(b, stage4BossPhase2Attack);
            frames(1500);
            b->hp = b->maxHp - stage4BossPhase3Threshold(mode);
            runUntil(b, stage4BossPhase3Attack);
            frames(2000);
            damageMover(b, b->hp, 0, 0);
            EXPECT_EQ(b->onUpdate, stage4BossDeathUpdate);
            int f = 0;
            while (b->state == MOVER_LIVE && f++ < 600) frame();
            EXPECT_EQ(f, STAGE4_BOSS_DEATH_FRAMES) << mode;
            frames(300);
        }
    }
}

}  // namespace
