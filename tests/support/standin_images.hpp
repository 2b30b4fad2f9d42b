#pragma once
// The stand-in data set's images (shapes and colours by family, each cell
// numbered) loaded through the archive file layer into the slot arrays, for
// the pictures of real draw code. Open a picture session first: the images
// live in its GL context.
#include <filesystem>

#include "assets/files/files.hpp"
#include "assets/groups/groups.hpp"
#include "core/settings/settings.hpp"
#include "platform/draw.hpp"
#include "platform/file_layer.hpp"
#include "platform/loading.hpp"
#include "platform/sound.hpp"
#include "support/test_paths.hpp"

struct StandinImages {
    // Runs the given group loaders from the stand-in folder.
    template <class... Loaders>
    void load(Loaders... loaders) {
        previous = std::filesystem::current_path();
        std::filesystem::current_path(VANTACORE_STANDIN_DIR);
        setArchiveExtension("jojo");
        setArchiveKeyString(archiveKeyString());
        installArchiveFileLayer();
        setAsyncLoading(0);
        resetImageHandleSlots();
        (loaders(), ...);
        loaded = true;
    }
    void release() {
        if (!loaded) return;
        deleteAllImages();
        // The loaders' music streams from the archives: it goes before them.
        deleteAllSounds();
        resetImageHandleSlots();
        uninstallFileLayer();
        endArchiveLayer();
        std::filesystem::current_path(previous);
        loaded = false;
    }

    std::filesystem::path previous;
    bool loaded = false;
};
