// Handle slots and the image loader over a game folder: which file a name
// reads (image folder or not, tga or png), slots filled only when empty,
// the two releasers, and images out of a data archive.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"
#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/files/folded_paths.hpp"
#include "platform/loading.hpp"
#include "support/pending_loads.hpp"
#include "support/test_paths.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const std::string IMAGES = std::string(VANTACORE_TEST_DATA_DIR) + "/images/";

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The images of the test folder tell themselves apart by their size.
struct Size {
    int width, height;
    bool operator==(const Size&) const = default;
};
const Size PNGTEST{91, 69};
const Size STREAM{592, 37};
const Size NONE{-1, -1};

Size sizeOf(int handle) {
    Size s{-1, -1};
    getImageSize(handle, &s.width, &s.height);
    return s;
}

std::ostream& operator<<(std::ostream& out, const Size& s) { return out << s.width << " x " << s.height; }

class ImageLoader : public ::testing::Test {
protected:
    static Bytes readWholeFile(const char* path) {
        Bytes out;
        readWholeLayerFile(path, out);
        return out;
    }

    void SetUp() override {
        std::random_device seed;
        root_ = fs::temp_directory_path() / ("vantacore-loader-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(root_);
        previous_ = fs::current_path();
        fs::current_path(root_);
        setArchiveExtension("jojo");
        setArchiveKeyString("vestolunbrad");
        installArchiveFileLayer();
        setAsyncLoading(0);
    }
    void TearDown() override {
        deleteAllImages();
        uninstallFileLayer();
        endArchiveLayer();
        fs::current_path(previous_);
        std::error_code ignored;
        fs::remove_all(root_, ignored);
    }

    void put(const std::string& relative, const std::string& image) const {
        fs::create_directories((root_ / relative).parent_path());
        fs::copy_file(IMAGES + image, root_ / relative, fs::copy_options::overwrite_existing);
        forgetFolderContents();  // written behind the game's back
    }

    fs::path root_;
    fs::path previous_;
};

TEST_F(ImageLoader, NamesBecomePathsByThePrefixFlagAndTheExtensionRule) {
    put("Sh/img_tga/bg/stage01/streetlamp.tga", "pngtest.tga");
    put("Ru3/img_tga/player/myship01_alternative01.tga", "stream.tga");
    put("Sh/img_tga/Ru3/img_tga/player/myship01_alternative01.tga", "pngtest.tga");
    // Both kinds exist for the two PNG sheets and for one other name.
    put("Sh/img_tga/direct/targetMark.png", "stream.png");
    put("Sh/img_tga/direct/targetMark.tga", "pngtest.tga");
    put("Sh/img_tga/direct/warning2.png", "stream.png");
    put("Sh/img_tga/direct/warning2.tga", "pngtest.tga");
    put("Sh/img_tga/direct/warning3.png", "stream.png");
    put("Sh/img_tga/direct/warning3.tga", "pngtest.tga");
    put("Sh/img_tga/direct/singleMark.png", "stream.png");

    struct Single {
        const char* name;
        int prefixFlag;
        Size want;
    };
    const Single singles[] = {
        {"bg/stage01/streetlamp", 1, PNGTEST},
        {"bg/stage01/streetlamp", 0, NONE},  // not under the game folder itself
        {"Ru3/img_tga/player/myship01_alternative01", 0, STREAM},
        {"Ru3/img_tga/player/myship01_alternative01", 1, PNGTEST},  // under the image folder
        {"direct/singleMark", 1, NONE},  // single images are always tga
    };
    for (const Single& c : singles) {
        SCOPED_TRACE(std::string(c.name) + " flag " + std::to_string(c.prefixFlag));
        int slot = HANDLE_NOT_LOADED;
        loadImageSlot(c.name, &slot, c.prefixFlag);
        EXPECT_EQ(sizeOf(slot), c.want);
        if (c.want == NONE) {
            EXPECT_EQ(slot, HANDLE_NOT_LOADED);
        }
    }

    struct Divided {
        const char* name;
        Size wantSheet;  // told apart by whether a cell 500 wide fits
    };
    const Divided divided[] = {
        {"direct/targetMark", STREAM},
        {"direct/warning2", STREAM},
        {"direct/warning3", PNGTEST},  // only the two names are png
    };
    for (const Divided& c : divided) {
        SCOPED_TRACE(c.name);
        int cells[3] = {HANDLE_NOT_LOADED, HANDLE_NOT_LOADED, HANDLE_NOT_LOADED};
        loadDividedImageSlot(c.name, cells, 2, 2, 1, 40, 30, 1);
        EXPECT_EQ(sizeOf(cells[0]), (Size{40, 30}));
        EXPECT_EQ(cells[2], HANDLE_NOT_LOADED);
        int wide[1] = {HANDLE_NOT_LOADED};
        loadDividedImageSlot(c.name, wide, 1, 1, 1, 500, 30, 1);
        EXPECT_EQ(wide[0] != HANDLE_NOT_LOADED, c.wantSheet == STREAM);
    }
}

TEST_F(ImageLoader, SlotsAreFilledOnlyWhenEmpty) {
    put("Sh/img_tga/screen/standard.tga", "pngtest.tga");
    put("Sh/img_tga/screen/alternative.tga", "stream.tga");
    int slot = 0;  // a slot no reset touched counts as empty
    loadImageSlot("screen/standard", &slot, 1);
    const int first = slot;
    EXPECT_EQ(sizeOf(first), PNGTEST);
    // A second request, also under another name for the same slot, does nothing.
    loadImageSlot("screen/alternative", &slot, 1);
    loadImageSlot("screen/standard", &slot, 1);
    EXPECT_EQ(slot, first);
    // Only a release lets the other image in.
    releaseHandleSlot(&slot);
    EXPECT_EQ(slot, HANDLE_NOT_LOADED);
    loadImageSlot("screen/alternative", &slot, 1);
    EXPECT_EQ(sizeOf(slot), STREAM);

    // A failed load leaves the slot empty, so the next request tries again.
    int missing = HANDLE_NOT_LOADED;
    loadImageSlot("screen/later", &missing, 1);
    EXPECT_EQ(missing, HANDLE_NOT_LOADED);
    put("Sh/img_tga/screen/later.tga", "stream.tga");
    loadImageSlot("screen/later", &missing, 1);
    EXPECT_EQ(sizeOf(missing), STREAM);

    // The first element decides for a whole divided array.
    int cells[4] = {0, 0, 0, 0};
    loadDividedImageSlot("screen/standard", cells, 4, 2, 2, 45, 34, 1);
    EXPECT_EQ(sizeOf(cells[3]), (Size{45, 34}));
    const int before[4] = {cells[0], cells[1], cells[2], cells[3]};
    loadDividedImageSlot("screen/alternative", cells, 2, 2, 1, 10, 10, 1);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(cells[i], before[i]);
    // A name too long for the path buffers loads nothing, not a cut-off path:
    // "Sh/img_tga/" + 241 characters + ".tga" is 256 characters.
    const std::string longName = "screen/" + std::string(234, 'x');
    put("Sh/img_tga/" + longName.substr(0, 240) + ".tga", "stream.tga");
    put("Sh/img_tga/" + longName + ".tg", "stream.tga");
    int tooLong = 0;
    loadImageSlot(longName.c_str(), &tooLong, 1);
    EXPECT_EQ(tooLong, HANDLE_NOT_LOADED);
    int tooLongCells[1] = {0};
    loadDividedImageSlot((longName + "yyyy").c_str(), tooLongCells, 1, 1, 1, 10, 10, 1);
    EXPECT_EQ(tooLongCells[0], 0);
    loadImageSlot(longName.substr(0, 240).c_str(), &tooLong, 1);  // 255 characters fit
    EXPECT_EQ(sizeOf(tooLong), STREAM);

    // A failed divided load leaves the array as it was.
    int keep[2] = {0, 99};
    loadDividedImageSlot("screen/none", keep, 2, 2, 1, 10, 10, 1);
    EXPECT_EQ(keep[0], 0);
    EXPECT_EQ(keep[1], 99);
}

TEST_F(ImageLoader, ReleasersFreeAndEmptyTheirSlots) {
    put("Sh/img_tga/enemy/shared.tga", "stream.tga");
    put("Sh/img_tga/enemy/sheet.tga", "pngtest.tga");
    // Two groups share one image: the second loads nothing for it, and a
    // release of either frees it for both.
    int groupA[3] = {HANDLE_NOT_LOADED, HANDLE_NOT_LOADED, HANDLE_NOT_LOADED};
    int& shared = groupA[0];
    loadImageSlot("enemy/shared", &shared, 1);
    loadDividedImageSlot("enemy/sheet", &groupA[1], 2, 2, 1, 45, 69, 1);
    const int sharedHandle = shared;
    loadImageSlot("enemy/shared", &shared, 1);
    EXPECT_EQ(shared, sharedHandle);
    const int cell = groupA[2];
    releaseHandleArray(groupA, 3);
    for (int v : groupA) EXPECT_EQ(v, HANDLE_NOT_LOADED);
    EXPECT_EQ(sizeOf(sharedHandle), NONE);
    EXPECT_EQ(sizeOf(cell), NONE);
    // Never-loaded slots, a 0 and a stale handle: all end as -1, and nothing
    // else is freed.
    int other = HANDLE_NOT_LOADED;
    loadImageSlot("enemy/shared", &other, 1);
    int mixed[4] = {HANDLE_NOT_LOADED, 0, sharedHandle, HANDLE_NOT_LOADED};
    releaseHandleArray(mixed, 4);
    for (int v : mixed) EXPECT_EQ(v, HANDLE_NOT_LOADED);
    EXPECT_EQ(sizeOf(other), STREAM);
    releaseHandleArray(mixed, 0);

    // releaseHandleSlot keeps a handle the platform no longer knows.
    int stale = sharedHandle;
    releaseHandleSlot(&stale);
    EXPECT_EQ(stale, sharedHandle);
    int empty = HANDLE_NOT_LOADED;
    releaseHandleSlot(&empty);
    EXPECT_EQ(empty, HANDLE_NOT_LOADED);
    releaseHandleSlot(&other);
    EXPECT_EQ(other, HANDLE_NOT_LOADED);
}

TEST_F(ImageLoader, ImagesComeOutOfTheDataArchive) {
    // Sh.jojo stands for the folder Sh; a loose file beside it is not read.
    std::vector<ArchiveBuildEntry> entries(2);
    entries[0].path = "img_tga/bg/packed.tga";
    entries[0].data = readFile(IMAGES + "stream.tga");
    entries[1].path = "img_tga/direct/targetMark.png";
    entries[1].data = readFile(IMAGES + "pngtest.png");
    for (int version : {1, 5, 6}) {
        SCOPED_TRACE(version);
        ArchiveBuildOptions options;
        options.version = version;
        options.keyString = "vestolunbrad";
        Bytes archive;
        std::string error;
        ASSERT_TRUE(buildArchive(entries, options, archive, error)) << error;
        {
            std::ofstream out(root_ / "SH.JOJO", std::ios::binary);
            out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        }
        put("Sh/img_tga/bg/loose.tga", "pngtest.tga");
        int packed = HANDLE_NOT_LOADED;
        int loose = HANDLE_NOT_LOADED;
        int marks[2] = {HANDLE_NOT_LOADED, HANDLE_NOT_LOADED};
        loadImageSlot("bg/packed", &packed, 1);
        loadImageSlot("bg/loose", &loose, 1);
        setAsyncLoading(1);
        loadDividedImageSlot("direct/targetMark", marks, 2, 2, 1, 45, 69, 1);
        setAsyncLoading(0);
        EXPECT_EQ(sizeOf(marks[1]), (Size{45, 69}));
        ASSERT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
        EXPECT_FALSE(isHandleLoading(marks[1]));
        EXPECT_EQ(sizeOf(packed), STREAM);
        EXPECT_EQ(loose, HANDLE_NOT_LOADED);
        releaseHandleSlot(&packed);
        releaseHandleArray(marks, 2);
        releaseUnusedArchives();
    }
    EXPECT_EQ(countOpenArchivedOrPlainFiles(), 0);
}

TEST_F(ImageLoader, TheArchiveBuilderPacksAFolderThatReadsBackThroughTheLayer) {
    // A folder with both images, a nested folder and an empty one, packed by
    // the tool in every version (each version's layouts are read back in
    // full by the archive tests; this is the tool's own path).
    const fs::path source = root_ / "source";
    fs::create_directories(source / "img_tga" / "enemy" / "Stage01");
    fs::create_directories(source / "empty");
    fs::copy_file(IMAGES + "stream.tga", source / "img_tga" / "enemy" / "Stage01" / "Wheel.tga");
    fs::copy_file(IMAGES + "pngtest.tga", source / "img_tga" / "logo.tga");
    const Bytes wheel = readFile(IMAGES + "stream.tga");
    const Bytes logo = readFile(IMAGES + "pngtest.tga");
    for (int version = 1; version <= 6; ++version)
        for (bool compress : {true, false}) {
            // Version 1 stores only; stored files of the others: version 6 shows them.
            const bool wanted = compress ? version > 1 : version == 1 || version == 6;
            if (!wanted) continue;
            SCOPED_TRACE(std::to_string(version) + (compress ? " compressed" : " stored"));
            const std::string command = std::string(VANTACORE_ARCHIVE_BUILDER) + " --version " +
                                        std::to_string(version) + (compress ? "" : " --no-compress") +
                                        " --key vestolunbrad " + source.string() + " " + (root_ / "Sh.jojo").string() +
                                        " > /dev/null";
            ASSERT_EQ(std::system(command.c_str()), 0);
            EXPECT_EQ(readWholeFile("sh/IMG_TGA/enemy/stage01/wheel.TGA"), wheel);
            EXPECT_EQ(readWholeFile("Sh\\img_tga\\logo.tga"), logo);
            int slot = HANDLE_NOT_LOADED;
            loadImageSlot("enemy/stage01/wheel", &slot, 1);
            EXPECT_EQ(sizeOf(slot), STREAM);
            releaseHandleSlot(&slot);
            releaseUnusedArchives();  // the next build replaces the file
        }
    const std::string bad = std::string(VANTACORE_ARCHIVE_BUILDER) + " --version 7 " + source.string() + " " +
                            (root_ / "x.jojo").string() + " 2> /dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
    EXPECT_FALSE(fs::exists(root_ / "x.jojo"));
}

TEST_F(ImageLoader, HeadlessRunsFinishAsynchronousLoadsAtTheNextPass) {
    put("Sh/img_tga/bg/a.tga", "stream.tga");
    put("Sh/img_tga/bg/b.tga", "pngtest.tga");
    HeadlessOptions options;
    options.noDraw = true;
    useHeadlessBackend(options);
    ASSERT_EQ(initPlatformLayer(), 0);
    installArchiveFileLayer();
    setAsyncLoading(1);
    int a = HANDLE_NOT_LOADED;
    int b[2] = {HANDLE_NOT_LOADED, HANDLE_NOT_LOADED};
    loadImageSlot("bg/a", &a, 1);
    loadDividedImageSlot("bg/b", b, 2, 1, 2, 91, 34, 1);
    setAsyncLoading(0);
    // However fast the loader thread is, the count falls only at a pass.
    EXPECT_EQ(countPendingLoads(), 2);
    EXPECT_EQ(countPendingLoads(), 2);
    EXPECT_EQ(sizeOf(a), STREAM);
    EXPECT_EQ(sizeOf(b[1]), (Size{91, 34}));
    EXPECT_EQ(pumpWindowMessages(), 0);
    EXPECT_EQ(countPendingLoads(), 0);
    EXPECT_FALSE(isHandleLoading(a));
    EXPECT_FALSE(isHandleLoading(b[1]));
    useWindowBackend();
}

}  // namespace
