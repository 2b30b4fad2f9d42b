/*
 * Lays a list of paths and byte buffers out as one masked archive held in memory. buildArchive
 * first turns the paths into a tree of nodes that refer to each other by index, then flattens it
 * breadth first, and that one order fixes the name entries, the file records and the file data.
 * Every offset and the total size are worked out before the output is allocated, so writing only
 * fills places already known. Each region is masked after its plain bytes are in place: the
 * header, then each file's bytes, then the header block.
 */
#include "assets/archive/archive.hpp"

#include <cstring>
#include <deque>
#include <limits>


namespace {

// A file or folder of the tree being packed. Node 0 is the root, with an empty name, and the
// offsets stay 0 until the layout passes fill them in.
struct Node {
    std::string name;  // as given
    bool isDirectory = true;
    // Borrowed from the caller's entry list. Null for the root and for folders that exist only
    // because a longer path passes through them.
    const ArchiveBuildEntry* entry = nullptr;
    // Indexes into the node vector rather than pointers, since the vector reallocates as it grows.
    std::vector<std::size_t> children;
    std::size_t parent = 0;
    std::uint64_t nameOffset = 0;
    std::uint64_t recordOffset = 0;     // in the file table
    std::uint64_t directoryOffset = 0;  // in the directory table
    std::vector<std::uint8_t> stored;   // LZ block, when compressed
    bool compressed = false;
    // Counted from the start of the data region, not from the start of the archive.
    std::uint64_t dataOffset = 0;
};

// Empty components vanish, so "a//b/" gives "a" and "b", while "" and "/" give no parts at all,
// which buildArchive reports as an empty path.
std::vector<std::string> splitPath(const std::string& path) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : path) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part.push_back(c);
        }
    }
    if (!part.empty()) parts.push_back(part);
    return parts;
}

// Upper-cases a copy in place, so the length stays that of the given name and both forms fit the
// same pack count.
std::string upperName(const std::string& name, int codeSet) {
    std::string upper = name;
    upperCaseArchiveName(reinterpret_cast<std::uint8_t*>(upper.data()), upper.size(), codeSet);
    return upper;
}

// Both name forms take 4 x P bytes, and P always leaves room for at least one zero byte. "x.tga"
// has 5 bytes, so P = 5 / 4 + 1 = 2 and the entry is 4 + 16 = 20 bytes: upper-case form at 4,
// stored form at 12. The root's empty name gets P = 1 and 12 bytes.
void appendNameEntry(std::vector<std::uint8_t>& names, const std::string& name, int codeSet) {
    const std::string upper = upperName(name, codeSet);
    const std::size_t packCount = name.size() / 4 + 1;
    unsigned parity = 0;
    for (unsigned char c : upper) parity += c;
    const std::size_t at = names.size();
    // The resize zero-fills the new bytes, which is what provides the padding after both copies.
    names.resize(at + archiveNameEntryBytes(packCount), 0);
    writeLe16(names.data() + at, static_cast<std::uint16_t>(packCount));
    writeLe16(names.data() + at + 2, static_cast<std::uint16_t>(parity));
    std::memcpy(names.data() + at + 4, upper.data(), upper.size());
    std::memcpy(names.data() + at + 4 + 4 * packCount, name.data(), name.size());
}

// An explicit key wins over the second fill, and the second fill over the key string.
ArchiveKey keyFor(const ArchiveBuildOptions& options) {
    if (options.key) return *options.key;
    if (options.secondFillKey) return secondFillArchiveKey();
    return deriveArchiveKey(options.keyString.c_str());
}

}  // namespace

// Unix time 0 becomes 11644473600 x 10000000 = 116444736000000000. Times at or before 1601 become
// 0, since the result is unsigned.
std::uint64_t fileTimeFromUnixSeconds(long long seconds) {
    constexpr long long UNIX_EPOCH_IN_FILETIME_SECONDS = 11644473600LL;
    const long long since1601 = seconds + UNIX_EPOCH_IN_FILETIME_SECONDS;
    return since1601 <= 0 ? 0 : static_cast<std::uint64_t>(since1601) * 10000000ull;
}

bool buildArchive(const std::vector<ArchiveBuildEntry>& entries, const ArchiveBuildOptions& options,
                  std::vector<std::uint8_t>& archive, std::string& error) {
    archive.clear();
    if (options.version < 0 || options.version > ARCHIVE_NEWEST_VERSION) {
        error = "the version must be 0 to 6";
        return false;
    }
    // The effective version decides the layout, while the header later stores the requested
    // number: version 0 gets version 1's layout but is still written as 0.
    const int version = effectiveArchiveVersion(options.version);
    const int codeSet = archiveCodeSet(version, options.charCodeFormat);

    // The folder tree, children in the order given.
    std::vector<Node> nodes(1);
    for (const ArchiveBuildEntry& entry : entries) {
        const std::vector<std::string> parts = splitPath(entry.path);
        if (parts.empty()) {
            error = "an entry has an empty path";
            return false;
        }
        std::size_t at = 0;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            const bool last = i + 1 == parts.size();
            const std::string upper = upperName(parts[i], codeSet);
            if (parts[i].size() > ARCHIVE_NAME_MAX_BYTES) {
                error = "the name " + parts[i] + " is too long";
                return false;
            }
            // 0 can stand for "not found" because the root is never anyone's child.
            std::size_t found = 0;
            for (std::size_t child : nodes[at].children)
                if (upperName(nodes[child].name, codeSet) == upper) found = child;
            if (found != 0) {
                const bool sameFolderAgain = last && entry.isDirectory && nodes[found].isDirectory;
                // A folder listed again, or one already made on the way to a file, is accepted and
                // its existing node kept.
                if (sameFolderAgain) break;
                if (last || !nodes[found].isDirectory) {
                    error = "the path " + entry.path + " repeats another or passes through a file";
                    return false;
                }
                at = found;
                continue;
            }
            Node node;
            node.name = parts[i];
            node.parent = at;
            node.isDirectory = !last || entry.isDirectory;
            if (last) node.entry = &entry;
            // The node is added before its index is recorded, and the parent is looked up again by
            // index because this call may move the whole vector.
            nodes.push_back(std::move(node));
            nodes[at].children.push_back(nodes.size() - 1);
            at = nodes.size() - 1;
        }
    }

    // Breadth first: the root's record at 0, then each folder's entries together.
    std::vector<std::size_t> order{0};
    std::vector<std::size_t> directories;
    // The list grows while it is walked, so the loop goes by index and tests the size afresh each
    // time. A folder's children must end up side by side, because its directory record stores just
    // the first one's offset and a count. With folder a holding x, and b beside a, the order is
    // root, a, b, x.
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (!nodes[order[i]].isDirectory) continue;
        directories.push_back(order[i]);
        for (std::size_t child : nodes[order[i]].children) order.push_back(child);
    }

    const std::uint64_t recordSize = static_cast<std::uint64_t>(archiveFileRecordSize(version));
    const std::uint64_t directorySize = static_cast<std::uint64_t>(archiveDirectoryRecordSize(version));
    std::vector<std::uint8_t> names;
    for (std::size_t i = 0; i < order.size(); ++i) {
        Node& node = nodes[order[i]];
        node.nameOffset = names.size();
        appendNameEntry(names, node.name, codeSet);
        // A record's place follows from its rank: in version 2, with 44-byte records, the fourth
        // one lies at 3 x 44 = 132.
        node.recordOffset = i * recordSize;
    }
    for (std::size_t i = 0; i < directories.size(); ++i) nodes[directories[i]].directoryOffset = i * directorySize;

    // File data, each file's bytes one after another.
    const std::uint64_t dataStart = static_cast<std::uint64_t>(archiveHeaderSize(version));
    std::uint64_t dataSize = 0;
    for (std::size_t index : order) {
        Node& node = nodes[index];
        if (node.isDirectory) continue;
        const std::vector<std::uint8_t>& data = node.entry->data;
        // Version 1 records have no stored-size field to mark a compressed file, so its files stay
        // plain, as do empty ones.
        if (version >= 2 && options.compress && !data.empty()) {
            std::vector<std::uint8_t> block = encodeArchiveLz(data.data(), data.size());
            // An empty block means the encoder could not take the input, and the file is then
            // stored plain even when compressEvenWhenLarger is set.
            if (!block.empty() && (options.compressEvenWhenLarger || block.size() < data.size())) {
                node.stored = std::move(block);
                node.compressed = true;
            }
        }
        node.dataOffset = dataSize;
        dataSize += node.compressed ? node.stored.size() : data.size();
    }

    // The header block holds names, file table and directory table in that order; both table
    // offsets count from the block's start.
    const std::uint64_t fileTableOffset = names.size();
    const std::uint64_t dirTableOffset = fileTableOffset + order.size() * recordSize;
    const std::uint64_t headSize = dirTableOffset + directories.size() * directorySize;
    const std::uint64_t headStart = dataStart + dataSize;
    const std::uint64_t total = headStart + headSize;
    // The block size is a 32-bit header field in every version, so version 6 is bound by it too.
    // Below version 6 the total is checked as well, which covers the offsets and sizes inside the
    // archive.
    if (headSize > std::numeric_limits<std::uint32_t>::max() ||
        (version < 6 && total > std::numeric_limits<std::uint32_t>::max())) {
        error = "the archive is too large for this version";
        return false;
    }

    const ArchiveKey key = keyFor(options);
    try {
        archive.assign(static_cast<std::size_t>(total), 0);
    } catch (const std::bad_alloc&) {
        error = "out of memory";
        return false;
    }

    ArchiveHeader header;
    header.magic = ARCHIVE_MAGIC;
    header.version = static_cast<std::uint16_t>(options.version);
    header.headSize = static_cast<std::uint32_t>(headSize);
    header.dataStart = dataStart;
    header.headStart = headStart;
    header.fileTableOffset = fileTableOffset;
    header.dirTableOffset = dirTableOffset;
    header.charCodeFormat = version >= 4 ? options.charCodeFormat : 0;
    writeArchiveHeader(header, archive.data());
    applyArchiveKey(archive.data(), dataStart, key, 0);

    for (std::size_t index : order) {
        const Node& node = nodes[index];
        if (node.isDirectory) continue;
        const std::vector<std::uint8_t>& bytes = node.compressed ? node.stored : node.entry->data;
        std::uint8_t* at = archive.data() + dataStart + node.dataOffset;
        if (!bytes.empty()) std::memcpy(at, bytes.data(), bytes.size());
        // The key index has to match archiveFileKeyIndex. A 100-byte file at data offset 50 of a
        // version 2 archive starts at index 24 + 50 = 74, key byte 74 mod 12 = 2; in version 5 it
        // starts at 100, key byte 4. The size used is the unpacked one, even for an LZ block.
        const std::uint64_t keyIndex = version <= 4 ? dataStart + node.dataOffset : node.entry->data.size();
        applyArchiveKey(at, bytes.size(), key, keyIndex);
    }

    std::uint8_t* block = archive.data() + headStart;
    std::memcpy(block, names.data(), names.size());
    for (std::size_t index : order) {
        const Node& node = nodes[index];
        ArchiveFileRecord record;
        record.nameOffset = node.nameOffset;
        // Without an entry of its own, a folder keeps times of 0.
        if (node.entry != nullptr) {
            record.creationTime = node.entry->creationTime;
            record.lastAccessTime = node.entry->lastAccessTime;
            record.lastWriteTime = node.entry->lastWriteTime;
        }
        if (node.isDirectory) {
            record.attributes = ARCHIVE_DIRECTORY_ATTRIBUTE;
            // For a folder this is the link from the file table to its record in the directory
            // table.
            record.dataOffset = node.directoryOffset;
            record.dataSize = 0;
            record.storedSize = version >= 6 ? ARCHIVE_ALL_ONES : 0xFFFFFFFFu;
        } else {
            record.dataOffset = node.dataOffset;
            record.dataSize = node.entry->data.size();
            record.storedSize = node.compressed ? node.stored.size()
                                                : (version >= 6 ? ARCHIVE_ALL_ONES : 0xFFFFFFFFu);
        }
        writeArchiveFileRecord(record, version, block + fileTableOffset + node.recordOffset);
    }
    for (std::size_t index : directories) {
        const Node& node = nodes[index];
        ArchiveDirectoryRecord record;
        record.fileRecordOffset = node.recordOffset;
        // All ones marks the root as having no parent; 0 could not, being the root's own directory
        // offset.
        record.parentOffset = index == 0 ? (version >= 6 ? ARCHIVE_ALL_ONES : 0xFFFFFFFFu)
                                         : nodes[node.parent].directoryOffset;
        record.entryCount = node.children.size();
        record.firstEntryOffset = node.children.empty() ? 0 : nodes[node.children.front()].recordOffset;
        writeArchiveDirectoryRecord(record, version, block + dirTableOffset + node.directoryOffset);
    }
    // Masked last, once names and both tables are written, since later writes would land as plain
    // bytes. The key runs on from the file offset up to version 4 and restarts at 0 from version
    // 5.
    applyArchiveKey(block, static_cast<std::size_t>(headSize), key, version <= 4 ? headStart : 0);
    return true;
}
