#pragma once
// The data archives: the key that masks them, opening one and walking its
// directories, reading its files as streams, the LZ form of compressed files,
// and packing files into a new archive.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The archive on disk: header, file and directory records, byte order.
#include "assets/archive/archive_format.hpp"
// Names inside an archive: code sets, the search form and wildcards.
#include "assets/archive/archive_names.hpp"

// --- The key ---
// The 12-byte archive key and the XOR masking of archive bytes.
constexpr std::size_t ARCHIVE_KEY_BYTES = 12;
using ArchiveKey = std::array<std::uint8_t, ARCHIVE_KEY_BYTES>;

// Every byte of the fill when there is no key string.
constexpr std::uint8_t ARCHIVE_DEFAULT_FILL = 0xAA;
// Every byte of the key tried when the header does not unmask to "DX";
// it is used as it is, without the per-position transform.
constexpr std::uint8_t ARCHIVE_SECOND_FILL = 0xFF;

// The 12 bytes before the transform: the key string's first 12 bytes, or a
// shorter string repeated and cut; the default fill for a null or empty one.
ArchiveKey fillArchiveKey(const char* keyString);
// The fill with every position's own byte transform applied.
ArchiveKey deriveArchiveKey(const char* keyString);
ArchiveKey secondFillArchiveKey();

// XORs each byte with key[index mod 12], the run starting at `keyIndex`.
void applyArchiveKey(std::uint8_t* bytes, std::size_t size, const ArchiveKey& key, std::uint64_t keyIndex);

// --- Opening an archive ---
// An open data archive: header and unmasked header block in memory, file
// bytes read from the source on demand, and the walk through its directories.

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

// --- Streams ---
// One file read out of an open archive: its own position and end flag, the
// whole file decoded at open when it is compressed.
enum ArchiveStreamPending : int {
    ARCHIVE_STREAM_NOTHING_PENDING = 0,
    ARCHIVE_STREAM_BLOCK_PENDING = 1,
    ARCHIVE_STREAM_READ_PENDING = 2,
};

struct ArchiveStream {
    std::shared_ptr<OpenArchive> archive;  // keeps the archive alive while the stream is
    ArchiveFileRecord record;
    bool compressed = false;
    // The whole file, when compressed; data size bytes, left unset until
    // the decoder fills them (it fails unless it fills every one).
    std::unique_ptr<std::uint8_t[]> decoded;
    std::uint64_t position = 0;         // 0..data size
    bool atEnd = false;                 // a read found the position at the end
    bool asynchronous = false;
    int pending = ARCHIVE_STREAM_NOTHING_PENDING;
};

// Null when the file is not in the archive (or is a directory), when its
// bytes do not lie inside the archive file, or when its LZ block is damaged.
// Reads are served at once even with `asynchronous` set: nothing is ever
// left pending.
std::unique_ptr<ArchiveStream> openArchiveStream(const std::shared_ptr<OpenArchive>& archive, const char* path,
                                                 bool asynchronous);
// Up to `size` bytes from the position: 0 and the end flag set when the
// position is at the end, else the bytes read (clipped to what is left).
// -1 when the archive file cannot be read.
long long readArchiveStream(ArchiveStream& stream, void* buffer, std::size_t size);
// Origins: 0 start, 1 current, 2 end. The position is clamped to
// 0..data size and the end flag cleared. False for any other origin.
bool seekArchiveStream(ArchiveStream& stream, long long offset, int origin);
std::uint64_t tellArchiveStream(const ArchiveStream& stream);
bool archiveStreamAtEnd(const ArchiveStream& stream);
// Finishes whatever is pending (nothing, since reads complete at once).
void completeArchiveStreamRead(ArchiveStream& stream);
void closeArchiveStream(std::unique_ptr<ArchiveStream>& stream);

// --- The LZ form ---
// Compressed archive files. Block: u32 decoded size, u32 block size (these 9
// header bytes included), u8 escape byte E, then tokens. A byte other than E
// is itself. E E is one E. E d is a match: code = d, or d - 1 when d > E;
// length field = code >> 3, plus (next byte << 5) when bit 2 is set; the low
// two bits give the distance as 1, 2 or 3 following bytes, or 3: the previous
// distance again. The match copies length field + 4 bytes from distance + 1
// bytes back.

// The decoded size of a block (its first field), without decoding. False
// when fewer than 9 bytes are given.
bool archiveLzDecodedSize(const std::uint8_t* block, std::size_t blockBytes, std::uint64_t& decodedSize);

// Decodes the whole block into `out`, which must hold exactly the decoded
// size. False, with `out` partly written but never overrun, when the block
// is damaged: its block size does not fit `blockBytes`, its decoded size is
// not `outSize`, a token runs past the block, a match reaches before the
// start or past the end of the output, or the tokens do not fill the output.
bool decodeArchiveLz(const std::uint8_t* block, std::size_t blockBytes, std::uint8_t* out, std::size_t outSize);

// Most output a token stream of `tokenBytes` bytes can decode to (a 3-byte
// match token copies 8195 bytes); lets a reader refuse a decoded size a
// block cannot honestly hold before it allocates it.
std::uint64_t archiveLzMostDecodedBytes(std::uint64_t tokenBytes);

// A complete block (header included) holding `size` bytes of `data`.
// Inputs of 4 GiB or more cannot be encoded (the size fields are 32-bit):
// the result is then empty.
std::vector<std::uint8_t> encodeArchiveLz(const std::uint8_t* data, std::size_t size);

// --- Building an archive ---
// Packs files into a data archive of any version, the way the tool that
// built the game's archives lays them out: data after the header, the
// header block (names, file table, directory table) last.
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
