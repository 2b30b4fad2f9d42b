// libFuzzer target for the archive reader and the LZ decoder.
//
// The first byte picks what the rest is:
//   0  an LZ block, decoded into a buffer of exactly its decoded size;
//   1  an archive masked with an all-zero key, so mutations act on the
//      plain structure;
//   2  an archive masked with the game's key (the second fill key is tried
//      as well, as for any archive).
// Archives are walked whole: every folder listed, every file opened and read
// to its end, with seeks; damaged ones must be refused or read within bounds.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "assets/archive/archive.hpp"

namespace {

constexpr int MAX_DEPTH = 12;
constexpr int MAX_ENTRIES = 4000;
constexpr std::uint64_t MAX_DECODED = std::uint64_t{16} << 20;  // keeps memory use modest

void fuzzLz(const std::uint8_t* data, std::size_t size) {
    std::uint64_t decoded = 0;
    if (!archiveLzDecodedSize(data, size, decoded)) return;
    if (decoded > archiveLzMostDecodedBytes(size - 9) || decoded > MAX_DECODED) return;
    // Exactly sized, so any write past the decoded size is caught.
    std::unique_ptr<std::uint8_t[]> out(new std::uint8_t[decoded == 0 ? 1 : decoded]);
    decodeArchiveLz(data, size, decoded == 0 ? nullptr : out.get(), static_cast<std::size_t>(decoded));
}

void readStream(const std::shared_ptr<OpenArchive>& archive, const std::string& path) {
    std::unique_ptr<ArchiveStream> stream = openArchiveStream(archive, path.c_str(), false);
    if (stream == nullptr) return;
    std::uint8_t buffer[4096];
    long long total = 0;
    while (total < (16 << 20)) {
        const long long got = readArchiveStream(*stream, buffer, sizeof(buffer));
        if (got <= 0) break;
        total += got;
    }
    seekArchiveStream(*stream, -7, 2);
    readArchiveStream(*stream, buffer, 100);
    seekArchiveStream(*stream, 1LL << 62, 1);
    readArchiveStream(*stream, buffer, 1);
    closeArchiveStream(stream);
}

void walk(const std::shared_ptr<OpenArchive>& archive, std::uint64_t directory, const std::string& prefix, int depth,
          int& budget) {
    if (depth > MAX_DEPTH) return;
    ArchiveDirectoryRecord record;
    if (!readArchiveDirectory(*archive, directory, record)) return;
    ArchiveFileRecord entry;
    for (std::uint64_t i = 0; budget > 0 && readArchiveDirectoryEntry(*archive, record, i, entry); ++i) {
        --budget;
        const std::uint8_t* name = nullptr;
        std::size_t length = 0;
        if (!archiveEntryName(*archive, entry, false, name, length)) continue;
        matchWildcard("*A?.*", name, length, archive->codeSet);
        const std::uint8_t* stored = nullptr;
        std::size_t storedLength = 0;
        archiveEntryName(*archive, entry, true, stored, storedLength);
        const std::string component(reinterpret_cast<const char*>(name), length);
        const std::string path = prefix + component;
        if (entry.isDirectory()) {
            std::uint64_t sub = 0;
            if (resolveArchiveDirectory(*archive, directory, component.c_str(), sub))
                walk(archive, sub, path + "\\", depth + 1, budget);
        } else {
            readStream(archive, path);
        }
    }
    std::uint64_t parent = 0;
    resolveArchiveDirectory(*archive, directory, "..", parent);
}

void fuzzArchive(const std::uint8_t* data, std::size_t size, bool plain) {
    ArchiveKey zero{};
    std::shared_ptr<OpenArchive> archive =
        plain ? openStreamingArchiveWithKey(makeBorrowedArchiveSource(data, size), zero)
              : openStreamingArchive(makeBorrowedArchiveSource(data, size), "vestolunbrad");
    if (archive == nullptr) return;
    int budget = MAX_ENTRIES;
    walk(archive, 0, "", 0, budget);
    readStream(archive, "\\..\\x");
    changeArchiveDirectory(*archive, "a/../..");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    const std::uint8_t mode = data[0] % 3;
    // A copy of exactly the payload's size, so reads past it are caught.
    std::vector<std::uint8_t> payload(data + 1, data + size);
    if (mode == 0)
        fuzzLz(payload.data(), payload.size());
    else
        fuzzArchive(payload.data(), payload.size(), mode == 1);
    return 0;
}
