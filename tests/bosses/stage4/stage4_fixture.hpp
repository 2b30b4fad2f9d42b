#pragma once
// The stage-4 boss alone in an otherwise empty stage 4: its spawn and the
// runs that bring it to its phases, over the shared boss fixture.
#include "support/boss_fixture.hpp"

class Stage4Boss : public BossTest {
protected:
    Stage4Boss() : BossTest({.stageNumber = 4}, {ACH_BOSS04_PARTS, ACH_DEFEAT_BOSS04}) {}
    CMover* spawn(GameMode mode, unsigned char novice = 0) {
        playSession.gameMode = mode;
        playSession.noviceFlag = novice;
        EXPECT_TRUE(spawnStage4Boss(STAGE4_BOSS_START_X, STAGE4_BOSS_START_Y));
        return body();
    }
    static CMover* body() {
        for (CEnemy& r : world.smallEnemyPool)
            if (r.state == MOVER_LIVE && r.images == stage04BossMain01Slots) return &r;
        return nullptr;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) frame();
    }
    // Frames until the body runs the routine, at most `limit`; the frames taken.
    int runUntil(CMover* b, MoverCallback routine, int limit = 5000) {
        int n = 0;
        while (b->onUpdate != routine && n < limit) {
            frame();
            ++n;
        }
        EXPECT_EQ(b->onUpdate, routine);
        return n;
    }
    // The body through its entry into the first frame of phase-1 step A.
    CMover* fightReady(GameMode mode, unsigned char novice = 0) {
        CMover* b = spawn(mode, novice);
        runUntil(b, stage4BossPhase1StepA);
        return b;
    }
    // Phase 2 opened by damage, run on to its main attack.
    CMover* inPhase2Attack(GameMode mode, unsigned char novice = 0) {
        CMover* b = fightReady(mode, novice);
        b->hp = b->maxHp - stage4BossPhase2Threshold(mode);
        runUntil(b, stage4BossPhase2Attack);
        return b;
    }
};
