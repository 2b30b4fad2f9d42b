#pragma once
// Inside the room: the row builders the table rows expand to, and the
// conditions and music steps the rows name.
#include "assets/groups/groups.hpp"

template <std::size_t N>
constexpr AssetRow image(const char* name, int (&slots)[N]) {
    AssetRow r;
    r.name = name;
    r.slots = slots;
    r.slotCount = int(N);
    return r;
}
template <std::size_t N>
constexpr AssetRow image(const char* name, int (&slots)[N], int count, int columns, int rows, int cellWidth,
                         int cellHeight) {
    AssetRow r = image(name, slots);
    r.count = count;
    r.columns = columns;
    r.rows = rows;
    r.cellWidth = cellWidth;
    r.cellHeight = cellHeight;
    return r;
}
// A single image in a slot of its own.
constexpr AssetRow image(const char* name, int& slot) {
    AssetRow r;
    r.name = name;
    r.slots = &slot;
    r.slotCount = 1;
    return r;
}
// Element index of an array of single images (one image per element).
template <std::size_t N>
constexpr AssetRow imageAt(const char* name, int (&slots)[N], int index) {
    AssetRow r;
    r.name = name;
    r.slots = slots + index;
    r.slotCount = 1;
    return r;
}
template <std::size_t N, typename... Grid>
constexpr AssetRow languageImage(const char* englishName, const char* japaneseName, int (&slots)[N], Grid... grid) {
    AssetRow r = image(englishName, slots, grid...);
    r.kind = ASSET_LANGUAGE_IMAGE;
    r.japaneseName = japaneseName;
    return r;
}
constexpr AssetRow greenKey() {
    AssetRow r;
    r.kind = ASSET_GREEN_KEY;
    return r;
}
constexpr AssetRow blackKey() {
    AssetRow r;
    r.kind = ASSET_BLACK_KEY;
    return r;
}
constexpr AssetRow call(void (*loader)()) {
    AssetRow r;
    r.kind = ASSET_CALL;
    r.call = loader;
    return r;
}
constexpr AssetRow subList(const AssetList& list) {
    AssetRow r;
    r.kind = ASSET_SUBLIST;
    r.list = &list;
    return r;
}
constexpr AssetRow onlyWhen(bool (*when)(), AssetRow r) {
    r.when = when;
    return r;
}
constexpr AssetRow inModes(unsigned char modes, AssetRow r) {
    r.modes = modes;
    return r;
}
constexpr AssetRow forSkins(unsigned char skins, AssetRow r) {
    r.skins = skins;
    return r;
}
constexpr AssetRow warmUp(AssetRow r) {
    r.flags |= ASSET_WARM_UP_DRAW;
    return r;
}
constexpr AssetRow keptByPanelRelease(AssetRow r) {
    r.flags |= ASSET_KEPT_BY_PANEL_RELEASE;
    return r;
}

// The row conditions.
bool isVertical();
bool isHorizontal();
bool isHorizontalPanel0();
bool isHorizontalPanel1();
bool isDoubleBreakLightVertical();
bool isDoubleBreakLightHorizontal();
bool isFrench();
bool notFrench();
bool isPolish();
bool notPolish();
bool isStageTwo();
bool isStageStartEntry();
bool isTypeZVariant();
bool notTypeZVariant();

// Music of the groups that load one track by slot number.
void loadMusicTrack5();
void loadMusicTrack8();
void loadMusicTrack13();
void loadMusicTrack34();
void loadMusicTrack35();

// The stage intro of a normal stage transition, or any time in a training
// run: the images the next stage uses again stay loaded.
bool isCarryOverState();
