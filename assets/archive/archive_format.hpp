#pragma once
// The data archive on disk: the header, the records of the header block and
// the LZ block header. Every field is read and written byte by byte in
// little-endian order, so the in-memory records below carry no layout of
// their own; the byte offsets live in the comments and in archive_format.cpp.
#include <cstddef>
#include <cstdint>

constexpr std::uint16_t ARCHIVE_MAGIC = 0x5844;  // the bytes "DX"
constexpr int ARCHIVE_NEWEST_VERSION = 6;
constexpr std::uint64_t ARCHIVE_ALL_ONES = ~std::uint64_t{0};
constexpr std::uint64_t ARCHIVE_DIRECTORY_ATTRIBUTE = 0x10;
// decoded size (4), block size (4), escape byte (1)
constexpr std::size_t ARCHIVE_LZ_HEADER_BYTES = 9;

// Version 0 archives are read as version 1.
constexpr int effectiveArchiveVersion(int version) { return version == 0 ? 1 : version; }
// Versions 1-5 have 32-bit offsets and sizes, version 6 64-bit ones.
constexpr bool archiveIsWide(int version) { return version >= 6; }
// 24 bytes in versions 1-3, 28 in 4-5, 48 in 6.
int archiveHeaderSize(int version);
// 40 bytes in version 1 (no stored size), 44 in 2-5, 64 in 6.
int archiveFileRecordSize(int version);
// 16 bytes in versions 1-5, 32 in 6.
int archiveDirectoryRecordSize(int version);

// At file offset 0.                       versions 1-5      version 6
struct ArchiveHeader {
    std::uint16_t magic = 0;             // 0, 2             0, 2
    std::uint16_t version = 0;           // 2, 2             2, 2
    std::uint32_t headSize = 0;          // 4, 4             4, 4
    std::uint64_t dataStart = 0;         // 8, 4             8, 8
    std::uint64_t headStart = 0;         // 12, 4            16, 8
    std::uint64_t fileTableOffset = 0;   // 16, 4            24, 8   (block offset)
    std::uint64_t dirTableOffset = 0;    // 20, 4            32, 8   (block offset)
    std::uint64_t charCodeFormat = 0;    // 24, 4 (4-5 only) 40, 8
};

// One file or directory, in the file table.  versions 1-5   version 6
struct ArchiveFileRecord {
    std::uint64_t nameOffset = 0;        // 0, 4             0, 8    (block offset of its name entry)
    std::uint64_t attributes = 0;        // 4, 4             8, 8    (0x10: directory)
    std::uint64_t creationTime = 0;      // 8, 8             16, 8   (FILETIME)
    std::uint64_t lastAccessTime = 0;    // 16, 8            24, 8
    std::uint64_t lastWriteTime = 0;     // 24, 8            32, 8
    std::uint64_t dataOffset = 0;        // 32, 4            40, 8   (directory: its directory record)
    std::uint64_t dataSize = 0;          // 36, 4            48, 8
    std::uint64_t storedSize = ARCHIVE_ALL_ONES;  // 40, 4 (2-5) 56, 8 (all ones: stored plain)

    bool isDirectory() const { return (attributes & ARCHIVE_DIRECTORY_ATTRIBUTE) != 0; }
};

// One directory, in the directory table.      versions 1-5   version 6
struct ArchiveDirectoryRecord {
    std::uint64_t fileRecordOffset = 0;    // 0, 4            0, 8
    std::uint64_t parentOffset = 0;        // 4, 4            8, 8   (all ones: the root)
    std::uint64_t entryCount = 0;          // 8, 4            16, 8
    std::uint64_t firstEntryOffset = 0;    // 12, 4           24, 8
};

// Name entry in the name table (4-byte aligned):
//   0  2        pack count P (name length / 4 + 1)
//   2  2        parity: byte sum of the upper-case name, 16 bits
//   4  4 x P    upper-case name, zero-padded
//   4 + 4P      stored name, 4 x P bytes, same padding
constexpr std::size_t ARCHIVE_NAME_ENTRY_HEADER_BYTES = 4;
constexpr std::size_t archiveNameEntryBytes(std::size_t packCount) {
    return ARCHIVE_NAME_ENTRY_HEADER_BYTES + 8 * packCount;
}

// ArchiveLzBlock, the stored bytes of a compressed file: 0 u32 decoded
// size, 4 u32 block size (these 9 bytes included), 8 u8 escape byte, then
// the token stream (the LZ form in assets/archive/archive.hpp).

std::uint16_t readLe16(const std::uint8_t* bytes);
std::uint32_t readLe32(const std::uint8_t* bytes);
std::uint64_t readLe64(const std::uint8_t* bytes);
void writeLe16(std::uint8_t* bytes, std::uint16_t value);
void writeLe32(std::uint8_t* bytes, std::uint32_t value);
void writeLe64(std::uint8_t* bytes, std::uint64_t value);

// `bytes` holds the unmasked header, at least archiveHeaderSize(version)
// bytes of it (the version is read from bytes 2-3). False when too short or
// the version is above 6.
bool parseArchiveHeader(const std::uint8_t* bytes, std::size_t size, ArchiveHeader& header);
// Writes archiveHeaderSize(header.version) bytes.
void writeArchiveHeader(const ArchiveHeader& header, std::uint8_t* bytes);

// Records at `offset` of a table that starts at `tableOffset` in the header
// block. False when the record does not lie wholly inside the block.
bool parseArchiveFileRecord(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t tableOffset,
                            std::uint64_t offset, int version, ArchiveFileRecord& record);
bool parseArchiveDirectoryRecord(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t tableOffset,
                                 std::uint64_t offset, int version, ArchiveDirectoryRecord& record);
void writeArchiveFileRecord(const ArchiveFileRecord& record, int version, std::uint8_t* bytes);
void writeArchiveDirectoryRecord(const ArchiveDirectoryRecord& record, int version, std::uint8_t* bytes);

// True when [offset, offset + size) lies inside [0, limit), without overflow.
constexpr bool archiveRangeInside(std::uint64_t offset, std::uint64_t size, std::uint64_t limit) {
    return offset <= limit && size <= limit - offset;
}
