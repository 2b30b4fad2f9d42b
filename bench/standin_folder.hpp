#pragma once
// The stand-in data set as the working folder of a benchmark, with the
// archive file layer and an offscreen GL context: set up for one benchmark
// and taken down at its end, never at exit, since the images and the music
// the loaders stream need the file layer and the GL context, which must
// not be gone before them. The draw target is width x height.
#include <filesystem>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "platform/backend.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/render/renderer.hpp"
#include "platform/sound.hpp"

struct StandinFolder {
    bool gl = false;
    std::filesystem::path previous = std::filesystem::current_path();
    explicit StandinFolder(int width = 64, int height = 64) {
        useWindowBackend();  // loads finish as soon as they are done
        std::filesystem::current_path(VANTACORE_STANDIN_DIR);
        setArchiveExtension("jojo");
        setArchiveKeyString(archiveKeyString());
        installArchiveFileLayer();
        gl = offscreen_gl::open() && renderer::start(width, height);
        resetImageHandleSlots();
    }
    ~StandinFolder() {
        deleteAllImages();
        deleteAllSounds();
        resetImageHandleSlots();
        uninstallFileLayer();
        endArchiveLayer();
        if (gl) {
            renderer::stop();
            offscreen_gl::close();
        }
        std::filesystem::current_path(previous);
    }
    StandinFolder(const StandinFolder&) = delete;
    StandinFolder& operator=(const StandinFolder&) = delete;
};
