#pragma once
// One file read out of an open archive: its own position and end flag, the
// whole file decoded at open when it is compressed.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "assets/archive_reader.hpp"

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
