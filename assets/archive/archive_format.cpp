/*
 * Converts the archive header and the table records between structs and little-endian bytes. The
 * version picks one of two layouts, narrow with 32-bit offsets and sizes or wide with 64-bit ones,
 * and the size functions give the matching byte counts. The structs are 64-bit throughout, so
 * parsing widens narrow fields and writing cuts them back. The record parsers check that a record
 * lies inside the block before touching it, whereas the writers rely on the caller for a large
 * enough buffer.
 */
#include "assets/archive/archive.hpp"

namespace {

// A 32-bit "all ones" widens to the 64-bit one, so callers test one value.
std::uint64_t widenAllOnes(std::uint32_t value) {
    return value == 0xFFFFFFFFu ? ARCHIVE_ALL_ONES : value;
}

std::uint64_t readField(const std::uint8_t* bytes, bool wide) {
    return wide ? readLe64(bytes) : readLe32(bytes);
}

// The narrow form keeps just the low 32 bits. That turns a 64-bit all ones into 0xFFFFFFFF as
// wanted, but any other value has to fit already; buildArchive checks its total size for this.
void writeField(std::uint8_t* bytes, bool wide, std::uint64_t value) {
    if (wide)
        writeLe64(bytes, value);
    else
        writeLe32(bytes, static_cast<std::uint32_t>(value));
}

}  // namespace

// Magic, version and block size take 8 bytes. Four 4-byte fields make 24, the character code field
// added in version 4 makes 28, and five 8-byte fields make 48.
int archiveHeaderSize(int version) {
    version = effectiveArchiveVersion(version);
    if (version >= 6) return 48;
    return version >= 4 ? 28 : 24;
}

// Two 4-byte fields, three 8-byte times and two more 4-byte fields make 40; the stored size adds 4
// from version 2 on. The wide record is eight 8-byte fields.
int archiveFileRecordSize(int version) {
    version = effectiveArchiveVersion(version);
    if (version >= 6) return 64;
    return version >= 2 ? 44 : 40;
}

int archiveDirectoryRecordSize(int version) { return archiveIsWide(effectiveArchiveVersion(version)) ? 32 : 16; }

std::uint16_t readLe16(const std::uint8_t* bytes) {
    return static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
}

// Each byte is widened before its shift: left as a promoted int, a top byte of 0x80 or more would
// be shifted into the sign bit.
std::uint32_t readLe32(const std::uint8_t* bytes) {
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
           (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
}

std::uint64_t readLe64(const std::uint8_t* bytes) {
    return static_cast<std::uint64_t>(readLe32(bytes)) | (static_cast<std::uint64_t>(readLe32(bytes + 4)) << 32);
}

void writeLe16(std::uint8_t* bytes, std::uint16_t value) {
    bytes[0] = static_cast<std::uint8_t>(value);
    bytes[1] = static_cast<std::uint8_t>(value >> 8);
}

// Lowest byte first, by shifts, so the result does not depend on the machine's byte order:
// 0x12345678 is stored as 78 56 34 12.
void writeLe32(std::uint8_t* bytes, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

void writeLe64(std::uint8_t* bytes, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// Reads fields without judging them: the magic is not compared here, nor are the offsets checked
// against the file, so a true result says only that the version is known and the header is long
// enough.
bool parseArchiveHeader(const std::uint8_t* bytes, std::size_t size, ArchiveHeader& header) {
    // Four bytes are enough to read the version, which then tells how long the full header must
    // be.
    if (size < 4) return false;
    header = ArchiveHeader{};
    header.magic = readLe16(bytes);
    header.version = readLe16(bytes + 2);
    if (header.version > ARCHIVE_NEWEST_VERSION) return false;
    const int version = effectiveArchiveVersion(header.version);
    if (size < static_cast<std::size_t>(archiveHeaderSize(version))) return false;
    header.headSize = readLe32(bytes + 4);
    if (archiveIsWide(version)) {
        header.dataStart = readLe64(bytes + 8);
        header.headStart = readLe64(bytes + 16);
        header.fileTableOffset = readLe64(bytes + 24);
        header.dirTableOffset = readLe64(bytes + 32);
        header.charCodeFormat = readLe64(bytes + 40);
    } else {
        header.dataStart = readLe32(bytes + 8);
        header.headStart = readLe32(bytes + 12);
        header.fileTableOffset = readLe32(bytes + 16);
        header.dirTableOffset = readLe32(bytes + 20);
        // Versions 1 to 3 end before this field, so it stays at the 0 set by the reset above.
        if (version >= 4) header.charCodeFormat = readLe32(bytes + 24);
    }
    return true;
}

void writeArchiveHeader(const ArchiveHeader& header, std::uint8_t* bytes) {
    // The layout follows the effective version, but the number written is the header's own, so a 0
    // stays 0.
    const int version = effectiveArchiveVersion(header.version);
    const bool wide = archiveIsWide(version);
    writeLe16(bytes, header.magic);
    writeLe16(bytes + 2, header.version);
    writeLe32(bytes + 4, header.headSize);
    // Past the first 8 bytes the fields are evenly spaced: 8, 12, 16, 20, 24 when narrow and 8,
    // 16, 24, 32, 40 when wide.
    const int step = wide ? 8 : 4;
    writeField(bytes + 8, wide, header.dataStart);
    writeField(bytes + 8 + step, wide, header.headStart);
    writeField(bytes + 8 + 2 * step, wide, header.fileTableOffset);
    writeField(bytes + 8 + 3 * step, wide, header.dirTableOffset);
    if (version >= 4) writeField(bytes + 8 + 4 * step, wide, header.charCodeFormat);
}

bool parseArchiveFileRecord(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t tableOffset,
                            std::uint64_t offset, int version, ArchiveFileRecord& record) {
    version = effectiveArchiveVersion(version);
    const std::uint64_t size = static_cast<std::uint64_t>(archiveFileRecordSize(version));
    // The first test must come first: it proves tableOffset <= blockSize, so the subtraction in
    // the second cannot wrap. With a 100-byte block, a table at 40 and 40-byte records, 60 bytes
    // remain: offset 20 passes and 21 fails. On failure the record is left untouched.
    if (!archiveRangeInside(tableOffset, 0, blockSize) || !archiveRangeInside(offset, size, blockSize - tableOffset))
        return false;
    const std::uint8_t* p = block + tableOffset + offset;
    const bool wide = archiveIsWide(version);
    record = ArchiveFileRecord{};
    if (wide) {
        record.nameOffset = readLe64(p);
        record.attributes = readLe64(p + 8);
        record.creationTime = readLe64(p + 16);
        record.lastAccessTime = readLe64(p + 24);
        record.lastWriteTime = readLe64(p + 32);
        record.dataOffset = readLe64(p + 40);
        record.dataSize = readLe64(p + 48);
        record.storedSize = readLe64(p + 56);
    } else {
        record.nameOffset = readLe32(p);
        record.attributes = readLe32(p + 4);
        // The times are 8 bytes even in the narrow record, so its fields are not evenly spaced and
        // the offsets are spelled out instead of stepped.
        record.creationTime = readLe64(p + 8);
        record.lastAccessTime = readLe64(p + 16);
        record.lastWriteTime = readLe64(p + 24);
        record.dataOffset = readLe32(p + 32);
        record.dataSize = readLe32(p + 36);
        // Version 1 has no stored size: its files are never compressed.
        record.storedSize = version >= 2 ? widenAllOnes(readLe32(p + 40)) : ARCHIVE_ALL_ONES;
    }
    return true;
}

bool parseArchiveDirectoryRecord(const std::uint8_t* block, std::uint64_t blockSize, std::uint64_t tableOffset,
                                 std::uint64_t offset, int version, ArchiveDirectoryRecord& record) {
    version = effectiveArchiveVersion(version);
    const std::uint64_t size = static_cast<std::uint64_t>(archiveDirectoryRecordSize(version));
    if (!archiveRangeInside(tableOffset, 0, blockSize) || !archiveRangeInside(offset, size, blockSize - tableOffset))
        return false;
    const std::uint8_t* p = block + tableOffset + offset;
    const bool wide = archiveIsWide(version);
    const int step = wide ? 8 : 4;
    // No reset is needed here, as all four fields are assigned.
    record.fileRecordOffset = readField(p, wide);
    // Only the parent is widened, because all ones has a meaning there (the root) and callers
    // compare with the 64-bit value.
    record.parentOffset = wide ? readLe64(p + step) : widenAllOnes(readLe32(p + step));
    record.entryCount = readField(p + 2 * step, wide);
    record.firstEntryOffset = readField(p + 3 * step, wide);
    return true;
}

// The caller provides archiveFileRecordSize(version) bytes, and the layout must mirror
// parseArchiveFileRecord offset by offset.
void writeArchiveFileRecord(const ArchiveFileRecord& record, int version, std::uint8_t* bytes) {
    version = effectiveArchiveVersion(version);
    const bool wide = archiveIsWide(version);
    if (wide) {
        writeLe64(bytes, record.nameOffset);
        writeLe64(bytes + 8, record.attributes);
        writeLe64(bytes + 16, record.creationTime);
        writeLe64(bytes + 24, record.lastAccessTime);
        writeLe64(bytes + 32, record.lastWriteTime);
        writeLe64(bytes + 40, record.dataOffset);
        writeLe64(bytes + 48, record.dataSize);
        writeLe64(bytes + 56, record.storedSize);
        return;
    }
    writeLe32(bytes, static_cast<std::uint32_t>(record.nameOffset));
    writeLe32(bytes + 4, static_cast<std::uint32_t>(record.attributes));
    writeLe64(bytes + 8, record.creationTime);
    writeLe64(bytes + 16, record.lastAccessTime);
    writeLe64(bytes + 24, record.lastWriteTime);
    writeLe32(bytes + 32, static_cast<std::uint32_t>(record.dataOffset));
    writeLe32(bytes + 36, static_cast<std::uint32_t>(record.dataSize));
    // A version 1 record ends at byte 40, so writing this field there would spill into the next
    // record or past the table.
    if (version >= 2) writeLe32(bytes + 40, static_cast<std::uint32_t>(record.storedSize));
}

// Four evenly spaced fields, 16 or 32 bytes in all. A root parent of all ones comes out as all
// ones in either width.
void writeArchiveDirectoryRecord(const ArchiveDirectoryRecord& record, int version, std::uint8_t* bytes) {
    const bool wide = archiveIsWide(effectiveArchiveVersion(version));
    const int step = wide ? 8 : 4;
    writeField(bytes, wide, record.fileRecordOffset);
    writeField(bytes + step, wide, record.parentOffset);
    writeField(bytes + 2 * step, wide, record.entryCount);
    writeField(bytes + 3 * step, wide, record.firstEntryOffset);
}
