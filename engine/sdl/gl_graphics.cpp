#include "engine/sdl/gl_graphics.h"

#include <GLES2/gl2.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <ranges>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/quad_cutter.h"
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

// A software GL driver writes each frame's commands into fresh memory and frees it once drawn. Handed back to the
// system every frame, that memory costs a page fault per page on the next, which is more than the drawing of many a
// picture; kept, it is simply used again.
void KeepFreedMemory() {
    constexpr int kKeptBytes = 256 << 20;
    mallopt(M_TRIM_THRESHOLD, kKeptBytes);
}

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

// Whether the blend leaves a pixel as it was under a wholly transparent texel, and replaces it with the texel under
// an opaque one. A colour mask keeps some of what was there, so then nothing is replaced.
bool Replaces(const RenderState& state) {
    return (state.blend == Blend::Normal || state.blend == Blend::Composite) && state.colorMask == ColorMask{};
}

void ApplyScissor(const std::optional<Box>& box) {
    if (!box) return glDisable(GL_SCISSOR_TEST);
    glEnable(GL_SCISSOR_TEST);
    glScissor(box->x, box->y, std::max(box->width, 0), std::max(box->height, 0));
}

GlTexture::PendingPicture Ready(DecodedPixels pixels, Size size) {
    std::promise<AnalysedPicture> promise;
    promise.set_value(AnalysedPicture::Of(std::move(pixels), size));
    return promise.get_future();
}

void FlipRows(Picture& picture) {
    for (int top = 0, bottom = picture.size.height - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(&picture.At(0, top), &picture.At(0, top + 1), &picture.At(0, bottom));
    }
}

// Where drawing goes: `size` pixels, shown in the viewport of a framebuffer.
struct Surface {
    const GlTexture* target = nullptr;  // Null for the window.
    GLuint framebuffer = 0;
    Size size;
    Box viewport;

    bool operator==(const Surface&) const = default;

    PixelMapping Pixels() const {
        const float scaleX = static_cast<float>(viewport.width) / static_cast<float>(size.width);
        const float scaleY = static_cast<float>(viewport.height) / static_cast<float>(size.height);
        return {.scale = {scaleX, scaleY},
                .offset = {static_cast<float>(viewport.x), static_cast<float>(viewport.y)},
                .area = {static_cast<float>(size.width), static_cast<float>(size.height)},
                .guardBand = target == nullptr};
    }

    Box ToFramebuffer(const Box& box) const {
        const auto scaleX = [&](double x) { return static_cast<int>(std::lround(x * viewport.width / size.width)); };
        const auto scaleY = [&](double y) { return static_cast<int>(std::lround(y * viewport.height / size.height)); };
        return {viewport.x + scaleX(box.x), viewport.y + scaleY(box.y), scaleX(box.x + box.width) - scaleX(box.x),
                scaleY(box.y + box.height) - scaleY(box.y)};
    }
};

// What of the area lies outside the box in it, as four boxes that may be empty: left, right, below and above.
std::array<Box, 4> Around(const Box& box, Size area) {
    const int right = box.x + box.width;
    const int top = box.y + box.height;
    return {{{0, 0, box.x, area.height},
             {right, 0, area.width - right, area.height},
             {box.x, 0, box.width, box.y},
             {box.x, top, box.width, area.height - top}}};
}

// What one glDrawArrays needs.
struct Run {
    GLuint texture = 0;
    Filter filter = Filter::Linear;
    Blend blend = Blend::Normal;
    ColorMask colorMask;
    std::optional<Box> scissor;  // In the framebuffer's own pixels.
    bool opaque = false;
    std::size_t first = 0;
    std::size_t count = 0;
};

// What GL has been told, so that it hears only of changes.
struct AppliedState {
    GLuint texture = 0;
    std::optional<Filter> filter;
    bool blending = true;
    Blend blend = Blend::Normal;
    ColorMask colorMask;
    std::optional<Box> scissor;
};

// One shader and one streamed vertex buffer, which go with the window's context. GL hears only of changed state.
class GlGraphics : public GraphicsDevice {
public:
    GlGraphics(std::shared_ptr<Window> window, GLuint program, bool cutsDraws)
        : window_(std::move(window)),
          cutsDraws_(cutsDraws),
          white_(window_, "", {1, 1}, Ready(std::make_shared<Pixel[]>(1, Pixel{255, 255, 255, 255}), {1, 1})),
          surfaceSizeUniform_(glGetUniformLocation(program, "surfaceSize")) {
        glUseProgram(program);
        BindVertexBuffer(program);
        glEnable(GL_BLEND);
        glDisable(GL_DITHER);
        ApplyBlend(applied_.blend);
        // A texture or framebuffer that GL deletes may have been bound, and its name may come back for another; a
        // target that goes must first have its clearing.
        window_->SetPendingDrawsFlush([this] {
            ClearNow();
            applied_.texture = 0;
            bound_ = {};
        });
        GlGraphics::BeginFrame();
    }

    ~GlGraphics() override { window_->SetPendingDrawsFlush(nullptr); }

    GlGraphics(const GlGraphics&) = delete;
    GlGraphics& operator=(const GlGraphics&) = delete;

    Size WindowSize() const override { return window_->PictureSize(); }

    std::shared_ptr<Texture> CreateTexture(const std::string& path, Size size, Bytes file) override {
        ReturnKeptMemoryAsLoadingBegins();
        // Our own pictures are sound, so they decode side by side while the game goes on loading. Of any other, the
        // caller must learn now whether it is.
        if (path.starts_with(ResourceFolder())) {
            auto decode = [file = std::move(file), size] { return AnalysedPicture::Of(DecodePixels(file), size); };
            return std::make_shared<GlTexture>(window_, path, size, std::async(std::launch::async, std::move(decode)));
        }
        DecodedPixels pixels = DecodePixels(file);
        return pixels ? std::make_shared<GlTexture>(window_, path, size, Ready(std::move(pixels), size)) : nullptr;
    }

    std::shared_ptr<Texture> CreateRenderTarget(Size size) override {
        ClearNow();
        auto target = std::make_shared<GlTexture>(window_, size);
        bound_ = {};  // Making it changed the bound framebuffer and texture.
        applied_.texture = 0;
        Clear(target.get(), {0, 0, 0, 0});
        return target;
    }

    void BeginFrame() override {
        ++framesSinceMemoryReturned_;
        windowDrawable_ = window_->DrawableSize();
        windowViewport_ = window_->Viewport();
        Clear(nullptr, {0, 0, 0, 1});
    }

    // Waits for the first draw: a frame's background often covers the whole surface, and then nobody sees it.
    void Clear(const Texture* target, Color color) override {
        if (!WantsDraws(target)) return;
        ClearNow();
        pendingClear_ = PendingClear{SurfaceOf(target), color};
    }

    bool WantsDraws(const Texture* target) const override {
        return target ? GlTexture::From(target) != nullptr : windowWatched_;
    }

    void Draw(const RenderState& state, const Texture* texture, std::span<const Vertex> vertices) override {
        const GlTexture* source = texture ? GlTexture::From(texture) : &white_;
        if (!source || !source->Bind()) return;
        applied_.texture = source->Name();  // Binding it may have uploaded its picture.
        applied_.filter.reset();
        if (std::ranges::all_of(vertices, [](const Vertex& vertex) { return vertex.color.a <= 0; })) return;

        const Surface surface = SurfaceOf(state.target);
        if (pendingClear_ && pendingClear_->surface != surface) ClearNow();
        pass_ = surface;
        Run run{.texture = source->Name(),
                .filter = source->GetFilter(),
                .blend = state.blend,
                .colorMask = state.colorMask,
                .scissor = state.scissor ? std::optional(surface.ToFramebuffer(*state.scissor)) : std::nullopt};
        const Coverage* coverage = source->GetCoverage();
        if (!cutsDraws_ || !coverage) return DrawNow(run, vertices, vertices);

        CutQuads(*coverage, vertices, Replaces(state), surface.Pixels(), cut_);
        // The runs share one upload: software GL keeps a copy of its drawing state for each new vertex buffer.
        bool uploaded = false;
        for (const CutDraw::Run& part : cut_.runs) {
            run.opaque = part.opaque;
            run.filter = part.exact ? Filter::Nearest : source->GetFilter();
            run.first = part.first;
            DrawNow(run, std::span(cut_.vertices).subspan(part.first, part.count),
                    uploaded ? std::span<const Vertex>() : std::span<const Vertex>(cut_.vertices));
            uploaded = uploaded || part.count > 0;
        }
    }

    Picture ReadPixels(const Texture* target) override {
        ClearNow();
        Bind(SurfaceOf(target));
        const Box& box = bound_.viewport;
        Picture picture = Picture::Filled({box.width, box.height}, {});
        glReadPixels(box.x, box.y, box.width, box.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
        FlipRows(picture);
        if (!target) {
            for (Pixel& pixel : picture.pixels) pixel.a = 255;  // The driver may give the window alpha unasked.
        }
        return picture;
    }

    void Finish() override {
        ClearNow();
        glFinish();
    }

    void SetWindowWatched(bool watched) override { windowWatched_ = watched; }

private:
    Surface SurfaceOf(const Texture* target) const {
        if (const GlTexture* texture = GlTexture::From(target)) {
            const Size size{texture->Width(), texture->Height()};
            return {texture, texture->Framebuffer(), size, {0, 0, size.width, size.height}};
        }
        return {nullptr, 0, WindowSize(), windowViewport_};
    }

    void Bind(const Surface& surface) {
        if (surface == bound_) return;
        bound_ = surface;
        glBindFramebuffer(GL_FRAMEBUFFER, surface.framebuffer);
        glViewport(surface.viewport.x, surface.viewport.y, surface.viewport.width, surface.viewport.height);
        glUniform2f(surfaceSizeUniform_, static_cast<float>(surface.size.width),
                    static_cast<float>(surface.size.height));
    }

    // Memory that software GL freed after drawing is kept for the next frame (see KeepFreedMemory), but a screen that
    // loads needs it for its pictures, and their pixels come in blocks too large for what is kept to serve. So as
    // loading begins, what is kept goes back to the system.
    void ReturnKeptMemoryAsLoadingBegins() {
        if (framesSinceMemoryReturned_ < kFramesBetweenMemoryReturns) return;
        framesSinceMemoryReturned_ = 0;
        malloc_trim(0);
    }

    // Draws at once, and leaves out the surface's clearing when an opaque picture covers it all, but for the bars
    // beside a letterboxed picture.
    // The run's vertices lie at run.first in `upload`, or in what was uploaded last when that is empty.
    void DrawNow(const Run& run, std::span<const Vertex> vertices, std::span<const Vertex> upload) {
        if (vertices.empty()) return;
        const bool covers = run.opaque && !run.scissor && CoversSurface(vertices);
        if (pendingClear_ && pendingClear_->surface == pass_ && covers) ClearBars();
        ClearNow();
        Bind(pass_);
        if (!upload.empty()) {
            glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(upload.size_bytes()), upload.data(), GL_STREAM_DRAW);
        }
        Run drawn = run;
        drawn.count = vertices.size();
        DrawRun(drawn);
    }

    // Whether one of the quads is a rectangle over every pixel of the surface.
    bool CoversSurface(std::span<const Vertex> vertices) const {
        const auto width = static_cast<float>(pass_.size.width);
        const auto height = static_cast<float>(pass_.size.height);
        for (std::size_t first = 0; first + kVerticesPerQuad <= vertices.size(); first += kVerticesPerQuad) {
            const auto quad = vertices.subspan(first, kVerticesPerQuad);
            const auto [left, right] = std::ranges::minmax(quad | std::views::transform(&Vertex::x));
            const auto [bottom, top] = std::ranges::minmax(quad | std::views::transform(&Vertex::y));
            const bool rectangle = std::ranges::all_of(quad, [&](const Vertex& vertex) {
                return (vertex.x == left || vertex.x == right) && (vertex.y == bottom || vertex.y == top);
            });
            if (rectangle && left <= 0 && bottom <= 0 && right >= width && top >= height) return true;
        }
        return false;
    }

    void ClearNow() {
        if (!pendingClear_) return;
        const auto [surface, color] = *std::exchange(pendingClear_, std::nullopt);
        ClearWithin(surface, color, std::nullopt);
    }

    // Clears what lies outside the viewport, where no draw reaches. GL may leave anything there, even in a window
    // whose bars were black the frame before: a swapped or reallocated back buffer is undefined.
    void ClearBars() {
        const auto [surface, color] = *std::exchange(pendingClear_, std::nullopt);
        const Size framebuffer = surface.target ? surface.size : windowDrawable_;
        for (const Box& bar : Around(surface.viewport, framebuffer)) {
            if (bar.width > 0 && bar.height > 0) ClearWithin(surface, color, bar);
        }
    }

    void ClearWithin(const Surface& surface, Color color, const std::optional<Box>& scissor) {
        Bind(surface);
        ApplyScissor(std::exchange(applied_.scissor, scissor), scissor);
        SetColorMask({});
        glClearColor(color.r, color.g, color.b, color.a);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    void DrawRun(const Run& run) {
        if (run.texture != applied_.texture) {
            applied_.texture = run.texture;
            applied_.filter.reset();
            glBindTexture(GL_TEXTURE_2D, run.texture);
        }
        if (run.filter != applied_.filter) {
            applied_.filter = run.filter;
            const GLint filter = run.filter == Filter::Linear ? GL_LINEAR : GL_NEAREST;
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        }
        SetBlending(!run.opaque);
        if (run.blend != applied_.blend) ApplyBlend(applied_.blend = run.blend);
        ApplyScissor(std::exchange(applied_.scissor, run.scissor), run.scissor);
        SetColorMask(run.colorMask);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(run.first), static_cast<GLsizei>(run.count));
    }

    static void ApplyScissor(const std::optional<Box>& was, const std::optional<Box>& box) {
        if (box != was) engine::ApplyScissor(box);
    }

    void SetBlending(bool on) {
        if (on == applied_.blending) return;
        applied_.blending = on;
        on ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
    }

    void SetColorMask(const ColorMask& mask) {
        if (mask == applied_.colorMask) return;
        applied_.colorMask = mask;
        glColorMask(mask.red, mask.green, mask.blue, mask.alpha);
    }

    std::shared_ptr<Window> window_;
    bool cutsDraws_;
    GlTexture white_;  // What solid rectangles are drawn with.
    GLint surfaceSizeUniform_;
    Size windowDrawable_;
    Box windowViewport_;
    bool windowWatched_ = true;
    static constexpr int kFramesBetweenMemoryReturns = 30;  // A screen's pictures are made within a frame or two.
    int framesSinceMemoryReturned_ = kFramesBetweenMemoryReturns;
    Surface bound_;  // The framebuffer that GL draws to now.
    Surface pass_;   // The one that the latest draw went to.
    struct PendingClear {
        Surface surface;
        Color color;
    };
    std::optional<PendingClear> pendingClear_;
    CutDraw cut_;
    AppliedState applied_;
};

}  // namespace

std::unique_ptr<GraphicsDevice> CreateGlGraphics(std::shared_ptr<Window> window) {
    if (!window) return nullptr;
    KeepFreedMemory();
    const GLuint program = BuildProgram();
    if (program == 0) {
        Log("The OpenGL ES 2 driver cannot build the game's shader");
        return nullptr;
    }
    // Cutting changes no pixel; drawing uncut shows that it does not.
    const bool cutsDraws = std::getenv("ZINGBOLT_UNCUT_DRAWS") == nullptr;
    return std::make_unique<GlGraphics>(std::move(window), program, cutsDraws);
}

}  // namespace engine
