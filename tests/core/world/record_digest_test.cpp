// The named state records and the digest: every field of every record of
// play state reaches the digest, the report lists exactly those records,
// and the drawing-only HUD state stays out.
#include <cstring>
#include <set>
#include <sstream>
#include <string>

#include "bosses/bosses.hpp"
#include "assets/groups/groups.hpp"
#include "core/effects/effects.hpp"
#include "core/input/input.hpp"
#include "core/loop/loop.hpp"
#include "core/sim/sim.hpp"
#include "core/world/world.hpp"
#include "enemies/enemies.hpp"
#include "frontend/frontend.hpp"
#include "player/break/break.hpp"
#include "player/hud/hud.hpp"
#include "player/joining/joining.hpp"
#include "player/scoring/scoring.hpp"
#include "replay/replay.hpp"
#include "stages/stages.hpp"
#include "support/player_fixture.hpp"

namespace {

// The tests change the global play state in place, because stateDigest reads those globals and a
// change to a copy would go unnoticed. The digest tests take a base value first, change something,
// then compare against that base. The record names given as strings must agree with the kept-out
// table and with the keys the report prints.
class RecordDigest : public PlayerState {};

// What by rule differs between a played game and its playback, or only the
// drawing and the live pads read: the fields kept out (a null field: the
// whole record).
struct KeptOut {
    const char* record;
    const char* field;
};
// Rows are matched by text, so a misspelt row excuses nothing and its field is then expected to
// move the digest. bossBests and hiScoreRecord are excused whole, yet the report test still
// expects both names.
constexpr KeptOut KEPT_OUT[] = {
    {"stageProgress", "stageProgressByMode"}, {"bossBests", nullptr},
    {"menuChoices", "pauseMenuOpen"},         {"stage", "pauseLockFrames"},
    {"playSession", "shipImageVariant"},      {"worldPass", "startHeld"},
    {"playScene", "playTimeFrames"},          {"playScene", "playingFrames"},
    {"playerPlayRecord1", "itemCount"},       {"playerPlayRecord2", "itemCount"},
    {"runningResult", "dateTime"},            {"resultCopy", "dateTime"},
    {"hiScoreRecord", nullptr},               {"breakLinks", "breakStarterShip"},
    {"stage", "musicChannelLevels"},          {"stage", "musicFadeOutSpeed"},
};

// Both names must match in the same row: "stage" with "pauseLockFrames" gives true, "menuChoices"
// with "pauseLockFrames" gives false. The null test comes before the second strcmp, which must not
// be handed a null pointer.
bool keptOutOfDigest(const char* recordName, const char* field) {
    for (const KeptOut& k : KEPT_OUT)
        if (std::strcmp(recordName, k.record) == 0 && (k.field == nullptr || std::strcmp(field, k.field) == 0)) return true;
    return false;
}

// Flips one bit of the field's first and of its last byte in turn (the
// first and last element of an array) and checks that each flip moves the
// digest (leaves it, for the field kept out); the field is put back after each.
template <class Record>
void expectEveryFieldDigested(const char* recordName, Record& record) {
    // Taken while the record is untouched; the later comparisons hold only if nothing but the
    // flipped bit changes in between.
    const std::uint64_t base = stateDigest(world);
    record.forEachField([&](const char* field, auto& value) {
        // Viewing the field as unsigned char lets one loop handle numbers, pointers and arrays
        // alike.
        unsigned char* bytes = reinterpret_cast<unsigned char*>(&value);
        const bool out = keptOutOfDigest(recordName, field);
        // A four-byte field is probed at bytes 0 and 3, an array at the first byte of its first
        // element and the last byte of its last. A one-byte field gets offset 0 twice. Bytes in
        // between are not probed.
        for (std::size_t at : {std::size_t{0}, sizeof value - 1}) {
            bytes[at] ^= 1;
            // The checks are EXPECT, not ASSERT, so a failure still reaches the line that puts the
            // bit back and the remaining fields are tested on a sound base.
            if (out) EXPECT_EQ(stateDigest(world), base) << recordName << "." << field << ", byte " << at;
            else EXPECT_NE(stateDigest(world), base) << recordName << "." << field << ", byte " << at;
            // The same XOR a second time restores the byte exactly, whatever value it held.
            bytes[at] ^= 1;
        }
        EXPECT_EQ(stateDigest(world), base) << recordName << "." << field << " put back";
    });
}

// The string beside each record is the key into KEPT_OUT, so it must be spelt as it is there. The
// array elements get numbered names: inputRecords[0] is "inputRecord1" and playerPlayRecords[1] is
// "playerPlayRecord2".
TEST_F(RecordDigest, EveryFieldOfEveryPlayStateRecordMovesTheDigest) {
    expectEveryFieldDigested("playSession", playSession);
    expectEveryFieldDigested("stageProgress", stageProgress);
    expectEveryFieldDigested("scoreCounters", scoreCounters);
    expectEveryFieldDigested("breakMeter", breakMeter);
    expectEveryFieldDigested("slowMotion", slowMotion);
    expectEveryFieldDigested("replayState", replayState);
    expectEveryFieldDigested("menuChoices", menuChoices);
    expectEveryFieldDigested("stage", world.stage);
    expectEveryFieldDigested("stageWords", stageWords);
    expectEveryFieldDigested("stageSnapshot", stageSnapshot);
    expectEveryFieldDigested("bossClock", bossClock);
    expectEveryFieldDigested("enemyState", enemyState);
    expectEveryFieldDigested("menuState", menuState);
    expectEveryFieldDigested("bigTankState", bigTankState);
    expectEveryFieldDigested("middleEnemy04State", middleEnemy04State);
    expectEveryFieldDigested("mapTankState", mapTankState);
    expectEveryFieldDigested("middleEnemy10State", middleEnemy10State);
    expectEveryFieldDigested("bossWreckState", bossWreckState);
    expectEveryFieldDigested("stage1BossState", stage1BossState);
    expectEveryFieldDigested("inputRecord1", inputRecords[0]);
    expectEveryFieldDigested("inputRecord2", inputRecords[1]);
    expectEveryFieldDigested("worldPass", worldPass);
    expectEveryFieldDigested("fieldBounds", fieldBounds);
    expectEveryFieldDigested("playScene", playScene);
    expectEveryFieldDigested("breakLinks", breakLinks);
    expectEveryFieldDigested("scoreLinks", scoreLinks);
    expectEveryFieldDigested("runningResult", runningResult);
    expectEveryFieldDigested("resultCopy", resultCopy);
    expectEveryFieldDigested("hiScoreRecord", hiScoreRecord);
    expectEveryFieldDigested("playerPlayRecord1", playerPlayRecords[0]);
    expectEveryFieldDigested("playerPlayRecord2", playerPlayRecords[1]);
    expectEveryFieldDigested("cannonWords", cannonWords);
    expectEveryFieldDigested("bossBests", bossBests);
    expectEveryFieldDigested("stageClearWords", stageClearWords);
    expectEveryFieldDigested("transitionWords", transitionWords);
    expectEveryFieldDigested("stage2BossState", stage2BossState);
    expectEveryFieldDigested("extraBossState", extraBossState);
    expectEveryFieldDigested("stage3BossState", stage3BossState);
}

// Record names are read back out of the report text, so the test depends on its layout: one
// leading space marks a part, two mark a field line.
TEST_F(RecordDigest, TheReportNamesExactlyTheDigestedRecordsAndTheHudStateStaysOut) {
    std::set<std::string> parts;
    std::istringstream report(stateDigestReport(world, 1, false));
    std::string line;
    while (std::getline(report, line)) {
        // The size test comes first so that line[1] exists. Lines indented by two spaces, or not
        // at all, are passed over.
        if (line.size() < 2 || line[0] != ' ' || line[1] == ' ') continue;
        // The key is the text between the leading space and the next one: in " stage 5" that space
        // is at index 6, so five characters are taken. With no second space the length is huge and
        // substr stops at the end of the line.
        const std::string key = line.substr(1, line.find(' ', 1) - 1);
        // These keys label the parts of the report that are not named records, so they are left
        // out of the comparison.
        if (key != "pool" && key != "ship1" && key != "ship2" && key != "snapshotMovers" && key != "words" &&
            key != "world")
            parts.insert(key);
    }
    const std::set<std::string> expected = {"stage",      "stageWords",    "stageSnapshot", "bossClock",
                                            "playSession", "stageProgress", "scoreCounters", "breakMeter",
                                            "slowMotion",  "replayState",   "menuChoices",   "enemyState",
                                            "menuState",  "bigTankState", "middleEnemy04State", "mapTankState",
                                            "middleEnemy10State",
                                            "bossWreckState", "stage1BossState", "inputRecord1", "inputRecord2",
                                            "worldPass", "fieldBounds", "playScene", "breakLinks", "scoreLinks",
                                            "runningResult", "resultCopy", "hiScoreRecord", "playerPlayRecord1",
                                            "playerPlayRecord2", "cannonWords", "bossBests", "stageClearWords",
                                            "transitionWords", "stage2BossState", "extraBossState",
                                            "stage4BossState", "timeAttackState", "stage3BossState"};
    // Comparing whole sets fails on a missing name as well as on an extra one, so a record added
    // to the report has to be added to the list above. A name printed twice would not show, since
    // the set merges it.
    EXPECT_EQ(parts, expected);

    const std::uint64_t base = stateDigest(world);
    const HudState saved = hudState;
    hudState.lockFlash[0] += 1;
    hudState.panelSlide += 1;
    hudState.breakWarningCue += 1;
    EXPECT_EQ(stateDigest(world), base);
    // hudState is a global, so the copy taken before the changes goes back for whatever runs next.
    hudState = saved;
}

// A glow sprite is drawing alone (a played game spends a ring of them on a
// new best progress, its playback none); any other menu sprite counts.
TEST_F(RecordDigest, GlowSpritesStayOutOfTheDigestOtherMenuSpritesCount) {
    const std::uint64_t base = stateDigest(world);
    const std::string report = stateDigestReport(world, 1, true);
    spawnGlowSprite(particleRedSlots, 300, 200, 1.0, -1.0, 0.96, 0.96, 1.8);
    // The spawn's result is not used here, so the sprite is found by its live state and its update
    // function.
    CMover* glow = nullptr;
    for (CMover& m : world.menuSpritePool)
        if (m.state == MOVER_LIVE && m.onUpdate == updateGlowSprite) glow = &m;
    ASSERT_NE(glow, nullptr);
    EXPECT_EQ(stateDigest(world), base);
    EXPECT_EQ(stateDigestReport(world, 1, true), report);
    // Only the update function changes, which shows that it is what tells a glow from a counted
    // sprite.
    glow->onUpdate = releaseOnDestroyed;  // the same record, no longer a glow
    EXPECT_NE(stateDigest(world), base);
    glow->release();
}

// The searched text includes the two leading spaces and the line end, so a longer number such as
// 170 cannot pass for 17. The game mode is printed as its number, 3, and not as a name.
TEST_F(RecordDigest, AFieldsReportLineGivesItsValue) {
    scoreCounters.stageBestLevels[3] = 17;
    playSession.gameMode = GAME_MODE_TIME_ATTACK;
    breakMeter.breakGauge = 1234.5;
    const std::string report = stateDigestReport(world, 1, true);
    for (const char* expected :
         {"  scoreCounters.stageBestLevels[3] 17\n", "  playSession.gameMode 3\n", "  breakMeter.breakGauge 1234.5\n"})
        EXPECT_NE(report.find(expected), std::string::npos) << expected;
}

}  // namespace
