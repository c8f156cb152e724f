#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace server {

// The news file or one of its pictures. Only plain files directly in the folder are given out; while it has no news
// file, one that announces nothing stands in.
std::optional<std::string> ReadNewsFile(const std::string& folder, std::string_view name);

std::string_view ContentTypeOf(std::string_view name);

}  // namespace server
