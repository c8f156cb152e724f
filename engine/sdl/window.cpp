#include "engine/sdl/window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/files.h"
#include "engine/log.h"
#include "engine/settings.h"

namespace engine {
namespace {

constexpr Size kPhoneShape{640, 1136};
constexpr float kShareOfDisplay = 0.9f;  // Leaves room for the title bar.
constexpr int kLeastVsyncRate = 59;      // Waiting for a slower monitor would slow the game.

// The game lays its screens out on a virtual screen 640 wide and 960 to 1386 high, whose height is the picture's times
// 640 / its width, rounded down. A picture of a shape beyond those heights would be stretched. The engine cannot see
// the framework's numbers, so it has its own.
constexpr int kVirtualWidth = 640;
constexpr int kLeastVirtualHeight = 960;
constexpr int kGreatestVirtualHeight = 1386;

int VirtualHeight(Size picture) {
    return picture.width > 0 ? static_cast<int>(std::int64_t{picture.height} * kVirtualWidth / picture.width) : 0;
}

Size FitDisplay() {
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kPhoneShape;
    const Size room{usable.w, static_cast<int>(static_cast<float>(usable.h) * kShareOfDisplay)};
    const Box fitted = Letterbox(kPhoneShape, room);
    return {fitted.width, fitted.height};
}

void ChooseVideoDrivers(Window::Kind kind) {
    if (kind == Window::Kind::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
    } else {
        // Unless asked to, SDL must not fall back on a driver that shows nothing: the game would seem to hang.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "x11,wayland" : "x11,kmsdrm");
    }
}

void RequestGles2() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 0);
    // Without a depth buffer, software GL draws an unblended picture several times faster.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

void ChooseVsync(SDL_Window* window) {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window), &mode);
    SDL_GL_SetSwapInterval(mode.refresh_rate >= kLeastVsyncRate ? 1 : 0);
}

void SetIcon(SDL_Window* window) {
    SDL_Surface* icon = IMG_Load((ResourceFolder() + "icon.png").c_str());
    if (!icon) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace

std::shared_ptr<Window> Window::Open(Kind kind, std::optional<Size> size) {
    auto window = std::make_shared<Window>();
    if (window->Create(kind, size)) return window;
    Log("Cannot open an OpenGL ES 2 window: {}", SDL_GetError());
    return nullptr;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);  // The next window may be of the other kind.
}

bool Window::Create(Kind kind, std::optional<Size> size) {
    ChooseVideoDrivers(kind);
    videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!videoStarted_) return false;

    RequestGles2();
    const auto [width, height] = size ? *size : FitDisplay();
    window_ = SDL_CreateWindow(settings().windowTitle.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                               height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) return false;
    if (kind == Kind::Desktop) {
        SetIcon(window_);
        SDL_SetWindowMinimumSize(window_, kLeastWindowSize.width, kLeastWindowSize.height);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) return false;
    ChooseVsync(window_);

    // A tiling window manager may already have made the window another shape.
    pictureSize_ = PictureFor({width, height}, DrawableSize());
    return true;
}

Size Window::DrawableSize() const {
    Size size;
    SDL_GL_GetDrawableSize(window_, &size.width, &size.height);
    return size;
}

Box Window::Viewport() const { return Letterbox(pictureSize_, DrawableSize()); }

Window::ViewportPixel Window::InViewport(int mouseX, int mouseY) const {
    Size window;
    SDL_GetWindowSize(window_, &window.width, &window.height);
    const Size drawable = DrawableSize();
    const Box viewport = Viewport();
    return {mouseX * drawable.width / window.width - viewport.x,
            (window.height - mouseY) * drawable.height / window.height - viewport.y};
}

Point Window::ToPicture(int mouseX, int mouseY) const {
    const auto [x, y] = InViewport(mouseX, mouseY);
    const Box viewport = Viewport();
    // A finger cannot leave the screen, though a captured mouse can.
    const int pictureX = std::clamp(x * pictureSize_.width / viewport.width, 0, pictureSize_.width - 1);
    const int pictureY = std::clamp(y * pictureSize_.height / viewport.height, 1, pictureSize_.height);
    return {static_cast<float>(pictureX), static_cast<float>(pictureY)};
}

std::optional<Touch> Window::TouchAt(TouchPhase phase, int mouseX, int mouseY) {
    if (phase == TouchPhase::Began) {
        const auto [x, y] = InViewport(mouseX, mouseY);
        const Box viewport = Viewport();
        pressBeyond_ = x < 0 || x >= viewport.width || y < 1 || y > viewport.height;
    }
    const bool beyond = pressBeyond_;
    if (phase == TouchPhase::Ended) pressBeyond_ = false;
    if (beyond) return std::nullopt;
    return Touch{phase, ToPicture(mouseX, mouseY)};
}

void Window::Present() {
    FlushPendingDraws();
    SDL_GL_SwapWindow(window_);
}

Box Letterbox(Size picture, Size area) {
    const double scale = std::min(1.0 * area.width / picture.width, 1.0 * area.height / picture.height);
    const int width = std::max(1, static_cast<int>(std::lround(picture.width * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(picture.height * scale)));
    return {(area.width - width) / 2, (area.height - height) / 2, width, height};
}

Size PictureFor(Size window, Size drawable) {
    const int asked = VirtualHeight(window);
    const int height = std::clamp(asked, kLeastVirtualHeight, kGreatestVirtualHeight);
    const Box box = Letterbox(height == asked ? window : Size{kVirtualWidth, height}, drawable);
    Size picture{box.width, box.height};
    // Rounded the other way, a narrow window's picture would be laid out a line short of the greatest height. (Short
    // of the least, the game raises it.)
    if (asked > kGreatestVirtualHeight && VirtualHeight(picture) < kGreatestVirtualHeight) {
        if (picture.height < drawable.height) {
            ++picture.height;
        } else if (picture.width > 1) {
            --picture.width;
        }
    }
    return picture;
}

}  // namespace engine

#ifdef __SANITIZE_ADDRESS__
// Once the GL driver is unloaded, what its globals held looks leaked, and no suppression can name a library that has
// gone. So under the leak checker, libraries stay.
extern "C" int dlclose(void* /*library*/) { return 0; }
#endif
