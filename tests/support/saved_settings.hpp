#pragma once
// The settings record and the layout placement as a test found them, put
// back when it ends: a member of a fixture whose tests change either (by a
// settings file read, a layout chosen, a run of the game).
#include "core/draw/draw.hpp"
#include "core/settings/settings.hpp"

class SavedSettings {
public:
    SavedSettings() = default;
    ~SavedSettings() {
        settings = settings_;
        layoutPlacement = placement_;
        pixelSnap = snap_;
    }
    SavedSettings(const SavedSettings&) = delete;
    SavedSettings& operator=(const SavedSettings&) = delete;

private:
    Settings settings_ = settings;
    LayoutPlacement placement_ = layoutPlacement;
    unsigned char snap_ = pixelSnap;
};
