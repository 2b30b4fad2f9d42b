#pragma once
// Whole-file reads of the game's own data (font metric files, replays)
// through the archive-aware file layer, so they may lie in a data archive.
#include <cstddef>

#include "platform/file_layer.hpp"

// 0 when the file cannot be opened (missing on disk or in the archive that
// stands for its folder).
FileLayerHandle openReadFile(const char* path);
// Bytes read, the true count: fewer than `size` at the end of the file;
// -1 for a handle that is not open.
long long readFileBytes(void* buffer, std::size_t size, FileLayerHandle file);
int closeReadFile(FileLayerHandle file);
// Size in bytes, or -1 when the file cannot be opened.
long long getFileSizeByPath(const char* path);
