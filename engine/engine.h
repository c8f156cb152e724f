#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/application.h"
#include "engine/backend.h"
#include "engine/renderer.h"
#include "engine/voices.h"

namespace engine {

// Joins an application to a back end, and keeps the promises of application.h whatever order events come in. The
// window's loop and the scripted driver both run one; there is at most one at a time.
class Engine {
public:
    using TextureCache = std::map<std::string, std::shared_ptr<Texture>>;

    explicit Engine(Backend backend);
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Null while no engine is running.
    static Engine* Current();

    bool Launch(std::unique_ptr<Application> application);

    // Sends the application to the background, unless it is there already, and destroys it.
    void Close();

    // The posted callbacks, an update and a draw. Nothing in the background.
    void RunFrame(float seconds, bool draw = true);

    void EnterBackground();
    void EnterForeground();
    bool InBackground() const { return inBackground_; }

    void SendTouch(const Touch& touch);
    void SendKey(Key key);
    void SendText(std::string_view utf8);

    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    Platform& GetPlatform() { return *backend_.platform; }
    GraphicsDevice& GetGraphics() { return *backend_.graphics; }
    AudioDevice& GetAudio() { return *backend_.audio; }
    Renderer& GetRenderer() { return renderer_; }
    Voices& GetVoices() { return voices_; }
    TextureCache& GetTextures() { return textures_; }

private:
    bool TakesInput() const { return application_ && !inBackground_; }
    void LiftFinger();

    Backend backend_;
    Renderer renderer_;
    Voices voices_;
    TextureCache textures_;
    std::unique_ptr<Application> application_;
    std::optional<Point> finger_;  // Where it is, while it is down.
    bool inBackground_ = false;
    bool quitRequested_ = false;
};

// Runs what was posted before this call; what those callbacks post waits for the next.
void RunPostedCallbacks();
void DropPostedCallbacks();

}  // namespace engine
