/*
 * Forwards calls about the window, the clipboard and outside addresses to the current engine, and
 * does nothing or answers with an empty value when there is none. It also keeps one queue of
 * callbacks behind a mutex. Post adds to the queue, RunPostedCallbacks takes all of it and runs it
 * in order, and DropPostedCallbacks takes it and throws it away.
 */
#include "engine/application.h"

#include <algorithm>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/engine.h"

namespace engine {
namespace {

// Other schemes, and bare paths, could make the desktop run a program.
constexpr std::string_view kOpenableSchemes[] = {"http://", "https://", "mailto:"};

std::mutex gPostedMutex;
std::vector<std::function<void()>> gPosted;

std::vector<std::function<void()>> TakePosted() {
    const std::lock_guard lock(gPostedMutex);
    // Emptying the queue in one exchange frees the mutex before a callback runs or is destroyed,
    // so a callback may itself call Post without a deadlock.
    return std::exchange(gPosted, {});
}

}  // namespace

Size WindowSize() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetGraphics().WindowSize() : Size{};
}

void Quit() {
    if (Engine* engine = Engine::Current()) engine->RequestQuit();
}

bool OpenAddress(std::string_view address) {
    const bool openable =
        std::ranges::any_of(kOpenableSchemes, [&](auto scheme) { return address.starts_with(scheme); });
    Engine* engine = Engine::Current();
    return openable && engine && engine->GetPlatform().OpenAddress(std::string(address));
}

void PassThroughBackground() {
    // Posted rather than called here, since the caller may be inside a handler and handlers must
    // not nest.
    Post([] {
        Engine* engine = Engine::Current();
        if (!engine) return;
        engine->EnterBackground();
        engine->EnterForeground();
    });
}

std::string ClipboardText() {
    Engine* engine = Engine::Current();
    return engine ? engine->GetPlatform().ClipboardText() : std::string();
}

void SetClipboardText(std::string_view text) {
    if (Engine* engine = Engine::Current()) engine->GetPlatform().SetClipboardText(std::string(text));
}

void Post(std::function<void()> callback) {
    const std::lock_guard lock(gPostedMutex);
    gPosted.push_back(std::move(callback));
}

void RunPostedCallbacks() {
    // What a callback posts lands in the emptied queue and waits for the next call, so this loop
    // ends even if a callback always posts itself again.
    for (const auto& callback : TakePosted()) callback();
}

void DropPostedCallbacks() { TakePosted(); }

}  // namespace engine
