/*
 * Opens, reads, closes and measures files through one layer, whether they are archived or plain. A
 * handle from openReadFile stays open until the caller passes it to closeReadFile.
 */
#include "assets/files/files.hpp"


FileLayerHandle openReadFile(const char* path) { return openArchivedOrPlainFile(path, 0, 0); }

long long readFileBytes(void* buffer, std::size_t size, FileLayerHandle file) {
    auto* out = static_cast<unsigned char*>(buffer);
    std::size_t done = 0;
    while (done < size) {
        const long long got = readArchivedOrPlainFile(out + done, 1, size - done, file);
        // An error after some bytes still returns their count; -1 means none were read.
        if (got < 0) return done > 0 ? static_cast<long long>(done) : -1;
        if (got == 0) break;
        done += static_cast<std::size_t>(got);
    }
    // A zero-size request skips the loop, so the position query is what reports a failing handle.
    if (size == 0 && tellArchivedOrPlainFile(file) < 0) return -1;
    return static_cast<long long>(done);
}

int closeReadFile(FileLayerHandle file) { return closeArchivedOrPlainFile(file); }

long long getFileSizeByPath(const char* path) {
    const FileLayerHandle file = openArchivedOrPlainFile(path, 0, 0);
    if (file == 0) return -1;
    long long size = -1;
    if (seekArchivedOrPlainFile(file, 0, FILE_LAYER_FROM_END) == 0) size = tellArchivedOrPlainFile(file);
    closeArchivedOrPlainFile(file);
    return size;
}
