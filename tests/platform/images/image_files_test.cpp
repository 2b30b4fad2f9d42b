// Image files made elsewhere (libpng's test image, a Vorbis documentation
// diagram, and TGA files ImageMagick made of them) loaded through the file
// layer: sizes, texels against ImageMagick's own decode, the colour key,
// divided images, asynchronous loading and damaged files.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/machine/load_queue.hpp"
#include "platform/loading.hpp"
#include "platform/render/renderer.hpp"
#include "support/offscreen_renderer_fixture.hpp"
#include "support/pending_loads.hpp"
#include "support/test_paths.hpp"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

const std::string IMAGES = std::string(VANTACORE_TEST_DATA_DIR) + "/images/";

Bytes readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ImageMagick's texels of pngtest.png: RGBA, alpha as stored.
Bytes pngtestTexels() { return readFile(IMAGES + "pngtest.rgba"); }

// ImageMagick's texels of stream.png (no alpha channel) under a colour key:
// the key's texels become (0, 0, 0, 0), every other one opaque.
Bytes streamTexels(int keyRed, int keyGreen, int keyBlue) {
    const Bytes rgb = readFile(IMAGES + "stream.rgb");
    Bytes out;
    for (std::size_t i = 0; i + 2 < rgb.size(); i += 3) {
        if (rgb[i] == keyRed && rgb[i + 1] == keyGreen && rgb[i + 2] == keyBlue)
            out.insert(out.end(), {0, 0, 0, 0});
        else
            out.insert(out.end(), {rgb[i], rgb[i + 1], rgb[i + 2], 255});
    }
    return out;
}

// Where the first texel differs, for a readable failure.
std::string firstDifference(const Bytes& got, const Bytes& want, int width) {
    if (got.size() != want.size()) return "sizes " + std::to_string(got.size()) + " and " + std::to_string(want.size());
    for (std::size_t i = 0; i < got.size(); ++i)
        if (got[i] != want[i]) {
            const std::size_t texel = i / 4;
            return "texel (" + std::to_string(texel % width) + ", " + std::to_string(texel / width) + ") channel " +
                   std::to_string(i % 4) + ": " + std::to_string(got[i]) + " instead of " + std::to_string(want[i]);
        }
    return "";
}

int countKeyed(const Bytes& rgba) {
    int n = 0;
    for (std::size_t i = 3; i < rgba.size(); i += 4) n += rgba[i] == 0;
    return n;
}

class ImageFiles : public OffscreenRendererTest {
protected:
    void SetUp() override {
        OffscreenRendererTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        setTransparentColour(0, 0, 0);
        setAsyncLoading(0);
        std::random_device seed;
        scratch_ = fs::temp_directory_path() / ("vantacore-images-" + std::to_string(seed()) + std::to_string(seed()));
        fs::create_directories(scratch_);
    }
    void TearDown() override {
        if (!contextOpen) return;
        waitForLoads();
        setAsyncLoading(0);
        setTransparentColour(0, 0, 0);
        deleteAllImages();
        OffscreenRendererTest::TearDown();
        std::error_code ignored;
        fs::remove_all(scratch_, ignored);
    }

    static Bytes texels(int handle) {
        Bytes rgba;
        int width = 0, height = 0;
        EXPECT_TRUE(renderer::readImagePixels(handle, rgba, width, height)) << "handle " << handle;
        return rgba;
    }

    static void waitForLoads() {
        ASSERT_TRUE(loadsFinishWithin(std::chrono::seconds(20)));
    }

    std::string scratchFile(const std::string& name, const Bytes& data) const {
        std::ofstream out(scratch_ / name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return (scratch_ / name).string();
    }

    fs::path scratch_;
};

TEST_F(ImageFiles, PngAndTgaLoadWithTheirSizeAndTexels) {
    struct Case {
        const char* file;
        int width, height;
        Bytes want;
    };
    const Case cases[] = {
        {"pngtest.png", 91, 69, pngtestTexels()},  // palette with alpha, interlaced
        {"pngtest.tga", 91, 69, pngtestTexels()},  // 32-bit, rows stored bottom-up
        {"stream.png", 592, 37, streamTexels(0, 0, 0)},  // palette without alpha: keyed
        {"stream.tga", 592, 37, streamTexels(0, 0, 0)},  // 24-bit, run-length encoded
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const int image = loadImage((IMAGES + c.file).c_str(), 0);
        ASSERT_GT(image, 0);
        int w = 0, h = 0;
        EXPECT_EQ(getImageSize(image, &w, &h), 0);
        EXPECT_EQ(w, c.width);
        EXPECT_EQ(h, c.height);
        EXPECT_FALSE(isHandleLoading(image));
        const Bytes got = texels(image);
        EXPECT_EQ(firstDifference(got, c.want, c.width), "");
    }
    EXPECT_EQ(countKeyed(streamTexels(0, 0, 0)), 1844);
}

TEST_F(ImageFiles, TheColourKeyInForceAtTheRequestCounts) {
    // Only images without an alpha channel are keyed.
    setTransparentColour(255, 96, 96);
    const int keyedRed = loadImage((IMAGES + "stream.tga").c_str(), 0);
    const int withAlpha = loadImage((IMAGES + "pngtest.png").c_str(), 0);
    setAsyncLoading(1);
    const int asyncRed = loadImage((IMAGES + "stream.png").c_str(), 0);
    setTransparentColour(0, 0, 0);  // after the request: not this load's key
    waitForLoads();
    const Bytes wantRed = streamTexels(255, 96, 96);
    EXPECT_EQ(firstDifference(texels(keyedRed), wantRed, 592), "");
    EXPECT_EQ(firstDifference(texels(asyncRed), wantRed, 592), "");
    EXPECT_EQ(firstDifference(texels(withAlpha), pngtestTexels(), 91), "");
    EXPECT_GT(countKeyed(wantRed), 0);
}

TEST_F(ImageFiles, KeyedTexelsDrawAsHoles) {
    // stream.tga over a red back buffer: its black texels let the red through,
    // and drawn without transparency they are black again.
    const int image = loadImage((IMAGES + "stream.tga").c_str(), 0);
    ASSERT_GT(image, 0);
    const Bytes ref = readFile(IMAGES + "stream.rgb");
    for (int transparent : {1, 0}) {
        SCOPED_TRACE(transparent);
        setBlendMode(BLEND_NONE, 255);
        drawRectangle(0, 0, 64, 64, packColour(200, 0, 0), 1);
        setBlendMode(BLEND_NORMAL, 255);
        drawImagePart(0, 0, 100, 0, 64, 37, image, transparent, 0);
        Bytes screen;
        int width = 0, height = 0;
        ASSERT_TRUE(renderer::readBackBuffer(screen, width, height));
        int holes = 0;
        for (int y = 0; y < 37; ++y)
            for (int x = 0; x < 64; ++x) {
                const unsigned char* want = &ref[(y * 592 + 100 + x) * 3];
                const unsigned char* got = &screen[(y * width + x) * 4];
                const bool hole = want[0] == 0 && want[1] == 0 && want[2] == 0;
                holes += hole;
                const int r = hole && transparent ? 200 : want[0];
                ASSERT_EQ(got[0], r) << x << ", " << y;
                ASSERT_EQ(got[1], want[1]) << x << ", " << y;
                ASSERT_EQ(got[2], want[2]) << x << ", " << y;
            }
        EXPECT_GT(holes, 0);
    }
}

TEST_F(ImageFiles, DividedImagesAreCellsRowByRowWithTheirOwnHandles) {
    // pngtest.png as 6 cells of 30 x 34 in 3 columns and 2 rows.
    int cells[7] = {-1, -1, -1, -1, -1, -1, 55};
    ASSERT_EQ(loadDividedImage((IMAGES + "pngtest.png").c_str(), 6, 3, 2, 30, 34, cells), 0);
    EXPECT_EQ(cells[6], 55);
    const Bytes whole = pngtestTexels();
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        int w = 0, h = 0;
        EXPECT_EQ(getImageSize(cells[i], &w, &h), 0);
        EXPECT_EQ(w, 30);
        EXPECT_EQ(h, 34);
        Bytes want;
        for (int y = 0; y < 34; ++y) {
            const auto row = whole.begin() + ((34 * (i / 3) + y) * 91 + 30 * (i % 3)) * 4;
            want.insert(want.end(), row, row + 30 * 4);
        }
        EXPECT_EQ(firstDifference(texels(cells[i]), want, 30), "");
    }
    // Freed one by one: the pixels live until the last cell goes.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(deleteImage(cells[i]), 0);
    EXPECT_EQ(getImageSize(cells[0], nullptr, nullptr), -1);
    EXPECT_EQ(texels(cells[5]).size(), 30u * 34u * 4u);
    EXPECT_EQ(deleteImage(cells[5]), 0);
    EXPECT_EQ(deleteImage(cells[5]), -1);

    // Refusals leave the slots as they were.
    struct Refusal {
        const char* why;
        std::string path;
        int count, columns, rows, width, height;
    };
    const Refusal refusals[] = {
        {"missing file", IMAGES + "missing.png", 2, 2, 1, 8, 8},
        {"cells wider than the image", IMAGES + "pngtest.png", 4, 4, 1, 23, 10},
        {"cells lower than the image", IMAGES + "pngtest.png", 6, 3, 2, 30, 35},
        {"more cells than the grid", IMAGES + "pngtest.png", 7, 3, 2, 10, 10},
        {"no columns", IMAGES + "pngtest.png", 1, 0, 1, 10, 10},
        {"cell width 0", IMAGES + "pngtest.png", 1, 1, 1, 0, 10},
    };
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.why);
        int slots[8] = {-1, 0, 7, -1, -1, -1, -1, -1};
        EXPECT_EQ(loadDividedImage(r.path.c_str(), r.count, r.columns, r.rows, r.width, r.height, slots), -1);
        EXPECT_EQ(slots[0], -1);
        EXPECT_EQ(slots[1], 0);
        EXPECT_EQ(slots[2], 7);
    }
    // A grid larger than the cells asked for is fine: only the used part must fit.
    int two[2] = {-1, -1};
    EXPECT_EQ(loadDividedImage((IMAGES + "stream.tga").c_str(), 2, 8, 8, 296, 37, two), 0);
    EXPECT_GT(two[1], 0);
}

TEST_F(ImageFiles, AsynchronousLoadsKnowTheirSizeAtOnceAndAllFinish) {
    setAsyncLoading(1);
    std::vector<int> images;
    int cells[4] = {-1, -1, -1, -1};
    for (int i = 0; i < 6; ++i) images.push_back(loadImage((IMAGES + (i % 2 ? "stream.tga" : "pngtest.tga")).c_str(), 0));
    ASSERT_EQ(loadDividedImage((IMAGES + "stream.png").c_str(), 4, 4, 1, 148, 37, cells), 0);
    // Nothing finishes before the main thread looks: sizes are there, pixels not.
    for (int i = 0; i < 6; ++i) {
        ASSERT_GT(images[i], 0);
        EXPECT_TRUE(isHandleLoading(images[i]));
        int w = 0, h = 0;
        EXPECT_EQ(getImageSize(images[i], &w, &h), 0);
        EXPECT_EQ(w, i % 2 ? 592 : 91);
        EXPECT_EQ(h, i % 2 ? 37 : 69);
    }
    int w = 0, h = 0;
    EXPECT_EQ(getImageSize(cells[3], &w, &h), 0);
    EXPECT_EQ(w, 148);
    EXPECT_TRUE(isHandleLoading(cells[3]));
    // A handle deleted while it loads: gone at once, and its load still ends.
    EXPECT_EQ(deleteImage(images[0]), 0);
    EXPECT_EQ(getImageSize(images[0], &w, &h), -1);
    EXPECT_GE(countPendingLoads(), 0);
    waitForLoads();
    for (int i = 1; i < 6; ++i) EXPECT_FALSE(isHandleLoading(images[i]));
    EXPECT_EQ(firstDifference(texels(images[2]), pngtestTexels(), 91), "");
    EXPECT_EQ(texels(cells[3]).size(), 148u * 37u * 4u);
    EXPECT_TRUE(isHandleLoading(images[0]));  // not a valid handle any more
    EXPECT_TRUE(isHandleLoading(-1));
    setAsyncLoading(0);
    EXPECT_EQ(isAsyncLoading(), 0);
}

TEST_F(ImageFiles, LongQueuesOfLoadsAllFinishRight) {
    // More loads than the loader keeps files open for: the rest open theirs
    // again on the loader thread.
    setAsyncLoading(1);
    std::vector<int> images;
    load_queue::holdWork(true);
    for (int i = 0; i < 260; ++i) images.push_back(loadImage((IMAGES + "pngtest.tga").c_str(), 0));
    EXPECT_EQ(countPendingLoads(), 260);
    load_queue::holdWork(false);
    waitForLoads();
    const Bytes want = pngtestTexels();
    for (int i : {0, 255, 256, 259}) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(isHandleLoading(images[i]));
        EXPECT_EQ(firstDifference(texels(images[i]), want, 91), "");
    }
}

TEST_F(ImageFiles, DamagedFilesAreRefused) {
    const Bytes tga = readFile(IMAGES + "pngtest.tga");
    const Bytes png = readFile(IMAGES + "pngtest.png");
    Bytes badType = tga;
    badType[2] = 7;
    Bytes zeroWidth = tga;
    zeroWidth[12] = zeroWidth[13] = 0;
    Bytes hugePng = png;  // IHDR says 100000 x 69
    hugePng[16] = 0, hugePng[17] = 0x01, hugePng[18] = 0x86, hugePng[19] = 0xA0;
    struct Case {
        const char* why;
        Bytes data;
        bool headerLooksRight;  // refused only once decoded
    };
    const Case cases[] = {
        {"empty file", {}, false},
        {"half a TGA header", Bytes(tga.begin(), tga.begin() + 9), false},
        {"unknown TGA type", badType, false},
        {"TGA of width 0", zeroWidth, false},
        {"PNG larger than any texture", hugePng, false},
        {"TGA cut after its header", Bytes(tga.begin(), tga.begin() + 400), true},
        {"PNG cut in its data", Bytes(png.begin(), png.begin() + 2000), true},
        {"PNG with a damaged body", [&] { Bytes b = png; for (std::size_t i = 200; i < b.size(); i += 7) b[i] ^= 0x5A; return b; }(), true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = scratchFile("bad" + std::to_string(n++), c.data);
        setAsyncLoading(0);
        EXPECT_EQ(loadImage(path.c_str(), 0), -1);
        // Asynchronously, a damaged body is only found by the decode: the
        // handle then stops being valid, and the load still counts as done.
        setAsyncLoading(1);
        const int handle = loadImage(path.c_str(), 0);
        EXPECT_EQ(handle > 0, c.headerLooksRight);
        waitForLoads();
        EXPECT_EQ(getImageSize(handle, nullptr, nullptr), -1);
        drawImageAt(0, 0, handle, 1);  // harmless
    }
    EXPECT_EQ(loadImage(nullptr, 0), -1);
    EXPECT_EQ(loadImage((IMAGES + "none.tga").c_str(), 0), -1);
}

// What the game can read of a set of loads, pass by pass: the handles and
// results given, each handle's size and loading mark, the pending count.
std::vector<int> readableLoadTrace(bool async, const std::vector<std::string>& files) {
    std::vector<int> trace;
    setDeterministicLoadLatency(2);
    setAsyncLoading(async ? 1 : 0);
    std::vector<int> handles;
    for (const std::string& file : files) handles.push_back(loadImage(file.c_str(), 0));
    int cells[6] = {-1, -1, -1, -1, -1, -1};
    trace.push_back(loadDividedImage((IMAGES + "stream.tga").c_str(), 6, 3, 2, 148, 18, cells));
    handles.insert(handles.end(), cells, cells + 6);
    for (int pass = 0; pass < 4; ++pass) {
        trace.push_back(countPendingLoads());
        for (int handle : handles) {
            int w = -2, h = -2;
            trace.insert(trace.end(), {handle > 0, getImageSize(handle, &w, &h), w, h, isHandleLoading(handle)});
        }
        startLoadPass();
    }
    setAsyncLoading(0);
    setDeterministicLoadLatency(0);
    return trace;
}

TEST_F(ImageFiles, ARunWithoutPixelsReadsWhatADrawingRunReads) {
    const Bytes tga = readFile(IMAGES + "pngtest.tga");
    const Bytes png = readFile(IMAGES + "pngtest.png");
    const std::vector<std::string> files = {
        IMAGES + "pngtest.png", IMAGES + "pngtest.tga", IMAGES + "stream.png", IMAGES + "stream.tga",
        IMAGES + "missing.tga", scratchFile("short.tga", Bytes(tga.begin(), tga.begin() + 400))};
    for (bool async : {false, true}) {
        SCOPED_TRACE(async ? "asynchronous" : "at once");
        const std::vector<int> drawn = readableLoadTrace(async, files);
        deleteAllImages();
        renderer::setPixelsKept(false);
        EXPECT_EQ(readableLoadTrace(async, files), drawn);
        // Nothing was decoded: no texels, and a body damaged inside a file of
        // the right length goes unnoticed.
        const int image = loadImage((IMAGES + "pngtest.png").c_str(), 0);
        Bytes rgba;
        int w = 0, h = 0;
        EXPECT_FALSE(renderer::readImagePixels(image, rgba, w, h));
        const int cut = loadImage(scratchFile("cut.png", Bytes(png.begin(), png.begin() + 2000)).c_str(), 0);
        EXPECT_GT(cut, 0);
        deleteAllImages();
        renderer::setPixelsKept(true);
    }
}

// A TGA header: type, size, depth; optionally an ID field and a colour map.
Bytes tgaHeader(int type, int width, int height, int depth, int idLength = 0, int mapLength = 0, int mapBits = 0) {
    Bytes h(18, 0);
    h[0] = static_cast<unsigned char>(idLength);
    h[1] = mapLength > 0 ? 1 : 0;
    h[2] = static_cast<unsigned char>(type);
    h[5] = static_cast<unsigned char>(mapLength & 0xFF);
    h[6] = static_cast<unsigned char>(mapLength >> 8);
    h[7] = static_cast<unsigned char>(mapBits);
    h[12] = static_cast<unsigned char>(width & 0xFF);
    h[13] = static_cast<unsigned char>(width >> 8);
    h[14] = static_cast<unsigned char>(height & 0xFF);
    h[15] = static_cast<unsigned char>(height >> 8);
    h[16] = static_cast<unsigned char>(depth);
    h[17] = 0x20;  // rows from the top
    return h;
}

Bytes joined(Bytes a, const Bytes& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Files that end before their pixels do, at any point: the end of the file is
// a failed read, never the same bytes again, so the load is refused at once
// (the 67-byte PNG here, that ends after a text chunk, once kept the decoder
// rereading one chunk header for ever).
TEST_F(ImageFiles, FilesThatEndEarlyAreRefusedPromptly) {
    struct Case {
        std::string why;
        Bytes data;
    };
    std::vector<Case> cases = {{"PNG ending after a text chunk", readFile(IMAGES + "cut_after_text.png")}};
    ASSERT_EQ(cases[0].data.size(), 67u);
    // The same file with the text chunk's length saying 1.4 GB: never allocated.
    Bytes hugeText = cases[0].data;
    hugeText[33] = 0x52, hugeText[34] = 0xED, hugeText[35] = 0xAA, hugeText[36] = 0x16;
    cases.push_back({"PNG whose text chunk claims 1.4 GB", hugeText});

    // pngtest.png cut before each of its chunks up to the end of the pixel
    // data, and inside each chunk header.
    const Bytes png = readFile(IMAGES + "pngtest.png");
    std::size_t imageEnd = 0;
    for (std::size_t at = 8; at + 8 <= png.size();) {
        const std::size_t length = std::size_t(png[at]) << 24 | std::size_t(png[at + 1]) << 16 |
                                   std::size_t(png[at + 2]) << 8 | png[at + 3];
        const std::string type(png.begin() + static_cast<long>(at) + 4, png.begin() + static_cast<long>(at) + 8);
        if (imageEnd == 0 && at > 8) {
            cases.push_back({"PNG cut before " + type, Bytes(png.begin(), png.begin() + static_cast<long>(at))});
            cases.push_back({"PNG cut in the header of " + type, Bytes(png.begin(), png.begin() + static_cast<long>(at) + 6)});
        }
        at += 12 + length;
        if (type == "IDAT") imageEnd = at;
    }
    ASSERT_GT(imageEnd, 0u);
    ASSERT_GT(cases.size(), 20u);

    const Bytes stream = readFile(IMAGES + "stream.tga");  // run-length encoded
    const Bytes raw = readFile(IMAGES + "pngtest.tga");
    const Bytes map24(256 * 3, 0x40);
    const std::vector<Case> tgaCases = {
        {"run-length TGA of its header alone", Bytes(stream.begin(), stream.begin() + 18)},
        {"run-length TGA cut in its first packets", Bytes(stream.begin(), stream.begin() + 30)},
        {"run-length TGA cut half-way", Bytes(stream.begin(), stream.begin() + static_cast<long>(stream.size() / 2))},
        {"run-length TGA cut one byte short", Bytes(stream.begin(), stream.end() - 1)},
        {"true-colour TGA cut in its rows", Bytes(raw.begin(), raw.begin() + 18 + 91 * 4 * 10)},
        {"true-colour TGA cut one byte short", Bytes(raw.begin(), raw.end() - 1)},
        {"4096 x 4096 run-length header alone", tgaHeader(10, 4096, 4096, 32)},
        {"4096 x 4096 true-colour header alone", tgaHeader(2, 4096, 4096, 32)},
        {"ID field past the end", joined(tgaHeader(2, 91, 69, 32, 255), Bytes(100, 7))},
        {"colour map past the end", joined(tgaHeader(1, 16, 16, 8, 0, 256, 24), Bytes(300, 1))},
        {"colour-mapped pixels past the end", joined(joined(tgaHeader(1, 16, 16, 8, 0, 256, 24), map24), Bytes(255, 1))},
        {"run-length colour-mapped cut after its map", joined(tgaHeader(9, 16, 16, 8, 0, 256, 24), map24)},
    };
    cases.insert(cases.end(), tgaCases.begin(), tgaCases.end());

    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        const std::string path = scratchFile("short" + std::to_string(n++), c.data);
        setAsyncLoading(0);
        EXPECT_EQ(loadImage(path.c_str(), 0), -1);
        setAsyncLoading(1);
        const int handle = loadImage(path.c_str(), 0);
        waitForLoads();
        EXPECT_EQ(getImageSize(handle, nullptr, nullptr), -1);
    }

    // What comes after the pixel data is never read: cut there, the image
    // is whole.
    setAsyncLoading(0);
    const std::string whole = scratchFile("image-only.png", Bytes(png.begin(), png.begin() + static_cast<long>(imageEnd)));
    const int image = loadImage(whole.c_str(), 0);
    ASSERT_GT(image, 0);
    EXPECT_EQ(firstDifference(texels(image), pngtestTexels(), 91), "");
}

TEST_F(ImageFiles, RandomlyDamagedFilesLoadOrFailButNeverCrash) {
    // Bytes changed in the header and the body, and files cut short, of
    // every kind of file here; whatever loads has the size its header said.
    std::mt19937 random(20240611);
    const char* const files[] = {"pngtest.tga", "stream.tga", "pngtest.png", "stream.png"};
    int loaded = 0;
    int n = 0;
    for (const char* file : files) {
        const Bytes good = readFile(IMAGES + file);
        for (int round = 0; round < 40; ++round) {
            Bytes bad = good;
            const int changes = 1 + static_cast<int>(random() % 4);
            for (int c = 0; c < changes; ++c) {
                const std::size_t at = random() % 3 == 0 ? random() % 24 : random() % bad.size();
                bad[at] = static_cast<unsigned char>(random());
            }
            if (round % 4 == 0) bad.resize(random() % bad.size());
            const std::string path = scratchFile("mutant" + std::to_string(n++), bad);
            const int image = loadImage(path.c_str(), 0);
            if (image <= 0) continue;
            ++loaded;
            int w = 0, h = 0;
            ASSERT_EQ(getImageSize(image, &w, &h), 0);
            EXPECT_EQ(texels(image).size(), static_cast<std::size_t>(w) * h * 4);
            deleteImage(image);
        }
    }
    EXPECT_GT(loaded, 0);
}

}  // namespace
