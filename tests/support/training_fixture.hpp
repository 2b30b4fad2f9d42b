#pragma once
// The training page on a main menu object without the main loop: the
// options fixture's machine and game folder, with the training sets, the
// play words a start moves, both ships and the training menu object kept
// and put back. Sets start from their defaults.
#include <cstring>

#include "core/settings/settings.hpp"
#include "frontend/frontend.hpp"
#include "support/options_fixture.hpp"
#include "support/play_words.hpp"

class TrainingTest : public OptionsTest {
protected:
    void SetUp() override {
        OptionsTest::SetUp();
        std::memcpy(savedSets_, trainingSettings, sizeof savedSets_);
        savedSlot_ = trainingSlot;
        savedWords_.save();
        savedShips_[0] = world.ship1;
        savedShips_[1] = world.ship2;
        savedMenuObject_ = trainingMenuObject;
        savedScreen_ = world.screen;
        savedStageGroup_ = currentStageAssetGroup;
        resetTrainingSettings(trainingSettings);
        trainingSlot = 0;
        trainingMenuObject = nullptr;
        playSession.trainingFlag = 0;
        settings.playStatistics.lifetimeStarCount = 0;
    }
    void TearDown() override {
        std::memcpy(trainingSettings, savedSets_, sizeof savedSets_);
        trainingSlot = savedSlot_;
        trainingMenuObject = savedMenuObject_;
        world.screen = savedScreen_;
        currentStageAssetGroup = savedStageGroup_;
        OptionsTest::TearDown();
        // After the pools went: the ships' option records are no pool's.
        world.ship1 = savedShips_[0];
        world.ship2 = savedShips_[1];
        savedWords_.restore();
    }

public:
    // The set the page edits.
    static int* set() { return trainingSettings[trainingSlot]; }
    // A main menu object on the training page, opened and faded in.
    static CMover* openTrainingPage(int owner = 0, int cursor = 0) {
        CMover* title = allocateFromPool(false, world, world.attachedPartPool);
        initMoverAt(title, nullptr, 320, 240, 0, 0);
        CMover* m = menuOn(updateTrainingMenuOpening, owner);
        m->onDraw = drawTrainingMenu;
        m->parent = title;
        m->alpha = 255;
        m->age = 21;
        step(0);
        setMenuCursor(m, cursor);
        return m;
    }

protected:
    int savedSets_[TRAINING_RECORD_COUNT][TRAINING_FIELD_COUNT] = {};
    int savedSlot_ = 0;
    SavedPlayWords savedWords_{};
    CMyShip savedShips_[2];
    CMover* savedMenuObject_ = nullptr;
    ScreenFunction savedScreen_ = nullptr;
    int savedStageGroup_ = -1;
};
