// The renderer's life on a GL context: GL objects, the back buffer, the
// copy to the window and the read-back of the picture.
#include <algorithm>

#include "platform/render/render_internal.hpp"
#include "platform/render/renderer.hpp"

namespace render_detail {

namespace {

// True from the middle of start until releaseGl. Texture's destructor, clearFramebuffer and the
// read-backs check it before they touch GL.
bool started = false;
bool startedWithoutGl = false;
bool rasterise = true;
bool pixelsKept = true;
int maxSize = 16384;  // also the limit while no GL runs, so sizes never depend on GL
// The recorded size, 0 until a valid one is given. It outlives a failed allocation, so
// backBufferSize still reports it when the texture itself is set to 0 x 0.
int backWidth = 0;
int backHeight = 0;
// Never destroyed: nothing may touch GL during exit.
Texture& backBufferTexture = *new Texture;
Texture& whiteTexture = *new Texture;

// Zeroing the names makes a second call harmless, and an id of 0 is how other code knows that a
// texture has no pixels.
void freeGlObjects(Texture& texture) {
    if (texture.framebuffer != 0) glDeleteFramebuffers(1, &texture.framebuffer);
    if (texture.id != 0) glDeleteTextures(1, &texture.id);
    texture.framebuffer = 0;
    texture.id = 0;
}

// (Re)creates the back buffer at the recorded size, cleared.
bool makeBackBuffer() {
    // Pending quads may still read or write the old texture, so they go out before its GL names
    // are deleted. attachFramebuffer overwrites both names, so skipping the free would leak the
    // old objects.
    forgetTexture(backBufferTexture);
    freeGlObjects(backBufferTexture);
    backBufferTexture.width = backWidth;
    backBufferTexture.height = backHeight;
    backBufferTexture.premultiplied = true;
    return attachFramebuffer(backBufferTexture);
}

// Serves both stop and a start that failed halfway: names still 0 are skipped. Once started is
// false, textures destroyed later no longer call GL.
void releaseGl() {
    freeGlObjects(backBufferTexture);
    freeGlObjects(whiteTexture);
    stopBatch();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    started = false;
}

}  // namespace

// The batch may still refer to this texture, so it is flushed before the names go. After releaseGl
// only the C++ object is freed.
Texture::~Texture() {
    forgetTexture(*this);
    if (started) freeGlObjects(*this);
}

bool glReady() { return started; }
bool rasterising() { return started && rasterise; }
bool keepsPixels() { return started && pixelsKept; }
int maxTextureSize() { return maxSize; }
Texture& backBuffer() { return backBufferTexture; }
Texture& whiteTexel() { return whiteTexture; }

GLuint createTexture(int width, int height, const unsigned char* rgba) {
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    // Only level 0 is ever supplied, so this keeps the texture complete without mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Row 0 is the top row, for images and targets alike.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    // An allocation that is too large or runs out of memory shows up only as a GL error, so the
    // unusable name is deleted and 0 reported.
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &id);
        return 0;
    }
    return id;
}

// The caller sets width and height first and must hold no older GL names in the texture. On
// failure both names are 0 again; on success the framebuffer stays bound.
bool attachFramebuffer(Texture& texture) {
    texture.id = createTexture(texture.width, texture.height, nullptr);
    if (texture.id == 0) return false;
    glGenFramebuffers(1, &texture.framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, texture.framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.id, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        freeGlObjects(texture);
        return false;
    }
    // The texture was allocated without data, so its contents are undefined until this clear gives
    // it transparent black.
    clearFramebuffer(texture);
    return true;
}

void clearFramebuffer(const Texture& target) {
    if (!started || target.framebuffer == 0) return;
    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    // glClear obeys the scissor box and the colour mask, so both are opened up; leftovers from a
    // draw would otherwise leave part of the target uncleared.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace render_detail

using namespace render_detail;

namespace renderer {

bool start(int backBufferWidth, int backBufferHeight) {
    if (started) {
        resizeBackBuffer(backBufferWidth, backBufferHeight);
        return true;
    }
    // A size of 0 or less keeps the recorded one, so a restart can reuse the last size; with none
    // recorded, the check below makes start fail.
    if (backBufferWidth > 0 && backBufferHeight > 0) {
        backWidth = std::min(backBufferWidth, maxSize);
        backHeight = std::min(backBufferHeight, maxSize);
    }
    // Done before the GL check, so a failed start still leaves a usable size and drawing state.
    backBufferTexture.width = backWidth;
    backBufferTexture.height = backHeight;
    resetDrawState();
    // 0 when no context is current.
    if (epoxy_gl_version() < 33 || !epoxy_is_desktop_gl() || backWidth <= 0) return false;
    // Errors left by earlier calls are drained here, because createTexture would take one for its
    // own failure.
    while (glGetError() != GL_NO_ERROR) {
    }
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    // It must also be set before makeBackBuffer, since clearFramebuffer does nothing while started
    // is false.
    started = true;  // GL calls below may free what they made
    const unsigned char white[4] = {255, 255, 255, 255};
    whiteTexture.width = whiteTexture.height = 1;
    whiteTexture.id = createTexture(1, 1, white);
    // The limit is tested against the recorded size before anything is allocated at that size. A
    // failure at any step releases what the earlier steps made.
    if (limit < std::max(backWidth, backHeight) || !startBatch() || whiteTexture.id == 0 || !makeBackBuffer()) {
        releaseGl();
        return false;
    }
    // Lowered only after success, and never raised: a driver limit of 8192 turns 16384 into 8192,
    // while 32768 leaves 16384.
    maxSize = std::min(maxSize, static_cast<int>(limit));
    return true;
}

void startWithoutGl(int backBufferWidth, int backBufferHeight) {
    // Ends a GL run if there is one. It also clears startedWithoutGl, so that flag is set at the
    // end.
    stop();
    if (backBufferWidth > 0 && backBufferHeight > 0) {
        backWidth = std::min(backBufferWidth, maxSize);
        backHeight = std::min(backBufferHeight, maxSize);
    }
    backBufferTexture.width = backWidth;
    backBufferTexture.height = backHeight;
    resetDrawState();
    startedWithoutGl = true;
}

void stop() {
    // Comes before the early return, so the setting is restored even when no renderer was running.
    pixelsKept = true;
    if (startedWithoutGl) {
        eraseAllEntries();
        resetDrawState();
        startedWithoutGl = false;
    }
    if (!started) return;
    // The order matters: queued quads still need their textures, and entries must be erased while
    // started is true, or the Texture destructors would skip deleting their GL objects.
    flushBatch();
    eraseAllEntries();
    resetDrawState();
    releaseGl();
}

bool isStarted() { return started; }

}  // namespace renderer

// True only after startWithoutGl; a start that failed for want of usable GL leaves it false.
bool drawCallsDrawNothing() { return startedWithoutGl; }

namespace renderer {

void resizeBackBuffer(int width, int height) {
    if (width <= 0 || height <= 0) return;
    backWidth = std::min(width, maxSize);
    backHeight = std::min(height, maxSize);
    backBufferTexture.width = backWidth;
    backBufferTexture.height = backHeight;
    if (started && !makeBackBuffer()) {
        // Out of memory: draws to the back buffer go nowhere until the next resize.
        backBufferTexture.width = backBufferTexture.height = 0;
    }
    // The old region was measured against the old size. When an image target is current, its own
    // region is left alone.
    if (&currentTarget() == &backBufferTexture) resetDrawRegion();
}

void backBufferSize(int* width, int* height) {
    if (width != nullptr) *width = backWidth;
    if (height != nullptr) *height = backHeight;
}

void flush() { flushBatch(); }

// Expects the window's context to be current. Queued quads are flushed first so that the copy
// shows them.
void blitBackBufferToWindow(int drawableWidth, int drawableHeight) {
    flushBatch();
    if (!started || backBufferTexture.framebuffer == 0 || drawableWidth <= 0 || drawableHeight <= 0) return;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBufferTexture.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // A blit into the window is cut by the scissor box, which may still hold a drawing region.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // An unscaled copy needs no filtering; any other size is stretched with linear filtering.
    const bool sameSize = drawableWidth == backWidth && drawableHeight == backHeight;
    // The window's row 0 is its bottom row: the copy turns the picture over.
    glBlitFramebuffer(0, 0, backWidth, backHeight, 0, drawableHeight, drawableWidth, 0, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    // The back buffer holds colour over black; the window must stay opaque.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
    // With only alpha writable, this clear sets alpha to 1 and leaves the copied colour untouched.
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool readBackBuffer(std::vector<unsigned char>& rgba, int& width, int& height) {
    flushBatch();
    if (!started || backBufferTexture.framebuffer == 0) return false;
    // The size is multiplied as size_t: 16384 x 16384 x 4 is 1073741824 bytes, and the casts keep
    // the product out of int arithmetic.
    rgba.resize(static_cast<std::size_t>(backWidth) * static_cast<std::size_t>(backHeight) * 4);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, backBufferTexture.framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    // No flip is needed, since row 0 of the back buffer is already the top row.
    glReadPixels(0, 0, backWidth, backHeight, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    // What a player sees: the premultiplied colour is the colour over black.
    for (std::size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    width = backWidth;
    height = backHeight;
    return true;
}

bool readImagePixels(int handle, std::vector<unsigned char>& rgba, int& width, int& height) {
    const Entry* entry = findEntry(handle);
    // Targets are refused because they hold premultiplied colour, not straight alpha. An id of 0
    // covers images that are still loading.
    if (!started || entry == nullptr || entry->kind == EntryKind::Target || entry->texture->id == 0) return false;
    const Texture& texture = *entry->texture;
    // glGetTexImage returns the whole texture, so a cell is cut out afterwards. With a texture 64
    // wide, a cell at x 16, y 2 starts at byte (2 x 64 + 16) x 4 = 576.
    std::vector<unsigned char> whole(static_cast<std::size_t>(texture.width) * texture.height * 4);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ROW_LENGTH, 0);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, whole.data());
    width = entry->width;
    height = entry->height;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    rgba.resize(rowBytes * height);
    for (int y = 0; y < height; ++y)
        std::copy_n(whole.begin() + ((static_cast<std::size_t>(entry->y + y) * texture.width + entry->x) * 4), rowBytes,
                    rgba.begin() + rowBytes * y);
    return true;
}

void setRasterise(bool on) {
    // Quads queued so far are dealt with under the old setting before it changes.
    flushBatch();
    rasterise = on;
}

void setPixelsKept(bool on) { pixelsKept = on; }

}  // namespace renderer
