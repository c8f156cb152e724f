#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/application.h"
#include "engine/geometry.h"

struct SDL_Window;

namespace engine {

// Below this, in window pixels, the game's texts can no longer be read: the window manager is asked to keep a window at
// least this large, and --window asks for no less.
constexpr Size kLeastWindowSize{240, 360};

// A window and its GL context. The picture keeps the size that it had when the window opened, of a shape that the game
// can lay out, and is letterboxed into the window.
class Window {
public:
    enum class Kind { Desktop, Offscreen };

    // Without a size, the window is a portrait one that fits the display. On failure: null, and one line in the log.
    static std::shared_ptr<Window> Open(Kind kind, std::optional<Size> size);

    Window() = default;
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    Size PictureSize() const { return pictureSize_; }

    // What GL draws on, in pixels: more than the window's size on a display of high density.
    Size DrawableSize() const;

    // Where the picture now lies, in drawable pixels.
    Box Viewport() const;

    // From the mouse's position in the window to picture pixels from the bottom left, kept to the picture's edges.
    Point ToPicture(int mouseX, int mouseY) const;

    // The touch that the mouse's left button makes, in picture pixels. A press that begins in a bar beside the
    // picture touches nothing, and nor do its moves and its release; one that begins on the picture keeps its moves
    // and its release, which a captured mouse may make beyond it, at the picture's edges.
    std::optional<Touch> TouchAt(TouchPhase phase, int mouseX, int mouseY);

    // Shows the picture, once what the drawing has queued is drawn.
    void Present();

    // What the drawing has queued must reach GL before a texture is deleted or the picture is shown.
    void SetPendingDrawsFlush(std::function<void()> flush) { flushPendingDraws_ = std::move(flush); }
    void FlushPendingDraws() const {
        if (flushPendingDraws_) flushPendingDraws_();
    }

private:
    bool Create(Kind kind, std::optional<Size> size);
    // The mouse's position in drawable pixels from the viewport's bottom left. Rows count from 1 at the bottom to the
    // viewport's height at the top, because the mouse counts rows from 0 at the window's top.
    struct ViewportPixel {
        int x = 0;
        int y = 0;
    };
    ViewportPixel InViewport(int mouseX, int mouseY) const;

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    Size pictureSize_;
    bool pressBeyond_ = false;  // Whether the button went down in a bar.
    std::function<void()> flushPendingDraws_;
};

// The largest box of the picture's shape that fits in the middle of the area.
Box Letterbox(Size picture, Size area);

// The picture for a window asked for at one size, whose drawable has come out at another: the largest box of the
// window's shape in the drawable, or of the nearest shape that the game can lay out, which is 640 : 960 for a wider
// window and 640 : 1386 for a narrower one. As the game rounds its virtual height down, a window is narrower only
// once that would come out above 1386. The picture is never less than a pixel each way.
Size PictureFor(Size window, Size drawable);

}  // namespace engine
