// The stage-5 narration: when the message is made (and only then its one
// random number, with the serial given back), whose name it says, the name
// file read safely, and how its lines type out and fade.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/sim/sim.hpp"
#include "support/game_folder_fixture.hpp"
#include "support/layout_kit_recorder.hpp"
#include "support/menu_fixture.hpp"
#include "support/stage_fixture.hpp"

namespace {

// Makes the narration message from a player who meets every condition, then changes one thing at a
// time and looks at what was made, drawn or played. The message is found through its update
// callback in the UI task pool, and tests set its frame and age by hand to reach a given text or
// moment. startNarrationMessage depends on global state and on a name file, so the fixture saves
// the globals it lists, works in a temporary game folder and puts the values back at the end.
// resetCase has to run before a case makes its own changes, as it overwrites them.
class Narration : public MenuTest {
protected:
    void SetUp() override {
        MenuTest::SetUp();
        folder_ = new TemporaryGameFolder("vantacore-narration-");
        savedSteam_ = steamAvailable;
        savedSerial_ = serialCounter;
        savedGenerator_ = randomGenerator;
        savedSession_ = playSession;
        savedReplay_ = replaySession;
        savedLayout_ = settings.screenLayout;
        std::memcpy(savedNames_[0], narrationEnteredName, NARRATION_NAME_BYTES);
        std::memcpy(savedNames_[1], narrationPlayerName, NARRATION_NAME_BYTES);
        // Comes last, because it overwrites the session, serial, generator and names that were
        // just saved.
        resetCase();
    }
    // A player who meets every condition, with a name file.
    void resetCase() {
        // message() returns the first live message it meets, so one left from an earlier case
        // would be taken for the new one.
        clearAllPools(world, false);
        narrationEnteredName[0] = narrationPlayerName[0] = '\0';
        steamAvailable = 1;
        // A multiple of 4, as the message requires; 41 is the failing case.
        serialCounter = 40;
        seedRandom(77);
        playSession = PlaySession{};
        replaySession = ReplaySession{};
        // The lowest count that passes: 1499999 is refused.
        settings.playStatistics.lifetimeStarCount = 1500000;
        writeNameFile("ACE|DEUCE");
    }
    void TearDown() override {
        steamAvailable = savedSteam_;
        serialCounter = savedSerial_;
        randomGenerator = savedGenerator_;
        playSession = savedSession_;
        replaySession = savedReplay_;
        std::memcpy(narrationEnteredName, savedNames_[0], NARRATION_NAME_BYTES);
        std::memcpy(narrationPlayerName, savedNames_[1], NARRATION_NAME_BYTES);
        delete folder_;
        MenuTest::TearDown();
        // Written after the base class has finished, so nothing it does to the layout can replace
        // the saved value.
        settings.screenLayout = savedLayout_;
    }
    void writeNameFile(const std::string& bytes) {
        std::filesystem::create_directories(folder_->root() / "data");
        // Binary mode keeps the bytes as given. The unnamed stream closes at the end of the
        // statement, so the file is complete before the message code reads it.
        std::ofstream(folder_->root() / "data" / "lastEntryLocalName.dat", std::ios::binary) << bytes;
    }
    static CMover* message() {
        for (CMover& r : world.uiTaskPool)
            if (r.state == MOVER_LIVE && r.onUpdate == updateNarrationMessage) return &r;
        return nullptr;
    }
public:
    // Public because the case table calls it through a Narration reference: a derived test class
    // may not reach a protected member through a reference to its base.
    void removeNameFile() { std::filesystem::remove(folder_->root() / "data" / "lastEntryLocalName.dat"); }

protected:
    TemporaryGameFolder* folder_ = nullptr;
    unsigned char savedSteam_ = 0;
    int savedSerial_ = 0;
    RandomGenerator savedGenerator_{};
    PlaySession savedSession_{};
    ReplaySession savedReplay_{};
    int savedLayout_ = 0;
    char savedNames_[2][NARRATION_NAME_BYTES] = {};
};

TEST_F(Narration, TheMessageComesOnlyToExperiencedPlayersWhoHaveNotContinued) {
    struct Case {
        const char* name;
        // A plain function pointer, so the lambdas capture nothing and get the fixture as their
        // argument.
        void (*set)(Narration&);
        bool shown;
    };
    const Case cases[] = {
        {"all met", [](Narration&) {}, true},
        {"serial not a multiple of 4", [](Narration&) { serialCounter = 41; }, false},
        {"fewer stars", [](Narration&) { settings.playStatistics.lifetimeStarCount = 1499999; }, false},
        {"training", [](Narration&) { playSession.trainingFlag = 1; }, false},
        {"continued", [](Narration&) { playSession.continueCount = 1; }, false},
        {"no service", [](Narration&) { steamAvailable = 0; }, false},
        {"no name file", [](Narration& t) { t.removeNameFile(); }, false},
        {"forced super-play replay 2, nothing else met",
         [](Narration& t) {
             t.removeNameFile();
             settings.playStatistics.lifetimeStarCount = 0;
             serialCounter = 41;
             replaySession.replayMode = REPLAY_PLAYBACK;
             replaySession.replayFromSuperPlayList = 1;
             replaySession.replayListIndex = 1;
         },
         true},
        {"super-play replay 4 is not forced",
         [](Narration&) {
             // With no stars the ordinary way is shut as well; otherwise the message would come
             // without being forced. The list index counts from 0, so 3 is replay 4.
             settings.playStatistics.lifetimeStarCount = 0;
             replaySession.replayMode = REPLAY_PLAYBACK;
             replaySession.replayFromSuperPlayList = 1;
             replaySession.replayListIndex = 3;
         },
         false},
    };
    for (const Case& c : cases) {
        resetCase();
        c.set(*this);
        // Read after the case's own change, since some cases move the serial to 41 and that value
        // must come back.
        const int serial = serialCounter;
        const RandomGenerator before = randomGenerator;
        startNarrationMessage();
        CMover* m = message();
        EXPECT_EQ(m != nullptr, c.shown) << c.name;
        EXPECT_EQ(drawsSince(before), c.shown ? 1 : 0) << c.name << ": one draw, only for a message";
        EXPECT_EQ(serialCounter, serial) << c.name << ": the serial is given back";
        if (m != nullptr) {
            // The frame chooses the message's text, one of nine; later tests set it by hand to get
            // a known number of lines.
            EXPECT_GE(m->frame, 0);
            EXPECT_LE(m->frame, 8);
            EXPECT_EQ(m->brightness, 255);
            EXPECT_DOUBLE_EQ(m->x, 405);
        }
    }
}

TEST_F(Narration, TheEnteredNameIsTheFirstOfTheFileWithPercentSignsUndoubled) {
    const struct {
        // A std::string with an explicit length, because one case has a zero byte inside: all 8
        // bytes go to the file, yet the name ends after AB.
        std::string file;
        std::string name;
    } cases[] = {
        {"ACE|DEUCE", "ACE"},
        {"50%%OFF|X", "50%OFF"},
        {"NOBAR", "NOBAR"},
        {std::string(70, 'W'), std::string(64, 'W')},  // only 64 bytes are read, and the name ends
        {std::string("AB\0CD|EF", 8), "AB"},
    };
    for (const auto& c : cases) {
        writeNameFile(c.file);
        serialCounter = 40;
        startNarrationMessage();
        EXPECT_EQ(std::string(narrationEnteredName), c.name) << c.file;
        clearAllPools(world, false);
    }
}

TEST_F(Narration, ThePersonaNameMustBeShortAndPlain) {
    const struct {
        const char* name;
        // Twenty characters pass and 21 do not; a tilde or a byte outside ASCII, such as the two
        // that encode an accented e, makes the name unusable, while an empty name is usable.
        bool usable;
    } cases[] = {{"Pilot_07", true},          {"abcdefghijklmnopqrst", true}, {"abcdefghijklmnopqrstu", false},
                 {"tilde~", false},           {"a$b %&'()*+,-./:;=?@", true}, {"[x]{y}!#", true},
                 {"caf\xc3\xa9", false},      {"", true}};
    for (const auto& c : cases) {
        // The name goes in as an argument of "%s", so the percent sign in one of the names is
        // copied and not read as a format.
        std::snprintf(narrationPlayerName, NARRATION_NAME_BYTES, "%s", c.name);
        EXPECT_EQ(isNarrationNameUsable(), c.usable) << c.name;
    }
}

// The glyphs drawn for a message with every line typed: an unusable persona
// name gives way to the entered name; a name with format signs is text.
TEST_F(Narration, TheMessageSaysTheEnteredNameWhenThePersonaNameCannotBeShown) {
    // This also reads the name file, so the entered name is ACE, the three glyphs expected
    // whenever the persona name is turned down.
    startNarrationMessage();
    CMover* m = message();
    ASSERT_NE(m, nullptr);
    m->frame = 1;  // "'%s'," then two lines of words
    // Later than 660, the last typing sound in the timing test below, and earlier than 771, where
    // the fade begins.
    m->age = 700;
    const auto glyphs = [&](const char* persona) {
        std::snprintf(narrationPlayerName, NARRATION_NAME_BYTES, "%s", persona);
        KitRecorder kit;
        drawNarrationMessage(m);
        int n = 0;
        // rfind with position 0 matches only at the start, so a call counts whatever text follows
        // the name of the operation.
        for (const KitCall& c : KitRecorder::calls()) n += c.op.rfind("drawImageScaledRotated", 0) == 0;
        return n;
    };
    // What remains is the number of glyphs in the two lines of words, which is the same for every
    // name.
    const int words = glyphs("") - 3;  // the quotes and the comma of an empty name
    EXPECT_EQ(glyphs("%s%n%d"), words + 3 + 6) << "the name is drawn as it is, never read as a format";
    EXPECT_EQ(glyphs("twentyoneCharacters21"), words + 3 + 3) << "too long: ACE instead";
    EXPECT_EQ(glyphs("a~b"), words + 3 + 3) << "a tilde: ACE instead";
}

TEST_F(Narration, LinesTypeWithTheirSoundThenTheMessageFadesAndGoes) {
    // Frame 0 has two typed lines and frame 3 has four, yet both must vanish on the same update.
    for (int frame : {0, 3}) {
        startNarrationMessage();
        CMover* m = message();
        ASSERT_NE(m, nullptr);
        m->frame = frame;
        std::vector<int> sounds;
        int goneAt = 0;
        for (int t = 1; t <= 1100 && goneAt == 0; ++t) {
            // Cleared before each update, so a count above 0 means that the sound was played in
            // this very update.
            for (int& n : soundPlayCounts) n = 0;
            updateNarrationMessage(m);
            if (soundPlayCounts[125] > 0) sounds.push_back(t);
            // The first step down from 255. At one step an update the brightness is 0 at 1025, and
            // the message is gone on the next, 1026.
            if (t == 771) EXPECT_EQ(m->brightness, 254);
            if (m->state != MOVER_LIVE) goneAt = t;
        }
        EXPECT_EQ(sounds, frame == 0 ? (std::vector<int>{98, 285}) : (std::vector<int>{98, 285, 473, 660}));
        EXPECT_EQ(goneAt, 1026);
        clearAllPools(world, false);
        serialCounter = 40;
    }
}

}  // namespace
