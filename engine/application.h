#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/geometry.h"

namespace engine {

enum class TouchPhase { Began, Moved, Ended };

// One step of the finger's path. Every Began is followed by one Ended, and Moved comes only between them.
struct Touch {
    TouchPhase phase = TouchPhase::Began;
    Point position;  // Window pixels from the bottom left.
};

// On a keyboard, Escape is Back and F1 is Menu; Tab and the arrows are Previous and Next.
enum class Key { Back = 6, Backspace = 7, Enter = 10, Menu = 18, Previous, Next };

// What the engine runs. Every handler is called on the game thread, and never from inside another.
class Application {
public:
    virtual ~Application() = default;

    // Called once, before all the others. Answering false ends the run.
    virtual bool OnLaunch() { return true; }

    // These two strictly alternate, background first. No frame runs and no input arrives between them.
    virtual void OnEnterBackground() {}
    virtual void OnEnterForeground() {}

    // One frame: every Update is followed by a Draw.
    virtual void Update(float /*seconds*/) {}
    virtual void Draw() {}

    virtual void OnTouch(const Touch&) {}
    virtual void OnKeyReleased(Key) {}                 // Backspace also repeats while it is held.
    virtual void OnText(std::string_view /*utf8*/) {}  // Typed or pasted.
};

// The size of the picture in drawable pixels. It is fixed for the run: resizing the window only scales it.
Size WindowSize();

// Ends the run after the current frame.
void Quit();

// Shows an http, https or mailto address in the player's own program for it. Anything else is refused.
bool OpenAddress(std::string_view address);

// Before the next frame, sends the application to the background and straight back, as a visit to another would.
void PassThroughBackground();

std::string ClipboardText();
void SetClipboardText(std::string_view text);

// Queues a callback to run on the game thread before the next frame, never inside this call. Any thread may post.
// What is still queued when the engine stops is dropped.
void Post(std::function<void()> callback);

}  // namespace engine
