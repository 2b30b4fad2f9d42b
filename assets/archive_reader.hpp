#pragma once
// An open data archive: header and unmasked header block in memory, file
// bytes read from the source on demand, and the walk through its directories.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/archive_format.hpp"
#include "assets/archive_key.hpp"

// Where the archive's bytes come from: a file on disk or, for tests and the
// fuzzer, memory. Reads at an offset never move a shared position, so any
// number of readers may use one source at once.
class ArchiveSource {
public:
    virtual ~ArchiveSource() = default;
    virtual std::uint64_t size() const = 0;
    // Up to `size` bytes at `offset`: the count read (short at the end), or -1.
    virtual long long readAt(std::uint64_t offset, void* buffer, std::size_t size) const = 0;
};

std::unique_ptr<ArchiveSource> makeMemoryArchiveSource(std::vector<std::uint8_t> bytes);
// Borrows the bytes: they must outlive the source.
std::unique_ptr<ArchiveSource> makeBorrowedArchiveSource(const std::uint8_t* bytes, std::size_t size);

struct OpenArchive {
    std::unique_ptr<ArchiveSource> source;
    ArchiveHeader header;
    int version = 1;  // 0 is read as 1
    ArchiveKey key{};
    std::vector<std::uint8_t> headerBlock;  // unmasked
    int codeSet = 0;
    // A directory-table offset; the root after opening. Moved only under the
    // file layer's lock.
    std::uint64_t currentDirectory = 0;
};

// Opens with the key derived from `keyString` (null or empty: no key
// string), falling back to the second fill key when the header does not
// unmask to "DX". Null, with nothing kept open, on a wrong magic under both
// keys, a version above 6, a failed read, a header whose block or data start
// lies outside the file, or a failed allocation.
std::shared_ptr<OpenArchive> openStreamingArchive(std::unique_ptr<ArchiveSource> source, const char* keyString);
// The same with a ready key as the first try.
std::shared_ptr<OpenArchive> openStreamingArchiveWithKey(std::unique_ptr<ArchiveSource> source,
                                                         const ArchiveKey& firstKey);

// Directory and entry access. Every record followed must lie inside the
// header block; one that does not counts as absent.
bool readArchiveDirectory(const OpenArchive& archive, std::uint64_t directory, ArchiveDirectoryRecord& record);
bool readArchiveDirectoryEntry(const OpenArchive& archive, const ArchiveDirectoryRecord& directory,
                               std::uint64_t index, ArchiveFileRecord& entry);
// The entry's upper-case (storedName false) or stored name.
bool archiveEntryName(const OpenArchive& archive, const ArchiveFileRecord& entry, bool storedName,
                      const std::uint8_t*& text, std::size_t& length);

// The subdirectory `name` (one component, up to a separator) of `directory`.
bool enterArchiveDirectory(const OpenArchive& archive, std::uint64_t directory, const char* name,
                           std::uint64_t& subdirectory);
// Walks `path` from `directory`: "." stays, "\\" or "/" alone (or a leading
// separator) goes to the root, ".." to the parent (failing at the root), any
// other component into that subdirectory.
bool resolveArchiveDirectory(const OpenArchive& archive, std::uint64_t directory, const char* path,
                             std::uint64_t& result);
// The same from and to the archive's current directory; unchanged on failure.
bool changeArchiveDirectory(OpenArchive& archive, const char* path);

// The file (never a directory) at `path`, from the current directory. The
// current directory is the same afterwards.
bool findArchiveFileRecord(const OpenArchive& archive, const char* path, ArchiveFileRecord& record);

// Version 1 files, and files whose stored size is all ones, are stored as
// they are; the others are LZ blocks.
bool archiveFileIsCompressed(const OpenArchive& archive, const ArchiveFileRecord& record);
// File offset of the file's stored bytes.
std::uint64_t archiveFileDataStart(const OpenArchive& archive, const ArchiveFileRecord& record);
// Key index of the byte `offset` bytes into the file's stored bytes:
// versions 1-4 its file offset, versions 5-6 the data size plus `offset`.
std::uint64_t archiveFileKeyIndex(const OpenArchive& archive, const ArchiveFileRecord& record,
                                  std::uint64_t offset);
