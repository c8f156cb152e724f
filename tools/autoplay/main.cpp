#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/settings.h"
#include "tools/autoplay/gallery.h"

namespace {

constexpr int kLeastHeight = 960;
constexpr int kGreatestHeight = 1386;

CLI::App* AddGalleryCommand(CLI::App& app, autoplay::GalleryOptions& options) {
    CLI::App* command = app.add_subcommand("gallery", "Save a picture of each screen");
    command->add_option("folder", options.folder, "Where the PNG files go")->required();
    command->add_option("prefixes", options.prefixes, "Only the scenes whose names begin so");
    command->add_option("--height", options.height, "The height of the virtual screen")
        ->check(CLI::Range(kLeastHeight, kGreatestHeight))
        ->capture_default_str();
    command->add_flag("--tablet", engine::settings().tablet, "Lay the screens out as on a tablet");
    return command;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Plays Zingbolt! 2 without a player or a display.", "zingbolt-autoplay");
    app.require_subcommand(1);
    autoplay::GalleryOptions galleryOptions;
    const CLI::App* gallery = AddGalleryCommand(app, galleryOptions);
    CLI11_PARSE(app, argc, argv);

    bool succeeded = false;
    if (gallery->parsed()) succeeded = autoplay::RunGallery(galleryOptions);
    return succeeded ? EXIT_SUCCESS : EXIT_FAILURE;
}
