/*
 * Serves one file of an open archive as a seekable byte stream. Opening finds the file's record
 * and checks that its stored bytes lie inside the archive; a compressed file is then read,
 * unmasked and decoded whole, so later reads are plain copies from memory. An uncompressed file is
 * instead fetched and unmasked piece by piece at each read. Both kinds share the position and end
 * flag kept in the stream.
 */
#include "assets/archive/archive.hpp"

#include <cstring>
#include <limits>
#include <new>


namespace {

// Reads and decodes the file's LZ block; false when it is damaged.
bool decodeStoredBlock(ArchiveStream& stream) {
    const OpenArchive& archive = *stream.archive;
    const ArchiveFileRecord& record = stream.record;
    // Must come before the unsigned subtraction below, which would wrap to a huge token count and
    // defeat the size limit.
    if (record.storedSize < ARCHIVE_LZ_HEADER_BYTES) return false;
    // A block claiming more output than its tokens could make is damaged;
    // refusing it early keeps a few bytes of input from allocating gigabytes.
    const std::uint64_t tokenBytes = record.storedSize - ARCHIVE_LZ_HEADER_BYTES;
    // The size_t limits matter where size_t has 32 bits: the casts below would otherwise cut the
    // sizes and the buffers would be too small.
    if (record.dataSize > archiveLzMostDecodedBytes(tokenBytes) ||
        record.storedSize > std::numeric_limits<std::size_t>::max() ||
        record.dataSize > std::numeric_limits<std::size_t>::max())
        return false;
    const auto blockSize = static_cast<std::size_t>(record.storedSize);
    const auto dataSize = static_cast<std::size_t>(record.dataSize);
    // Neither buffer is zeroed first: the read fills the block and the
    // decoder every byte of the output, or the file is refused.
    std::unique_ptr<std::uint8_t[]> block(new (std::nothrow) std::uint8_t[blockSize]);
    stream.decoded.reset(new (std::nothrow) std::uint8_t[dataSize == 0 ? 1 : dataSize]);
    if (block == nullptr || stream.decoded == nullptr) return false;
    // A short read is refused like a failed one. The comparison is signed, so -1 can't pass for a
    // large count.
    if (archive.source->readAt(archiveFileDataStart(archive, record), block.get(), blockSize) !=
        static_cast<long long>(blockSize))
        return false;
    // The mask covers the block's header too, so it has to come off before decoding.
    applyArchiveKey(block.get(), blockSize, archive.key, archiveFileKeyIndex(archive, record, 0));
    return decodeArchiveLz(block.get(), blockSize, stream.decoded.get(), dataSize);
}

}  // namespace

std::unique_ptr<ArchiveStream> openArchiveStream(const std::shared_ptr<OpenArchive>& archive, const char* path,
                                                 bool asynchronous) {
    if (archive == nullptr) return nullptr;
    ArchiveFileRecord record;
    if (!findArchiveFileRecord(*archive, path, record)) return nullptr;
    const bool compressed = archiveFileIsCompressed(*archive, record);
    // The stored bytes must lie inside the archive file, so no read of this
    // file ever asks for bytes the archive does not have.
    const std::uint64_t stored = compressed ? record.storedSize : record.dataSize;
    const std::uint64_t fileSize = archive->source->size();
    // The first test guards the subtraction in the second from wrapping. With data starting at 64
    // in a 1000-byte archive, the record's range must fit in 936 bytes.
    if (!archiveRangeInside(archive->header.dataStart, 0, fileSize) ||
        !archiveRangeInside(record.dataOffset, stored, fileSize - archive->header.dataStart))
        return nullptr;

    std::unique_ptr<ArchiveStream> stream;
    try {
        stream = std::make_unique<ArchiveStream>();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    stream->archive = archive;
    stream->record = record;
    stream->compressed = compressed;
    stream->asynchronous = asynchronous;
    // Needs the archive and record set above, as it reads both through the stream.
    if (compressed && !decodeStoredBlock(*stream)) return nullptr;
    return stream;
}

void completeArchiveStreamRead(ArchiveStream& stream) { stream.pending = ARCHIVE_STREAM_NOTHING_PENDING; }

long long readArchiveStream(ArchiveStream& stream, void* buffer, std::size_t size) {
    completeArchiveStreamRead(stream);
    if (stream.atEnd) return 0;
    const std::uint64_t dataSize = stream.record.dataSize;
    // Reading 10 bytes of a 10-byte file returns 10 with the flag clear; the next read returns 0
    // and sets it.
    if (stream.position >= dataSize) {
        stream.atEnd = true;
        return 0;
    }
    const std::uint64_t left = dataSize - stream.position;
    const std::size_t n = size < left ? size : static_cast<std::size_t>(left);
    if (n == 0) return 0;
    if (stream.compressed) {
        std::memcpy(buffer, stream.decoded.get() + stream.position, n);
        stream.position += n;
        stream.atEnd = false;
        return static_cast<long long>(n);
    }
    const OpenArchive& archive = *stream.archive;
    const long long got = archive.source->readAt(archiveFileDataStart(archive, stream.record) + stream.position,
                                                 buffer, n);
    // A failed read leaves the position where it was.
    if (got < 0) return -1;
    // The key index follows the position, so this must run before the position moves. In version
    // 5, data size 100 and position 5 give index 105, key byte 9.
    applyArchiveKey(static_cast<std::uint8_t*>(buffer), static_cast<std::size_t>(got), archive.key,
                    archiveFileKeyIndex(archive, stream.record, stream.position));
    stream.position += static_cast<std::uint64_t>(got);
    stream.atEnd = false;
    return got;
}

bool seekArchiveStream(ArchiveStream& stream, long long offset, int origin) {
    const long long dataSize = stream.record.dataSize > static_cast<std::uint64_t>(std::numeric_limits<long long>::max())
                                   ? std::numeric_limits<long long>::max()
                                   : static_cast<long long>(stream.record.dataSize);
    long long base = 0;
    if (origin == 1)
        base = static_cast<long long>(stream.position);
    else if (origin == 2)
        base = dataSize;
    else if (origin != 0)
        return false;
    // Saturating, so an offset near the 64-bit limits clamps instead of wrapping.
    long long target = 0;
    if (__builtin_add_overflow(base, offset, &target))
        target = offset > 0 ? std::numeric_limits<long long>::max() : 0;
    // In a 100-byte file at position 50, offset 80 from the current position gives 130, cut to
    // 100; offset -60 gives -10, raised to 0.
    if (target < 0) target = 0;
    if (target > dataSize) target = dataSize;
    stream.position = static_cast<std::uint64_t>(target);
    stream.atEnd = false;
    return true;
}

std::uint64_t tellArchiveStream(const ArchiveStream& stream) { return stream.position; }

bool archiveStreamAtEnd(const ArchiveStream& stream) { return stream.atEnd; }

// Leaves the caller's pointer null, so closing again does nothing, and drops the stream's share of
// the archive.
void closeArchiveStream(std::unique_ptr<ArchiveStream>& stream) {
    if (stream == nullptr) return;
    completeArchiveStreamRead(*stream);
    stream.reset();
}
