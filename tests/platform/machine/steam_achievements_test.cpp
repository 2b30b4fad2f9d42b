// The service stand-in's achievement store: set names go to their file at
// once, byte for byte, also into a fresh folder without data/, are read back
// at the next start, and a damaged file gives only its whole, plain names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backend.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/steam.hpp"
#include "support/game_folder_fixture.hpp"

namespace {

// The tests act as the game does: they start the service, reach the store through SteamUserStats()
// and compare the file's raw bytes with what should be there. The fixture only makes data/ and
// switches to a headless backend with the service available. It leaves SteamAPI_Init to the test
// body, because a prepared store file, a removed folder or another backend has to be in place
// before the service starts. Stopping and starting it again within a test stands for the next run
// of the game.
const char* const STORE = "data/steam-standin-achievements.dat";

// A file that cannot be opened gives an empty string, so a missing store fails the comparison with
// the expected names.
std::string fileBytes(const char* path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class AchievementStore : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories("data");
        HeadlessOptions options;
        options.steamAvailable = true;
        useHeadlessBackend(options);
    }
    void TearDown() override {
        SteamAPI_Shutdown();
        useWindowBackend();
    }
    // As a member it is made before SetUp and destroyed after TearDown, so the service stops while
    // the folder still exists.
    TemporaryGameFolder folder{"vantacore-achievements-"};
};

TEST_F(AchievementStore, SetNamesAreWrittenAtOnceAndReadAtTheNextStart) {
    ASSERT_TRUE(SteamAPI_Init());
    ISteamUserStats* stats = SteamUserStats();
    ASSERT_NE(stats, nullptr);
    // Starts as true so that the false below must have been written by the call.
    bool achieved = true;
    EXPECT_TRUE(stats->GetAchievement("ACH_LOCKONSHOOT", &achieved));
    EXPECT_FALSE(achieved);
    EXPECT_TRUE(stats->SetAchievement("ACH_LOCKONSHOOT"));
    EXPECT_EQ(fileBytes(STORE), "ACH_LOCKONSHOOT\n") << "no store call is needed";
    EXPECT_TRUE(stats->SetAchievement("ACH_TOTAL_STAR"));
    // Setting a name a second time succeeds but adds no second line.
    EXPECT_TRUE(stats->SetAchievement("ACH_LOCKONSHOOT"));
    EXPECT_EQ(fileBytes(STORE), "ACH_LOCKONSHOOT\nACH_TOTAL_STAR\n");
    const std::string tooLong(64, 'A');
    for (const char* bad : {"", "ACH LOCK", "ACH_\xE9", "../x", tooLong.c_str()})
        EXPECT_FALSE(stats->SetAchievement(bad)) << bad;
    EXPECT_EQ(fileBytes(STORE), "ACH_LOCKONSHOOT\nACH_TOTAL_STAR\n");

    SteamAPI_Shutdown();
    EXPECT_EQ(SteamUserStats(), nullptr);
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_TRUE(SteamUserStats()->GetAchievement("ACH_TOTAL_STAR", &achieved));
    EXPECT_TRUE(achieved);
    EXPECT_TRUE(SteamUserStats()->GetAchievement("ACH_BREAKRATE", &achieved));
    EXPECT_FALSE(achieved);
}

TEST_F(AchievementStore, ADamagedFileGivesOnlyItsWholePlainNames) {
    {
        std::ofstream out(STORE, std::ios::binary);
        // Only ACH_A and ACH_C count: the others are empty, hold a space or a control byte, run to
        // 70 characters, repeat ACH_A or lack the final newline.
        out << "ACH_A\n\nACH B\n" << std::string(70, 'X') << "\nACH_\x01\nACH_A\nACH_C\nACH_CUT";
    }
    ASSERT_TRUE(SteamAPI_Init());
    bool achieved = false;
    for (const char* name : {"ACH_A", "ACH_C"}) {
        EXPECT_TRUE(SteamUserStats()->GetAchievement(name, &achieved));
        EXPECT_TRUE(achieved) << name;
    }
    EXPECT_TRUE(SteamUserStats()->GetAchievement("ACH_CUT", &achieved));
    EXPECT_FALSE(achieved) << "a line without its end is not whole";
    EXPECT_TRUE(SteamUserStats()->SetAchievement("ACH_D"));
    EXPECT_EQ(fileBytes(STORE), "ACH_A\nACH_C\nACH_D\n") << "the rewrite keeps what was read";
}

TEST_F(AchievementStore, WithoutTheServiceThereIsNoInterface) {
    useHeadlessBackend({});
    EXPECT_FALSE(SteamAPI_Init());
    EXPECT_EQ(SteamUserStats(), nullptr);
    EXPECT_FALSE(std::filesystem::exists(STORE));
}

}  // namespace

TEST_F(AchievementStore, TheFirstNameOfAFreshFolderMakesItsDataFolder) {
    std::filesystem::remove_all("data");
    // The folder was removed directly on disk, so anything remembered about its contents is
    // dropped before the service starts.
    forgetFolderContents();
    ASSERT_TRUE(SteamAPI_Init());
    EXPECT_TRUE(SteamUserStats()->SetAchievement("ACH_LOCKONSHOOT"));
    EXPECT_EQ(fileBytes(STORE), "ACH_LOCKONSHOOT\n");
}
