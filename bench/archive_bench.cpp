// Reading every file of a ~100 MB data archive, stored and compressed,
// against the same files loose on disk (through the file layer and
// directly), and the LZ decoder alone. The files are made in a temporary
// folder at the first benchmark and removed at exit.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"
#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"

namespace {

namespace fs = std::filesystem;

constexpr int FILE_COUNT = 400;
constexpr std::size_t FILE_BYTES = 256 * 1024;  // 400 x 256 KiB = 100 MiB

// Image-like bytes: runs of one value, repeated rows and some noise, so the
// compressed archive is a fair picture of real assets.
std::vector<std::uint8_t> assetLike(std::size_t size, std::uint32_t seed) {
    // Each file passes its own index as the seed, so a file keeps the same bytes from run to run
    // while the files differ from one another.
    std::mt19937 random(seed);
    std::vector<std::uint8_t> out;
    out.reserve(size);
    while (out.size() < size) {
        // Of eight equal chances, 0 to 2 give a run of 16 to 215 copies of one byte, 3 to 5 repeat
        // the last 1024 bytes, and 6 and 7 give 256 bytes of noise. Until more than 1024 bytes
        // exist, 3 to 5 make noise as well.
        const unsigned kind = random() % 8;
        if (kind < 3) {
            out.insert(out.end(), 16 + random() % 200, static_cast<std::uint8_t>(random()));
        } else if (kind < 6 && out.size() > 1024) {
            const std::size_t start = out.size() - 1024;
            // Reads by index, since push_back may move the storage. Every fifth byte goes up by
            // one (255 wraps to 0), so 205 of the 1024 bytes differ from the row they repeat.
            for (std::size_t i = 0; i < 1024; ++i) out.push_back(static_cast<std::uint8_t>(out[start + i] + (i % 5 == 0)));
        } else {
            for (int i = 0; i < 256; ++i) out.push_back(static_cast<std::uint8_t>(random()));
        }
    }
    // The last piece can run up to 1023 bytes past the asked size.
    out.resize(size);
    return out;
}

void writeBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Owns the temporary folder and the running archive layer: the constructor writes the files in all
// three forms and starts the layer, the destructor undoes both.
struct BenchFiles {
    fs::path root;
    std::vector<std::string> names;  // inside the archive: "img/f000.bin"
    std::vector<std::uint8_t> lzBlock;
    std::size_t lzDecoded = 0;

    BenchFiles() {
        std::random_device seed;
        root = fs::temp_directory_path() / ("vantacore-archive-bench-" + std::to_string(seed()));
        std::vector<ArchiveBuildEntry> entries;
        for (int i = 0; i < FILE_COUNT; ++i) {
            char name[32];
            std::snprintf(name, sizeof(name), "img/f%03d.bin", i);
            names.emplace_back(name);
            ArchiveBuildEntry entry;
            entry.path = name;
            entry.data = assetLike(FILE_BYTES, static_cast<std::uint32_t>(i));
            // The loose file lies at Loose/Sh/img/f000.bin, the archives at Stored/Sh.jojo and
            // Packed/Sh.jojo. A path such as Stored/Sh/img/f000.bin thus names an archive entry,
            // and the three layer benchmarks differ only in the top folder.
            writeBytes(root / "Loose" / "Sh" / name, entry.data);
            entries.push_back(std::move(entry));
        }
        for (bool compress : {false, true}) {
            ArchiveBuildOptions options;
            options.compress = compress;
            options.keyString = "vestolunbrad";
            std::vector<std::uint8_t> archive;
            std::string error;
            if (!buildArchive(entries, options, archive, error)) std::fprintf(stderr, "bench: %s\n", error.c_str());
            writeBytes(root / (compress ? "Packed" : "Stored") / "Sh.jojo", archive);
        }
        // 4 MiB for the decoder on its own.
        std::vector<std::uint8_t> plain;
        for (int i = 0; i < 16; ++i) plain.insert(plain.end(), entries[i].data.begin(), entries[i].data.end());
        // Kept because the decoder is handed the output size: 16 x 256 KiB = 4,194,304 bytes.
        lzDecoded = plain.size();
        lzBlock = encodeArchiveLz(plain.data(), plain.size());

        // The extension and key string must match those the archives above were written with.
        setArchiveExtension("jojo");
        setArchiveKeyString("vestolunbrad");
        initArchiveLayer();
    }

    ~BenchFiles() {
        endArchiveLayer();
        // The error_code form keeps a failed removal from throwing out of the destructor, which
        // would end the program.
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }
};

// Built at the first call and shared after that, so the archives are made once however often the
// library calls a benchmark function. The benchmarks call this before their timed loops, which
// keeps the setup out of the figures.
BenchFiles& benchFiles() {
    static BenchFiles files;
    return files;
}

void readEveryFileThroughTheLayer(benchmark::State& state, const char* folder) {
    BenchFiles& files = benchFiles();
    std::vector<std::string> paths;
    for (const std::string& name : files.names) paths.push_back((files.root / folder / "Sh" / name).string());
    std::vector<std::uint8_t> buffer(FILE_BYTES);
    for (auto _ : state) {
        for (const std::string& path : paths) {
            // A zero handle counts as a failed open, and the || then skips the read. Anything but
            // the full 262,144 bytes ends the benchmark with an error, so a short read cannot pass
            // for a fast one.
            const FileLayerHandle file = openArchivedOrPlainFile(path.c_str(), 0, 0);
            if (file == 0 || readArchivedOrPlainFile(buffer.data(), 1, buffer.size(), file) !=
                                 static_cast<long long>(FILE_BYTES)) {
                state.SkipWithError("a file did not read whole");
                return;
            }
            closeArchivedOrPlainFile(file);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    // One iteration reads all 400 files, 400 x 262,144 = 104,857,600 bytes, from which the library
    // works out the speed.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FILE_COUNT * FILE_BYTES);
}

void BM_ArchiveStored(benchmark::State& state) { readEveryFileThroughTheLayer(state, "Stored"); }
void BM_ArchiveCompressed(benchmark::State& state) { readEveryFileThroughTheLayer(state, "Packed"); }
// Loose files through the layer pay for one archive probe per folder level.
void BM_LooseThroughLayer(benchmark::State& state) { readEveryFileThroughTheLayer(state, "Loose"); }

void BM_LooseDirect(benchmark::State& state) {
    BenchFiles& files = benchFiles();
    std::vector<std::string> paths;
    for (const std::string& name : files.names) paths.push_back((files.root / "Loose" / "Sh" / name).string());
    std::vector<std::uint8_t> buffer(FILE_BYTES);
    for (auto _ : state) {
        for (const std::string& path : paths) {
            std::FILE* file = std::fopen(path.c_str(), "rb");
            if (file == nullptr || std::fread(buffer.data(), 1, buffer.size(), file) != FILE_BYTES) {
                // The condition covers a failed open and a short read alike, so the handle is
                // closed only if there is one.
                if (file != nullptr) std::fclose(file);
                state.SkipWithError("a file did not read whole");
                return;
            }
            std::fclose(file);
            benchmark::DoNotOptimize(buffer.data());
        }
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * FILE_COUNT * FILE_BYTES);
}

void BM_LzDecode(benchmark::State& state) {
    BenchFiles& files = benchFiles();
    std::vector<std::uint8_t> out(files.lzDecoded);
    for (auto _ : state) {
        if (!decodeArchiveLz(files.lzBlock.data(), files.lzBlock.size(), out.data(), out.size())) {
            state.SkipWithError("the block did not decode");
            return;
        }
        benchmark::DoNotOptimize(out.data());
    }
    // Counts decoded bytes, not compressed ones. The ratio is plain over compressed: a 2 MiB block
    // for these 4 MiB would give 2.0.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * static_cast<std::int64_t>(out.size()));
    state.counters["ratio"] = static_cast<double>(files.lzDecoded) / static_cast<double>(files.lzBlock.size());
}

BENCHMARK(BM_ArchiveStored)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ArchiveCompressed)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LooseThroughLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LooseDirect)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LzDecode)->Unit(benchmark::kMillisecond);

}  // namespace
