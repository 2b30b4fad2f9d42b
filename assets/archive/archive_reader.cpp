/*
 * Opens an archive over a byte source and looks up directories and files in it. Opening reads and
 * unmasks the start header, then the whole header block, which stays in memory; later lookups
 * parse records and names from that block without touching the source. Directories are named by
 * their offset in the directory table, 0 being the root, and relative paths start at
 * currentDirectory. A record found this way then tells whether its data is compressed, where it
 * starts and which key index a byte of it has.
 */
#include "assets/archive/archive.hpp"

#include <cstring>
#include <new>


namespace {

class MemorySource final : public ArchiveSource {
public:
    MemorySource(std::vector<std::uint8_t> owned) : owned_(std::move(owned)), bytes_(owned_.data()), size_(owned_.size()) {}
    MemorySource(const std::uint8_t* bytes, std::size_t size) : bytes_(bytes), size_(size) {}
    std::uint64_t size() const override { return size_; }
    long long readAt(std::uint64_t offset, void* buffer, std::size_t size) const override {
        if (offset >= size_) return 0;
        // Cut to what is left, so 4 bytes asked for at offset 8 of 10 give 2; offset is below
        // size_ here, so the subtraction cannot wrap.
        const std::size_t n = size < size_ - offset ? size : static_cast<std::size_t>(size_ - offset);
        if (n != 0) std::memcpy(buffer, bytes_ + offset, n);
        return static_cast<long long>(n);
    }

private:
    // Declared first because bytes_ and size_ are initialized from it after the move.
    std::vector<std::uint8_t> owned_;
    const std::uint8_t* bytes_;
    std::size_t size_;
};

bool readExactly(const ArchiveSource& source, std::uint64_t offset, void* buffer, std::size_t size) {
    return source.readAt(offset, buffer, size) == static_cast<long long>(size);
}

// Works on a copy, so the masked bytes are still there for a second key. All four bytes are
// unmasked because the two after the magic hold the version.
bool magicMatches(const std::uint8_t* masked, const ArchiveKey& key, std::uint8_t* unmasked) {
    std::memcpy(unmasked, masked, 4);
    applyArchiveKey(unmasked, 4, key, 0);
    return readLe16(unmasked) == ARCHIVE_MAGIC;
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

}  // namespace

std::unique_ptr<ArchiveSource> makeMemoryArchiveSource(std::vector<std::uint8_t> bytes) {
    return std::make_unique<MemorySource>(std::move(bytes));
}

// The bytes are not copied: the caller keeps them alive as long as the source.
std::unique_ptr<ArchiveSource> makeBorrowedArchiveSource(const std::uint8_t* bytes, std::size_t size) {
    return std::make_unique<MemorySource>(bytes, size);
}

std::shared_ptr<OpenArchive> openStreamingArchive(std::unique_ptr<ArchiveSource> source, const char* keyString) {
    return openStreamingArchiveWithKey(std::move(source), deriveArchiveKey(keyString));
}

// A null result also means the source is gone, since the call took ownership of it.
std::shared_ptr<OpenArchive> openStreamingArchiveWithKey(std::unique_ptr<ArchiveSource> source,
                                                         const ArchiveKey& firstKey) {
    if (source == nullptr) return nullptr;
    std::uint8_t masked[4];
    if (!readExactly(*source, 0, masked, sizeof(masked))) return nullptr;

    std::uint8_t header[48];
    ArchiveKey key = firstKey;
    if (!magicMatches(masked, key, header)) {
        // Whichever key reveals the magic also unmasks the header block and is kept in the
        // archive.
        key = secondFillArchiveKey();
        if (!magicMatches(masked, key, header)) return nullptr;
    }
    const int rawVersion = readLe16(header + 2);
    if (rawVersion > ARCHIVE_NEWEST_VERSION) return nullptr;
    const int version = effectiveArchiveVersion(rawVersion);
    const std::size_t headerSize = static_cast<std::size_t>(archiveHeaderSize(version));
    if (!readExactly(*source, 4, header + 4, headerSize - 4)) return nullptr;
    // Key index 4, because the mask runs on from the four bytes already unmasked.
    applyArchiveKey(header + 4, headerSize - 4, key, 4);

    ArchiveHeader fields;
    if (!parseArchiveHeader(header, headerSize, fields)) return nullptr;
    // A header that points outside the file, or a block without room for the
    // root directory, is damaged; refusing it here keeps every later offset
    // check against one block of known size.
    const std::uint64_t fileSize = source->size();
    const std::uint64_t rootBytes = static_cast<std::uint64_t>(archiveDirectoryRecordSize(version));
    if (!archiveRangeInside(fields.headStart, fields.headSize, fileSize) || fields.dataStart > fileSize ||
        fields.fileTableOffset > fields.headSize ||
        !archiveRangeInside(fields.dirTableOffset, rootBytes, fields.headSize))
        return nullptr;

    std::shared_ptr<OpenArchive> archive;
    // The size comes from the archive itself, so a failed allocation is answered like any other
    // unusable archive.
    try {
        archive = std::make_shared<OpenArchive>();
        archive->headerBlock.resize(fields.headSize);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    if (!readExactly(*source, fields.headStart, archive->headerBlock.data(), fields.headSize)) return nullptr;
    // Up to version 4 the key runs with the file position, later it restarts at the block: with
    // headStart 100 the first byte takes key[100 % 12] = key[4], or key[0] in later versions.
    applyArchiveKey(archive->headerBlock.data(), fields.headSize, key, version <= 4 ? fields.headStart : 0);

    archive->source = std::move(source);
    archive->header = fields;
    archive->version = version;
    archive->key = key;
    archive->codeSet = archiveCodeSet(version, fields.charCodeFormat);
    archive->currentDirectory = 0;
    return archive;
}

bool readArchiveDirectory(const OpenArchive& archive, std::uint64_t directory, ArchiveDirectoryRecord& record) {
    return parseArchiveDirectoryRecord(archive.headerBlock.data(), archive.headerBlock.size(),
                                       archive.header.dirTableOffset, directory, archive.version, record);
}

bool readArchiveDirectoryEntry(const OpenArchive& archive, const ArchiveDirectoryRecord& directory,
                               std::uint64_t index, ArchiveFileRecord& entry) {
    if (index >= directory.entryCount) return false;
    const std::uint64_t stride = static_cast<std::uint64_t>(archiveFileRecordSize(archive.version));
    // An index whose offset would pass 64 bits lies outside any block.
    if (index > (ARCHIVE_ALL_ONES - directory.firstEntryOffset) / stride) return false;
    return parseArchiveFileRecord(archive.headerBlock.data(), archive.headerBlock.size(),
                                  archive.header.fileTableOffset, directory.firstEntryOffset + index * stride,
                                  archive.version, entry);
}

bool archiveEntryName(const OpenArchive& archive, const ArchiveFileRecord& entry, bool storedName,
                      const std::uint8_t*& text, std::size_t& length) {
    // The text points into headerBlock and is valid only as long as that block.
    return archiveNameEntryText(archive.headerBlock.data(), archive.headerBlock.size(), entry.nameOffset,
                                storedName, text, length);
}

namespace {

// The first entry of `directory` named like `wanted` that is (or is not) a directory.
bool findEntry(const OpenArchive& archive, std::uint64_t directory, const ArchiveNameEntry& wanted,
               bool wantDirectory, ArchiveFileRecord& found) {
    ArchiveDirectoryRecord dir;
    if (!readArchiveDirectory(archive, directory, dir)) return false;
    ArchiveFileRecord entry;
    // Stops at the first record outside the block, so a damaged count
    // cannot run the scan past the table.
    for (std::uint64_t i = 0; readArchiveDirectoryEntry(archive, dir, i, entry); ++i) {
        // A file and a directory may share a name, so the kind decides which one is found.
        if (entry.isDirectory() != wantDirectory) continue;
        if (!archiveNameEntryMatches(archive.headerBlock.data(), archive.headerBlock.size(), entry.nameOffset,
                                     wanted))
            continue;
        found = entry;
        return true;
    }
    return false;
}

}  // namespace

// Only the first component of name is used, so callers can pass the rest of a path as it stands.
bool enterArchiveDirectory(const OpenArchive& archive, std::uint64_t directory, const char* name,
                           std::uint64_t& subdirectory) {
    ArchiveNameEntry wanted;
    if (!makeArchiveNameEntry(name, archive.codeSet, wanted)) return false;
    ArchiveFileRecord entry;
    if (!findEntry(archive, directory, wanted, true, entry)) return false;
    // For a directory entry dataOffset is the place of its record in the directory table; reading
    // that record proves it exists before the offset is handed out.
    ArchiveDirectoryRecord target;
    if (!readArchiveDirectory(archive, entry.dataOffset, target)) return false;
    // Set only on success, and the start directory is taken by value, so callers can pass one
    // variable for both.
    subdirectory = entry.dataOffset;
    return true;
}

bool resolveArchiveDirectory(const OpenArchive& archive, std::uint64_t directory, const char* path,
                             std::uint64_t& result) {
    std::uint64_t dir = directory;
    const char* p = path;
    // An empty path gives the start directory back. For /data/bgm the empty first component
    // selects the root, then data and bgm are entered in turn; a single separator at the end adds
    // nothing.
    while (*p != '\0') {
        const std::size_t length = archiveComponentLength(p, archive.codeSet);
        if (length == 0) {
            dir = 0;  // an empty component before a separator: the root
        } else if (length == 1 && p[0] == '.') {
        } else if (length == 2 && p[0] == '.' && p[1] == '.') {
            ArchiveDirectoryRecord record;
            // ARCHIVE_ALL_ONES marks a directory without a parent, so going up from it fails
            // rather than staying there.
            if (!readArchiveDirectory(archive, dir, record) || record.parentOffset == ARCHIVE_ALL_ONES) return false;
            ArchiveDirectoryRecord parent;
            if (!readArchiveDirectory(archive, record.parentOffset, parent)) return false;
            dir = record.parentOffset;
        } else if (!enterArchiveDirectory(archive, dir, p, dir)) {
            return false;
        }
        p += length;
        if (isSeparator(*p)) ++p;
    }
    result = dir;
    return true;
}

bool changeArchiveDirectory(OpenArchive& archive, const char* path) {
    std::uint64_t dir = 0;
    // Resolved into a local, so a bad path leaves the current directory unchanged.
    if (!resolveArchiveDirectory(archive, archive.currentDirectory, path, dir)) return false;
    archive.currentDirectory = dir;
    return true;
}

bool findArchiveFileRecord(const OpenArchive& archive, const char* path, ArchiveFileRecord& record) {
    if (path == nullptr) return false;
    // The walk works on a copy of the current directory, so the archive's
    // own one is the same afterwards whatever happens.
    std::uint64_t dir = archive.currentDirectory;
    const char* p = path;
    for (;;) {
        const std::size_t length = archiveComponentLength(p, archive.codeSet);
        // A component with a separator after it is a directory, the last one is the file. Unlike
        // in resolveArchiveDirectory, "." and ".." are looked up as plain names here.
        if (!isSeparator(p[length])) break;
        if (length == 0)
            dir = 0;
        else if (!enterArchiveDirectory(archive, dir, p, dir))
            return false;
        p += length + 1;
    }
    ArchiveNameEntry wanted;
    if (!makeArchiveNameEntry(p, archive.codeSet, wanted)) return false;
    return findEntry(archive, dir, wanted, false, record);
}

bool archiveFileIsCompressed(const OpenArchive& archive, const ArchiveFileRecord& record) {
    // A stored size of all ones marks data kept uncompressed; below version 2 that field is not
    // consulted.
    return archive.version >= 2 && record.storedSize != ARCHIVE_ALL_ONES;
}

std::uint64_t archiveFileDataStart(const OpenArchive& archive, const ArchiveFileRecord& record) {
    return archive.header.dataStart + record.dataOffset;
}

std::uint64_t archiveFileKeyIndex(const OpenArchive& archive, const ArchiveFileRecord& record,
                                  std::uint64_t offset) {
    // Up to version 4 the index is the byte's position in the file, later it counts on from the
    // record's data size: with dataSize 100, offset 0 takes key[100 % 12] = key[4] and offset 8
    // takes key[0]. No earlier bytes are needed, so a part from the middle can be unmasked on its
    // own.
    if (archive.version <= 4) return archiveFileDataStart(archive, record) + offset;
    return record.dataSize + offset;
}
