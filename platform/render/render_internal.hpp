#pragma once
// Shared by the renderer's own files: textures, the handle table, the
// drawing state and the batch. Nothing outside the renderer includes this.
//
// Alpha convention
// ----------------
// Image textures hold straight alpha, as loaded. Draw targets (and the back
// buffer) hold premultiplied colour: a target pixel (C, A) means colour C
// already multiplied by its coverage A, so an untouched target is (0, 0, 0, 0)
// and what a player sees of a target over black is C itself.
//
// The fragment shader turns every texel into premultiplied colour P and
// coverage a: P = texel.rgb x a for a straight image, the texel as stored for
// a target (never premultiplied twice). transparent = 0, and targets made
// without alpha, force a = 1 (a straight texel then keeps its colour). With
// b = brightness/255 and p = param/255 it emits S = Y x p, Sa = a x p, where
//     Y = P b                    modes 2, 3, 11, 17
//     Y = (a - P) b              mode 10 (inverted colour)
//     Y = min(4 P b, a)          modes 12, 13 (up to 4x, clamped to full)
// and mode 0 emits (P b, a), param ignored, dropping texels of alpha 0 so a
// "no blend" sprite does not paint its box. Blending with the target pixel
// (colour D, alpha Da):
//     0   D = S                  Da = Sa          (blending off)
//     2   D = D + S              Da = Da
//     3   D = D - S              Da = Da          (reverse subtract)
//     10  D = S + D (1 - Sa)     Da = Sa + Da (1 - Sa)
//     11  D = D S + D (1 - Sa)   Da = Da          (multiply)
//     12  D = S + D (1 - Sa)     Da = Sa + Da (1 - Sa)
//     13  D = D + S              Da = Da
//     17  D = S + D (1 - Sa)     Da = Sa + Da (1 - Sa)
// For a straight image, mode 17 is ordinary alpha blending at opacity p and
// mode 11 is dst x (1 - a p + rgb b a p). The coverage the alpha-blended
// modes leave lets a target be drawn again with mode 17, or shown over black,
// without darkening. Colour an additive mode puts into a transparent target
// has no coverage, so it stays additive when the target is drawn. Lines and
// rectangles draw a white opaque texel tinted by their colour. The back
// buffer is shown and read back as its colour with alpha 255: the window is
// opaque, and a premultiplied colour is already that colour over black.
#include <epoxy/gl.h>

#include <memory>

namespace render_detail {

// Pixels of an image or a draw target. id is 0 while the pixels are still
// loading, or when no GL renderer runs; such a texture draws nothing but its
// handles, sizes and cells behave as usual.
struct Texture {
    GLuint id = 0;
    GLuint framebuffer = 0;  // draw targets only
    int width = 0;
    int height = 0;
    bool premultiplied = false;
    bool opaque = false;  // every texel drawn with alpha 1
    bool loading = false;

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();
};
using TexturePtr = std::shared_ptr<Texture>;

enum class EntryKind { Image, Cell, Target };

struct Entry {
    EntryKind kind = EntryKind::Image;
    TexturePtr texture;
    // The handle's own area of the texture.
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// --- Handle table (image_table.cpp) ---
int addEntry(Entry entry);
const Entry* findEntry(int handle);
// Frees every entry; the current draw target falls back to the back buffer.
void eraseAllEntries();
// Frees one image or cell entry; false when there is none.
bool eraseEntry(int handle);
// A size an image texture may have.
bool validImageSize(int width, int height);
// A texture whose pixels are still to come.
TexturePtr makeLoadingTexture(int width, int height);
// Gives a loading texture its pixels (straight RGBA8 rows from the top, its
// whole size); without a GL renderer, or in a run that keeps no pixels, only
// the loading mark goes. False when the texture is not loading or GL refuses.
bool uploadPixels(Texture& texture, const unsigned char* rgba);
// A loading texture is done without pixels (a run that keeps none).
bool finishWithoutPixels(Texture& texture);

// --- GL objects (gl_renderer.cpp) ---
// True while the renderer runs on a GL context.
bool glReady();
bool rasterising();
// True while images take texels: a GL renderer runs and the run may draw.
bool keepsPixels();
int maxTextureSize();
// An RGBA8 texture; rgba may be null (contents undefined). 0 on failure.
GLuint createTexture(int width, int height, const unsigned char* rgba);
// Gives a texture a framebuffer and clears it; false on failure.
bool attachFramebuffer(Texture& texture);
void clearFramebuffer(const Texture& target);
Texture& backBuffer();
Texture& whiteTexel();

// --- Drawing state (draw_state.cpp) ---
struct Region {
    int x1 = 0;
    int y1 = 0;
    int x2 = 0;
    int y2 = 0;
    bool operator==(const Region&) const = default;
};
struct DrawState {
    int mode = 17;
    int param = 255;
    int red = 255;
    int green = 255;
    int blue = 255;
    int filter = 1;
    Region region;
    int targetHandle = -2;
    TexturePtr target;  // null: the back buffer
};
const DrawState& drawState();
Texture& currentTarget();
// The region becomes the whole current target.
void resetDrawRegion();
// Called before a handle is freed: a freed current target gives way to the
// back buffer.
void forgetTarget(const Texture& texture);
void resetDrawState();

// --- Batch (gl_batch.cpp) ---
struct Vertex {
    float x, y;        // target pixels
    float u, v;        // texels
    float area[4];     // x0, y0, x1, y1 of the handle's area, texels
    unsigned char tint[4];   // brightness r, g, b and param
    unsigned char flags[4];  // [0]: 255 = draw opaque
};
// Queues a quad (corners in order) with the current drawing state.
void addQuad(const Texture& texture, const Vertex quad[4]);
void flushBatch();
// Flushes when the pending batch reads or writes this texture.
void forgetTexture(const Texture& texture);
bool startBatch();
void stopBatch();

}  // namespace render_detail
