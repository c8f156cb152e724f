#pragma once

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace autoplay {

class Driver;

// One picture of the gallery. `stage` launches what it needs on the driver and plays up to the moment to be shown.
struct Scene {
    std::string name;  // Also the file's name. Scenes of one subject share a prefix.
    std::function<void(Driver&)> stage;
};

// Adds scenes to the gallery. Each file in gallery/ defines one for its subject:
//     const SceneList kScenes{{"map-first-world", ShowFirstWorld}, {"map-last-world", ShowLastWorld}};
class SceneList {
public:
    SceneList(std::initializer_list<Scene> scenes);
};

// A scene for each baked level. They are no SceneList, as the resources are not known before the program starts.
std::vector<Scene> LevelScenes();

struct GalleryOptions {
    std::string folder;
    int height = 1136;
    int jobs = 1;                       // Drawing in software keeps several cores busy by itself.
    std::vector<std::string> prefixes;  // Of the scenes' names. None means every scene.
};

// Saves a PNG file for each chosen scene. Each runs in a process of its own, so that it starts from a fresh game and
// a crash costs only its picture. False when one failed or none was chosen.
bool RunGallery(const GalleryOptions& options);

}  // namespace autoplay
