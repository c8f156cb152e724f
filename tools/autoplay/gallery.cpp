#include "tools/autoplay/gallery.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/log.h"
#include "tools/autoplay/driver.h"

namespace autoplay {
namespace {

constexpr unsigned kSceneTimeLimitSeconds = 300;

std::vector<Scene>& AllScenes() {
    static std::vector<Scene> scenes;
    return scenes;
}

std::vector<Scene> ChooseScenes(const std::vector<std::string>& prefixes) {
    std::vector<Scene> chosen;
    for (const Scene& scene : AllScenes()) {
        const auto begins = [&](const std::string& prefix) { return scene.name.starts_with(prefix); };
        if (prefixes.empty() || std::ranges::any_of(prefixes, begins)) chosen.push_back(scene);
    }
    std::ranges::sort(chosen, {}, &Scene::name);
    return chosen;
}

bool Photograph(const Scene& scene, int height, const std::string& path) {
    Driver driver({.display = Display::Offscreen, .height = height});
    scene.stage(driver);
    return driver.Screenshot(path);
}

bool RunInChildProcess(const std::function<bool()>& job) {
    std::fflush(nullptr);  // Or the child would print the buffered lines again.
    const pid_t child = fork();
    if (child == 0) {
        alarm(kSceneTimeLimitSeconds);
        std::exit(job() ? EXIT_SUCCESS : EXIT_FAILURE);
    }
    int status = 0;
    return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

}  // namespace

SceneList::SceneList(std::initializer_list<Scene> scenes) { AllScenes().insert(AllScenes().end(), scenes); }

bool RunGallery(const GalleryOptions& options) {
    const std::vector<Scene> scenes = ChooseScenes(options.prefixes);
    if (scenes.empty()) engine::Log("No scene has such a name");

    bool allSaved = !scenes.empty();
    for (const Scene& scene : scenes) {
        const std::string path = fmt::format("{}/{}.png", options.folder, scene.name);
        const bool saved = RunInChildProcess([&] { return Photograph(scene, options.height, path); });
        fmt::print("{} {}\n", saved ? "saved " : "FAILED", path);
        allSaved = allSaved && saved;
    }
    return allSaved;
}

}  // namespace autoplay
