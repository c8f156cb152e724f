/*
 * Runs the game through repeated starts within one process, and names what is in front. Each start
 * quits the game, moves the clock, resets the global profile and launches, in that order, so the
 * new profile is made at the new time.
 */
#include "tools/autoplay/tours/playthrough.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "desktop/desktop_app.h"
#include "desktop/stand_ins/dialogs/dialog.h"
#include "desktop/stand_ins/stand_ins.h"
#include "game/profile/player_profile.h"
#include "tools/autoplay/screens.h"

namespace autoplay {
namespace {

template <typename Object>
std::string ClassOf(const Object& object) {
    // The demangled name is allocated with malloc, so it has to be released with free.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(typeid(object).name(), nullptr, nullptr, nullptr), std::free);
    const std::string_view qualified = name.get();
    // Without a colon, npos + 1 wraps to 0 and the whole name is kept.
    return std::string(qualified.substr(qualified.rfind(':') + 1));
}

}  // namespace

Playthrough::Playthrough(DriverOptions options) : driver(std::move(options)) {}

Playthrough::~Playthrough() { driver.Close(); }  // While the server can still answer.

void Playthrough::Start(std::chrono::milliseconds after) {
    driver.Close();
    driver.AdvanceClock(after);
    gPlayerProfile = PlayerProfile();  // As in a new process, which takes its times from the clock.
    driver.Launch(desktop::CreateDesktopApp());
}

std::optional<std::string> Playthrough::TakeMissingResource() {
    const std::vector<std::string> lines = log_->Lines();
    // The lines are copied out first, as this discards the old capture.
    log_.emplace();
    for (const std::string& line : lines) {
        if (line.find("MISSING") != line.npos) return line;
    }
    return std::nullopt;
}

std::string FrontScreenName() {
    const desktop::StandIns* standIns = desktop::StandIns::Running();
    if (standIns && standIns->ShownDialog()) return "desktop " + ClassOf(*standIns->ShownDialog());
    const Board* screen = FrontScreen();
    return screen ? ClassOf(*screen) : "no screen";
}

}  // namespace autoplay
