// Archive bytes from a file on disk, read at offsets so that any number of
// streams share one descriptor without sharing a position.
#include "assets/files/file_layer_internal.hpp"

namespace {

class FileSource final : public ArchiveSource {
public:
    FileSource(int file, std::uint64_t size) : file_(file), size_(size) {}
    ~FileSource() override { closePlainFile(file_); }
    FileSource(const FileSource&) = delete;
    FileSource& operator=(const FileSource&) = delete;

    std::uint64_t size() const override { return size_; }
    long long readAt(std::uint64_t offset, void* buffer, std::size_t size) const override {
        return readPlainFileAt(file_, offset, buffer, size);
    }

private:
    int file_;
    std::uint64_t size_;
};

}  // namespace

std::unique_ptr<ArchiveSource> openArchiveFileSource(const char* path) {
    const int file = openPlainFile(path);
    if (file < 0) return nullptr;
    const long long size = plainFileSize(file);
    if (size < 0) {
        closePlainFile(file);
        return nullptr;
    }
    return std::make_unique<FileSource>(file, static_cast<std::uint64_t>(size));
}
