#pragma once
// Packs files into a data archive of any version, the way the tool that
// built the game's archives lays them out: data after the header, the
// header block (names, file table, directory table) last.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "assets/archive_key.hpp"

struct ArchiveBuildEntry {
    std::string path;  // inside the archive, "\\" or "/" between folders: "img_tga/x.tga"
    std::vector<std::uint8_t> data;
    bool isDirectory = false;  // an empty folder; folders on the way to a file need no entry
    std::uint64_t creationTime = 0;  // FILETIME: 100 ns since 1601-01-01 UTC
    std::uint64_t lastAccessTime = 0;
    std::uint64_t lastWriteTime = 0;
};

struct ArchiveBuildOptions {
    int version = 6;  // 0 to 6
    // Versions 2-6: each file becomes an LZ block when that is smaller.
    bool compress = true;
    bool compressEvenWhenLarger = false;
    std::string keyString;         // empty: no key string
    bool secondFillKey = false;    // mask with the second fill key instead
    std::optional<ArchiveKey> key;  // mask with exactly this key instead
    std::uint64_t charCodeFormat = 932;  // versions 4-6
};

// Entries keep their order inside each folder. False, with a reason, when
// a path is empty or repeats another (names compare without letter case),
// a file sits where a folder must be, or the archive is too large for the
// 32-bit fields of versions 0-5.
bool buildArchive(const std::vector<ArchiveBuildEntry>& entries, const ArchiveBuildOptions& options,
                  std::vector<std::uint8_t>& archive, std::string& error);

// FILETIME of a Unix time in seconds.
std::uint64_t fileTimeFromUnixSeconds(long long seconds);
