/*
 * Hands out files from a single folder by a name that a request supplies. The name is checked as
 * text first, then the file itself for kind and size, and only then is it read whole into memory.
 */
#include "server/news.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace server {
namespace {

constexpr std::string_view kNewsFile = "games2.txt";
constexpr char kNoNews[] = "0\n0\nnone\nnone\n0\nnone\nnone\n";
constexpr std::uintmax_t kMaxFileBytes = 4 << 20;  // The game takes no more.

bool IsNameCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == '_';
}

// Without a slash or a leading dot, a name cannot climb out of the folder. An empty name passes,
// but then the path is the folder itself, which is no regular file.
bool IsPlainName(std::string_view name) { return !name.starts_with('.') && std::ranges::all_of(name, IsNameCharacter); }

// A link is not followed, as it may lead out of the folder.
std::optional<std::string> ReadPlainFile(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::symlink_status(path, error))) return std::nullopt;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error || size > kMaxFileBytes) return std::nullopt;

    std::string content(size, '\0');
    // Fewer bytes than the measured size count as a failure, so a file that shrinks meanwhile is
    // not sent half empty.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content))) return std::nullopt;
    return content;
}

}  // namespace

std::optional<std::string> ReadNewsFile(const std::string& folder, std::string_view name) {
    std::optional<std::string> content;
    if (!folder.empty() && IsPlainName(name)) content = ReadPlainFile(std::filesystem::path(folder) / name);
    if (!content && name == kNewsFile) return kNoNews;
    return content;
}

std::string_view ContentTypeOf(std::string_view name) {
    if (name.ends_with(".txt")) return "text/plain; charset=utf-8";
    return name.ends_with(".png") ? "image/png" : "application/octet-stream";
}

}  // namespace server
