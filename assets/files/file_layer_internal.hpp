#pragma once
// Inside the room only: state shared by the parts of the file layer.
// Everything here is guarded by `lock`, except where a comment says
// otherwise.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "assets/archive/archive.hpp"
#include "assets/files/files.hpp"
#include "platform/file_layer_plain.hpp"

struct ArchiveTableEntry {
    int referenceCount = 0;
    std::shared_ptr<OpenArchive> archive;
    std::string fileName;  // upper-cased, as the path search builds it
};

enum OpenFileKind : int { OPEN_FILE_PLAIN = 0, OPEN_FILE_ARCHIVED = 1 };

struct OpenFileRecord {
    int kind = OPEN_FILE_PLAIN;
    PlainFileCursor plain;                 // kind 0
    int archiveIndex = -1;                 // kind 1
    std::unique_ptr<ArchiveStream> stream; // kind 1
};

enum FindKind : int { FIND_PLAIN = 0, FIND_ARCHIVE = 1 };

struct FindRecord {
    int kind = FIND_PLAIN;
    PlainSearch* plain = nullptr;
    int archiveIndex = -1;
    std::shared_ptr<OpenArchive> archive;
    std::string pattern;  // upper-case
    std::uint64_t directory = 0;
    bool directoryIsRoot = false;
    std::uint64_t next = 0;  // 0 ".", 1 "..", then entry next - 2
};

struct LastArchiveCache {
    std::string fileName;    // upper-cased archive name
    std::string diskName;    // as given, for the system
    std::size_t prefixLength = 0;  // 0: empty
    int index = -1;
};

struct FileLayerState {
    std::mutex lock;
    bool started = false;

    std::array<std::unique_ptr<ArchiveTableEntry>, ARCHIVE_TABLE_SIZE> archives;
    int archivesInUse = 0;

    // Slots are read without the lock by read, seek, tell and the end and
    // idle tests: a slot changes only in open and close, and one handle is
    // used by one thread at a time.
    std::array<std::unique_ptr<OpenFileRecord>, OPEN_FILE_TABLE_SIZE> files;
    int openFiles = 0;
    int lowestFreeFile = 0;  // no slot below it is free

    std::array<std::unique_ptr<FindRecord>, SEARCH_TABLE_SIZE> searches;

    LastArchiveCache cache;
    char extension[ARCHIVE_EXTENSION_MAX + 1] = "";
    char keyString[13] = "";
    bool hasKeyString = false;
};

FileLayerState& fileLayerState();

// The caller holds the lock for these.
// Archive index and the path inside it (after the prefix's separator), or -1.
int locateArchiveForPath(FileLayerState& state, const FullPath& full, std::size_t& innerStart);
int openArchiveByName(FileLayerState& state, const std::string& fileName, const std::string& diskName, int index);
void releaseUnusedArchivesLocked(FileLayerState& state);
void dropArchiveReference(FileLayerState& state, int index);

// A "\\"-spelled path for the system, "/" between folders.
std::string systemPath(const std::string& path);

// Reads through the platform's plain files.
std::unique_ptr<ArchiveSource> openArchiveFileSource(const char* path);
