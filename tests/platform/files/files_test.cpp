// The game's own files written through a temporary and a rename: saves that
// are killed or fail part-way, many times over, in a fresh folder per test.
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/files.hpp"
#include "platform/files/folded_paths.hpp"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

Bytes filled(std::size_t size, unsigned char value) { return Bytes(size, value); }

class SavedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        previous_ = fs::current_path();
        std::random_device seed;
        for (;;) {
            folder_ = fs::temp_directory_path() / ("vantacore-files-" + std::to_string(seed()));
            if (fs::create_directory(folder_)) break;
        }
        fs::current_path(folder_);
        fs::create_directory("data");
    }
    void TearDown() override {
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(folder_, ignored);
    }

    // The hidden entries of "data" whose names begin with "." + name.
    static int temporariesOf(const std::string& name) {
        int n = 0;
        for (const auto& entry : fs::directory_iterator("data")) {
            const std::string found = entry.path().filename().string();
            n += found.rfind("." + name, 0) == 0;
        }
        return n;
    }

    static int entries() {
        int n = 0;
        for ([[maybe_unused]] const auto& entry : fs::directory_iterator("data")) ++n;
        return n;
    }

    fs::path previous_;
    fs::path folder_;
};

// A save in a child process that the system kills once `cut` bytes of the
// file are written (the file size limit), as a crash or a power cut would.
void saveKilledPartWay(const char* path, const Bytes& data, rlim_t cut) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const rlimit noCore{0, 0};
        const rlimit limit{cut, cut};
        ::setrlimit(RLIMIT_CORE, &noCore);
        ::setrlimit(RLIMIT_FSIZE, &limit);
        writeWholeFile(path, data.data(), data.size());
        ::_exit(0);  // not reached: the write past the limit ends the process
    }
    int status = 0;
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    pid_t done = 0;
    while ((done = ::waitpid(child, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < giveUp)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (done == 0) {
        ::kill(child, SIGKILL);
        ::waitpid(child, &status, 0);
        FAIL() << "the interrupted save did not end";
    }
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ) << "status " << status;
}

// A save in this process whose writes fail once `cut` bytes are written.
bool saveFailingPartWay(const char* path, const Bytes& data, rlim_t cut) {
    rlimit before{};
    ::getrlimit(RLIMIT_FSIZE, &before);
    void (*previous)(int) = std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{cut, before.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    const bool saved = writeWholeFile(path, data.data(), data.size());
    ::setrlimit(RLIMIT_FSIZE, &before);
    std::signal(SIGXFSZ, previous);
    return saved;
}

TEST_F(SavedFiles, InterruptedSavesLeaveOneTemporaryPerTargetAndTheLastGoodFile) {
    struct Target {
        const char* path;   // as the game names it
        const char* name;   // on disk, in data/
        std::size_t size;
    };
    const Target targets[] = {
        {"data\\config0000.dat", "config0000.dat", 960},
        {"data\\bkeep0000.dat", "bkeep0000.dat", 27576},
    };
    std::mt19937 random(31);
    std::vector<Bytes> good;
    for (const Target& t : targets) {
        good.push_back(filled(t.size, 1));
        ASSERT_TRUE(writeWholeFile(t.path, good.back().data(), t.size));
    }
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const std::size_t which = static_cast<std::size_t>(round % 2);
        const Target& t = targets[which];
        const Bytes next = filled(t.size, static_cast<unsigned char>(round + 2));
        const rlim_t cut = 1 + random() % (t.size - 1);
        if (round % 10 == 9) {
            // Now and then a save that gets through: it becomes the last good file.
            ASSERT_TRUE(writeWholeFile(t.path, next.data(), t.size));
            good[which] = next;
            EXPECT_EQ(temporariesOf(t.name), 0);
        } else if (round % 3 == 0) {
            EXPECT_FALSE(saveFailingPartWay(t.path, next, cut));
            EXPECT_EQ(temporariesOf(t.name), 0) << "a failed save cleans up";
        } else {
            saveKilledPartWay(t.path, next, cut);
            if (HasFatalFailure()) return;
            EXPECT_LE(temporariesOf(t.name), 1);
        }
        for (std::size_t i = 0; i < 2; ++i)
            ASSERT_EQ(readBytes(fs::path("data") / targets[i].name), good[i]) << targets[i].name;
    }
    EXPECT_LE(entries(), 4);  // the two files and at most one temporary each
}

TEST_F(SavedFiles, TemporariesLeftByEarlierSavesOfTheFileAreCleared) {
    // Leftovers of the older temporary naming ("." + name + "." and six
    // letters or digits) go with the next save of their file; other hidden
    // files, and the leftovers of other files, stay.
    const Bytes old = filled(64, 9);
    for (const char* leftover : {".config0000.dat.a1B2c3", ".config0000.dat.ZZZZZZ", ".config0000.dat.000000"})
        writeBytes(fs::path("data") / leftover, old);
    const char* const kept[] = {".config0000.dat.notes", ".config0000.dat.a1B2c", ".config0001.dat.a1B2c3", ".hidden"};
    for (const char* other : kept) writeBytes(fs::path("data") / other, old);
    fs::create_directory("data/.config0000.dat.folder");

    const Bytes data = filled(960, 5);
    ASSERT_TRUE(writeWholeFile("data\\config0000.dat", data.data(), data.size()));
    EXPECT_EQ(readBytes("data/config0000.dat"), data);
    for (const char* other : kept) EXPECT_TRUE(fs::exists(fs::path("data") / other)) << other;
    EXPECT_TRUE(fs::is_directory("data/.config0000.dat.folder"));
    EXPECT_EQ(entries(), 1 + 4 + 1);
}

// A name looked up and not found costs the disk nothing the next time, in
// any later pass, until the game itself changes the disk (or starts again);
// a change made behind its back is seen after that.
TEST_F(SavedFiles, AMissingNameIsLookedForOnDiskOnceUntilTheGameWritesAgain) {
    forgetFolderContents();
    fs::create_directories("Sh/img_tga/bg");
    unsigned char byte = 0;
    auto probesOfRead = [&](const char* path, long long expected) {
        const long long before = folderProbeCount();
        EXPECT_EQ(readWholeFile(path, &byte, 1), expected) << path;
        return folderProbeCount() - before;
    };
    struct Step {
        const char* what;
        void (*change)();
        const char* path;
        long long read;  // what readWholeFile returns
        bool probes;     // whether the lookup went to the disk
    };
    const Step steps[] = {
        {"first lookup of a missing file", [] {}, "SH\\IMG_TGA\\BG\\LAMP.TGA", -1, true},
        {"the same lookup again", [] {}, "SH\\IMG_TGA\\BG\\LAMP.TGA", -1, false},
        {"again after a new pass", forgetFolderListings, "SH\\IMG_TGA\\BG\\LAMP.TGA", -1, false},
        {"a missing folder on the way", [] {}, "Sh\\nothing\\here.tga", -1, true},
        {"that path again", [] {}, "Sh\\nothing\\here.tga", -1, false},
        {"written behind the game's back: not seen yet",
         [] { writeBytes("Sh/img_tga/bg/lamp.tga", {7}); }, "SH\\IMG_TGA\\BG\\LAMP.TGA", -1, false},
        {"after a save by the game", [] { ASSERT_TRUE(writeWholeFile("data\\score.dat", "s", 1)); },
         "SH\\IMG_TGA\\BG\\LAMP.TGA", 1, true},
        {"a file that exists is looked up every time", [] {}, "SH\\IMG_TGA\\BG\\LAMP.TGA", 1, true},
        {"removed behind the game's back, then a new start", [] {
             fs::remove("Sh/img_tga/bg/lamp.tga");
             forgetFolderContents();
         }, "SH\\IMG_TGA\\BG\\LAMP.TGA", -1, true},
        {"a folder made by the game", [] { ASSERT_TRUE(makeFolder("Sh\\nothing")); }, "Sh\\nothing\\here.tga", -1,
         true},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        const long long probes = probesOfRead(step.path, step.read);
        if (step.probes)
            EXPECT_GT(probes, 0);
        else
            EXPECT_EQ(probes, 0);
    }
}

}  // namespace
