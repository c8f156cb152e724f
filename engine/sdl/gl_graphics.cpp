#include "engine/sdl/gl_graphics.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdl/gl_texture.h"

namespace engine {
namespace {

constexpr const char* kVertexShader = R"(
    uniform vec2 surfaceSize;
    attribute vec2 position;
    attribute vec2 texCoord;
    attribute vec4 color;
    varying vec2 fragmentTexCoord;
    varying vec4 fragmentColor;
    void main() {
        gl_Position = vec4(position / surfaceSize * 2.0 - 1.0, 0.0, 1.0);
        fragmentTexCoord = texCoord;
        fragmentColor = color;
    })";

// Medium precision cannot tell the texels of a large atlas apart.
constexpr const char* kFragmentShader = R"(
    #ifdef GL_FRAGMENT_PRECISION_HIGH
    precision highp float;
    #else
    precision mediump float;
    #endif
    uniform sampler2D picture;
    varying vec2 fragmentTexCoord;
    varying vec4 fragmentColor;
    void main() { gl_FragColor = texture2D(picture, fragmentTexCoord) * fragmentColor; })";

struct Attribute {
    const char* name;
    GLint floats;
    std::size_t offset;
};

constexpr Attribute kAttributes[] = {
    {"position", 2, offsetof(Vertex, x)},
    {"texCoord", 2, offsetof(Vertex, u)},
    {"color", 4, offsetof(Vertex, color)},
};

// Zero when the driver refuses it.
GLuint BuildProgram() {
    const GLuint program = glCreateProgram();
    for (const auto& [kind, source] :
         {std::pair{GL_VERTEX_SHADER, kVertexShader}, {GL_FRAGMENT_SHADER, kFragmentShader}}) {
        const GLuint shader = glCreateShader(kind);
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    return linked ? program : 0;
}

void BindVertexBuffer(GLuint program) {
    GLuint buffer = 0;
    glGenBuffers(1, &buffer);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    for (const Attribute& attribute : kAttributes) {
        const GLint location = glGetAttribLocation(program, attribute.name);
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location, attribute.floats, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                              reinterpret_cast<const void*>(attribute.offset));  // NOLINT(performance-no-int-to-ptr)
    }
}

void ApplyBlend(Blend blend) {
    switch (blend) {
        case Blend::Normal: return glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Additive: return glBlendFunc(GL_SRC_ALPHA, GL_ONE);
        case Blend::Erase: return glBlendFunc(GL_ZERO, GL_ONE_MINUS_SRC_ALPHA);
        case Blend::Composite:
            return glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE_MINUS_DST_ALPHA, GL_ONE);
    }
}

void ApplyScissor(const std::optional<Box>& box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
}

GlTexture::PendingPicture Ready(DecodedPixels pixels) {
    std::promise<DecodedPixels> promise;
    promise.set_value(std::move(pixels));
    return promise.get_future();
}

void FlipRows(Picture& picture) {
    for (int top = 0, bottom = picture.size.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top + 1), &picture.At(0, bottom));
    }
}

// Where drawing goes: `size` pixels, shown in the viewport of a framebuffer.
struct Surface {
    GLuint framebuffer = 0;
    Size size;
    Box viewport;

    bool operator==(const Surface&) const = default;

    Box ToFramebuffer(const Box& box) const {
        const auto scaleX = [&](double x) { return static_cast<int>(std::lround(x * viewport.width / size.width)); };
        const auto scaleY = [&](double y) { return static_cast<int>(std::lround(y * viewport.height / size.height)); };
        return {viewport.x + scaleX(box.x), viewport.y + scaleY(box.y), scaleX(box.x + box.width) - scaleX(box.x),
                scaleY(box.y + box.height) - scaleY(box.y)};
    }
};

// One shader and one streamed vertex buffer, which go with the window's context. GL hears only of changed state.
class GlGraphics : public GraphicsDevice {
public:
    GlGraphics(std::shared_ptr<Window> window, GLuint program)
        : window_(std::move(window)),
          white_(window_, "", {1, 1}, Ready(std::make_shared<Pixel[]>(1, Pixel{255, 255, 255, 255}))),
          surfaceSizeUniform_(glGetUniformLocation(program, "surfaceSize")) {
        glUseProgram(program);
        BindVertexBuffer(program);
        glEnable(GL_BLEND);
        glDisable(GL_DITHER);
        ApplyBlend(applied_.blend);
        GlGraphics::BeginFrame();
    }

    Size WindowSize() const override { return window_->PictureSize(); }

    std::shared_ptr<Texture> CreateTexture(const std::string& path, Size size, Bytes file) override {
        // Our own pictures are sound, so they decode side by side while the game goes on loading. Of any other, the
        // caller must learn now whether it is.
        if (path.starts_with(ResourceFolder())) {
            auto decode = [file = std::move(file)] { return DecodePixels(file); };
            return std::make_shared<GlTexture>(window_, path, size, std::async(std::launch::async, std::move(decode)));
        }
        DecodedPixels pixels = DecodePixels(file);
        return pixels ? std::make_shared<GlTexture>(window_, path, size, Ready(std::move(pixels))) : nullptr;
    }

    std::shared_ptr<Texture> CreateRenderTarget(Size size) override {
        auto target = std::make_shared<GlTexture>(window_, size);
        surface_ = {};  // Making it changed the bound framebuffer.
        Clear(target.get(), {0, 0, 0, 0});
        return target;
    }

    void BeginFrame() override {
        windowViewport_ = window_->Viewport();
        Clear(nullptr, {0, 0, 0, 1});
    }

    void Clear(const Texture* target, Color color) override {
        if (!WantsDraws(target)) return;
        Apply({.blend = applied_.blend, .target = target});
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    bool WantsDraws(const Texture* target) const override {
        return target ? GlTexture::From(target) != nullptr : windowWatched_;
    }

    void Draw(const RenderState& state, const Texture* texture, std::span<const Vertex> vertices) override {
        const GlTexture* source = texture ? GlTexture::From(texture) : &white_;
        if (!source || !source->Bind()) return;
        Apply(state);
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
        glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    }

    Picture ReadPixels(const Texture* target) override {
        Select(target);
        const Box& box = surface_.viewport;
        Picture picture = Picture::Filled({box.width, box.height}, {});
        glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        FlipRows(picture);
        if (!target) {
            for (Pixel& pixel : picture.pixels) pixel.a = 255;  // The driver may give the window alpha unasked.
        }
        return picture;
    }

    void Finish() override { glFinish(); }

    void SetWindowWatched(bool watched) override { windowWatched_ = watched; }

private:
    void Select(const Texture* target) {
        Surface surface{0, WindowSize(), windowViewport_};
        if (const GlTexture* texture = GlTexture::From(target)) {
            const Size size{texture->Width(), texture->Height()};
            surface = {texture->Framebuffer(), size, {0, 0, size.width, size.height}};
        }
        if (surface == surface_) return;
        surface_ = surface;
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
        glUniform2f(surfaceSizeUniform_, static_cast<float>(surface.size.width),
                    static_cast<float>(surface.size.height));
    }

    void Apply(RenderState state) {
        Select(state.target);
        if (state.scissor) state.scissor = surface_.ToFramebuffer(*state.scissor);
        if (state.scissor != applied_.scissor) ApplyScissor(state.scissor);
        if (state.blend != applied_.blend) ApplyBlend(state.blend);
        if (const ColorMask& mask = state.colorMask; mask != applied_.colorMask) {
            glColorMask(mask.red, mask.green, mask.blue, mask.alpha);
        }
        applied_ = state;
    }

    std::shared_ptr<Window> window_;
    GlTexture white_;  // What solid rectangles are drawn with.
    GLint surfaceSizeUniform_;
    Box windowViewport_;
    bool windowWatched_ = true;
    Surface surface_;
    RenderState applied_;  // Its scissor is in the framebuffer's own pixels.
};

}  // namespace

std::unique_ptr<GraphicsDevice> CreateGlGraphics(std::shared_ptr<Window> window) {
    if (!window) return nullptr;
    const GLuint program = BuildProgram();
    if (program == 0) {
        Log("The OpenGL ES 2 driver cannot build the game's shader");
        return nullptr;
    }
    return std::make_unique<GlGraphics>(std::move(window), program);
}

}  // namespace engine
