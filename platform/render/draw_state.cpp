// Drawing state of the game: blend mode, brightness, filter, draw region and
// draw target, plus the target calls.
#include <algorithm>

#include "platform/draw.hpp"
#include "platform/render/render_internal.hpp"

namespace render_detail {

namespace {

// Never destroyed: it may hold a target, and nothing may touch GL during exit.
DrawState& state = *new DrawState;

int clampByte(int value) { return std::clamp(value, 0, 255); }

// A mode missing here is ignored by setBlendMode, so a new one has to be added here as well as in
// applyBlend and colourModeOf of the batch.
bool knownMode(int mode) {
    switch (mode) {
        case BLEND_NONE:
        case BLEND_ADD:
        case BLEND_SUBTRACT:
        case BLEND_INVERT:
        case BLEND_MULTIPLY:
        case BLEND_ALPHA_X4:
        case BLEND_ADD_X4:
        case BLEND_NORMAL:
            return true;
        default:
            return false;
    }
}

}  // namespace

const DrawState& drawState() { return state; }

// A null target stands for the back buffer, so the result is a valid texture in either case.
Texture& currentTarget() { return state.target ? *state.target : backBuffer(); }

// Takes its size from the current target, so it has to run after a change of target, not before.
void resetDrawRegion() {
    const Texture& target = currentTarget();
    state.region = {0, 0, target.width, target.height};
}

// The state shares ownership of its target, so it has to let go here for the texture to be freed.
// Drawing then goes to the back buffer; any other texture changes nothing.
void forgetTarget(const Texture& texture) {
    if (state.target.get() != &texture) return;
    state.target.reset();
    state.targetHandle = BACK_BUFFER;
    resetDrawRegion();
}

void resetDrawState() {
    state = DrawState{};
    resetDrawRegion();
}

}  // namespace render_detail

using namespace render_detail;

int createRenderTarget(int width, int height, int withAlpha) {
    if (width <= 0 || height <= 0 || width > maxTextureSize() || height > maxTextureSize()) return -1;
    auto texture = std::make_shared<Texture>();
    texture->width = width;
    texture->height = height;
    // The blend writes colours already multiplied by their alpha, so the batch must not multiply
    // them again when this target is drawn as an image.
    texture->premultiplied = true;
    texture->opaque = withAlpha == 0;
    // While GL is not ready the handle is still given out, without a framebuffer being attached
    // here.
    if (glReady() && !attachFramebuffer(*texture)) return -1;
    return addEntry({EntryKind::Target, texture, 0, 0, width, height});
}

void selectDrawTarget(int handle) {
    if (handle == BACK_BUFFER) {
        state.target.reset();
    } else {
        const Entry* entry = findEntry(handle);
        // An unknown handle or a plain image leaves target and region as they were.
        if (entry == nullptr || entry->kind != EntryKind::Target) return;
        state.target = entry->texture;
    }
    state.targetHandle = handle;
    // The old region may not fit the new target. Choosing the same target again resets the region
    // too.
    resetDrawRegion();
}

void clearDrawTarget() {
    // Quads queued earlier have to be drawn before the clear, or they would show up on the cleared
    // target.
    flushBatch();
    if (rasterising()) clearFramebuffer(currentTarget());
}

void setBlendMode(int mode, int param) {
    if (!knownMode(mode)) return;  // no such mode: the old one stays
    state.mode = mode;
    // The parameter ends up in the vertices, so changing it alone does not split a batch.
    state.param = clampByte(param);
}

void getBlendMode(int* mode, int* param) {
    if (mode != nullptr) *mode = state.mode;
    if (param != nullptr) *param = state.param;
}

void setDrawBrightness(int red, int green, int blue) {
    state.red = clampByte(red);
    state.green = clampByte(green);
    state.blue = clampByte(blue);
}

void getDrawBrightness(int* red, int* green, int* blue) {
    if (red != nullptr) *red = state.red;
    if (green != nullptr) *green = state.green;
    if (blue != nullptr) *blue = state.blue;
}

// (300, 128, -5) is clamped to (255, 128, 0) and gives 0xFF8000.
unsigned int packColour(int red, int green, int blue) {
    return static_cast<unsigned int>(clampByte(red)) << 16 | static_cast<unsigned int>(clampByte(green)) << 8 |
           static_cast<unsigned int>(clampByte(blue));
}

void setTextureFilter(int mode) {
    if (mode == 0 || mode == 1) state.filter = mode;  // 3 (and anything else) keeps it
}

int getTextureFilter() { return state.filter; }

// Corners may come in any order and are cut to the target: on 640 x 480, (700, 10) and (-20, 100)
// give 0, 10, 640, 100. A region wholly outside shrinks to nothing, and flushBatch drops what is
// drawn into it.
void setDrawRegion(int x1, int y1, int x2, int y2) {
    const Texture& target = currentTarget();
    const int left = std::clamp(std::min(x1, x2), 0, target.width);
    const int right = std::clamp(std::max(x1, x2), 0, target.width);
    const int top = std::clamp(std::min(y1, y2), 0, target.height);
    const int bottom = std::clamp(std::max(y1, y2), 0, target.height);
    state.region = {left, top, right, bottom};
}

void getDrawRegion(int* x1, int* y1, int* x2, int* y2) {
    if (x1 != nullptr) *x1 = state.region.x1;
    if (y1 != nullptr) *y1 = state.region.y1;
    if (x2 != nullptr) *x2 = state.region.x2;
    if (y2 != nullptr) *y2 = state.region.y2;
}
