/*
 * Gathers scenes, filters them by name and saves a picture of each. SceneList objects fill one
 * shared list as they are constructed, and RunGallery joins it with the level scenes. The chosen
 * scenes are then known by their index, which the worker processes take and report back with.
 */
#include "tools/autoplay/gallery.h"

#include <algorithm>

#include "engine/log.h"
#include "tools/autoplay/driver.h"
#include "tools/autoplay/processes.h"

namespace autoplay {
namespace {

std::vector<Scene>& AllScenes() {
    // Made on first use, so that SceneList objects in other files can add to it during start-up,
    // whatever order the files are initialised in.
    static std::vector<Scene> scenes;
    return scenes;
}

std::vector<Scene> ChooseScenes(const std::vector<std::string>& prefixes) {
    std::vector<Scene> scenes = LevelScenes();
    scenes.insert(scenes.end(), AllScenes().begin(), AllScenes().end());
    std::vector<Scene> chosen;
    for (const Scene& scene : scenes) {
        const auto begins = [&](const std::string& prefix) { return scene.name.starts_with(prefix); };
        if (prefixes.empty() || std::ranges::any_of(prefixes, begins)) chosen.push_back(scene);
    }
    // Without this the order would follow that in which the files were initialised.
    std::ranges::sort(chosen, {}, &Scene::name);
    return chosen;
}

bool Photograph(const Scene& scene, int height, const std::string& path) {
    Driver driver({.display = Display::Offscreen, .height = height});
    scene.stage(driver);
    return driver.Screenshot(path);
}

}  // namespace

SceneList::SceneList(std::initializer_list<Scene> scenes) { AllScenes().insert(AllScenes().end(), scenes); }

bool RunGallery(const GalleryOptions& options) {
    const std::vector<Scene> scenes = ChooseScenes(options.prefixes);
    if (scenes.empty()) engine::Log("No scene has such a name");

    bool allSaved = !scenes.empty();
    const auto pathOf = [&](int index) { return fmt::format("{}/{}.png", options.folder, scenes[index].name); };
    const auto photograph = [&](int index) { return Photograph(scenes[index], options.height, pathOf(index)); };
    RunInProcesses(static_cast<int>(scenes.size()), options.jobs, photograph,
                   [&](int index, std::optional<bool> saved) {
                       fmt::print("{} {}\n", saved == true ? "saved " : "FAILED", pathOf(index));
                       // An empty answer does not equal true, so a scene whose process gave none
                       // counts as failed too.
                       allSaved = allSaved && saved == true;
                   });
    return allSaved;
}

}  // namespace autoplay
