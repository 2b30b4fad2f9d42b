/*
 * The constructor switches the working folder and file layer of the whole process and the
 * destructor switches them back, so objects of this type must nest, the last one made being the
 * first one destroyed.
 */
#pragma once
// A fresh temporary game folder as the working folder, with the archive-aware
// file layer installed and loads synchronous; removed again afterwards.
#include <filesystem>
#include <random>
#include <string>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "platform/file_layer.hpp"
#include "platform/loading.hpp"

class TemporaryGameFolder {
public:
    explicit TemporaryGameFolder(const char* prefix) {
        std::random_device seed;
        // create_directories accepts a folder that already exists, so a fresh one depends on the
        // two random numbers in the name.
        root_ = std::filesystem::temp_directory_path() /
                (std::string(prefix) + std::to_string(seed()) + std::to_string(seed()));
        std::filesystem::create_directories(root_);
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
        installArchiveFileLayer();
        setAsyncLoading(0);
    }
    ~TemporaryGameFolder() {
        uninstallFileLayer();
        endArchiveLayer();
        // Step out before deleting, as some systems refuse to remove the working folder; the error
        // code keeps remove_all from throwing for a failed removal.
        std::filesystem::current_path(previous_);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    TemporaryGameFolder(const TemporaryGameFolder&) = delete;
    TemporaryGameFolder& operator=(const TemporaryGameFolder&) = delete;

    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
    std::filesystem::path previous_;
};
