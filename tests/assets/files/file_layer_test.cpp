// The file layer over real folders: which archive serves a path, the open
// and search tables, reads, seeks and end flags, and damaged archives.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "assets/archive/archive.hpp"
#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/loop/loop.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/file_layer.hpp"
#include "platform/files/folded_paths.hpp"
#include "support/saved_settings.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// No closing zero is added, so the size is the length of the text: "inside the archive" gives 18
// bytes, a count the platform helper test relies on.
Bytes bytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Blocks of 64 bytes alternate between noise and runs, so a compressor meets both: byte 130 lies
// in block 2 and holds 2, byte 200 lies in block 3 and is random. The same size and seed give the
// same bytes, so a test can build its expected data again instead of keeping it.
Bytes content(std::size_t size, std::uint32_t seed) {
    std::mt19937 random(seed);
    Bytes out(size);
    for (std::size_t i = 0; i < size; ++i)
        out[i] = (i / 64) % 3 == 0 ? static_cast<std::uint8_t>(random()) : static_cast<std::uint8_t>(i / 64);
    return out;
}

// The times are fixed because the search test reads the last write time back from the archive and
// expects its year and month.
ArchiveBuildEntry fileEntry(const std::string& path, Bytes data) {
    ArchiveBuildEntry entry;
    entry.path = path;
    entry.data = std::move(data);
    entry.creationTime = fileTimeFromUnixSeconds(1600000000);
    entry.lastWriteTime = fileTimeFromUnixSeconds(1700000000);
    return entry;
}

// keepLogLine has no state of its own, so the lines collect here. A test clears the list before it
// installs the logger.
std::vector<std::string> logLines;
void keepLogLine(const char* text) { logLines.emplace_back(text); }

// Gives each test its own scratch folder and a running archive layer whose extension and key match
// what writeArchive produces by default. The layer is global to the process, so TearDown also
// checks that the test gave back its files and that no archive outlives the layer.
class FileLayer : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("vantacore-file-layer-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(root_);
        setArchiveExtension("jojo");
        setArchiveKeyString("vestolunbrad");
        initArchiveLayer();
    }

    void TearDown() override {
        // Counted while the layer still runs, so that a file left open is reported before the
        // layer is shut down.
        EXPECT_EQ(countOpenArchivedOrPlainFiles(), 0) << "a test left files open";
        endArchiveLayer();
        EXPECT_EQ(countOpenArchives(), 0) << "an archive is still referenced";
        // Key and extension are global too, and the extension test leaves another value behind, so
        // both go back to the usual ones.
        setArchiveKeyString("vestolunbrad");
        setArchiveExtension("jojo");
        // With an error code, remove_all reports a failed clean-up there and does not throw out of
        // TearDown.
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    // Letter case and backslashes in the relative part are kept as given, so tests can hand the
    // layer names that differ from those on disk.
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }

    void writeFile(const std::string& relative, const Bytes& data) const {
        fs::create_directories((root_ / relative).parent_path());
        std::ofstream out(root_ / relative, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        // Closed before the folder contents are forgotten, so the next look at the folder finds
        // the complete file.
        out.close();
        forgetFolderContents();  // written behind the game's back
    }

    void writeArchive(const std::string& relative, const std::vector<ArchiveBuildEntry>& entries,
                      ArchiveBuildOptions options = {}) const {
        // The default key goes in only when the caller gave neither a key string nor a fill key,
        // so a test can still choose its own. A failed ASSERT below leaves just this helper, and
        // the calling test runs on.
        if (options.keyString.empty() && !options.secondFillKey) options.keyString = "vestolunbrad";
        Bytes bytes;
        std::string error;
        ASSERT_TRUE(buildArchive(entries, options, bytes, error)) << error;
        writeFile(relative, bytes);
    }

    // The whole file through the layer, in odd-sized reads; "<no file>" when it does not open.
    Bytes readThroughLayer(const std::string& file, std::size_t chunk = 1000) const {
        const FileLayerHandle handle = openArchivedOrPlainFile(file.c_str(), 0, 0);
        // A marker instead of an empty result, so a failed open cannot pass for an empty file.
        if (handle == 0) return bytesOf("<no file>");
        Bytes out;
        Bytes buffer(chunk);
        for (;;) {
            // With elements of one byte the returned count is a number of bytes. The last piece is
            // usually shorter than the buffer, so only that many bytes are appended.
            const long long got = readArchivedOrPlainFile(buffer.data(), 1, buffer.size(), handle);
            if (got <= 0) break;
            out.insert(out.end(), buffer.begin(), buffer.begin() + got);
        }
        // The end flag is up here because the loop stops only after a read that found nothing. A
        // short read alone would not have raised it.
        EXPECT_EQ(eofArchivedOrPlainFile(handle), -1);
        EXPECT_EQ(closeArchivedOrPlainFile(handle), 0);
        return out;
    }

    fs::path root_;
};

// Calling this again yields identical data, so tests use gameTree()[0].data as the expected bytes.
// The entries cover the archive root, one folder and a nested folder, and the largest file needs
// many reads at the usual piece size.
std::vector<ArchiveBuildEntry> gameTree() {
    return {fileEntry("img_tga/x.tga", content(50000, 1)), fileEntry("img_tga/Title/logo.tga", content(7000, 2)),
            fileEntry("sound/se.wav", content(3000, 3)), fileEntry("readme.txt", bytesOf("inside the archive"))};
}

// ---------------------------------------------------------------- paths

TEST(FullPath, ResolvesDotsSeparatorsAndCase) {
    // Both results use backslashes, but only the folded one is upper-cased. Dots are resolved from
    // left to right: in "/a/./b/../c" the single dot is dropped, the double dot takes b away
    // again, and a and c remain as two components.
    const struct {
        const char* path;
        const char* folded;
        const char* original;
        std::size_t components;
    } cases[] = {
        {"/a/b", "\\A\\B", "\\a\\b", 2},
        {"\\Game\\Sh\\x.tga", "\\GAME\\SH\\X.TGA", "\\Game\\Sh\\x.tga", 3},
        {"/a/./b/../c", "\\A\\C", "\\a\\c", 2},
        {"/Sh/x/../img_tga/y.tga", "\\SH\\IMG_TGA\\Y.TGA", "\\Sh\\img_tga\\y.tga", 3},
        {"/../../a", "\\A", "\\a", 1},  // never past the root
        {"//a/b", "\\A\\B", "\\a\\b", 2},
        {"/a//b", "\\A\\\\B", "\\a\\\\b", 3},  // an empty component is kept
        {"/x/", "\\X", "\\x", 1},
        {"/\x81\\a/b", "\\\x81\\A\\B", "\\\x81\\a\\b", 2},  // a Shift-JIS pair ending in 0x5C is one character
        {"/\x81" "a", "\\\x81" "a", "\\\x81" "a", 1},       // its second byte is not upper-cased
    };
    for (const auto& c : cases) {
        FullPath full;
        ASSERT_TRUE(makeFullPath(c.path, full)) << c.path;
        EXPECT_EQ(full.folded, c.folded) << c.path;
        EXPECT_EQ(full.original, c.original) << c.path;
        EXPECT_EQ(full.separators.size(), c.components) << c.path;
    }
    FullPath full;
    // The name alone is one character over the limit, before the leading slash is counted. Like
    // the null path below, it must be refused and not cut short.
    EXPECT_FALSE(makeFullPath(("/" + std::string(FULL_PATH_MAX + 1, 'a')).c_str(), full)) << "too long";
    EXPECT_FALSE(makeFullPath(nullptr, full));
}

// Runs `body` with the working folder at `folder`, then puts it back.
void inFolder(const fs::path& folder, const std::function<void()>& body) {
    // The working folder belongs to the whole process, and TearDown deletes the folder the body
    // runs in. A failed ASSERT inside the body returns from the body alone, so the old folder is
    // still restored.
    const fs::path before = fs::current_path();
    fs::current_path(folder);
    body();
    fs::current_path(before);
}

TEST_F(FileLayer, RelativePathsStartAtTheWorkingFolder) {
    fs::create_directories(root_ / "Game");
    writeArchive("Game/Sh.jojo", gameTree());
    inFolder(root_ / "Game", [&] {
        // Taken from the working folder and not from root_, because the system reports it with
        // links resolved and the two can differ in spelling.
        std::string expected = fs::current_path().string();
        std::replace(expected.begin(), expected.end(), '/', '\\');
        FullPath full;
        ASSERT_TRUE(makeFullPath("Sh\\img_tga/x.tga", full));
        EXPECT_EQ(full.original, expected + "\\Sh\\img_tga\\x.tga");
        std::string upper = full.original;
        // The cast keeps bytes above 0x7F from reaching toupper as negative values, for which it
        // is undefined.
        for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(full.folded, upper);
        EXPECT_EQ(readThroughLayer("Sh\\img_tga\\x.tga"), gameTree()[0].data);
        // "sh/.." cancels out before any archive is looked for, which leaves SH/IMG_TGA/X.TGA to
        // be matched without regard to case.
        EXPECT_EQ(readThroughLayer("./sh/../SH/Img_Tga/X.TGA"), gameTree()[0].data);
    });
}

// ---------------------------------------------------------------- archives on disk

TEST_F(FileLayer, EveryVersionReadsBackThroughTheLayer) {
    const std::vector<ArchiveBuildEntry> entries = gameTree();
    for (int version = 0; version <= 6; ++version) {
        for (bool compress : {false, true}) {
            SCOPED_TRACE("version " + std::to_string(version) + (compress ? " compressed" : " stored"));
            // Each of the 14 archives gets its own folder, so the archive remembered from one
            // round cannot answer for the next.
            const std::string folder = std::to_string(version) + (compress ? "-compressed" : "-stored");
            ArchiveBuildOptions options;
            options.version = version;
            options.compress = compress;
            writeArchive(folder + "/Sh.jojo", entries, options);
            // The large piece takes a whole file in one read. With 997 the read borders fall at
            // odd places inside the 64-byte blocks of the test data, so the position must carry
            // over correctly between reads.
            for (const ArchiveBuildEntry& entry : entries)
                for (std::size_t chunk : {std::size_t{1} << 20, std::size_t{997}})
                    EXPECT_EQ(readThroughLayer(path(folder + "/Sh/" + entry.path), chunk), entry.data) << entry.path;
        }
    }
}

TEST_F(FileLayer, ArchiveAndFileNamesMatchWithoutLetterCase) {
    writeArchive("Game/Sh.jojo", gameTree());
    const std::string expected = "inside the archive";
    // The last path shows that dots work between backslashes as well: sH is entered, left again
    // and replaced by Sh.
    for (const char* inner : {"Sh/readme.txt", "SH\\README.TXT", "sh/ReadMe.Txt", "sH\\.\\..\\Sh/readme.txt"})
        EXPECT_EQ(readThroughLayer(path("Game/") + inner), bytesOf(expected)) << inner;
    EXPECT_EQ(readThroughLayer(path("GAME/SH/IMG_TGA/TITLE/LOGO.TGA")), gameTree()[1].data);
}

TEST_F(FileLayer, OutermostArchiveServesThePath) {
    // All three places hold the same path with different text, so the answer names its source.
    // Shorter prefixes are tried first, which puts Game/Sh.jojo before Game/Sh/img_tga.jojo and
    // both before the disk.
    writeArchive("Game/Sh.jojo", {fileEntry("img_tga/y.tga", bytesOf("outer"))});
    writeArchive("Game/Sh/img_tga.jojo", {fileEntry("y.tga", bytesOf("inner"))});
    writeFile("Game/Sh/img_tga/y.tga", bytesOf("loose"));
    EXPECT_EQ(readThroughLayer(path("Game/Sh/img_tga/y.tga")), bytesOf("outer"));
    // The folder x does not exist. It is resolved away in the text of the path before the search
    // begins.
    EXPECT_EQ(readThroughLayer(path("Game/Sh/x/../img_tga/y.tga")), bytesOf("outer"));
}

TEST_F(FileLayer, FileMissingFromItsArchiveIsNotLookedForOnDisk) {
    writeArchive("Game/Sh.jojo", gameTree());
    writeFile("Game/Sh/loose.txt", bytesOf("loose"));
    // The loose file does exist on disk, so a fallback past the archive would show up here as a
    // handle other than 0.
    EXPECT_EQ(openArchivedOrPlainFile(path("Game/Sh/loose.txt").c_str(), 0, 0), 0u);
    EXPECT_EQ(openArchivedOrPlainFile(path("Game/Sh/img_tga").c_str(), 0, 0), 0u) << "a folder is no file";
    // Folders the archive does not stand for are read from the disk.
    writeFile("Game/Other/loose.txt", bytesOf("loose"));
    EXPECT_EQ(readThroughLayer(path("game/other/LOOSE.TXT")), bytesOf("loose"));
    EXPECT_EQ(openArchivedOrPlainFile(path("Game/Other/missing.txt").c_str(), 0, 0), 0u);
    // The failed opens gave their archive reference back.
    releaseUnusedArchives();
    EXPECT_EQ(countOpenArchives(), 0);
}

TEST_F(FileLayer, RememberedArchiveNeverServesASiblingFolder) {
    writeArchive("Game/Sh.jojo", {fileEntry("a.txt", bytesOf("sh a"))});
    writeArchive("Game/ShX.jojo", {fileEntry("a.txt", bytesOf("shx a"))});
    writeFile("Game/Sh2/a.txt", bytesOf("loose a"));
    // All the folders begin with "Sh", so a plain prefix comparison would mix them up; the match
    // has to end at a separator. The order makes the archive remembered from one open the wrong
    // one for the next.
    const struct {
        const char* path;
        const char* expected;
    } opens[] = {
        {"Game/Sh/a.txt", "sh a"}, {"Game/ShX/a.txt", "shx a"}, {"Game/Sh/a.txt", "sh a"},
        {"Game/Sh2/a.txt", "loose a"}, {"Game/sh/A.TXT", "sh a"},
    };
    for (const auto& open : opens) EXPECT_EQ(readThroughLayer(path(open.path)), bytesOf(open.expected)) << open.path;
}

// The archive found last is asked first: a path under it takes it at once,
// even when an outer archive has appeared since; other paths walk again.
TEST_F(FileLayer, RememberedArchiveIsAskedBeforeTheWalk) {
    writeArchive("Game/Sh.jojo", {fileEntry("a.txt", bytesOf("sh a")), fileEntry("b.txt", bytesOf("sh b"))});
    EXPECT_EQ(readThroughLayer(path("Game/Sh/a.txt")), bytesOf("sh a"));
    // A fresh walk would meet this shorter prefix first. Sh/b.txt still comes from the remembered
    // Sh.jojo, until c.txt, which lies outside Game/Sh, forces a walk that finds Game.jojo.
    writeArchive("Game.jojo", {fileEntry("Sh/b.txt", bytesOf("game b")), fileEntry("c.txt", bytesOf("game c"))});
    EXPECT_EQ(readThroughLayer(path("Game/Sh/b.txt")), bytesOf("sh b"));
    EXPECT_EQ(readThroughLayer(path("Game/c.txt")), bytesOf("game c"));
    EXPECT_EQ(readThroughLayer(path("Game/Sh/b.txt")), bytesOf("game b")) << "now Game.jojo is the one remembered";
}

TEST_F(FileLayer, DamagedArchivesAreRefusedAndTheSearchGoesOn) {
    // An empty function leaves the archive whole and marks the case built with another key. In the
    // version case, xor with 6 ^ 7 = 1 turns a 6 into a 7 whether the byte is stored plain or
    // xored with a key byte.
    const struct {
        const char* what;
        std::function<void(Bytes&)> damage;
    } cases[] = {
        {"wrong key", {}},
        {"version 7", [](Bytes& b) { b[2] ^= static_cast<std::uint8_t>(6 ^ 7); }},
        {"truncated", [](Bytes& b) { b.erase(b.begin() + static_cast<std::ptrdiff_t>(b.size() / 2), b.end()); }},
        {"empty", [](Bytes& b) { b.clear(); }},
        {"noise", [](Bytes& b) { b = content(4000, 77); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The distance of c from the start of the array is its index, which works because c is a
        // reference into the array. Each case gets its own folder from it.
        const std::string folder = std::string("case_") + std::to_string(&c - cases);
        ArchiveBuildOptions options;
        options.keyString = c.damage ? "vestolunbrad" : "otherkey";
        Bytes bytes;
        std::string error;
        // Built by hand and not through writeArchive, because the bytes have to be damaged between
        // building and writing.
        ASSERT_TRUE(buildArchive({fileEntry("img_tga/y.tga", bytesOf("outer"))}, options, bytes, error));
        if (c.damage) c.damage(bytes);
        writeFile(folder + "/Sh.jojo", bytes);
        // The next longer prefix is tried ...
        writeArchive(folder + "/Sh/img_tga.jojo", {fileEntry("y.tga", bytesOf("inner"))});
        EXPECT_EQ(readThroughLayer(path(folder + "/Sh/img_tga/y.tga")), bytesOf("inner"));
        // ... and with no archive at all, the disk.
        writeFile(folder + "/Sh/loose.txt", bytesOf("loose"));
        EXPECT_EQ(readThroughLayer(path(folder + "/Sh/loose.txt")), bytesOf("loose"));
        EXPECT_EQ(countOpenArchives(), 1) << "only the inner archive stays open";
        // The inner archive is dropped here, or the next round would count it along with its own
        // and find 2.
        releaseUnusedArchives();
    }
}

TEST_F(FileLayer, ArchiveStaysOpenAfterItsLastFileUntilReleased) {
    writeArchive("Game/Sh.jojo", gameTree());
    // Both files lie in the same archive, which is opened once and shared, so the count below is 1
    // and not 2.
    const FileLayerHandle a = openArchivedOrPlainFile(path("Game/Sh/readme.txt").c_str(), 0, 0);
    const FileLayerHandle b = openArchivedOrPlainFile(path("Game/Sh/sound/se.wav").c_str(), 0, 0);
    ASSERT_NE(a, 0u);
    ASSERT_NE(b, 0u);
    EXPECT_EQ(countOpenArchives(), 1);
    EXPECT_EQ(closeArchivedOrPlainFile(a), 0);
    releaseUnusedArchives();
    EXPECT_EQ(countOpenArchives(), 1) << "one file still uses it";
    EXPECT_EQ(closeArchivedOrPlainFile(b), 0);
    EXPECT_EQ(countOpenArchives(), 1) << "closing the last file leaves it open";
    releaseUnusedArchives();
    EXPECT_EQ(countOpenArchives(), 0);
    // A second start is refused while the layer runs, so start and end must come in pairs.
    EXPECT_EQ(initArchiveLayer(), -1) << "the layer already runs";
}

TEST_F(FileLayer, ExtensionFallsBackToTheDefault) {
    // 63 characters is the longest extension accepted. One more, an empty text or a null pointer
    // selects DXA instead.
    const std::string long63(63, 'e');
    const std::string long64(64, 'e');
    const struct {
        const char* extension;
        std::string file;
    } cases[] = {
        {"jojo", "Sh.jojo"}, {nullptr, "Sh.DXA"}, {"", "Sh.DXA"}, {long64.c_str(), "Sh.DXA"},
        {long63.c_str(), "Sh." + long63},
    };
    for (const auto& c : cases) {
        const std::string folder = std::string("ext_") + std::to_string(&c - cases);
        // No loose copy is written, so the text can be read only when the layer looks for exactly
        // this file name.
        writeArchive(folder + "/" + c.file, {fileEntry("a.txt", bytesOf("archived"))});
        setArchiveExtension(c.extension);
        EXPECT_EQ(readThroughLayer(path(folder + "/Sh/a.txt")), bytesOf("archived")) << c.file;
    }
}

// ---------------------------------------------------------------- open files

TEST_F(FileLayer, TheLastSlotStillOpensAndTheNextOpenFails) {
    writeArchive("Game/Sh.jojo", gameTree());
    const std::string file = path("Game/Sh/readme.txt");
    std::vector<FileLayerHandle> handles;
    handles.reserve(OPEN_FILE_TABLE_SIZE);
    for (int i = 0; i < OPEN_FILE_TABLE_SIZE; ++i) {
        const FileLayerHandle handle = openArchivedOrPlainFile(file.c_str(), 0, 0);
        // A handle is the tag combined with the slot number, and slots fill upwards from 0. This
        // holds only because no file is open when the test begins.
        ASSERT_EQ(handle, FILE_LAYER_HANDLE_TAG | static_cast<FileLayerHandle>(i)) << "open " << i;
        handles.push_back(handle);
    }
    // The logger is installed around the one failing open, so exactly one line must arrive.
    logLines.clear();
    setFileLayerLog(keepLogLine);
    EXPECT_EQ(openArchivedOrPlainFile(file.c_str(), 0, 0), 0u);
    setFileLayerLog(nullptr);
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_EQ(logLines[0], "同時に開けるファイルの数が限界を超えました\n");
    // The lowest free slot is taken next.
    EXPECT_EQ(closeArchivedOrPlainFile(handles[5]), 0);
    EXPECT_EQ(closeArchivedOrPlainFile(handles[9]), 0);
    // A reopened slot yields the same handle value as before, so a handle kept past its close
    // would refer to the new file.
    handles[5] = openArchivedOrPlainFile(file.c_str(), 0, 0);
    EXPECT_EQ(handles[5], FILE_LAYER_HANDLE_TAG | 5u);
    handles[9] = openArchivedOrPlainFile(file.c_str(), 0, 0);
    EXPECT_EQ(handles[9], FILE_LAYER_HANDLE_TAG | 9u);
    for (FileLayerHandle handle : handles) closeArchivedOrPlainFile(handle);
    EXPECT_EQ(countOpenArchivedOrPlainFiles(), 0);
}

TEST_F(FileLayer, ReadsAtTheEndAndSeeksPastIt) {
    const Bytes data = content(3000, 9);
    ArchiveBuildOptions stored;
    stored.compress = false;
    stored.version = 5;
    writeArchive("Stored/Sh.jojo", {fileEntry("f.bin", data)}, stored);
    writeArchive("Packed/Sh.jojo", {fileEntry("f.bin", data)});
    writeFile("Loose/Sh/f.bin", data);
    const long long size = static_cast<long long>(data.size());
    // A stored file, a compressed one and a loose one have to give the same answers to every call
    // below.
    for (const char* kind : {"Stored", "Packed", "Loose"}) {
        SCOPED_TRACE(kind);
        const FileLayerHandle h = openArchivedOrPlainFile(path(std::string(kind) + "/Sh/f.bin").c_str(), 0, 0);
        ASSERT_NE(h, 0u);
        std::uint8_t buffer[16] = {};
        EXPECT_EQ(seekArchivedOrPlainFile(h, -4, FILE_LAYER_FROM_END), 0);
        EXPECT_EQ(readArchivedOrPlainFile(buffer, 1, 10, h), 4);
        EXPECT_EQ(0, std::memcmp(buffer, data.data() + size - 4, 4));
        // This differs from feof in the C library, where a short read already raises the flag.
        // Here it takes a read that starts at the end.
        EXPECT_EQ(eofArchivedOrPlainFile(h), 0) << "the short read did not find the end yet";
        EXPECT_EQ(readArchivedOrPlainFile(buffer, 1, 10, h), 0);
        EXPECT_EQ(eofArchivedOrPlainFile(h), -1);
        EXPECT_EQ(readArchivedOrPlainFile(buffer, 1, 10, h), 0);
        // The seek does not move the position; it is there only to clear the flag.
        EXPECT_EQ(seekArchivedOrPlainFile(h, 0, FILE_LAYER_FROM_CURRENT), 0);
        EXPECT_EQ(eofArchivedOrPlainFile(h), 0) << "a seek clears the end flag";

        // Targets are clamped to the range from 0 to the size: 3100 from the start lands on 3000,
        // and -5 on 0. The order matters because seeks from the current position build on the one
        // before: 10 - 20 gives 0, and 7 more gives 7.
        const struct {
            long long offset;
            int origin;
            long long position;
        } seeks[] = {
            {size + 100, FILE_LAYER_FROM_START, size}, {-5, FILE_LAYER_FROM_START, 0},
            {10, FILE_LAYER_FROM_START, 10},           {-20, FILE_LAYER_FROM_CURRENT, 0},
            {7, FILE_LAYER_FROM_CURRENT, 7},           {-size - 1, FILE_LAYER_FROM_END, 0},
            {1LL << 62, FILE_LAYER_FROM_END, size},    {-(1LL << 62), FILE_LAYER_FROM_CURRENT, 0},
        };
        for (const auto& s : seeks) {
            EXPECT_EQ(seekArchivedOrPlainFile(h, s.offset, s.origin), 0);
            EXPECT_EQ(tellArchivedOrPlainFile(h), s.position) << s.offset << " from " << s.origin;
        }
        // An unknown origin is refused and leaves the position at the 0 reached by the last seek.
        EXPECT_EQ(seekArchivedOrPlainFile(h, 0, 3), -1) << "no such origin";
        EXPECT_EQ(tellArchivedOrPlainFile(h), 0);
        // Whole elements only: 7 bytes left are two elements of 3.
        seekArchivedOrPlainFile(h, -7, FILE_LAYER_FROM_END);
        EXPECT_EQ(readArchivedOrPlainFile(buffer, 3, 4, h), 2);
        // An element size of zero yields a count of zero and no error.
        EXPECT_EQ(readArchivedOrPlainFile(buffer, 0, 4, h), 0);
        EXPECT_EQ(isArchivedOrPlainFileIdle(h), 1);
        EXPECT_EQ(closeArchivedOrPlainFile(h), 0);
    }
}

TEST_F(FileLayer, HandlesThatAreNotOpenAreRefused) {
    writeArchive("Game/Sh.jojo", gameTree());
    const FileLayerHandle open = openArchivedOrPlainFile(path("Game/Sh/readme.txt").c_str(), 0, 0);
    // The open file must sit in slot 0, or the check that a plain 0 does not reach it would prove
    // nothing.
    ASSERT_EQ(open, FILE_LAYER_HANDLE_TAG | 0u);
    const FileLayerHandle closed = openArchivedOrPlainFile(path("Game/Sh/sound/se.wav").c_str(), 0, 0);
    ASSERT_EQ(closeArchivedOrPlainFile(closed), 0);
    // 0 (a failed open) must not reach the file in slot 0.
    for (FileLayerHandle bad : {FileLayerHandle{0}, closed, FILE_LAYER_HANDLE_TAG | 40000u, FILE_LAYER_HANDLE_TAG | 0x0FFFFFFFu}) {
        // Besides 0, the list holds a handle whose slot was freed and two tagged slot numbers that
        // no open has given out.
        SCOPED_TRACE(bad);
        std::uint8_t buffer[4];
        EXPECT_EQ(readArchivedOrPlainFile(buffer, 1, 4, bad), -1);
        EXPECT_EQ(tellArchivedOrPlainFile(bad), -1);
        EXPECT_EQ(seekArchivedOrPlainFile(bad, 0, 0), -1);
        EXPECT_EQ(eofArchivedOrPlainFile(bad), -1);
        EXPECT_EQ(isArchivedOrPlainFileIdle(bad), -1);
        EXPECT_EQ(closeArchivedOrPlainFile(bad), -1);
        EXPECT_EQ(readFileBytes(buffer, 4, bad), -1);
    }
    // The position is still 0 and the close succeeds, so none of the refused calls moved or closed
    // the file in slot 0.
    EXPECT_EQ(tellArchivedOrPlainFile(open), 0);
    EXPECT_EQ(closeArchivedOrPlainFile(open), 0);
}

TEST_F(FileLayer, ThreadsOpenReadAndCloseTogether) {
    const std::vector<ArchiveBuildEntry> entries = gameTree();
    writeArchive("Game/Sh.jojo", entries);
    writeFile("Game/Loose/a.bin", entries[0].data);
    std::atomic<int> wrong{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        // t is copied because the loop changes it while the threads run. The other names are
        // references and stay valid until the threads are joined.
        threads.emplace_back([&, t] {
            for (int i = 0; i < 60; ++i) {
                // Adding t shifts each thread's sequence, so at the same step they ask for
                // different files. Every fifth read goes to the disk, for example step 3 of thread
                // 2, which mixes archive and plain opens in the shared tables.
                const bool loose = (i + t) % 5 == 0;
                const ArchiveBuildEntry& entry = entries[static_cast<std::size_t>(i + t) % entries.size()];
                const std::string file = loose ? path("Game/Loose/a.bin") : path("Game/Sh/" + entry.path);
                if (readThroughLayer(file, 4096) != (loose ? entries[0].data : entry.data)) ++wrong;
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong.load(), 0);
}

// ---------------------------------------------------------------- searches

TEST(Wildcard, StarSkipsToTheFirstMatchAndNeverRetries) {
    // A star moves to the first character equal to the one after it and stays there. "*C" against
    // "ABCC" stops at the first C, one C is left over, and the match fails where an ordinary
    // wildcard would succeed. Two stars in a row act as one.
    const struct {
        const char* pattern;
        const char* name;
        bool matches;
    } cases[] = {
        {"*A.TXT", "BAA.TXT", false},  // stops at the first A, not tried at the second
        {"*A.TXT", "XA.TXT", true},      {"*.TXT", "BAA.TXT", true},   {"B?A.TXT", "BAA.TXT", true},
        {"B?A.TXT", "BA.TXT", false},    {"*", "ANY", true},           {"*", "", true},
        {"A*", "ABC", true},             {"*C", "ABCC", false},        {"A**C", "ABC", true},
        {"ABC", "ABCD", false},          {"ABCD", "ABC", false},       {"?", "", false},
        {"\x81" "A", "\x81" "A", true},  {"\x81" "A", "\x81" "B", false}, {"*\x81" "A", "X\x81" "A", true},
        {"*B", "\x81" "BB", true},  // the pair 0x81 0x42 is skipped whole, the match is the last B
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchWildcard(c.pattern, reinterpret_cast<const std::uint8_t*>(c.name), std::strlen(c.name), 1),
                  c.matches)
            << c.pattern << " against " << c.name;
}

std::vector<std::string> listAll(const std::string& pattern) {
    std::vector<std::string> names;
    FileLayerFindData data{};
    // A negative number means that nothing matched, and then there is no search to close.
    const int search = findFirstArchivedOrPlain(pattern.c_str(), &data);
    if (search < 0) return names;
    // The first search call has already filled data, so the name is stored before the next one is
    // asked for. The search holds its archive open until it is closed.
    do names.emplace_back(data.name);
    while (findNextArchivedOrPlain(search, &data) == 0);
    EXPECT_EQ(closeArchivedOrPlainSearch(search), 0);
    return names;
}

TEST_F(FileLayer, SearchesListArchiveFoldersInTableOrder) {
    writeArchive("Game/Sh.jojo", {fileEntry("txt/BAA.TXT", bytesOf("1")), fileEntry("txt/xa.txt", bytesOf("22")),
                                  fileEntry("txt/Sub/in.txt", bytesOf("3")), fileEntry("top.bin", bytesOf("4"))});
    using Names = std::vector<std::string>;
    // After the dot entries the names come in the order in which the archive was built, unsorted
    // and with files and folders mixed.
    EXPECT_EQ(listAll(path("Game/Sh/txt/*")), (Names{".", "..", "BAA.TXT", "xa.txt", "Sub"}));
    // BAA.TXT is left out because the star stops at its first A. The lower-case xa.txt shows that
    // names are compared without case.
    EXPECT_EQ(listAll(path("Game/Sh/txt/*A.TXT")), (Names{"xa.txt"}));
    EXPECT_EQ(listAll(path("Game/Sh/TXT/*.txt")), (Names{"BAA.TXT", "xa.txt"}));
    EXPECT_EQ(listAll(path("Game/Sh/*")), (Names{".", "txt", "top.bin"})) << "the root has no ..";
    EXPECT_EQ(listAll(path("Game/Sh/txt/sub/?N.TXT")), (Names{"in.txt"}));
    // A missing folder and a pattern without matches look the same to the caller: both fail at the
    // first call.
    EXPECT_EQ(listAll(path("Game/Sh/nothere/*")), Names{});
    EXPECT_EQ(listAll(path("Game/Sh/txt/*.none")), Names{});

    // Searched by hand to see the details that listAll drops. Only xa.txt fits, so the next call
    // must report the end, and its size of 2 is the length of "22".
    FileLayerFindData data{};
    const int search = findFirstArchivedOrPlain(path("Game/Sh/txt/x*").c_str(), &data);
    ASSERT_GE(search, 0);
    EXPECT_STREQ(data.name, "xa.txt");
    EXPECT_EQ(data.isDirectory, 0);
    EXPECT_EQ(data.size, 2);
    EXPECT_EQ(data.lastWriteTime[0], 2023);  // 1700000000 is November 2023 in every time zone
    EXPECT_EQ(data.lastWriteTime[1], 11);
    EXPECT_EQ(findNextArchivedOrPlain(search, &data), -1);
    EXPECT_EQ(countOpenArchives(), 1);
    EXPECT_EQ(closeArchivedOrPlainSearch(search), 0);
    // A second close of the same search is refused, so it cannot give the archive back twice.
    EXPECT_EQ(closeArchivedOrPlainSearch(search), -1);
    releaseUnusedArchives();
    EXPECT_EQ(countOpenArchives(), 0) << "searches give their archive back, failed ones too";
}

TEST_F(FileLayer, SearchesListPlainFoldersWhenNoArchiveStands) {
    writeFile("Plain/replay/b.replay", bytesOf("b"));
    writeFile("Plain/replay/A.REPLAY", bytesOf("aa"));
    writeFile("Plain/replay/c.txt", bytesOf("c"));
    using Names = std::vector<std::string>;
    // b.replay was written first but is listed second: plain folders come back in name order, not
    // in order of writing.
    EXPECT_EQ(listAll(path("Plain/replay/*.replay")), (Names{"A.REPLAY", "b.replay"}));
    EXPECT_EQ(listAll(path("plain/REPLAY/*")), (Names{".", "..", "A.REPLAY", "b.replay", "c.txt"}));
    EXPECT_EQ(listAll(path("Plain/missing/*")), Names{});
}

// ---------------------------------------------------------------- whole-file reads

TEST_F(FileLayer, WholeFileReadsGoThroughTheLayer) {
    const std::vector<ArchiveBuildEntry> entries = gameTree();
    writeArchive("Game/Sh.jojo", entries);
    writeFile("Game/data/plain.bin", bytesOf("plain bytes"));
    const struct {
        std::string path;
        Bytes expected;
    } cases[] = {
        {path("Game/Sh/img_tga/x.tga"), entries[0].data},
        {path("Game/Sh/readme.txt"), entries[3].data},
        {path("Game/data/plain.bin"), bytesOf("plain bytes")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(getFileSizeByPath(c.path.c_str()), static_cast<long long>(c.expected.size()));
        const FileLayerHandle file = openReadFile(c.path.c_str());
        ASSERT_NE(file, 0u);
        // The buffer is 50 bytes longer than the file, and the read asks for all of it. The result
        // must be the file's size, not the size asked for, and the filler byte at the end must
        // survive.
        Bytes buffer(c.expected.size() + 50, 0xEE);
        EXPECT_EQ(readFileBytes(buffer.data(), buffer.size(), file), static_cast<long long>(c.expected.size()))
            << "the true count";
        EXPECT_TRUE(std::equal(c.expected.begin(), c.expected.end(), buffer.begin()));
        EXPECT_EQ(buffer.back(), 0xEE);
        EXPECT_EQ(readFileBytes(buffer.data(), 10, file), 0);
        EXPECT_EQ(closeReadFile(file), 0);
    }
    // The two calls report a missing file differently: a failed open gives 0, a failed size query
    // gives -1.
    EXPECT_EQ(openReadFile(path("Game/Sh/missing.bin").c_str()), 0u);
    EXPECT_EQ(getFileSizeByPath(path("Game/data/missing.bin").c_str()), -1);
}

TEST_F(FileLayer, PlatformHelpersReadThroughTheInstalledLayer) {
    writeArchive("Game/Sh.jojo", gameTree());
    writeFile("Game/Loose/a.txt", bytesOf("loose"));
    std::vector<unsigned char> out;
    installArchiveFileLayer();
    EXPECT_TRUE(isFileLayerInstalled());
    EXPECT_TRUE(readWholeLayerFile(path("Game/Sh/img_tga/x.tga").c_str(), out));
    EXPECT_EQ(Bytes(out.begin(), out.end()), gameTree()[0].data);
    // The vector still holds the 50000 bytes of the read before, so this also shows that a failed
    // read empties it.
    EXPECT_FALSE(readWholeLayerFile(path("Game/Sh/nothere").c_str(), out));
    EXPECT_TRUE(out.empty());

    const FileLayerHandle file = openLayerFile(path("Game/Sh/readme.txt").c_str());
    ASSERT_NE(file, 0u);
    EXPECT_EQ(layerFileSize(file), 18);
    unsigned char buffer[32];
    EXPECT_EQ(readLayerFile(file, buffer, sizeof(buffer)), 18);
    EXPECT_EQ(readLayerFile(file, buffer, sizeof(buffer)), 0);
    // True only after the second read, which returned nothing; the first one took exactly the 18
    // bytes there were.
    EXPECT_TRUE(layerFileAtEnd(file));
    EXPECT_EQ(closeLayerFile(file), 0);

    // Without a layer, only plain files are served.
    uninstallFileLayer();
    // There is no Game/Sh folder on disk, so the path that worked a moment ago fails without the
    // archive layer. Plain files are still found whatever their letter case.
    EXPECT_FALSE(readWholeLayerFile(path("Game/Sh/img_tga/x.tga").c_str(), out));
    EXPECT_TRUE(readWholeLayerFile(path("game/loose/A.TXT").c_str(), out));
    EXPECT_EQ(Bytes(out.begin(), out.end()), bytesOf("loose"));
    const FileLayerHandle plain = openLayerFile(path("Game/Loose/a.txt").c_str());
    ASSERT_NE(plain, 0u);
    EXPECT_EQ(seekLayerFile(plain, 100, FILE_LAYER_FROM_START), 0);
    // Plain files clamp seeks as the archive layer does: the position stops at 5, the length of
    // "loose".
    EXPECT_EQ(tellLayerFile(plain), 5);
    EXPECT_EQ(closeLayerFile(plain), 0);
    EXPECT_EQ(closeLayerFile(plain), -1);
}

// ---------------------------------------------------------------- start-up

// The game hands its key and the extension "jojo" to the layer at start-up
// and installs it under every platform load: its own archive is read,
// loose files beside it are not, and an archive made with another key is
// refused so that its folder comes from the disk.
TEST(GameStartUp, ServesFilesOutOfArchivesMadeWithTheGamesKey) {
    SavedSettings keptSettings;  // the run changes them
    std::random_device seed;
    const fs::path folder = fs::temp_directory_path() / ("vantacore-start-up-" + std::to_string(seed()));
    fs::create_directories(folder / "Sh");
    fs::create_directories(folder / "Ot");
    auto write = [&](const fs::path& file, const Bytes& data) {
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    };
    for (const char* key : {"vestolunbrad", "otherkey"}) {
        ArchiveBuildOptions options;
        options.keyString = key;
        Bytes bytes;
        std::string error;
        ASSERT_TRUE(buildArchive({fileEntry("probe.txt", bytesOf("archived"))}, options, bytes, error)) << error;
        // The first letter of the key picks the name: the game's key makes Sh.jojo, the other one
        // makes Ot.jojo, which the game must be unable to read.
        write(folder / (key[0] == 'v' ? "Sh.jojo" : "Ot.jojo"), bytes);
    }
    // Both folders also hold a loose file with different text, so what is read tells whether the
    // archive or the disk served it.
    write(folder / "Sh" / "probe.txt", bytesOf("loose"));
    write(folder / "Ot" / "probe.txt", bytesOf("loose"));

    const fs::path before = fs::current_path();
    ASSERT_TRUE(enterFolder(folder.string()));
    runStaticInitialisers();
    settings = Settings{};
    std::vector<unsigned char> own, other;
    HeadlessOptions options;
    // Ends the run after two frames, so WinMain returns by itself.
    options.frameLimit = 2;
    // The reads happen inside the running game, since its own start-up is what has to install the
    // layer. Only pass 1 reads, and own and other outlive the run, so they can be captured by
    // reference.
    options.afterPresent = [&](int pass) {
        if (pass != 1) return;
        readWholeLayerFile("sh/PROBE.TXT", own);
        readWholeLayerFile("Ot/probe.txt", other);
    };
    useHeadlessBackend(options);
    EXPECT_EQ(WinMain(), 0);
    useWindowBackend();
    // The working folder is moved back before the scratch folder under it is deleted.
    enterFolder(before.string());
    fs::remove_all(folder);
    EXPECT_EQ(Bytes(own.begin(), own.end()), bytesOf("archived"));
    EXPECT_EQ(Bytes(other.begin(), other.end()), bytesOf("loose"));
}

}  // namespace
