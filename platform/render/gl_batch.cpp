// The quad batch: consecutive quads that share texture, target, blend mode,
// filter and draw region go to GL in one draw call.
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "platform/draw.hpp"
#include "platform/render/render_internal.hpp"

namespace render_detail {

namespace {

// Texels are fetched and filtered by hand: a straight-alpha image must be
// premultiplied before it is filtered (GL's own bilinear filter would darken
// every edge towards the colour of its transparent texels), and the filter
// must stay inside the handle's area so cells of one sheet never bleed.
// Each combination of filter, kind of texture (straight or premultiplied)
// and colour mode is a program of its own, not a uniform: a software driver
// runs both sides of a branch for every fragment, so one program with the
// branches paid four fetches for each unfiltered texel and every colour
// mode's arithmetic for each.
const char* const versionLine = "#version 330 core\n";

// Positions are in target pixels: on a target 640 wide, x = 160 becomes 160 * 2 / 640 - 1 = -0.5.
// compileShader puts the version line and the defines in front, so neither source may carry a
// version line of its own.
const char* vertexSource = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 area;
layout(location = 3) in vec4 tint;
layout(location = 4) in vec4 flags;
uniform vec2 targetSize;
out vec2 vTexel;
flat out vec4 vArea;
out vec4 vTint;
flat out float vOpaque;
void main() {
    // Row 0 of every target is its top row, so y = 0 maps to GL's bottom.
    gl_Position = vec4(position * 2.0 / targetSize - 1.0, 0.0, 1.0);
    vTexel = texel;
    vArea = area;
    vTint = tint;
    vOpaque = flags.x;
}
)";

// COLOUR_MODE: 0 no blend, 1 plain, 2 inverted, 3 four times.
const char* fragmentSource = R"(
uniform sampler2D image;
in vec2 vTexel;
flat in vec4 vArea;
in vec4 vTint;
flat in float vOpaque;
out vec4 colour;

vec4 fetch(ivec2 at) {
    vec4 t = texelFetch(image, at, 0);
    float a = vOpaque > 0.5 ? 1.0 : t.a;
#if PREMULTIPLIED
    return vec4(t.rgb, a);
#else
    return vec4(t.rgb * a, a);
#endif
}

void main() {
    // A part reaching outside the handle's area draws nothing there.
    if (any(lessThan(vTexel, vArea.xy)) || any(greaterThan(vTexel, vArea.zw))) discard;
    ivec2 last = ivec2(vArea.zw) - 1;
#if LINEAR_FILTER
    vec2 st = clamp(vTexel, vArea.xy + 0.5, vArea.zw - 0.5) - 0.5;
    vec2 base = floor(st);
    vec2 f = st - base;
    ivec2 i0 = ivec2(base);
    ivec2 i1 = min(i0 + 1, last);
    vec4 top = mix(fetch(i0), fetch(ivec2(i1.x, i0.y)), f.x);
    vec4 bottom = mix(fetch(ivec2(i0.x, i1.y)), fetch(i1), f.x);
    vec4 t = mix(top, bottom, f.y);
#else
    vec4 t = fetch(clamp(ivec2(floor(vTexel)), ivec2(vArea.xy), last));
#endif
#if !PREMULTIPLIED || COLOUR_MODE == 0
    // A straight texel of no coverage has no colour either: it leaves the
    // target as it is in every mode, so it is dropped before the blend. (A
    // premultiplied target's may carry colour an additive mode put there.)
    if (t.a <= 0.0) discard;
#endif
#if COLOUR_MODE == 2
    vec3 c = vec3(t.a) - t.rgb;
#else
    vec3 c = t.rgb;
#endif
    c *= vTint.rgb;
#if COLOUR_MODE == 3
    c = min(c * 4.0, vec3(t.a));
#endif
#if COLOUR_MODE == 0
    colour = vec4(c, t.a);
#else
    colour = vec4(c, t.a) * vTint.a;
#endif
}
)";

// 16384 quads have 65536 vertices, so the last index is 65535, the largest a GLushort holds.
constexpr int maxQuads = 16384;  // indices stay within 16 bits
// Room for four full batches, 262144 vertices, before the buffer needs fresh storage.
constexpr int ringVertices = maxQuads * 4 * 4;

// What has to be equal for quads to share one draw call. Tint, blend parameter and area are left
// out because each vertex carries them. The pointers own nothing, so forgetTexture has to run
// before a texture it names goes away.
struct BatchKey {
    const Texture* texture = nullptr;
    const Texture* target = nullptr;
    int mode = 0;
    int filter = 0;
    Region region;
    bool operator==(const BatchKey&) const = default;
};

// By filter (0 none, 1 linear), texture kind (0 straight, 1 premultiplied)
// and colour mode (colourModeOf); each with its own uniform place.
constexpr int COLOUR_MODES = 4;
struct Program {
    GLuint id = 0;
    GLint targetSizeAt = -1;
};
Program programs[2][2][COLOUR_MODES];
GLuint vertexArray = 0;
GLuint vertexBuffer = 0;
GLuint indexBuffer = 0;

std::vector<Vertex> vertices;  // capacity kept: no allocation per frame
int quadCount = 0;
BatchKey pending;
int ringVertex = 0;  // where the next batch goes in the vertex buffer

// Returns 0 when the source does not compile, with the shader object already deleted.
GLuint compileShader(GLenum type, const char* source, int linear, int premultiplied, int colourMode) {
    GLuint shader = glCreateShader(type);
    const std::string defines = "#define LINEAR_FILTER " + std::to_string(linear) + "\n#define PREMULTIPLIED " +
                                std::to_string(premultiplied) + "\n#define COLOUR_MODE " + std::to_string(colourMode) +
                                "\n";
    // GL reads the parts as one text. The version line has to come first, and the defines before
    // the source that tests them.
    const char* const parts[3] = {versionLine, defines.c_str(), source};
    glShaderSource(shader, 3, parts, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok != GL_TRUE) {
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

GLuint linkProgram(int linear, int premultiplied, int colourMode) {
    GLuint vertex = compileShader(GL_VERTEX_SHADER, vertexSource, linear, premultiplied, colourMode);
    GLuint fragment = compileShader(GL_FRAGMENT_SHADER, fragmentSource, linear, premultiplied, colourMode);
    GLuint linked = 0;
    // Either shader may have failed to compile; the one that succeeded still has to be deleted
    // below.
    if (vertex != 0 && fragment != 0) {
        linked = glCreateProgram();
        glAttachShader(linked, vertex);
        glAttachShader(linked, fragment);
        glLinkProgram(linked);
        GLint ok = GL_FALSE;
        glGetProgramiv(linked, GL_LINK_STATUS, &ok);
        if (ok != GL_TRUE) {
            glDeleteProgram(linked);
            linked = 0;
        }
    }
    // A shader attached to a program is only marked for deletion and goes with the program, so the
    // linked program keeps working.
    if (vertex != 0) glDeleteShader(vertex);
    if (fragment != 0) glDeleteShader(fragment);
    return linked;
}

// Sources arrive multiplied by their alpha and by the blend parameter. Adding, subtracting and
// multiplying leave the target's alpha alone through the factors zero and one; the default case
// builds it up.
void applyBlend(int mode) {
    if (mode == BLEND_NONE) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    switch (mode) {
        case BLEND_ADD:
        case BLEND_ADD_X4:
            glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BLEND_SUBTRACT:
            // Reverse subtract is target minus source: 0.75 with a source of 0.25 becomes 0.5. The
            // alpha equation stays an add, or the target's alpha would be changed.
            glBlendEquationSeparate(GL_FUNC_REVERSE_SUBTRACT, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE, GL_ZERO, GL_ONE);
            break;
        case BLEND_MULTIPLY:
            glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
            // Source times target, plus the target where the source does not cover it. Colour 0.5
            // at alpha 0.5 arrives as 0.25, so a target of 0.8 becomes 0.25 * 0.8 + 0.8 * 0.5 =
            // 0.6.
            glBlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ZERO, GL_ONE);
            break;
        default:  // 10, 12, 17: premultiplied "over"
            glBlendEquationSeparate(GL_FUNC_ADD, GL_FUNC_ADD);
            glBlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// The numbers have to match the COLOUR_MODE tests in fragmentSource and stay below COLOUR_MODES.
// Modes that differ only in how GL blends share the plain program, since applyBlend makes the
// difference.
int colourModeOf(int mode) {
    switch (mode) {
        case BLEND_NONE:
            return 0;
        case BLEND_INVERT:
            return 2;
        case BLEND_ALPHA_X4:
        case BLEND_ADD_X4:
            return 3;
        default:
            return 1;
    }
}

// The pointer refers to whichever array buffer is bound at the call, so the vertex buffer has to
// be bound first. Normalised bytes reach the shader as 0.0 to 1.0.
void setAttribute(GLuint index, GLint size, GLenum type, GLboolean normalised, std::size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, size, type, normalised, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace

// Needs a current GL context. It may stop half way and return false; stopBatch can clear up from
// any such point, because it skips names that are still 0.
bool startBatch() {
    for (int linear = 0; linear < 2; ++linear)
        for (int premultiplied = 0; premultiplied < 2; ++premultiplied)
            for (int colourMode = 0; colourMode < COLOUR_MODES; ++colourMode) {
                Program& p = programs[linear][premultiplied][colourMode];
                p.id = linkProgram(linear, premultiplied, colourMode);
                if (p.id == 0) return false;
                p.targetSizeAt = glGetUniformLocation(p.id, "targetSize");
                glUseProgram(p.id);
                // Sampler unit 0 is the one flushBatch binds to. A uniform belongs to its program
                // and keeps its value, so once is enough, but the program has to be in use when it
                // is set.
                glUniform1i(glGetUniformLocation(p.id, "image"), 0);
            }

    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertexBuffer);
    glGenBuffers(1, &indexBuffer);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // The indices 0 to 4 have to match the layout locations in vertexSource, and the sizes and
    // types the fields of Vertex.
    setAttribute(0, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, x));
    setAttribute(1, 2, GL_FLOAT, GL_FALSE, offsetof(Vertex, u));
    setAttribute(2, 4, GL_FLOAT, GL_FALSE, offsetof(Vertex, area));
    setAttribute(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, tint));
    setAttribute(4, 4, GL_UNSIGNED_BYTE, GL_TRUE, offsetof(Vertex, flags));

    std::vector<GLushort> indices(static_cast<std::size_t>(maxQuads) * 6);
    for (int q = 0; q < maxQuads; ++q) {
        // Quad 2 starts at vertex 8 and gives 8, 9, 10 and 8, 10, 11: two triangles sharing the
        // diagonal. Corners therefore have to come in order round the quad.
        const GLushort first = static_cast<GLushort>(q * 4);
        const GLushort corners[6] = {first, static_cast<GLushort>(first + 1), static_cast<GLushort>(first + 2),
                                     first, static_cast<GLushort>(first + 2), static_cast<GLushort>(first + 3)};
        std::memcpy(&indices[static_cast<std::size_t>(q) * 6], corners, sizeof corners);
    }
    // The vertex array remembers this binding, so it has to be made while the array is bound;
    // flushBatch then needs to bind only the array.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(GLushort)),
                 indices.data(), GL_STATIC_DRAW);
    glBindVertexArray(0);

    // Full size from the start, so addQuad can copy into place without growing anything.
    vertices.assign(static_cast<std::size_t>(maxQuads) * 4, Vertex{});
    quadCount = 0;
    ringVertex = 0;
    return glGetError() == GL_NO_ERROR;
}

// Queued quads are dropped, not drawn. The context has to be current still, and startBatch has to
// run again before the next addQuad, as the vertex store is empty afterwards.
void stopBatch() {
    quadCount = 0;
    pending = BatchKey{};
    if (indexBuffer != 0) glDeleteBuffers(1, &indexBuffer);
    if (vertexBuffer != 0) glDeleteBuffers(1, &vertexBuffer);
    if (vertexArray != 0) glDeleteVertexArrays(1, &vertexArray);
    for (auto& byKind : programs)
        for (auto& byMode : byKind)
            for (Program& p : byMode) {
                if (p.id != 0) glDeleteProgram(p.id);
                p = Program{};
            }
    indexBuffer = vertexBuffer = vertexArray = 0;
    vertices = {};
}

void addQuad(const Texture& texture, const Vertex quad[4]) {
    const DrawState& state = drawState();
    // State is taken at the moment of the call, so the setters need not flush: a changed mode or
    // region shows up as a different key on the next quad.
    const BatchKey key{&texture, &currentTarget(), state.mode, state.filter, state.region};
    // The old batch has to go out before pending is replaced, because flushBatch draws with
    // pending. With nothing queued, pending is stale and not compared.
    if (quadCount > 0 && !(key == pending)) flushBatch();
    if (quadCount == maxQuads) flushBatch();
    pending = key;
    std::memcpy(&vertices[static_cast<std::size_t>(quadCount) * 4], quad, 4 * sizeof(Vertex));
    ++quadCount;
}

void flushBatch() {
    if (quadCount == 0) return;
    const int count = quadCount;
    // Emptied before the checks, so a batch that cannot be drawn is dropped instead of meeting the
    // next one.
    quadCount = 0;
    const Texture& texture = *pending.texture;
    const Texture& target = *pending.target;
    if (!glReady() || texture.id == 0 || target.framebuffer == 0) return;
    const Region& r = pending.region;
    if (r.x2 <= r.x1 || r.y2 <= r.y1) return;

    glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer);
    glViewport(0, 0, target.width, target.height);
    glEnable(GL_SCISSOR_TEST);
    // Scissor rows count from GL's bottom, which here is the target's top row, so no flip is
    // needed: rows 10 to 100 give y = 10 and height 90.
    glScissor(r.x1, r.y1, r.x2 - r.x1, r.y2 - r.y1);  // rows run top-down, as in the target
    applyBlend(pending.mode);
    // The same three choices, in the same order, as startBatch used to fill the table.
    const Program& p = programs[pending.filter == 1 ? 1 : 0][texture.premultiplied ? 1 : 0][colourModeOf(pending.mode)];
    glUseProgram(p.id);
    glUniform2f(p.targetSizeAt, static_cast<float>(target.width), static_cast<float>(target.height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture.id);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer);
    // Batches append to one buffer, which gets fresh storage only when full:
    // reallocating it for every batch costs more than the draw on llvmpipe.
    if (ringVertex + count * 4 > ringVertices) ringVertex = 0;
    // Taken on the first flush and whenever the batch does not fit: at 250000 with 4000 quads,
    // 266000 is past 262144 and writing restarts at 0. Fresh storage lets GL keep the old contents
    // for draws not yet finished.
    if (ringVertex == 0)
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(ringVertices * sizeof(Vertex)), nullptr, GL_STREAM_DRAW);
    glBufferSubData(GL_ARRAY_BUFFER, static_cast<GLintptr>(static_cast<std::size_t>(ringVertex) * sizeof(Vertex)),
                    static_cast<GLsizeiptr>(static_cast<std::size_t>(count) * 4 * sizeof(Vertex)), vertices.data());
    // The base is added to each index after it is read, so 16-bit indices starting at 0 reach
    // batches far along the ring.
    glDrawElementsBaseVertex(GL_TRIANGLES, count * 6, GL_UNSIGNED_SHORT, nullptr, ringVertex);
    ringVertex += count * 4;
    glBindVertexArray(0);
}

// Has to be called before the texture is deleted, while the queued quads that read from it or draw
// into it can still be drawn. A batch that does not touch it stays queued.
void forgetTexture(const Texture& texture) {
    if (quadCount > 0 && (pending.texture == &texture || pending.target == &texture)) flushBatch();
}

}  // namespace render_detail
