// Writes the starting corpus of archive_fuzz into the folder given: LZ
// blocks, and small archives of every version, stored and compressed,
// under both keys the fuzzer uses.
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"

namespace {

// Produces fuzz seeds made of one mode byte followed by a payload. main fills buffers through
// sample, packs them as LZ blocks (mode 0) or as archives (mode 1 with a key object, mode 2 with a
// key string), and passes the bytes to writeSeed. The mode byte must match the key the archive was
// built with. The target folder has to exist beforehand, because opening an ofstream creates no
// folders.
void writeSeed(const std::string& folder, const std::string& name, std::uint8_t mode,
               const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(folder + "/" + name, std::ios::binary);
    out.put(static_cast<char>(mode));
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Alternates 16 generated bytes with 16 letters from a seven-letter cycle, giving the coder both
// poorly and easily compressible stretches. Bytes 0 to 15 are generated; byte 16 starts the
// letters at 'c', since 16 % 7 is 2.
std::vector<std::uint8_t> sample(std::size_t size, unsigned seed) {
    std::vector<std::uint8_t> out(size);
    unsigned state = seed;
    for (std::size_t i = 0; i < size; ++i) {
        state = state * 1103515245u + 12345u;
        out[i] = (i / 16) % 2 == 0 ? static_cast<std::uint8_t>(state >> 24) : static_cast<std::uint8_t>('a' + i % 7);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: archive_fuzz_seeds <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    // The size doubles as the seed, and 0 covers the empty block.
    for (std::size_t size : {0u, 1u, 40u, 600u, 3000u}) {
        const std::vector<std::uint8_t> data = sample(size, static_cast<unsigned>(size));
        writeSeed(folder, "lz-" + std::to_string(size), 0, encodeArchiveLz(data.data(), data.size()));
    }
    std::vector<ArchiveBuildEntry> entries(4);
    entries[0].path = "a.txt";
    entries[0].data = sample(300, 1);
    entries[1].path = "Img/b.tga";
    entries[1].data = sample(900, 2);
    entries[2].path = "Img/Sub/c.bin";
    entries[2].data = sample(20, 3);
    entries[3].path = "empty";
    entries[3].isDirectory = true;
    for (int version = 0; version <= 6; ++version) {
        for (bool compress : {false, true}) {
            for (int mode : {1, 2}) {
                ArchiveBuildOptions options;
                options.version = version;
                options.compress = compress;
                if (mode == 1) options.key = ArchiveKey{};
                else options.keyString = "vestolunbrad";
                std::vector<std::uint8_t> bytes;
                std::string error;
                // A failed build ends the run with 1; seeds already written stay in the folder.
                if (!buildArchive(entries, options, bytes, error)) return 1;
                writeSeed(folder, "archive-v" + std::to_string(version) + (compress ? "c" : "s") + "-" +
                                      std::to_string(mode),
                          static_cast<std::uint8_t>(mode), bytes);
            }
        }
    }
    return 0;
}
