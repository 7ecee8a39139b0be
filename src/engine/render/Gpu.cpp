/*
 * Turns a QuadBatch into OpenGL ES calls. Draw frees abandoned textures, clears the target and
 * uploads all vertices at once; then each call points the attributes at its first quad, binds its
 * textures and draws indexed triangles. The shader program and both buffers are bound at
 * construction and must stay bound, because no later step binds them again. A texture is created
 * at its first Bind, and after that only its changed rows are sent. Colours are premultiplied by
 * alpha throughout, which the blending relies on.
 */
#include "engine/render/Gpu.h"

#include "engine/core/Overrides.h"
#include "engine/render/GlSurface.h"

#include <GLES2/gl2.h>
#include <SDL_video.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {
namespace {

using Vertex = QuadBatch::Vertex;

const Overrides::Name kRenderer{"Renderer"};

constexpr int kIndicesPerQuad = 6;
/// The most that a coverage texture's upload copies at once, in bytes.
constexpr std::size_t kCoverageStripBytes = 64 * 1024;

struct Attribute {
    const char* Name;
    GLint Count;
    GLenum Type;
    std::size_t Offset;
};
// An entry's index is also its attribute location, both when the program is linked and when the
// pointers are set. The names must match the vertex shader's.
constexpr Attribute kAttributes[] = {
    {"position", 2, GL_FLOAT, offsetof(Vertex, Position)},
    {"uv", 2, GL_FLOAT, offsetof(Vertex, Uv)},
    {"multiply", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, Multiply)},
    {"addAndSlot", 4, GL_UNSIGNED_BYTE, offsetof(Vertex, AddAndSlot)},
};

// Positions are pixels from the lower left: on a target 200 wide, x = 150 becomes 150 * 0.01 - 1 =
// 0.5. The slot travels as a byte scaled to 0..1, so slot 3 arrives as 3/255 and is multiplied
// back to 3.
constexpr const char* kVertexShader = R"(
uniform vec2 pixelToClip;
attribute vec2 position, uv;
attribute vec4 multiply, addAndSlot;
varying vec2 vUv;
varying vec4 vMultiply, vAddAndSlot;
void main() {
    gl_Position = vec4(position * pixelToClip - 1.0, 0.0, 1.0);
    vUv = uv;
    vMultiply = multiply;
    vAddAndSlot = vec4(addAndSlot.rgb, addAndSlot.a * 255.0);
})";

// A format string, hence the doubled braces; it takes the number of textures and the look-up code.
// The added colour is weighted by the texel's alpha and capped at it, which keeps the result
// validly premultiplied: red 0.4 at alpha 0.5 plus 0.3 gives min(0.4 + 0.15, 0.5) = 0.5.
constexpr const char* kFragmentShader = R"(
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D textures[{}];
varying vec2 vUv;
varying vec4 vMultiply, vAddAndSlot;
void main() {{
    vec4 texel;
    {}
    gl_FragColor = vec4(min(texel.rgb + vAddAndSlot.rgb * texel.a, texel.a), texel.a) * vMultiply;
}})";

/// The language allows only constants as indices of samplers, hence a chain of tests.
std::string FragmentShaderFor(int textures)
{
    std::string lookUp;
    // For two textures this yields "if below 0.5 read 0, else read 1". The half steps tolerate
    // small errors of interpolation, and the last slot needs no test, so a single texture is read
    // without any branch.
    for (int slot = 0; slot < textures; ++slot) {
        const std::string read = fmt::format("texel = texture2D(textures[{}], vUv);", slot);
        lookUp += slot + 1 < textures ? fmt::format("if (vAddAndSlot.a < {}.5) {} else ", slot, read) : read;
    }
    return fmt::format(kFragmentShader, textures, lookUp);
}

void AttachShader(GLuint program, GLenum kind, const char* source)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
}

GLuint UseSpriteProgram(int textures)
{
    const GLuint program = glCreateProgram();
    AttachShader(program, GL_VERTEX_SHADER, kVertexShader);
    AttachShader(program, GL_FRAGMENT_SHADER, FragmentShaderFor(textures).c_str());
    for (GLuint index = 0; index < std::size(kAttributes); ++index) {
        // Locations take effect at linking, so they are bound before it.
        glBindAttribLocation(program, index, kAttributes[index].Name);
        glEnableVertexAttribArray(index);
    }
    glLinkProgram(program);

    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    // A shader that failed to compile also makes the link fail, so this one test covers both.
    if (!linked) {
        char log[256] = "";
        glGetProgramInfoLog(program, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("the sprite shader does not build: {}", log));
    }
    // Uniforms are set on the program in use. Each sampler gets its own index as texture unit,
    // which is where Bind puts the slot's texture.
    glUseProgram(program);
    for (int slot = 0; slot < textures; ++slot)
        glUniform1i(glGetUniformLocation(program, fmt::format("textures[{}]", slot).c_str()), slot);
    return program;
}

void BindBuffers()
{
    std::vector<GLushort> indices;
    // Quad 1 becomes 4, 5, 6, 4, 6, 7. The indices have 16 bits, so kQuadsPerCall may not exceed
    // 16384.
    for (int quad = 0; quad < QuadBatch::kQuadsPerCall; ++quad) {
        for (const int corner : {0, 1, 2, 0, 2, 3})
            indices.push_back(quad * 4 + corner);
    }
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    // Both stay bound: Draw fills the array buffer, and the offsets given to GL count from the
    // start of these two.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

/// GL takes an offset into the bound buffer where a pointer would be.
const void* BufferOffset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes); // NOLINT(performance-no-int-to-ptr): as GL asks
}

// ES 2 cannot add a base to the indices, so the attributes move instead: for firstQuad 10 they
// start at vertex 40, and index 0 then means that vertex.
void PointAttributesAt(int firstQuad)
{
    for (GLuint index = 0; index < std::size(kAttributes); ++index) {
        const Attribute& attribute = kAttributes[index];
        const std::size_t offset = static_cast<std::size_t>(firstQuad) * 4 * sizeof(Vertex) + attribute.Offset;
        // Whatever is not a float is normalised, so a byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(index, attribute.Count, attribute.Type, attribute.Type != GL_FLOAT, sizeof(Vertex),
                              BufferOffset(offset));
    }
}

void DrawQuads(int first, int count)
{
    const std::size_t offset = static_cast<std::size_t>(first) * kIndicesPerQuad * sizeof(GLushort);
    glDrawElements(GL_TRIANGLES, count * kIndicesPerQuad, GL_UNSIGNED_SHORT, BufferOffset(offset));
}

/// Makes a texture of those pixels, or an empty one for null, and leaves it bound.
GLuint NewTexture(int width, int height, GLenum format, const void* pixels = nullptr)
{
    GLuint handle = 0;
    glGenTextures(1, &handle);
    glBindTexture(GL_TEXTURE_2D, handle);
    // The default filter expects mipmaps, and without them the texture would count as incomplete.
    // Clamping is likewise required by ES 2 for sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, pixels);
    return handle;
}

GLenum FormatOf(const Texture& texture)
{
    return texture.PixelFormat() == Texture::Format::Rgba ? GL_RGBA : GL_LUMINANCE_ALPHA;
}

// Works on the texture that is bound at the moment, so the caller binds it first.
void UploadRows(const Texture& texture, Texture::Rows rows)
{
    const std::size_t rowBytes = static_cast<std::size_t>(texture.Width()) * texture.BytesPerPixel();
    const auto pixels = texture.Pixels().subspan(rows.First * rowBytes, (rows.End - rows.First) * rowBytes);
    if (texture.PixelFormat() == Texture::Format::Rgba) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, rows.First, texture.Width(), rows.End - rows.First, GL_RGBA,
                        GL_UNSIGNED_BYTE, pixels.data());
        return;
    }
    // White multiplied by its alpha: the coverage is both the luminance and the alpha. It goes over a few rows at a
    // time, so that the copy stays small however much of the page has changed.
    static std::vector<std::uint8_t> doubled(kCoverageStripBytes);
    // A page 1024 wide goes over in strips of 65536 / 2048 = 32 rows. A row too long for the limit
    // still goes alone, and the resize below makes room for it.
    const int stripRows = std::max(1, static_cast<int>(kCoverageStripBytes / (2 * rowBytes)));
    for (int first = rows.First; first < rows.End; first += stripRows) {
        const int count = std::min(stripRows, rows.End - first);
        const auto strip = pixels.subspan((first - rows.First) * rowBytes, count * rowBytes);
        doubled.resize(strip.size() * 2);
        // Coverage 10, 200 becomes 10, 10, 200, 200.
        for (std::size_t i = 0; i < doubled.size(); ++i)
            doubled[i] = strip[i / 2];
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, texture.Width(), count, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE,
                        doubled.data());
    }
}

/// `--set Renderer=hardware` or `software` overrules what the driver's name suggests.
bool DetectSoftware()
{
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool byName = name.starts_with("llvmpipe") || name.starts_with("softpipe");
    return Overrides::Get(kRenderer, byName ? "software" : "hardware") == "software";
}

/// A texture that is drawn to, in place of the window, while this lives.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) : _texture(NewTexture(width, height, GL_RGBA))
    {
        // NewTexture leaves the texture bound, and sampling from a texture while drawing into it
        // has no defined result.
        glBindTexture(GL_TEXTURE_2D, 0);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;
    ~OffscreenTarget()
    {
        // Deleting the bound framebuffer makes GL fall back to the default one, so drawing returns
        // to the window.
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteTextures(1, &_texture);
    }

private:
    GLuint _texture;
    GLuint _framebuffer = 0;
};

} // namespace

Gpu& Gpu::Get()
{
    if (!GlSurface::Exists()) {
        GlSurface::StartVideo("offscreen");
        // Never destroyed: at exit the driver's own clean-up may already have run.
        [[maybe_unused]] static const auto* const headless = new GlSurface("", 1, 1, SDL_WINDOW_HIDDEN);
    }
    // Built at the first call, after a context is sure to exist, because the constructor already
    // speaks to GL.
    static Gpu gpu;
    return gpu;
}

// _isSoftware must stay declared before _pixelToClip, since it decides how many textures the
// program is built for.
Gpu::Gpu()
    : _isSoftware(DetectSoftware()),
      _pixelToClip(glGetUniformLocation(UseSpriteProgram(_isSoftware ? 1 : QuadBatch::kTexturesPerCall), "pixelToClip"))
{
    BindBuffers();
    // Rows are packed without gaps. With the default alignment of 4, a row of three two-byte
    // pixels would be read as 8 bytes instead of 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glDisable(GL_DITHER);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

void Gpu::Draw(const QuadBatch& batch, Color background, int width, int height)
{
    std::vector<unsigned>& abandoned = Texture::Abandoned();
    glDeleteTextures(abandoned.size(), abandoned.data());
    // GL may hand a freed name to a new texture, which the next Draw would delete if the name
    // stayed listed.
    abandoned.clear();

    glViewport(0, 0, width, height);
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glUniform2f(_pixelToClip, 2.0f / width, 2.0f / height);

    const auto vertices = batch.Vertices();
    glBufferData(GL_ARRAY_BUFFER, vertices.size_bytes(), vertices.data(), GL_STREAM_DRAW);
    for (const QuadBatch::Call& call : batch.Calls()) {
        PointAttributesAt(call.FirstQuad);
        _isSoftware ? DrawByTexture(call, vertices.subspan(static_cast<std::size_t>(call.FirstQuad) * 4))
                    : DrawTogether(call);
    }
}

void Gpu::DrawTogether(const QuadBatch::Call& call)
{
    for (int slot = 0; slot < call.TextureCount; ++slot)
        Bind(slot, *call.Textures[slot]);
    // Starts at 0 because the attributes already point at the call's first quad.
    DrawQuads(0, call.QuadCount);
}

void Gpu::DrawByTexture(const QuadBatch::Call& call, std::span<const Vertex> vertices)
{
    // Reads only a quad's first vertex, so its four corners must share one slot.
    const auto slotOf = [vertices](int quad) { return vertices[static_cast<std::size_t>(quad) * 4].AddAndSlot[3]; };
    // Draws runs of neighbours with the same slot: slots 0, 0, 1, 0 take three draws. They are not
    // sorted by texture, since their order decides what lies in front.
    for (int first = 0, end = 0; first < call.QuadCount; first = end) {
        while (end < call.QuadCount && slotOf(end) == slotOf(first))
            ++end;
        Bind(0, *call.Textures[slotOf(first)]);
        DrawQuads(first, end - first);
    }
}

void Gpu::Bind(int unit, Texture& texture)
{
    glActiveTexture(GL_TEXTURE0 + unit);
    // GL never gives out the name 0, so 0 means that the texture is not on the card yet.
    if (texture._handle) {
        glBindTexture(GL_TEXTURE_2D, texture._handle);
    } else if (texture.PixelFormat() == Texture::Format::Rgba) {
        // Made with its pixels: an empty texture filled afterwards would have its memory written twice.
        texture._handle = NewTexture(texture.Width(), texture.Height(), GL_RGBA, texture.Pixels().data());
        texture._changed = {};
    } else {
        texture._handle = NewTexture(texture.Width(), texture.Height(), FormatOf(texture));
        // Coverage has to be doubled first, so the texture starts empty and all its rows are
        // marked for the upload below.
        texture._changed = {0, texture.Height()};
    }
    if (const Texture::Rows rows = std::exchange(texture._changed, {}); rows.End > rows.First)
        UploadRows(texture, rows);
    // Sealed pixels are dropped only after the upload has read them. Assigning a new vector gives
    // the memory back, which clear() would not.
    if (texture._sealed && !texture._pixels.empty())
        texture._pixels = std::vector<std::uint8_t>();
}

void Gpu::Finish()
{
    glFinish();
}

Image Gpu::DrawToImage(const QuadBatch& batch, Color background, int width, int height)
{
    // Has to outlive glReadPixels, which reads from the framebuffer that is bound.
    const OffscreenTarget target(width, height);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw std::runtime_error(fmt::format("cannot draw a picture of {}x{}", width, height));
    Draw(batch, background, width, height);

    Image image{width, height, std::vector<std::uint8_t>(std::size_t{4} * width * height)};
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, image.Pixels.data());
    // GL delivers the lowest row first.
    image.FlipVertically();
    return image;
}

} // namespace Engine
