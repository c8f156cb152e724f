#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
struct Settings;
}

namespace desktop {

// Overrides the settings that a JSON object names. On any mistake it changes nothing and answers what is wrong.
std::optional<std::string> ApplySettings(std::string_view json, engine::Settings& settings);

}  // namespace desktop
