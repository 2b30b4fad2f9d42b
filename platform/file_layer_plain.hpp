#pragma once
// Plain files under the file layer: the part that asks the operating system.
//
// Paths take "\\" or "/" between folders. A component that is not found in
// the given case is looked up without regard to ASCII letter case (the
// first in byte order when several match), so "SH\\IMG_TGA\\X.TGA" finds
// Sh/img_tga/x.tga.
#include <cstddef>
#include <cstdint>

#include "platform/file_layer.hpp"

// A read-only descriptor, or -1. Folders are refused.
int openPlainFile(const char* path);
long long plainFileSize(int file);
// Up to `size` bytes at `offset` (short only at the end of the file), or -1.
long long readPlainFileAt(int file, std::uint64_t offset, void* buffer, std::size_t size);
void closePlainFile(int file);

// A plain file read through a position of its own, under the same rules as
// a file in an archive: reads clipped at the end, the end flag set by a read
// that finds the position at the end, seeks clamped to 0..size.
struct PlainFileCursor {
    int file = -1;
    std::uint64_t size = 0;  // taken at open
    std::uint64_t position = 0;
    bool atEnd = false;
};
bool openPlainCursor(const char* path, PlainFileCursor& cursor);
long long readPlainCursor(PlainFileCursor& cursor, void* buffer, std::size_t size);
bool seekPlainCursor(PlainFileCursor& cursor, long long offset, int origin);
void closePlainCursor(PlainFileCursor& cursor);

// The working folder as the system spells it ("/home/x/game"); false when
// it does not fit `size` bytes.
bool getWorkingFolder(char* buffer, std::size_t size);
bool setWorkingFolder(const char* path);

// A search of one plain folder: "folder\\pattern" with "*" and "?", letter
// case ignored; "." and ".." first, then the names in case-folded order.
// Null when the folder cannot be listed or nothing matches.
struct PlainSearch;
PlainSearch* startPlainSearch(const char* patternPath);
bool nextPlainSearchEntry(PlainSearch* search, FileLayerFindData& data);
void endPlainSearch(PlainSearch* search);

// Local year, month, day, hour, minute, second of a Unix time.
void localTimeParts(long long unixSeconds, int parts[6]);
// Copies a name into find data, cut to fit and zero-terminated.
void setFindDataName(FileLayerFindData& data, const char* name, std::size_t length);
