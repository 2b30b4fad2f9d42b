// Sounds read out of the data archives through the game's file layer:
// effects decoded whole, and a music track streamed from a compressed
// archive entry while it loops.
#include <fstream>
#include <iterator>

#include "assets/archive/archive.hpp"
#include "assets/audio/sound_test_folder.hpp"
#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "core/world/world.hpp"
#include "platform/sound.hpp"

namespace {

class SoundArchiveTest : public SoundTestFolder {
protected:
    void SetUp() override {
        SoundTestFolder::SetUp();
        setArchiveExtension("jojo");
        setArchiveKeyString("vestolunbrad");
        installArchiveFileLayer();
    }
    void TearDown() override {
        deleteAllSounds();  // streamed tracks hold their archive entry open
        uninstallFileLayer();
        endArchiveLayer();
        SoundTestFolder::TearDown();
    }
    // Packs the file written at `path` into `archive` as `entry`, and removes it from disk.
    static void pack(const std::string& archive, std::vector<std::pair<std::string, std::string>> files) {
        std::vector<ArchiveBuildEntry> entries;
        for (const auto& [path, entry] : files) {
            std::ifstream in(path, std::ios::binary);
            ArchiveBuildEntry e;
            e.path = entry;
            e.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            entries.push_back(e);
            std::filesystem::remove(path);
        }
        ArchiveBuildOptions options;
        options.keyString = "vestolunbrad";
        std::vector<std::uint8_t> bytes;
        std::string error;
        ASSERT_TRUE(buildArchive(entries, options, bytes, error)) << error;
        std::ofstream(archive, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                                       static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SoundArchiveTest, EffectsAndStreamedMusicComeOutOfTheArchives) {
    writeEffect("Sh/sound/44100hz_volume70percent/SE059.wav", 0.3);
    writeEffect("Sh/sound/lock/myLock00.wav", 0.3);
    pack("Sh.jojo", {{"Sh/sound/44100hz_volume70percent/SE059.wav", "sound/44100hz_volume70percent/SE059.wav"},
                     {"Sh/sound/lock/myLock00.wav", "sound/lock/myLock00.wav"}});
    ASSERT_FALSE(std::filesystem::exists("Sh/sound/lock/myLock00.wav"));
    resetSoundEffectHandleSlots();
    loadSoundEffects();
    EXPECT_GT(numberedSoundEffects[59], 0);
    EXPECT_EQ(getSoundLengthMs(numberedSoundEffects[59]), 300);
    EXPECT_GT(soundEffectSlots[SE_LOCK_MYLOCK00], 0);

    // The arranged title, 70 s of Ogg: streamed out of Du2.jojo, looping 21100 - 62620 ms.
    settings.arrangedSoundtrack = 1;
    settings.musicVolumeLevel = 60;
    std::filesystem::create_directories("Du2/music");
    ASSERT_TRUE(writeOggFile("Du2/music/001_title.ogg", synthTone(300.0, 70.0, 22050, 1, 0.4), 0.0f));
    pack("Du2.jojo", {{"Du2/music/001_title.ogg", "music/001_title.ogg"}});
    resetMusicHandleSlots();
    musicChannels[0] = musicChannels[1] = nullptr;
    loadTitleMusic();
    ASSERT_GT(musicTracks[0], 0);
    EXPECT_TRUE(soundInfo(musicTracks[0]).streamed);
    EXPECT_EQ(getSoundLengthMs(musicTracks[0]), 70000);
    seekSoundMs(musicTracks[0], 62000);
    ASSERT_EQ(playMusicTrack(0, 0, world), 1);
    renderSoundFrames(SOUND_OUTPUT_RATE);
    EXPECT_NEAR(getSoundPositionMs(musicTracks[0]), 21100 + 380, 2);
    EXPECT_EQ(isSoundPlaying(musicTracks[0]), 1);
    stopAllMusic();
}

}  // namespace
