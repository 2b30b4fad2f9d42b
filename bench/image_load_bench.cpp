// Loading a group of 64 images out of a data archive: everything at once,
// against asynchronously, where the caller only pays for opening each file
// and reading its header (the request time), and the rest follows on the
// loader thread.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"
#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "load_waits.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/loading.hpp"
#include "platform/render/renderer.hpp"

namespace {

namespace fs = std::filesystem;

// Times loading a group of images from an archive that is built for the run. An ImageGroup writes
// the archive to a temporary folder, installs the file layer that reads it and tries to open an
// offscreen GL context. loadGroup then requests every image, waits for pending loads and releases
// the handles on each iteration, and the group's destructor undoes the set-up.
constexpr int GROUP_IMAGES = 64;

struct ImageGroup {
    fs::path root;
    std::vector<std::string> names;
    bool gl = false;

    ImageGroup() {
        useWindowBackend();  // loads finish as soon as they are done
        std::random_device seed;
        // A random suffix keeps runs that share the temporary directory from using, and later
        // deleting, the same folder.
        root = fs::temp_directory_path() / ("vantacore-image-bench-" + std::to_string(seed()));
        std::vector<ArchiveBuildEntry> entries;
        const char* const sources[] = {"pngtest.tga", "stream.tga"};
        for (int i = 0; i < GROUP_IMAGES; ++i) {
            std::ifstream in(std::string(VANTACORE_TEST_DATA_DIR) + "/images/" + sources[i % 2], std::ios::binary);
            ArchiveBuildEntry entry;
            entry.path = "img_tga/bench/i" + std::to_string(i) + ".tga";
            entry.data.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            // The requested path treats the archive as a folder and drops the extension: entry
            // img_tga/bench/i5.tga in Sh.jojo is asked for as Sh/img_tga/bench/i5 under root.
            names.push_back((root / "Sh" / "img_tga" / "bench" / ("i" + std::to_string(i))).string());
            entries.push_back(std::move(entry));
        }
        ArchiveBuildOptions options;
        // Must stay the same string as the one given to setArchiveKeyString below.
        options.keyString = "vestolunbrad";
        std::vector<std::uint8_t> archive;
        std::string error;
        buildArchive(entries, options, archive, error);
        fs::create_directories(root);
        std::ofstream out(root / "Sh.jojo", std::ios::binary);
        out.write(reinterpret_cast<const char*>(archive.data()), static_cast<std::streamsize>(archive.size()));
        setArchiveExtension("jojo");
        setArchiveKeyString("vestolunbrad");
        installArchiveFileLayer();
        // The renderer is started only if the context opened; when gl stays false the benchmark
        // still runs and reports gl as 0.
        gl = offscreen_gl::open() && renderer::start(64, 64);
    }
    // At the end of the benchmark, never at exit: the images need the file
    // layer and the GL context.
    ~ImageGroup() {
        deleteAllImages();
        uninstallFileLayer();
        endArchiveLayer();
        if (gl) {
            renderer::stop();
            offscreen_gl::close();
        }
        std::error_code ignored;
        // The error_code overload reports failure without throwing a filesystem error out of the
        // destructor.
        fs::remove_all(root, ignored);
    }
};

void loadGroup(benchmark::State& state, bool async) {
    // Built outside the timed loop, so writing the archive and opening GL are not measured.
    ImageGroup g;
    std::vector<int> slots(GROUP_IMAGES, HANDLE_NOT_LOADED);
    double requestSeconds = 0.0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        setAsyncLoading(async ? 1 : 0);
        for (int i = 0; i < GROUP_IMAGES; ++i) loadImageSlot(g.names[i].c_str(), &slots[i], 0);
        setAsyncLoading(0);
        requestSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (!loadsFinishWithin(std::chrono::seconds(60))) {
            state.SkipWithError("the loads did not finish within a minute");
            return;
        }
        if (slots[GROUP_IMAGES - 1] <= 0) {
            state.SkipWithError("an image did not load");
            return;
        }
        // Inside the timed loop, so releasing counts towards the iteration time but not towards
        // request_ms.
        releaseHandleArray(slots.data(), GROUP_IMAGES);
    }
    // Mean per iteration: 0.006 s of requests over 3 iterations gives 2 ms.
    state.counters["request_ms"] = benchmark::Counter(requestSeconds * 1000.0 / state.iterations());
    state.counters["gl"] = g.gl ? 1 : 0;
}

void BM_ImageGroupAtOnce(benchmark::State& state) { loadGroup(state, false); }
void BM_ImageGroupAsynchronous(benchmark::State& state) { loadGroup(state, true); }

// Wall time is needed because the main thread's CPU time would leave out work done on the loader
// thread.
BENCHMARK(BM_ImageGroupAtOnce)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ImageGroupAsynchronous)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
