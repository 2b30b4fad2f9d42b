// The stage clear and the steps of its result object: the wait, the tally,
// the finish with its three ways on, and the leave for the next stage.
#include "stages/clear/clear.hpp"

#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "player/ship/ship.hpp"
#include "player/stars/stars.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"

// Drives the end of a stage through one pooled object whose update callback is swapped from step
// to step. startStageClear creates it, waitBeforeTally delays, runBonusTally spawns the bonus
// lines and watches the total they feed, and finishStageResult adds that total to the score and
// picks the way on. Each handover resets the age, so the frame numbers in a step count from its
// own start, while workValue runs on through them all. If the pool is full, the stage script is
// wrapped and the start is tried again. The amount functions at the end only compute.
StageClearWords stageClearWords;

namespace {

constexpr int STAGE_CLEAR_TRACK = 32;
constexpr int COMPLETE_TRACK = 20;
constexpr int ENDING_GROUP_NOT_ALL_CLEAR = 8;
constexpr int ENDING_GROUP_TRUE = 7;
constexpr double LABEL_X = 215;
constexpr double LINE_X = 485;

// Stands in for world.screen while a clear is pending. The real script runs first, so the stage
// goes on as usual during the wait.
void retryStageClear(StageContext& s) {
    if (stageClearWords.scriptBeforeRetry != nullptr) stageClearWords.scriptBeforeRetry(s);
    // A script that starts the clear itself may have made it just now: a
    // second result would end the stage twice.
    if (stageClearWords.scriptBeforeRetry != nullptr) startStageClear();
}

// True when one player is game over and the other is in state 0, 1 or game over too. The second
// test only needs the mirrored cases, as both being over is caught by the first.
bool everyoneIsOver() {
    const int a = playSession.joinStates[0];
    const int b = playSession.joinStates[1];
    if (a == JOIN_GAME_OVER && (b == 0 || b == 1 || b == JOIN_GAME_OVER)) return true;
    return b == JOIN_GAME_OVER && (a == 0 || a == 1);
}

void loadEndingGroup(int group) {
    // The group number is stored before loading, so a repeated call for the same group does
    // nothing.
    if (currentStageAssetGroup == group || everyoneIsOver()) return;
    currentStageAssetGroup = group;
    asyncLoadLimit = 256;
    setAsyncLoading(1);
    if (group == ENDING_GROUP_TRUE) loadEndingImages();
    else loadNotAllClearEndingAssets();
    setAsyncLoading(0);
}

void recordProgress() {
    // The best values below are even numbers: stages 1 to 4 give 2 to 8, stage 5 gives 10, and
    // stage 6 gives 12 or 14 depending on extraBossWord. Stage 6 with another word records
    // nothing.
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK && stageProgress.stageNumber == 1) return;
    if (stageProgress.stageNumber >= 1 && stageProgress.stageNumber <= 4) {
        keepBestValue(2 * stageProgress.stageNumber, stageProgress.stageProgressByMode.data());
        recordBossBest(stageProgress.stageNumber + 1, 0);
    } else if (stageProgress.stageNumber == 5) {
        keepBestValue(10, stageProgress.stageProgressByMode.data());
        loadEndingGroup(ENDING_GROUP_NOT_ALL_CLEAR);
    } else if (stageProgress.stageNumber == 6) {
        if (extraBossWord == 1) {
            keepBestValue(12, stageProgress.stageProgressByMode.data());
            loadEndingGroup(ENDING_GROUP_NOT_ALL_CLEAR);
        } else if (extraBossWord == 2) {
            keepBestValue(14, stageProgress.stageProgressByMode.data());
            loadEndingGroup(ENDING_GROUP_TRUE);
        }
    }
}

void playStageClearTrack() {
    // Leaves the game over music alone if it is already playing.
    if (isMusicTrackPlaying(GAME_OVER_MUSIC_SLOT)) return;
    startMusicTrackInline(0, STAGE_CLEAR_TRACK, SOUND_PLAY_LOOP, 0, world);
}

// Reading world.screen directly works here because startStageClear has put the real script back
// before the result object takes its first step.
bool isTimeAttackFinish() { return world.screen == timeAttackFinishScript; }

PlayerScoreRecord amountRecord(TwoWordScore score) {
    PlayerScoreRecord record{};
    record.score = score;
    return record;
}

void spawnBonus(CMover* r, const char* id, double y, TwoWordScore amount) {
    // The amount sits 20 below the label's y, and -1 keeps the label from drawing a number of its
    // own.
    spawnResultLabel(id, r, -1, LABEL_X, y);
    spawnTallyLine(r, LINE_X, y + 20, amountRecord(amount));
}

bool playerHoldsFirstButton() {
    for (int p = 0; p < 2; ++p)
        if (isPlayerPlaying(p) && (inputRecords[p].current & static_cast<std::uint32_t>(inputRecords[p].playButton1)) != 0)
            return true;
    return false;
}

void sendShipsAway(double vy, ShipCallback update) {
    for (int p = 0; p < 2; ++p) {
        // Players not in play are left out, so their ships keep their callback and speed.
        if (!isPlayerPlaying(p)) continue;
        CMyShip* ship = shipOfPlayer(p);
        ship->vy = vy;
        ship->shipUpdate = update;
    }
}

void unlockCompleteAchievements() {
    // Novice runs have their own set and return before the other one. That set has no entry for
    // unlimited mode, and modes not named here unlock nothing.
    if (playSession.noviceFlag) {
        if (playSession.gameMode == GAME_MODE_BOOST) {
            unlockAchievement(&achievementRecords[ACH_COMPLETE_NV_BO]);
            unlockAchievement(&achievementRecords[ACH_TRUE_COMPLETE_NV_BO]);
        } else if (playSession.gameMode == GAME_MODE_ORIGINAL) {
            unlockAchievement(&achievementRecords[ACH_COMPLETE_NV_OR]);
            unlockAchievement(&achievementRecords[ACH_TRUE_COMPLETE_NV_OR]);
        }
        return;
    }
    if (playSession.gameMode == GAME_MODE_BOOST) {
        unlockAchievement(&achievementRecords[ACH_COMPLETE_AC_BO]);
        unlockAchievement(&achievementRecords[ACH_TRUE_COMPLETE_AC_BO]);
    } else if (playSession.gameMode == GAME_MODE_ORIGINAL) {
        unlockAchievement(&achievementRecords[ACH_COMPLETE_AC_OR]);
        unlockAchievement(&achievementRecords[ACH_TRUE_COMPLETE_AC_OR]);
    } else if (playSession.gameMode == GAME_MODE_UNLIMITED) {
        unlockAchievement(&achievementRecords[ACH_COMPLETE_AC_UL]);
        unlockAchievement(&achievementRecords[ACH_TRUE_COMPLETE_AC_UL]);
    }
}

// The ending: the screen dims while the ships rise away, then the name
// entry, the replay list or (after the true ending) the staff roll.
void runEnding(CMover* r) {
    StageContext& s = world.stage;
    s.pauseLockFrames = 64;
    r->workAngle = TALLY_FINISHED;
    r->onDraw = noOperationCallback;
    releaseStageClearAssets();
    // Dims one step every second frame, as this runs each frame from age 401 on.
    if (r->age % 2 == 0) r->pattern += 1;
    if (isUprightLayout(settings.screenLayout)) {
        s.overlayColour = static_cast<int>(basicColour(4));
        s.overlayAlpha = r->pattern;
    } else {
        setBlendMode(BLEND_NORMAL, r->pattern);
        layoutDrawKit.drawRectangle(0, 0, 1280, 768, basicColour(4), 1);
        resetBlendMode();
    }
    // finishStageResult first calls this at age 401 and the age grows each frame, so this block
    // runs once.
    if (r->age == 401) {
        sendShipsAway(1.0, runShipFlyOut);
        unlockCompleteAchievements();
    }
    s.panSpeedA = 0;
    s.panSpeedB = 0;
    // A replay ends on the first call: the record is released and the screen fade takes over the
    // darkening.
    if (replaySession.replayMode == REPLAY_PLAYBACK) {
        r->release();
        spawnScreenFade(basicColour(4), 120, 1, 2, 0);
        return;
    }
    // These two outcomes also end on the first call and leave the rest to the name entry fade.
    if (extraBossWord == 0 || extraBossWord == 1) {
        r->workAngle = TALLY_COUNTING;
        spawnClearFadeToNameEntry();
        r->release();
        s.overlayOnce = 1;
        return;
    }
    if (extraBossWord != 2) return;
    s.overlayOnce = 0;
    if (r->pattern == 280) {
        world.scene = menuScene;
        s.panSpeedA = 0;
        s.scrollSpeed = 0;
        world.screen = postGameBackdropScript;
        s.frame = 0;
        spawnPostGameWait();
        recordStageScore(runningResult);
    }
    // The object outlives the change to the menu scene: at one step per two frames, 280 to 600
    // takes 640 frames.
    if (r->pattern == 600) r->release();
}

}  // namespace

ScriptBeforeRetry currentStageScript() {
    // Callers get the real stage script even while the retry wrapper is installed.
    return world.screen == retryStageClear ? stageClearWords.scriptBeforeRetry : world.screen;
}

// These strings act as identities and are compared by address. The header's extern declarations
// give each one a single address for all files. Rewording one does not change a text that the
// screen takes from resultText.
const char* const LABEL_NO_MISS = "NO MISS BONUS";
const char* const LABEL_TIME = "TIME BONUS";
const char* const LABEL_PLAY_RANK = "PLAY RANK";
const char* const LABEL_TOTAL_SCORE = "TOTAL SCORE";
const char* const LABEL_BREAK_COUNT = "BREAK COUNT BONUS";
const char* const LABEL_STAGE_ITEMS = "STAGE ITEM GET BONUS";
const char* const LABEL_TOTAL_ITEMS = "TOTAL ITEM GET BONUS";
const char* const LABEL_ALL_CLEAR = "ALL CLEAR REMAIN BONUS";
const char* const LABEL_PERSONAL_BEST = "PERSONAL BEST !!";
const char* const LABEL_TIME_ATTACK_RANK = "TIME ATTACK RANK";

CMover* startStageClear() {
    CMover* r = allocateFromPool(false, world, world.uiTaskPool);
    if (r == nullptr) {
        // Without a record the original never ends the stage; trying again
        // each frame ends it as soon as a record is free.
        if (world.screen != retryStageClear) {
            // Saved only on the first refusal. On later frames world.screen is already the
            // wrapper, and saving that would make retryStageClear call itself without end.
            stageClearWords.scriptBeforeRetry = world.screen;
            world.screen = retryStageClear;
        }
        return nullptr;
    }
    // The script must be put back before the saved pointer is cleared. If the script has meanwhile
    // changed world.screen, the new one stays.
    if (world.screen == retryStageClear) world.screen = stageClearWords.scriptBeforeRetry;
    stageClearWords.scriptBeforeRetry = nullptr;
    initMover(r, stageClearScreenBgSlots, 360, 240, 0, 0, 1.570796327, 0.034906585, 1.0);
    r->workA = 0;
    r->workB = 0;
    r->onUpdate = waitBeforeTally;
    r->onDraw = drawStageResultBanner;
    r->alpha = 0;
    world.stage.phase = PHASE_STAGE_CLEAR;
    // Reached only once a record was obtained, so refused attempts do not record progress.
    recordProgress();
    r->workFlag = 0;
    r->workValue = 0.0;
    return r;
}

void waitBeforeTally(CMover* r) {
    r->age += 1;
    r->workValue += 1.0;
    // Stages 5 and up wait until age 360 instead of 40.
    const bool late = stageProgress.stageNumber >= 5;
    if (late && r->age == 120) playSoundEffectHandle(soundEffectSlots[SE_DIRECT_WINDA_08]);
    if (r->age < (late ? 360 : 40)) return;
    if (stageProgress.stageNumber >= 1 && stageProgress.stageNumber <= 5) {
        playStageClearTrack();
    } else if (stageProgress.stageNumber == 6 && extraBossWord == 2) {
        // The complete track needs start code 0; otherwise the usual clear track plays. Stage 6
        // with another extraBossWord starts no track here.
        if (stageProgress.stageStartCode == 0) playMusicTrack(0, COMPLETE_TRACK, world);
        else playStageClearTrack();
    }
    r->onUpdate = runBonusTally;
    r->age = 1;
}

// The end lies 80 frames after the last possible line: 280 when that is the one at 200, 320 when a
// line can still come at 240.
int tallyEndAge() { return isTimeAttackFinish() || stageProgress.stageNumber >= 5 ? 320 : 280; }

void runBonusTally(CMover* r) {
    r->age += 1;
    r->workValue += 1.0;
    const int t = r->age;
    const bool timeAttackEnd = playSession.gameMode == GAME_MODE_TIME_ATTACK && isTimeAttackFinish();
    // Rows appear every 40 frames and 40 lower: 120, 160, 200 and 240 go with y 140, 180, 220 and
    // 260. The amounts are computed at that moment, so later changes to the counters no longer
    // count.
    if (t == 120) spawnBonus(r, LABEL_NO_MISS, 140, noMissBonus(playSession.gameMode, stageProgress.stageNumber, stageProgress.noMissFlag != 0));
    if (t == 160) spawnBonus(r, LABEL_STAGE_ITEMS, 180, itemBonus(playSession.gameMode, scoreCounters.itemCounters[0]));
    if (t == 200 && playSession.gameMode != GAME_MODE_TIME_ATTACK) spawnBonus(r, LABEL_TOTAL_ITEMS, 220, itemBonus(playSession.gameMode, scoreCounters.itemCounters[1]));
    if (t == 240 && stageProgress.stageNumber >= 5) spawnBonus(r, LABEL_ALL_CLEAR, 260, allClearBonus(playSession.gameMode, extraBossWord, remainingShips()));
    if (t == 200 && timeAttackEnd) spawnBonus(r, LABEL_TIME, 220, {timeAttackTimeBonus(timeAttackRunFrames()), 0});
    // The product is formed in 64 bits before pointsWord makes a score word of it; 25 kills ask
    // for 25000.
    if (t == 240 && timeAttackEnd) spawnBonus(r, LABEL_BREAK_COUNT, 260, {pointsWord(std::int64_t{scoreCounters.killCount} * 1000), 0});

    const int e = tallyEndAge();
    if (t == e) playTickSound();
    // In stage 1 the sound plays at 10 and 230, in stage 3 at 10 and 190, and on in the same
    // rhythm if the tally lasts longer.
    if ((stageProgress.stageNumber == 1 && t % 220 == 10) || (stageProgress.stageNumber == 3 && t % 180 == 10))
        playSoundEffectHandle(soundEffectSlots[SE_DIRECT_WINDA_08]);
    if (t == e) {
        r->onDraw = drawBonusTotal;
        r->workAngle = TALLY_COUNTING;
    }
    // The total is compared from the next frame on, after counting has been switched on.
    if (t <= e) return;
    // A total that did not change since the last frame means the lines are empty. The first
    // comparison fails because of the record's defaults, so with all bonuses at zero and an end
    // age of 280, frame 281 stores the total and 282 finishes.
    if (r->workA == r->bonusValue && r->workB == r->killScore) {
        r->onUpdate = finishStageResult;
        r->age = 0;
        // Stores the next stage as reached, so stage 2 stores 3; stage 6 stores 999.
        if (playSession.gameMode != GAME_MODE_TIME_ATTACK) recordBestProgress(stageProgress.stageNumber == 6 ? 999 : stageProgress.stageNumber + 1, 0);
        if (playSession.gameMode != GAME_MODE_BOOST) scoreCounters.levelCounter = 1;
        return;
    }
    r->bonusValue = r->workA;
    r->killScore = r->workB;
    if (playerHoldsFirstButton()) {
        // The skip state stays set after the button is let go, since nothing here returns it to
        // counting.
        r->workAngle = TALLY_SKIP;
        if (playSession.gameMode != GAME_MODE_BOOST) scoreCounters.levelCounter = 1;
    }
}

void finishStageResult(CMover* r) {
    r->age += 1;
    r->workValue += 1.0;
    // The equality test makes this a single payment. The two halves are added separately, so
    // normaliseScore must follow to carry between them.
    if (r->age == 100) {
        runningResult.score.high += r->workA;
        runningResult.score.low += r->workB;
        normaliseScore(&runningResult.score);
        playTickSound();
    }
    if (playSession.gameMode == GAME_MODE_TIME_ATTACK) {
        if (r->age >= 301) {
            r->workAngle = TALLY_FINISHED;
            r->onDraw = noOperationCallback;
            // The same record goes on as the time-attack results object, with its age starting
            // over.
            r->onUpdate = runTimeAttackResults;
            r->age = 0;
        }
        return;
    }
    if (stageProgress.stageNumber < 5 || stageProgress.stageStartCode != 0) {
        // Stage 5 and up come this way too when stageStartCode is not 0, and so never reach the
        // ending.
        if (r->age != 300) return;
        if (stageProgress.stageNumber == 2) sendShipsAway(-0.5, runShipSink);
        else sendShipsAway(1.0, runShipFlyOut);
        playSoundEffectHandle(soundEffectSlots[SE_PLAYER_ECO00_R]);
        world.stage.panSpeedA = 0;
        world.stage.panSpeedB = 0;
        r->workAngle = TALLY_FINISHED;
        // The banner images are released here, so the draw callback is replaced in the same call
        // and cannot use them again.
        releaseStageClearAssets();
        r->onDraw = noOperationCallback;
        r->onUpdate = leaveForNextStage;
        r->age = 0;
        // A run that used a continue records no stage score at this point.
        if (playSession.continueCount == 0) recordStageScore(runningResult);
        return;
    }
    if (r->age >= 401) runEnding(r);
}

void leaveForNextStage(CMover* r) {
    r->age += 1;
    if (r->alpha < 255) r->alpha += 2;
    if (r->age < 21) return;
    if (playSession.trainingFlag) {
        spawnScreenFade(basicColour(4), 120, 1, 1, playSession.trainingPlayer);
        return;
    }
    // Runs once, at age 21, because the record is released right after.
    beginStageTransition(1);
    r->release();
}

// --- The amounts ---

TwoWordScore noMissBonus(int mode, int stage, bool noMiss) {
    // A score is a pair: the part below 100000000 comes first, then the count of whole 100000000s.
    // Stage 3 gives 30000000 in mode 0, but 300 units in mode 1, which is 30000000000.
    if (!noMiss) return {0, 0};
    switch (mode) {
    case 0: return {stage * 10000000, 0};
    case 1: return {0, stage * 100};
    case 2: return {0, stage * 200};
    case 3: return {1000000, 0};
    default: return {0, 0};
    }
}

TwoWordScore itemBonus(int mode, int count) {
    const int value = mode == 1 ? 100000 : mode == 2 ? 200000 : 100;
    TwoWordScore total = {0, 0};
    // Adding item by item with a carry keeps the low part small, where a plain int product would
    // overflow from 10738 items at 200000 each. 600 such items make 120000000: one unit and
    // 20000000. A count of zero or less gives zero.
    for (int i = 0; i < count; ++i) {
        total.low += value;
        normaliseScore(&total);
    }
    return total;
}

TwoWordScore allClearBonus(int mode, int extraBoss, int ships) {
    // Keeps the index inside the three-entry rate tables.
    const int word = extraBoss < 0 ? 0 : extraBoss > 2 ? 2 : extraBoss;
    if (mode == 0) {
        constexpr int RATE[3] = {10000000, 20000000, 30000000};
        // 64 bits are needed, as 72 ships at the top rate pass the int range. Four ships at that
        // rate make 120000000, split into 20000000 and one unit.
        const std::int64_t product = std::int64_t{RATE[word]} * ships;
        return {static_cast<int>(product % 100000000), static_cast<int>(product / 100000000)};
    }
    if (mode == 1) {
        constexpr int RATE[3] = {50, 100, 250};
        return {0, RATE[word] * ships};
    }
    if (mode == 2) {
        constexpr int RATE[3] = {100, 200, 500};
        return {0, RATE[word] * ships};
    }
    return {0, 0};
}

int timeAttackTimeBonus(int frames) {
    // A negative count is treated as 0, which pays 5999000, and the cap of 10799 pays 0. For 930
    // frames s is 15, c is 30 and k is 50 - 99 = -49, so the bonus is 1000 * (4400 + 49) =
    // 4449000.
    const int f = frames > 10799 ? 10799 : frames < 0 ? 0 : frames;
    const int s = f % 3600 / 60;
    const int c = f % 60;
    const int k = static_cast<int>(c * 100 / 60.0 - 99);
    return 1000 * (100 * (59 - s) - k);
}

int remainingShips() {
    int ships = 0;
    if (isPlayerPlaying(0)) ships += playSession.playerStock[0];
    if (isPlayerPlaying(1)) ships += playSession.playerStock[1];
    // Stocks of 3 and 2 count as 10 ships, while a lone player's 3 stay 3.
    if (isPlayerPlaying(0) && isPlayerPlaying(1)) ships *= 2;
    return ships;
}

int tallyStep(int mode) {
    // Steps grow with the size of the mode's bonuses to keep the count short: the stage 1 no-miss
    // bonus takes about 90 frames in mode 0 and about 180 in mode 1.
    switch (mode) {
    case 0: return 111000;
    case 1: return 55550000;
    case 2: return 99990000;
    case 3: return 33000;
    default: return 1111000;
    }
}
