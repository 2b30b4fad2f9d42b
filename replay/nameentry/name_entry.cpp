// The name-entry task: its opening, the fade-in, the letter grid of both
// players and the registration of the run.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "assets/audio/audio.hpp"
#include "assets/groups/groups.hpp"
#include "bosses/bosses.hpp"
#include "core/draw/draw.hpp"
#include "core/input/input.hpp"
#include "core/mover/mover.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "frontend/frontend.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/draw.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/leaderboards/leaderboards.hpp"
#include "replay/nameentry/nameentry.hpp"
#include "replay/rankings/rankings.hpp"
#include "replay/recorder/recorder.hpp"
#include "replay/savescreen/savescreen.hpp"
#include "stages/stages.hpp"

namespace {

// The folder of NAME_FILE_PATH.
constexpr const char* NAME_FILE_FOLDER = "data";

constexpr double TASK_X = 360;
constexpr double TASK_Y = 240;
// Counting from 0 in steps of 3, the fade-in reaches 255 after 85 frames.
constexpr int FADE_IN_STEP = 3;
constexpr int FADE_OUT_STEP = 5;
constexpr int UNREGISTERED_READING_FRAMES = 220;
// Below this alpha the task ends even while the leaderboards stay busy.
constexpr int BUSY_WAIT_ALPHA = -18000;
constexpr int SKIP_FADE_FRAMES = 60;
constexpr int NAME_ENTRY_MUSIC_SLOT = 23;
constexpr int ERASE_SOUND = 15;
constexpr int INPUT_REPEAT_HOLD = 100;
// The offered-name start and the start button both put the cursor at this column and row. The pair
// has to work out to CELL_END through row * NAME_GRID_COLUMNS + column, or a second press of start
// would not confirm.
constexpr int END_COLUMN = 12;
constexpr int END_ROW = 6;
constexpr int STAGE_EXTRA_BOSS = 6;
constexpr int SECOND_PLAYER_START_COLUMN = 1;
constexpr int TIME_ATTACK_PACE_MAX = 0xFFFF;
// A join state no code sets any more; the entry waited on it.
constexpr int JOIN_STATE_EIGHT = 8;

// Gates the ranking inserts and the score file in finishNameEntry, and the extra reading time in
// registerNameEntryResults. The stage 1 upload does not ask it.
bool runIsRegistrable() { return !runContinued() && !isNonStandardRules(); }

std::uint64_t stage1Score() {
    // A stage score is kept in two parts, high * SCORE_LOW_LIMIT + low. The cast comes before the
    // product so that the multiplication is done in 64 bits.
    return static_cast<std::uint64_t>(scoreCounters.stageScoreHigh[1]) * SCORE_LOW_LIMIT +
           static_cast<std::uint64_t>(scoreCounters.stageScoreLow[1]);
}

std::uint64_t resultScore() { return static_cast<std::uint64_t>(scoreValue(resultCopy.score)); }

int shipTypeOf(int player) { return playSession.chosenShipTypes[player]; }

// The one player who took part (player 1 first), -1 when neither did.
int soloPlayer() {
    // Gives 0 when both took part as well, so callers test bothTookPart or the lineup first. Those
    // that index with the result raise -1 to 0.
    if (isPlayerInGame(0)) return 0;
    if (isPlayerInGame(1)) return 1;
    return -1;
}

bool bothTookPart() { return isPlayerInGame(0) && isPlayerInGame(1); }

int featuredValue() {
    switch (playSession.gameMode) {
        case GAME_MODE_BOOST: return resultCopy.bestBoostCount;
        case GAME_MODE_TIME_ATTACK: return scoreCounters.runKillCount;
        default: return resultCopy.bestLevel;
    }
}

// Has no time attack case because uploadStage1Once returns before calling it in that mode.
int stage1FeaturedValue() {
    if (playSession.gameMode == GAME_MODE_BOOST) return scoreCounters.stageBestBoostCounts[1];
    return scoreCounters.stageBestLevels[1];
}

int resultStageCode() { return progressDisplayNumber(resultCopy.progressCode, resultCopy.endedInBossFight != 0); }

int runStars() {
    // An item total of zero counts as not set, and the running counter is used instead.
    return stageProgress.resultItemTotal != 0 ? stageProgress.resultItemTotal : scoreCounters.itemCounters[1];
}

// A name into a field, cut to the field less its NUL.
void copyName(char* field, std::size_t size, const char* name) {
    // Stopping the count at size - 1 leaves room for the NUL: a 9-byte field takes at most 8
    // characters. Bytes after the NUL keep what they held.
    const std::size_t n = strnlen(name, size - 1);
    std::memcpy(field, name, n);
    field[n] = '\0';
}

// Needs the cursors already set by startNameEntry, since it tells from them which players are
// entering.
void readOfferedNames(CMover* task) {
    char bytes[NAME_FILE_READ_BYTES] = {};
    const long long n = readWholeFile(NAME_FILE_PATH, bytes, sizeof bytes);
    // A failed read clears both names, so that none from an earlier entry in this session is
    // offered.
    if (n < 0) {
        std::memset(lastEntryNames, 0, sizeof lastEntryNames);
        return;
    }
    decodeNameFile(bytes, static_cast<std::size_t>(n), lastEntryNames);
    for (int p = 0; p < 2; ++p) {
        if (lastEntryNames[p][0] == '\0' || nameCursorColumn(task, p) == CURSOR_INACTIVE) continue;
        // A player with an offered name starts on the end cell, so one press of decide or start
        // accepts it unchanged.
        nameCursorColumn(task, p) = END_COLUMN;
        nameCursorRow(task, p) = END_ROW;
    }
}

// Runs after registerName has put its replacements into lastEntryNames, so a banned or blank name
// is stored as its substitute. The name of a player who did not enter goes back as it was read.
void writeOfferedNames() {
    const std::string text = encodeNameFile(lastEntryNames[0], lastEntryNames[1]);
    // The first entry of a fresh install comes before any other file of the
    // folder is written.
    makeFolder(NAME_FILE_FOLDER);
    writeWholeFile(NAME_FILE_PATH, text.data(), text.size());  // a failure keeps nothing, quietly
}

void findRankPositions() {
    // A two-player run fills slot 0 and leaves slot 1 at -1. A solo run uses slot 0 for the full
    // run and slot 1 for stage 1. registerRun later reads slot 0 to decide on the time attack
    // pace.
    rankPositions[0] = rankPositions[1] = -1;
    if (bothTookPart()) {
        rankPositions[0] = rankInTwoPlayerTable(rankingTables);
        return;
    }
    const int player = soloPlayer();
    if (player < 0) return;
    rankPositions[0] = rankInFullRunTable(rankingTables, shipTypeOf(player));
    rankPositions[1] = rankInStage1Table(rankingTables, shipTypeOf(player));
}

void completeResult() {
    runningResult.bestLevel = scoreCounters.gameBestLevel;
    runningResult.bestBoostCount = scoreCounters.gameBestBoostCount;
    runningResult.progressCode = stageProgress.stageNumber;
    runningResult.endedInBossFight = world.stage.phase == PHASE_BOSS ? 1 : 0;
    const LocalDateTime now = getLocalDateTime();
    const int date[6] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
    std::copy(std::begin(date), std::end(date), runningResult.dateTime.begin());
    // Taken last, once the fields above are filled, because the ranking entry and the uploads read
    // resultCopy and not runningResult.
    resultCopy = runningResult;
}

void startNameEntryMusic() {
    // While the game-over track still sounds, channel 0 is left alone and that track carries on
    // into the name entry.
    if (isSoundPlaying(musicTracks[GAME_OVER_MUSIC_SLOT]) == 1) return;
    stopMusicChannel(0);
    musicChannels[0] = &musicTracks[NAME_ENTRY_MUSIC_SLOT];
    world.stage.musicFadeOutSpeed = 0;
    applyMusicVolume(NAME_ENTRY_MUSIC_SLOT, 0);
    playSoundHandle(musicTracks[NAME_ENTRY_MUSIC_SLOT], SOUND_PLAY_LOOP, 0);
}

// An offered name longer than a grid name is cut here, by the letter that
// edits it; confirmed unchanged, it is registered whole.
void appendToName(char* name, const char* text) {
    if (text[0] == '\0') return;
    std::size_t length = std::strlen(name);
    if (length >= NAME_MAX_LENGTH) length = NAME_MAX_LENGTH - 1;  // the ninth letter replaces the eighth
    // The NUL does the cutting. With a limit of 8, an offered name of 12 letters has its length
    // brought down to 7, the letter goes to index 7 and the NUL to index 8, which leaves 8
    // letters.
    name[length] = text[0];
    name[length + 1] = '\0';
}

void eraseLastLetter(char* name) {
    const std::size_t length = std::strlen(name);
    if (length > 0) name[length - 1] = '\0';
}

bool isConfirmed(CMover* task, int player) {
    // CURSOR_INACTIVE has to pass this test too. A player already registered is set to it while
    // the other is still choosing, and would otherwise go on moving the cursor and be confirmed
    // again at the time limit.
    return nameCursorColumn(task, player) >= CURSOR_FINISHED && nameCursorRow(task, player) >= CURSOR_FINISHED;
}

void confirm(CMover* task, int player) { nameCursorColumn(task, player) = nameCursorRow(task, player) = CURSOR_FINISHED; }

void stepPlayer(CMover* task, int player) {
    if (!canRegisterScore(player)) {
        // The inactive mark lets updateNameEntry finish without waiting for this player.
        nameCursorColumn(task, player) = nameCursorRow(task, player) = CURSOR_INACTIVE;
        return;
    }
    if (isConfirmed(task, player)) return;
    const InputRecord& input = inputRecords[player];
    // The previous input is compared whole, not bit by bit: with a direction still held, a newly
    // pressed decide button does nothing.
    if (input.previous != 0 && input.previous != INPUT_HELD_START) return;  // a held button never repeats
    const std::uint32_t now = input.current;
    int& column = nameCursorColumn(task, player);
    int& row = nameCursorRow(task, player);
    bool moved = false;
    // Down wins over up and right over left, while the two axes are stepped separately, so one
    // press can move diagonally. Both axes wrap at the edges.
    if (now & INPUT_DOWN) { row = row == NAME_GRID_ROWS - 1 ? 0 : row + 1; moved = true; }
    else if (now & INPUT_UP) { row = row == 0 ? NAME_GRID_ROWS - 1 : row - 1; moved = true; }
    if (now & INPUT_RIGHT) { column = column == NAME_GRID_COLUMNS - 1 ? 0 : column + 1; moved = true; }
    else if (now & INPUT_LEFT) { column = column == 0 ? NAME_GRID_COLUMNS - 1 : column - 1; moved = true; }
    if (moved) playCursorMoveSound();

    // Worked out after the move, so a direction and a button pressed in the same frame act on the
    // cell just reached.
    const int cell = row * NAME_GRID_COLUMNS + column;
    char* name = lastEntryNames[player];
    // Start is tested before decide, and decide before cancel; one frame carries out one of them.
    // Away from the end cell start jumps there, and on it start confirms, so two presses finish
    // from anywhere in the grid.
    if (now & static_cast<std::uint32_t>(input.startMask)) {
        if (cell == CELL_END) {
            confirm(task, player);
        } else {
            column = END_COLUMN;
            row = END_ROW;
            playCursorMoveSound();
        }
    } else if (now & static_cast<std::uint32_t>(input.decideMask)) {
        playTickSound();
        if (cell == CELL_DELETE) eraseLastLetter(name);
        else if (cell == CELL_END) confirm(task, player);
        else appendToName(name, letterOfCell(cell));
    } else if (now & static_cast<std::uint32_t>(input.cancelMask)) {
        if (name[0] != '\0') {
            eraseLastLetter(name);
            playNumberedSoundEffect(ERASE_SOUND, 2);
        }
    }
}

void registerName(int player) {
    char* name = lastEntryNames[player];
    if (isBannedName(name)) copyName(name, ENTRY_NAME_BYTES, BANNED_NAME_MARK);
    // Adding the player number gives two blank names different defaults: with the counter at 7,
    // player 0 takes index 1 and player 1 index 0.
    if (name[0] == '\0')
        copyName(name, ENTRY_NAME_BYTES, defaultPlayerNames[(serialCounter + player) % 2]);
    copyName(playerNames[player], PLAYER_NAME_BYTES, name);
    if (playSession.playerLineup != 2)
        uploadLeaderboardScore(shipTypeOf(player), static_cast<std::int64_t>(resultScore()), false,
                               playSession.gameMode, featuredValue(), resultStageCode());
}

void uploadStage1Once(CMover* task) {
    // Called on each frame of the fade-out, so a busy leaderboard just postpones the upload to a
    // later frame. The mark in hp then keeps it from being sent twice.
    if (task->hp == NAME_ENTRY_UPLOAD_DONE || playSession.gameMode == GAME_MODE_TIME_ATTACK || leaderboards.busy)
        return;
    // Made even for a run that is not registered, as the rules have it.
    if (playSession.playerLineup != 2) {
        const int player = std::max(soloPlayer(), 0);
        uploadLeaderboardScore(shipTypeOf(player), static_cast<std::int64_t>(stage1Score()), true,
                               playSession.gameMode, stage1FeaturedValue(), resultStageCode());
    }
    // Set for a two-player run too, though nothing was uploaded for it.
    task->hp = NAME_ENTRY_UPLOAD_DONE;
}

// The entry of the run, then its inserts and the score file; the ship index
// the ranking screen opens on.
int registerRun() {
    RankingEntry e{};
    e.score = resultScore();
    e.starsCollected = runStars();
    e.bestLevel = resultCopy.bestLevel;
    e.progressCode = resultCopy.progressCode;
    e.bossReached = resultCopy.endedInBossFight;
    std::copy(std::begin(resultCopy.dateTime), std::end(resultCopy.dateTime), e.date);
    e.entryTime = static_cast<std::int32_t>(getUnixTime());
    e.killCount = scoreCounters.runKillCount;
    e.bestBoostCount = resultCopy.bestBoostCount;
    std::snprintf(e.tagText, sizeof e.tagText, "%s", "---------------");
    std::snprintf(e.noteText, sizeof e.noteText, "%s", "----");
    // Stages count from 1; element 0 keeps the zero of the initialiser.
    for (int k = 1; k <= 5; ++k)
        e.stageScores[k] = static_cast<std::uint64_t>(scoreCounters.stageScoreHigh[k]) * SCORE_LOW_LIMIT +
                           static_cast<std::uint64_t>(scoreCounters.stageScoreLow[k]);
    const int mode = playSession.gameMode;
    int shipIndex = 0;
    if (bothTookPart()) {
        e.ship1P = shipTypeOf(0);
        e.ship2P = shipTypeOf(1);
        copyName(e.name1P, sizeof e.name1P, playerNames[0]);
        copyName(e.name2P, sizeof e.name2P, playerNames[1]);
        if (mode != GAME_MODE_TIME_ATTACK) insertTwoPlayerEntry(rankingTables, mode, e);
        shipIndex = RANKING_TWO_PLAYER_SHIP;
    } else {
        const int player = std::max(soloPlayer(), 0);
        const int ship = shipTypeOf(player);
        e.ship1P = ship;
        copyName(e.name1P, sizeof e.name1P, playerNames[player]);
        // A score equal to the last row still goes to the insert.
        if (e.score >= rankingTables.fullRun[mode][ship][RANKING_ROWS - 1].score)
            insertFullRunEntry(rankingTables, mode, ship, e);
        // The same entry is now rewritten for the stage 1 table, so the full-run insert has to
        // come first. Names, date, kill count and the stage scores stay those of the whole run.
        e.score = stage1Score();
        e.starsCollected = stageProgress.stageItemTotals[1];
        e.bestLevel = scoreCounters.stageBestLevels[1];
        e.progressCode = 1;
        e.bossReached = 0;
        e.bestBoostCount = scoreCounters.stageBestBoostCounts[1];
        if (mode != GAME_MODE_TIME_ATTACK) insertStage1Entry(rankingTables, mode, ship, e);
        shipIndex = ship;
    }
    // The pace trace is replaced when the rank found at the opening is 1. The mask keeps the low
    // 16 bits and does not cap: 65535 stays, 70000 becomes 4464.
    if (mode == GAME_MODE_TIME_ATTACK && rankPositions[0] == 1) {
        const int ship = std::clamp(e.ship1P, 0, RANKING_SHIPS - 1);
        for (int s = 0; s < TIME_ATTACK_PACE_SECONDS; ++s)
            rankingTables.timeAttackPace[ship][s] =
                static_cast<std::uint16_t>(timeAttackRunTrace[s] & TIME_ATTACK_PACE_MAX);
    }
    writeScoreFile();  // a failure changes nothing on screen
    return shipIndex;
}

void finishNameEntry(CMover* task) {
    // Read before the release, after which the task is not touched again.
    const int argument = task->kind;
    task->release();
    fieldBounds.fieldLeft = 170;
    fieldBounds.fieldRight = 550;
    fieldBounds.fieldTop = 0;
    fieldBounds.fieldBottom = 480;
    int shipIndex = 0;
    if (runIsRegistrable()) shipIndex = registerRun();
    if (argument != 0) {
        spawnSaveReplayScreen(argument);
        return;
    }
    // The menu choices are set when no argument was passed on. Doubling the mode picks an even
    // category, such as 4 for mode 2, and a run that was not registered opens on ship 0.
    menuChoices.rankingCategory = playSession.gameMode * 2;
    menuChoices.rankingShip = shipIndex;
    menuChoices.rankingView = 0;
    spawnSaveReplayScreen(0);
}

}  // namespace

// The cursors live in reused mover fields: player 0 has workA and workB, and both lock counts
// belong to player 1, column first. References are returned so that callers can assign through
// them.
int& nameCursorColumn(CMover* task, int player) { return player == 0 ? task->workA : task->lockCount1P; }
int& nameCursorRow(CMover* task, int player) { return player == 0 ? task->workB : task->lockCount2P; }

void startNameEntry(int nextScreenArgument) {
    clearAllPools(world, false);
    releaseStage1Assets();
    releaseStage2Assets();
    releaseStage3Assets();
    releaseStage4Assets();
    releaseStage5Assets();
    releaseTimeAttackAssets();
    // A continued run gets no name entry, just the fade to the next screen, and no task is
    // created.
    if (runContinued()) {
        spawnScreenFade(packColour(0, 0, 0), SKIP_FADE_FRAMES, FADE_FULL,
                        nextScreenArgument == 1 ? FADE_TO_GAME_OVER : FADE_TO_TITLE, 0);
        return;
    }
    CMover* task = allocateFromPool(false, world, world.uiTaskPool);
    // With the task pool full the name entry does not open, and nothing below this line is set up.
    if (task == nullptr) return;
    initMoverAt(task, nullptr, TASK_X, TASK_Y, 0, 0);
    for (int p = 0; p < 2; ++p) {
        const bool in = canRegisterScore(p);
        // The second player starts one column to the right, so the two cursors do not begin on the
        // same cell.
        nameCursorColumn(task, p) = in ? (p == 0 ? 0 : SECOND_PLAYER_START_COLUMN) : CURSOR_INACTIVE;
        nameCursorRow(task, p) = in ? 0 : CURSOR_INACTIVE;
    }
    task->onUpdate = fadeInNameEntry;
    task->onDraw = drawNameEntry;
    task->alpha = 0;
    task->hp = 0;
    task->animCounter = 0;
    inputRecords[0].repeatDelay = inputRecords[1].repeatDelay = INPUT_REPEAT_HOLD;
    world.stage.panSpeedA = world.stage.panSpeedB = 0;
    world.stage.scrollSpeed = 0.05;
    fieldBounds.fieldLeft = 0;
    fieldBounds.fieldRight = 640;
    fieldBounds.fieldTop = 0;
    fieldBounds.fieldBottom = 480;
    world.screen = noOperationScript;
    replaySession.replayMode = REPLAY_NONE;
    // Has to come before completeResult, which copies the stage number into the progress code.
    // Stage 6 is recorded as 6001 or 6002 for an extraBossWord of 1 or 2, and stays 6 for other
    // values.
    if (stageProgress.stageNumber == STAGE_EXTRA_BOSS) {
        if (extraBossWord == 1) stageProgress.stageNumber = 6001;
        if (extraBossWord == 2) stageProgress.stageNumber = 6002;
    }
    if (playSession.continueCount == 0) completeResult();
    readOfferedNames(task);
    findRankPositions();
    startNameEntryMusic();
    // Reduced to 0 or 1: an argument of 3 reaches finishNameEntry as 1.
    task->kind = static_cast<unsigned char>(nextScreenArgument != 0 ? 1 : 0);
    readScoreFile(rankingTables);
}

void fadeInNameEntry(CMover* task) {
    if (countPendingLoads() != 0) return;
    task->alpha = std::clamp(task->alpha + FADE_IN_STEP, 0, 255);
    // The count is not reset when the letter grid takes over, so the fade-in frames are part of
    // the entry's time limit.
    task->age += 1;
    if (task->alpha == 255) task->onUpdate = updateNameEntry;
}

void updateNameEntry(CMover* task) {
    task->age += 1;
    for (int p = 0; p < 2; ++p) stepPlayer(task, p);
    const bool timeUp = task->age > NAME_ENTRY_TIME_LIMIT;
    if (timeUp)
        for (int p = 0; p < 2; ++p)
            if (canRegisterScore(p) && !isConfirmed(task, p)) confirm(task, p);
    // Follows the time-up confirmation, so a name closed by the limit is registered in the same
    // frame. Going inactive afterwards keeps it from being registered again.
    for (int p = 0; p < 2; ++p) {
        if (nameCursorColumn(task, p) != CURSOR_FINISHED || nameCursorRow(task, p) != CURSOR_FINISHED) continue;
        registerName(p);
        nameCursorColumn(task, p) = nameCursorRow(task, p) = CURSOR_INACTIVE;
    }
    for (int p = 0; p < 2; ++p)
        if (nameCursorColumn(task, p) < CURSOR_INACTIVE || nameCursorRow(task, p) < CURSOR_INACTIVE) return;
    // A player left in join state 8 held the screen for good; after the time
    // limit it no longer does.
    const bool held = playSession.joinStates[0] == JOIN_STATE_EIGHT || playSession.joinStates[1] == JOIN_STATE_EIGHT;
    if (held && !timeUp) return;
    // Changing the callback here means the names file is written once, after both players are
    // done.
    task->onUpdate = registerNameEntryResults;
    writeOfferedNames();
}

void registerNameEntryResults(CMover* task) {
    task->age += 1;
    // The age still counts from the fade-in, so an unregistered run is held until frame 220 in
    // total, not for 220 frames more.
    if (!runIsRegistrable() && task->age < UNREGISTERED_READING_FRAMES) return;
    // The alpha runs on below zero and serves as the timer. From 255 it is 0 after 51 frames and
    // -5 on the 52nd, when the task ends unless the leaderboards are busy; if they stay busy, it
    // ends on the 3652nd.
    task->alpha -= FADE_OUT_STEP;
    uploadStage1Once(task);
    if ((task->alpha < 0 && !leaderboards.busy) || task->alpha < BUSY_WAIT_ALPHA) finishNameEntry(task);
}
