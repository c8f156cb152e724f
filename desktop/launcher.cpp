/*
 * Takes the program from its command line to a running window. RunProgram reads the options,
 * applies the settings file, looks for the resources, sets the writable folder and arranges a
 * score server before it opens the window. The settings and the folder must come before the
 * server, as ArrangeScoreServer reads both. A step that fails ends the program early, except that
 * an unwritable folder only costs the saved progress.
 */
#include "desktop/launcher.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "desktop/desktop_app.h"
#include "desktop/own_server.h"
#include "desktop/settings_file.h"
#include "engine/files.h"
#include "engine/log.h"
#include "engine/sdl/main_loop.h"
#include "engine/sdl/window.h"
#include "engine/settings.h"

namespace desktop {
namespace {

constexpr int kGreatestWindowSide = 8192;

struct Options {
    std::string dataFolder;
    std::optional<std::string> windowSize;
    std::optional<std::string> settingsFile;
};

// A relative XDG_DATA_HOME is passed over, as the XDG rules ask, and so is an empty one, whose
// first character is the closing null. With HOME=/home/player the answer is then
// /home/player/.local/share/zingbolt.
std::string DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && dataHome[0] == '/') return fmt::format("{}/zingbolt", dataHome);
    const char* home = std::getenv("HOME");
    return fmt::format("{}/.local/share/zingbolt", home ? home : ".");
}

// Answers the exit status when the command line leaves nothing to run: it was wrong, or asked only for a text.
std::optional<int> ReadCommandLine(int argc, const char* const* argv, Options& options) {
    CLI::App app("Zingbolt! 2, a marble-shooter puzzle game. The mouse aims, Escape goes back and F1 is the menu key.",
                 "zingbolt");
    // The default is captured here for the help text, so the caller must have filled in dataFolder
    // beforehand.
    app.add_option("--data-dir", options.dataFolder, "Where progress is kept")->type_name("DIR")->capture_default_str();
    app.add_option("--window", options.windowSize, "The window's size, such as 640x1136")->type_name("WxH");
    app.add_option("--settings", options.settingsFile, "A JSON file that overrides the settings")->type_name("FILE");
    app.add_flag_callback(
        "--verbose", [] { engine::ShowTraces(true); }, "Print ordinary events too, not only faults");
    app.set_version_flag("--version", "Zingbolt! " ZINGBOLT_VERSION);
    try {
        app.parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::Success& request) {
        // Requests for help and for the version arrive as exceptions too. Success derives from
        // ParseError, so it has to be caught first, or they would count as mistakes.
        return app.exit(request);
    } catch (const CLI::ParseError& error) {
        engine::Log("{} (see --help)", error.what());
        return EXIT_FAILURE;
    }
}

std::optional<int> ParseWindowSide(std::string_view text, int least) {
    int side = 0;
    // Parsing stops at the first character that is no digit, so "640px" leaves the end short of
    // the text and is refused. A number too large for an int sets the error.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
    const bool whole = error == std::errc() && end == text.data() + text.size();
    return whole && side >= least && side <= kGreatestWindowSide ? std::optional(side) : std::nullopt;
}

bool LoadSettings(const std::string& path) {
    std::error_code error;
    const std::optional<engine::Bytes> json = engine::ReadFile(std::filesystem::absolute(path, error).string());
    const std::optional<std::string> mistake =
        json ? ApplySettings(engine::AsText(*json), engine::settings()) : "it cannot be read";
    if (mistake) engine::Log("Bad settings file {}: {}", path, *mistake);
    return !mistake;
}

bool FindResources() {
    if (engine::FolderExists(engine::ResourceFolder())) return true;
    engine::Log("The resource folder {} is missing: ./play builds it", engine::ResourceFolder());
    return false;
}

}  // namespace

std::optional<engine::Size> ReadWindowSize(std::string_view text) {
    // The split is at the first x: "640x1136x2" leaves "1136x2" for the height, which is refused.
    // Text without an x goes on to the log line.
    if (const std::size_t cross = text.find('x'); cross != text.npos) {
        const auto [leastWidth, leastHeight] = engine::kLeastWindowSize;
        const std::optional<int> width = ParseWindowSide(text.substr(0, cross), leastWidth);
        const std::optional<int> height = ParseWindowSide(text.substr(cross + 1), leastHeight);
        if (width && height) return engine::Size{*width, *height};
    }
    engine::Log("Bad window size \"{}\": give WxH, from {}x{} to {}x{}", text, engine::kLeastWindowSize.width,
                engine::kLeastWindowSize.height, kGreatestWindowSide, kGreatestWindowSide);
    return std::nullopt;
}

int RunProgram(int argc, const char* const* argv) {
    Options options{.dataFolder = DefaultDataFolder()};
    if (const std::optional<int> status = ReadCommandLine(argc, argv, options)) return *status;

    std::optional<engine::Size> windowSize;
    if (options.windowSize) {
        windowSize = ReadWindowSize(*options.windowSize);
        if (!windowSize) return EXIT_FAILURE;
    }
    if (options.settingsFile && !LoadSettings(*options.settingsFile)) return EXIT_FAILURE;
    if (!FindResources()) return EXIT_FAILURE;
    if (!engine::SetWritableFolder(options.dataFolder)) {
        engine::Log("Cannot write to {}: progress will not be saved", engine::WritableFolder());
    }
    // Held until the window has closed, though nothing here uses it: its destructor stops the
    // server and puts the settings back.
    const std::unique_ptr<OwnServer> ownServer = ArrangeScoreServer();
    return engine::RunInWindow(windowSize, CreateDesktopApp) ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace desktop
